#include "core/color.h"
#include "core/science/simulate.h"
#include "core/text.h"

#include "tests/SchemeValues.h"

#include <QtTest>

#include <cmath>

using namespace huedora;

Q_DECLARE_METATYPE(huedora::Vision)

class TestSimulate : public QObject {
    Q_OBJECT

private slots:
    void vectors_data()
    {
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QString>("seen");
        // Worked from the published full-severity matrices: linear light
        // (primaries are 0 or 1, so a primary picks the matrix's column),
        // times the matrix, clamped to 0..1, encoded as
        // 1.055 x^(1/2.4) - 0.055 (12.92 x up to 0.0031308), times 255,
        // rounded.
        //
        // Protanopia, red: column (0.152286, 0.114503, -0.003882).
        // 0.152286^(1/2.4) = 0.456501: 1.055 * 0.456501 - 0.055 = 0.426608,
        // * 255 = 108.79 -> 6D. 0.114503^(1/2.4) = 0.405360 -> 0.372654,
        // * 255 = 95.03 -> 5F. Blue clamps to 0.
        QTest::newRow("protanopia, red") << Vision::Protanopia << rgb("FF0000") << "6D5F00";
        // Deuteranopia, green: column (0.860646, 0.672501, 0.042940).
        // 0.860646^(1/2.4) = 0.939385 -> 0.936051, * 255 = 238.69 -> EF;
        // 0.672501 -> 0.847628 -> 0.839248 -> 214.01 -> D6;
        // 0.042940 -> 0.269376 -> 0.229192 -> 58.44 -> 3A.
        QTest::newRow("deuteranopia, green") << Vision::Deuteranopia << rgb("00FF00") << "EFD63A";
        // Tritanopia, blue: column (-0.178779, 0.147602, 0.303900). Red
        // clamps to 0; 0.147602^(1/2.4) = 0.450597 -> 0.420380 -> 107.20 -> 6B;
        // 0.303900 -> 0.608795 -> 0.587279 -> 149.76 -> 96.
        QTest::newRow("tritanopia, blue") << Vision::Tritanopia << rgb("0000FF") << "006B96";
        // Protanopia, green: column (1.052583, 0.786281, -0.048116): red
        // clamps to 1 -> FF; 0.786281^(1/2.4) = 0.904671 -> 0.899428 ->
        // 229.35 -> E5; blue clamps to 0.
        QTest::newRow("protanopia, green") << Vision::Protanopia << rgb("00FF00") << "FFE500";
        // Every row sums to 1 (to six places), so greys stay as they are:
        // 1.000001 clamps to white, 0.999999 encodes to 254.9999.
        for (const Vision v : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
            const QByteArray name(VisionName(v).data(), qsizetype(VisionName(v).size()));
            QTest::newRow(name + ", white") << v << rgb("FFFFFF") << "FFFFFF";
            QTest::newRow(name + ", black") << v << rgb("000000") << "000000";
            QTest::newRow(name + ", grey") << v << rgb("808080") << "808080";
        }
        // Achromatopsia: the grey of the same relative luminance, Y encoded.
        // Red Y 0.2126: 0.2126^(1/2.4) = 0.524588 -> 0.498440 -> 127.10 -> 7F.
        QTest::newRow("achromatopsia, red") << Vision::Achromatopsia << rgb("FF0000") << "7F7F7F";
        // Green Y 0.7152: 0.869651 -> 0.862481 -> 219.93 -> DC.
        QTest::newRow("achromatopsia, green") << Vision::Achromatopsia << rgb("00FF00") << "DCDCDC";
        // Blue Y 0.0722: 0.334496 -> 0.297893 -> 75.96 -> 4C.
        QTest::newRow("achromatopsia, blue") << Vision::Achromatopsia << rgb("0000FF") << "4C4C4C";
        // Teal Y 0.169969: 0.477882 -> 0.449165 -> 114.54 -> 73.
        QTest::newRow("achromatopsia, teal") << Vision::Achromatopsia << rgb("008080") << "737373";
        QTest::newRow("achromatopsia, grey") << Vision::Achromatopsia << rgb("777777") << "777777";
        QTest::newRow("normal vision") << Vision::Normal << rgb("123456") << "123456";
        QTest::newRow("normal vision, high byte")
            << Vision::Normal << TColor(0x7F563412) << "123456";
        QTest::newRow("achromatopsia, high byte")
            << Vision::Achromatopsia << TColor(0x010000FF) << "7F7F7F";
    }
    void vectors()
    {
        QFETCH(Vision, vision);
        QFETCH(TColor, color);
        QFETCH(QString, seen);
        QCOMPARE(hex(Simulate(color, vision)), seen);
        QCOMPARE(Simulate(color, vision) & ~0xFFFFFF, 0);
    }

