#include "widgets/Steady.h"

#include <QApplication>
#include <QCommonStyle>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QtTest>

#include <vector>

using namespace huedora;

namespace {

// Records the options of the primitives drawn through it.
class RecordingStyle final : public QCommonStyle {
public:
    struct Drawn {
        QStyle::PrimitiveElement element;
        const QStyleOption *option; // only to compare: it may be gone
        QRect rect;
        QPalette palette;
    };
    std::vector<Drawn> *drawn = nullptr;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        drawn->push_back({element, option, option->rect, option->palette});
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }
};

// A palette as Fusion makes one for a highlighted submenu arrow: a copy
// of the menu's, its text coloured as highlighted text.
QPalette highlightedCopy(const QPalette &palette)
{
    QPalette copy = palette;
    copy.setColor(QPalette::WindowText, palette.highlightedText().color());
    return copy;
}

} // namespace

class TestSteady : public QObject {
    Q_OBJECT

private slots:
    // Arrows drawn with copies of one palette, made anew for each paint,
    // reach the style as one palette, so that its cache finds them again;
    // a palette of other colours reaches it as it is, and so does every
    // other primitive's option.
    void arrowsShareTheirPalette_data()
    {
        QTest::addColumn<int>("element");
        QTest::newRow("right") << int(QStyle::PE_IndicatorArrowRight);
        QTest::newRow("left") << int(QStyle::PE_IndicatorArrowLeft);
        QTest::newRow("up") << int(QStyle::PE_IndicatorArrowUp);
        QTest::newRow("down") << int(QStyle::PE_IndicatorArrowDown);
    }
    void arrowsShareTheirPalette()
    {
        QFETCH(int, element);
        const auto arrow = QStyle::PrimitiveElement(element);
        std::vector<RecordingStyle::Drawn> drawn;
        auto *recording = new RecordingStyle;
        recording->drawn = &drawn;
        SteadyStyle style(recording);
        QImage image(16, 16, QImage::Format_ARGB32);
        QPainter painter(&image);

        const QPalette menu = QApplication::palette();
        QStyleOption first;
        first.rect = QRect(0, 0, 16, 16);
        first.palette = highlightedCopy(menu);
        QStyleOption second = first;
        second.palette = highlightedCopy(menu);
        QVERIFY(first.palette.cacheKey() != second.palette.cacheKey());
        QStyleOption other = first;
        other.palette.setColor(QPalette::WindowText, Qt::red);
        QStyleOption disabled = first;
        disabled.palette = highlightedCopy(menu);
        disabled.palette.setCurrentColorGroup(QPalette::Disabled);

        for (const QStyleOption *option : {&first, &second, &other, &disabled})
            style.drawPrimitive(arrow, option, &painter);
        QCOMPARE(drawn.size(), std::size_t(4));
        QCOMPARE(drawn[1].palette.cacheKey(), drawn[0].palette.cacheKey());
        QCOMPARE(drawn[3].palette.cacheKey(), drawn[0].palette.cacheKey());
        QVERIFY(drawn[2].palette.cacheKey() != drawn[0].palette.cacheKey());
        QCOMPARE(drawn[2].palette.color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(drawn[0].palette, first.palette);
        QCOMPARE(drawn[3].palette.currentColorGroup(), QPalette::Disabled);
        QCOMPARE(drawn[0].palette.currentColorGroup(), first.palette.currentColorGroup());
        for (const auto &d : drawn) {
            QCOMPARE(d.element, arrow);
            QCOMPARE(d.rect, first.rect);
        }

        drawn.clear();
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &second, &painter);
        QCOMPARE(drawn.size(), std::size_t(1));
        QCOMPARE(drawn[0].option, &second);
    }

    // A dialog shown and closed again and again, as the Enter Color box is,
    // tells the application of a change of focus inside it once, not once
    // for every time it was shown.
    void aDialogShownAgainTellsOfFocusOnce()
    {
        QWidget main;
        main.resize(200, 100);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QDialog dialog(&main);
        auto *layout = new QVBoxLayout(&dialog);
        auto *first = new QLineEdit(&dialog);
        auto *second = new QLineEdit(&dialog);
        layout->addWidget(first);
        layout->addWidget(second);
        for (int i = 0; i < 20; ++i) {
            dialog.open();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            first->setFocus();
            dialog.accept();
            QCoreApplication::processEvents();
        }
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        first->setFocus();
        QCoreApplication::processEvents();
        QSignalSpy told(qApp, &QGuiApplication::focusObjectChanged);
        second->setFocus();
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().value<QObject *>(), second);
        dialog.accept();
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MakeSteady();
    TestSteady test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_steady.moc"
