#include "tests/EditorFixture.h"

#include <QFontMetrics>

using namespace huedora;

// The value strip shows every value whole, at every font: each value label
// holds the widest six-digit value at its font, and stays inside the strip
// and clear of the next title.
class TestStrip : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup() { QApplication::setFont(m_font); }

    void valuesShowWhole_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("values");
        for (const double points : {9.0, 12.0, 16.0, 24.0}) {
            const QByteArray size = QByteArray::number(points) + " pt";
            QTest::newRow(size + ", wide digits") << points << "D0D0D0 BBBBBB DDDDDD 888888";
            QTest::newRow(size + ", design values") << points << "000000 FFFFFF 008080 00FFFF";
        }
    }
    void valuesShowWhole()
    {
        QFETCH(double, points);
        QFETCH(QString, values);
        QFont font = m_font;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        Editor e;
        const QStringList texts = values.split(' ');
        e.paste(QStringLiteral("BGCOLOR=#%1 TEXT=#%2 LINK=#%3 VLINK=#%4")
                    .arg(texts[0], texts[1], texts[2], texts[3]));
        QCOMPARE(e.valueStrip(), values);
        const QWidget *strip = e.get("PanelDigit");
        const char *valueLabels[] = {"LblBGSum", "LblTextSum", "LblLinkSum", "LblVlinkSum"};
        const char *nextTitles[] = {"TextLbl", "LinkLbl", "VLinkLbl", nullptr};
        for (int i = 0; i < 4; ++i) {
            const auto *label = e.get<QLabel>(valueLabels[i]);
            const QFontMetrics metrics(label->font());
            // Whole: the value's ink within the label, and so every hex
            // value, each digit no wider than the widest.
            QVERIFY2(metrics.boundingRect(label->text()).right() < label->width(),
                qPrintable(QStringLiteral("%1 \"%2\"").arg(valueLabels[i], label->text())));
            for (const QChar digit : QStringLiteral("0123456789ABCDEF"))
                QVERIFY(6 * metrics.horizontalAdvance(digit) <= label->width());
            QVERIFY(metrics.height() <= label->height());
            QVERIFY(strip->contentsRect().contains(label->geometry()));
            if (nextTitles[i])
                QVERIFY(label->geometry().right() < e.get(nextTitles[i])->x());
        }
        // The strip inside the window.
        QVERIFY(e.get("ClientArea")->rect().contains(strip->geometry()));
    }

private:
    QFont m_font;
};

QTEST_MAIN(TestStrip)
#include "tst_strip.moc"