    // What the simulated rows read: luminance before rounding to 8 bits.
    void luminanceBeforeRounding_data()
    {
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<double>("luminance");
        // Protanopia, red: the column (0.152286, 0.114503, -0.003882), blue
        // clamped: 0.2126 * 0.152286 + 0.7152 * 0.114503 = 0.032376 +
        // 0.081893 = 0.114269.
        QTest::newRow("protanopia, red") << Vision::Protanopia << rgb("FF0000") << 0.114269;
        // Deuteranopia, green: 0.2126 * 0.860646 + 0.7152 * 0.672501
        // + 0.0722 * 0.042940 = 0.182973 + 0.480973 + 0.003100 = 0.667046.
        QTest::newRow("deuteranopia, green") << Vision::Deuteranopia << rgb("00FF00") << 0.667046;
        // Tritanopia, blue: red clamped; 0.7152 * 0.147602 + 0.0722 *
        // 0.303900 = 0.105565 + 0.021942 = 0.127507.
        QTest::newRow("tritanopia, blue") << Vision::Tritanopia << rgb("0000FF") << 0.127507;
        // Protanopia, green: red clamped to 1, blue to 0: 0.2126 + 0.7152 *
        // 0.786281 = 0.2126 + 0.562348 = 0.774948.
        QTest::newRow("protanopia, green") << Vision::Protanopia << rgb("00FF00") << 0.774948;
    }
    void luminanceBeforeRounding()
    {
        QFETCH(Vision, vision);
        QFETCH(TColor, color);
        QFETCH(double, luminance);
        QVERIFY2(std::fabs(SimulatedLuminance(color, vision) - luminance) < 1e-6,
            qPrintable(QString::number(SimulatedLuminance(color, vision), 'g', 17)));
    }

    // Without colour vision, and with normal vision, the luminance is the
    // colour's own, bit for bit.
    void ownLuminanceWithoutColourVision()
    {
        for (TColor c = 0; c <= 0xFFFFFF; c += 4099) {
            QCOMPARE(SimulatedLuminance(c, Vision::Achromatopsia), RelativeLuminance(c));
            QCOMPARE(SimulatedLuminance(c, Vision::Normal), RelativeLuminance(c));
        }
    }

    void wholeScheme()
    {
        const SchemeColors scheme = {rgb("FF0000"), rgb("00FF00"), rgb("0000FF"), rgb("FFFFFF")};
        const SchemeColors seen = SimulateScheme(scheme, Vision::Achromatopsia);
        QCOMPARE(hex(seen[0]), QString("7F7F7F"));
        QCOMPARE(hex(seen[1]), QString("DCDCDC"));
        QCOMPARE(hex(seen[2]), QString("4C4C4C"));
        QCOMPARE(hex(seen[3]), QString("FFFFFF"));
    }

    // What the Simulate menu's object names, the window title and the
    // simulated row sentences make of the names: each vision has its own
    // once the blanks are taken out, of ASCII letters and blanks, starting
    // with a capital that the sentences lower.
    void namesMakeDistinctObjectNames()
    {
        QSet<QString> objectNames;
        for (const Vision vision : Visions) {
            const std::string_view name = VisionName(vision);
            const QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
            QVERIFY(!name.empty());
            QVERIFY2(name.front() >= 'A' && name.front() <= 'Z', qPrintable(text));
            for (const char c : name)
                QVERIFY2(IsAsciiLetter(c) || c == ' ', qPrintable(text));
            QString objectName = text;
            objectName.remove(QLatin1Char(' '));
            QVERIFY2(!objectNames.contains(objectName), qPrintable(text));
            objectNames.insert(objectName);
        }
    }
};

QTEST_GUILESS_MAIN(TestSimulate)
#include "tst_simulate.moc"
