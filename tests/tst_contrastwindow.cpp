#include "EditorFixture.h"

#include "contrast.h"

#include <QPushButton>

using namespace huedora;

namespace {

QWidget *openContrast(const Editor &e)
{
    e.window->findChild<QAction *>("checkContrastAction")->trigger();
    auto *window = e.window->findChild<QWidget *>("ContrastWindow");
    if (!window)
        qFatal("no contrast window");
    return window;
}

QString sentence(const QWidget *window, int row)
{
    return window->findChild<QLabel *>(QStringLiteral("Sentence%1").arg(row))->text();
}

// The ratio each row's sentence names.
QString ratios(const QWidget *window)
{
    static const QRegularExpression ratio(QStringLiteral("[0-9]+\\.[0-9]{2}:1"));
    QStringList texts;
    for (int row = 0; row < 5; ++row)
        texts << ratio.match(sentence(window, row)).captured();
    return texts.join(' ');
}

QString fixes(const QWidget *window)
{
    QString shown;
    for (int row = 0; row < 5; ++row)
        shown += window->findChild<QPushButton *>(QStringLiteral("Fix%1").arg(row))->isVisible()
            ? 'F'
            : '-';
    return shown;
}

} // namespace

class TestContrastWindow : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuOnTheScheme()
    {
        Editor e;
        e.window->show();
        QWidget *window = openContrast(e);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), "Contrast");
        QVERIFY(!window->isModal());
        QCOMPARE(ratios(window), "21.00:1 4.39:1 16.74:1 4.77:1 1.25:1");
        QCOMPARE(fixes(window), "-F--F");
        QCOMPARE(sentence(window, 1),
            "Link on background: 4.39:1, needs 4.5:1 for normal text (AA): fails");
        QCOMPARE(window->findChild<QLabel *>("Levels1")->text(),
            "normal text: AA fails, AAA fails; large text: AA passes, AAA fails");
        QCOMPARE(sentence(window, 4),
            "Visited link against text: 1.25:1, needs 3:1 to be told from text without an "
            "underline: fails");
        // The rows against the text have no WCAG levels to show.
        QVERIFY(!window->findChild<QLabel *>("Levels3"));
        // On the screen, and beside the main window where there is room.
        const QRect area = e.window->screen()->availableGeometry();
        QVERIFY(area.contains(window->frameGeometry()));
        if (area.width() >= e.window->frameGeometry().width() + window->frameGeometry().width() + 8)
            QVERIFY(!window->frameGeometry().intersects(e.window->frameGeometry()));
    }

    void followsSlidersAndPaste()
    {
        Editor e;
        e.window->show();
        QWidget *window = openContrast(e);
        e.click("RBText");
        e.scroll("ScrollRed", 0);
        e.scroll("ScrollGreen", 0);
        // Text is now blue on black: (0.0722 + 0.05) / 0.05 = 2.444.
        QCOMPARE(ratios(window).left(6), "2.44:1");
        QCOMPARE(fixes(window).at(0), 'F');
        e.paste("<body bgcolor=white text=black link=#0000ee vlink=#551a8b>");
        QCOMPARE(ratios(window).left(7), "21.00:1");
        QCOMPARE(fixes(window), "---FF");
    }

    void aFixIsAnOrdinaryEdit()
    {
        Editor e;
        e.window->show();
        e.click("RBLink");
        QWidget *window = openContrast(e);
        QTest::mouseClick(window->findChild<QPushButton *>("Fix1"), Qt::LeftButton);
        const SchemeColours scheme = e.window->schemeColours();
        const QString link = QString::fromStdString(ValueText(scheme[2]));
        QVERIFY(link != "008080");
        QCOMPARE(e.text("LblLinkSum"), link);
        QCOMPARE(e.fontColor("LblLink"), scheme[2]);
        QVERIFY(CheckRow(ContrastRow::LinkOnBackground, scheme).passes);
        QCOMPARE(fixes(window).at(1), '-');
        // The sliders follow the selected property, and the copy has it.
        QCOMPARE(e.get<QScrollBar>("ScrollGreen")->value(), (scheme[2] >> 8) & 0xFF);
        e.window->findChild<QAction *>("CopyScheme1")->trigger();
        QVERIFY(e.desktop->clipboard.contains("LINK=\"#" + link + "\""));
    }

    // Where a link cannot meet its row against the text without failing on
    // the background, the Fix changes nothing and says so.
    void aFixNeverMakesAPassingRowFail()
    {
        Editor e;
        e.paste("<body bgcolor=white text=#333 link=#0645ad>");
        QWidget *window = openContrast(e);
        QCOMPARE(fixes(window).at(3), 'F');
        const SchemeColours before = e.window->schemeColours();
        const QString strip = e.valueStrip();
        const int steps = e.window->undoStack()->count();
        QTest::mouseClick(window->findChild<QPushButton *>("Fix3"), Qt::LeftButton);
        QCOMPARE(e.window->schemeColours(), before);
        QCOMPARE(e.valueStrip(), strip);
        QCOMPARE(e.window->undoStack()->count(), steps);
        QVERIFY(CheckRow(ContrastRow::LinkOnBackground, before).passes);
        const QString note = window->findChild<QLabel *>("ContrastNote")->text();
        QVERIFY2(note.startsWith("No lightness of the link"), qPrintable(note));
        // The next change of the scheme clears it.
        e.click("RBBGColor");
        e.scroll("ScrollRed", 0xF0);
        QVERIFY(window->findChild<QLabel *>("ContrastNote")->text().isEmpty());
    }

    void keepsOneWidthWhateverTheVerdicts_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        const QString allPass = "<body bgcolor=white text=black link=#0000a0 vlink=#600060>";
        const QString allFail = "<body bgcolor=#777777 text=#787878 link=#797979 vlink=#7a7a7a>";
        const QString largeOnly = "<body bgcolor=white text=#888888 link=#999999 vlink=#aaaaaa>";
        const QString noteShown = "<body bgcolor=white text=#333 link=#0645ad>";
        QTest::newRow("all fail, then all pass") << allFail << allPass;
        QTest::newRow("all pass, then all fail") << allPass << allFail;
        QTest::newRow("all fail, then AA large only") << allFail << largeOnly;
        QTest::newRow("all fail, then a fix with a note") << allFail << noteShown;
    }
    void keepsOneWidthWhateverTheVerdicts()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        Editor e;
        e.paste(first);
        e.window->show();
        QWidget *window = openContrast(e);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int width = window->width();
        const auto fixPlaces = [window] {
            QList<int> lefts;
            for (int row = 0; row < 5; ++row)
                lefts << window->findChild<QPushButton *>(QStringLiteral("Fix%1").arg(row))->x();
            return lefts;
        };
        const QList<int> lefts = fixPlaces();
        const QString before = ratios(window);
        e.paste(then);
        if (then.contains("#0645ad"))
            QTest::mouseClick(window->findChild<QPushButton *>("Fix3"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(ratios(window) != before);
        QCOMPARE(window->width(), width);
        QCOMPARE(fixPlaces(), lefts);
    }

    void closingOnlyHides()
    {
        Editor e;
        QWidget *window = openContrast(e);
        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(openContrast(e), window);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(TestContrastWindow)
#include "tst_contrastwindow.moc"
