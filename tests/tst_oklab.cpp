#include "core/color.h"
#include "core/science/oklab.h"

#include "tests/SchemeValues.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace huedora;

namespace {

double hueGap(double x, double y)
{
    const double d = std::fabs(x - y);
    return std::min(d, 360.0 - d);
}

// The polar form of an Oklab colour, worked out here: chroma C >= 0, hue h
// in degrees, 0 <= h < 360.
struct Polar {
    double L;
    double C;
    double h;
};

Polar polarOf(const Oklab &lab)
{
    double h = std::atan2(lab.b, lab.a) * (180.0 / std::numbers::pi);
    if (h < 0.0)
        h += 360.0;
    if (h >= 360.0)
        h = 0.0;
    return {lab.L, std::hypot(lab.a, lab.b), h};
}

Oklab fromPolar(const Polar &p)
{
    const double radians = p.h * (std::numbers::pi / 180.0);
    return {p.L, p.C * std::cos(radians), p.C * std::sin(radians)};
}

} // namespace

class TestOklab : public QObject {
    Q_OBJECT

private slots:
    void knownPoints_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        // Published with the 2020 definition (its author's reference code),
        // for the sRGB primaries, white and black.
        QTest::newRow("white") << rgb("FFFFFF") << 1.0 << 0.0 << 0.0;
        QTest::newRow("black") << rgb("000000") << 0.0 << 0.0 << 0.0;
        QTest::newRow("red") << rgb("FF0000") << 0.6279553606145516 << 0.22486306106597398
                             << 0.1258462985307351;
        QTest::newRow("green") << rgb("00FF00") << 0.8664396115356694 << -0.23388757418790818
                               << 0.17949847989672985;
        QTest::newRow("blue") << rgb("0000FF") << 0.4520137183853429 << -0.032456984787589135
                              << -0.3115281476783751;
        // Bits 24-31 are no part of the colour.
        QTest::newRow("high byte ignored") << TColor(-1) << 1.0 << 0.0 << 0.0;
    }
    void knownPoints()
    {
        QFETCH(TColor, color);
        QFETCH(double, L);
        QFETCH(double, a);
        QFETCH(double, b);
        const Oklab lab = ToOklab(color);
        // The published matrices are given to ten places: white comes out
        // at L 0.99999999, so a few parts in 1e8 are all one can ask.
        QVERIFY2(std::fabs(lab.L - L) < 1e-6, qPrintable(QString::number(lab.L, 'g', 17)));
        QVERIFY2(std::fabs(lab.a - a) < 1e-6, qPrintable(QString::number(lab.a, 'g', 17)));
        QVERIFY2(std::fabs(lab.b - b) < 1e-6, qPrintable(QString::number(lab.b, 'g', 17)));
        // And back to the same linear light.
        const LinearRgb back = OklabToLinear(lab);
        const LinearRgb linear = ToLinear(color);
        QVERIFY(std::fabs(back.r - linear.r) < 1e-6);
        QVERIFY(std::fabs(back.g - linear.g) < 1e-6);
        QVERIFY(std::fabs(back.b - linear.b) < 1e-6);
        QCOMPARE(FromLinear(back), color & 0xFFFFFF);
    }

    void polar_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("h");
        // C = hypot(a, b), h = atan2(b, a) in degrees, from the points above:
        // red hypot(0.224863, 0.125846) = 0.257683, atan2 = 29.2339 degrees.
        QTest::newRow("red") << rgb("FF0000") << 0.257683 << 29.2339;
        // Green hypot(-0.233888, 0.179498) = 0.294827; 180 - 37.5047 = 142.4953.
        QTest::newRow("green") << rgb("00FF00") << 0.294827 << 142.4953;
        // Blue hypot(-0.032457, -0.311528) = 0.313214; 180 + 84.0520 = 264.0520.
        QTest::newRow("blue") << rgb("0000FF") << 0.313214 << 264.0520;
    }
    void polar()
    {
        QFETCH(TColor, color);
        QFETCH(double, C);
        QFETCH(double, h);
        const Polar lch = polarOf(ToOklab(color));
        QVERIFY2(std::fabs(lch.C - C) < 1e-6, qPrintable(QString::number(lch.C, 'g', 17)));
        QVERIFY2(std::fabs(lch.h - h) < 1e-4, qPrintable(QString::number(lch.h, 'g', 17)));
    }

    void transferCurve_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("linear");
        // v / 255 / 12.92 up to 0.04045, else ((v / 255 + 0.055) / 1.055)^2.4.
        QTest::newRow("0") << 0 << 0.0;
        QTest::newRow("10, linear part") << 10 << 0.0030353;
        QTest::newRow("11, curved part") << 11 << 0.0033465;
        QTest::newRow("128") << 128 << 0.2158605;
        QTest::newRow("255") << 255 << 1.0;
    }
    void transferCurve()
    {
        QFETCH(int, value);
        QFETCH(double, linear);
        QVERIFY(std::fabs(DecodeChannel(value) - linear) < 5e-7);
        QCOMPARE(EncodeChannel(DecodeChannel(value)), value);
    }

    void encodeClampsAndRounds()
    {
        for (int v = 0; v < 256; ++v)
            QCOMPARE(EncodeChannel(DecodeChannel(v)), v);
        QCOMPARE(EncodeChannel(-0.5), 0);
        QCOMPARE(EncodeChannel(7.0), 255);
        QCOMPARE(EncodeChannel(std::nan("")), 0);
        // Halfway between 127 and 128 in encoded terms, 127.5 / 255 = 0.5:
        // ((0.5 + 0.055) / 1.055)^2.4 = 0.2140411; just above goes to 128.
        QCOMPARE(EncodeChannel(0.21404), 127);
        QCOMPARE(EncodeChannel(0.21405), 128);
    }

    void deltaE_data()
    {
        QTest::addColumn<TColor>("x");
        QTest::addColumn<TColor>("y");
        QTest::addColumn<double>("distance");
        QTest::newRow("same") << rgb("123456") << rgb("123456") << 0.0;
        // White's L is 0.99999999 with a and b below 4e-8.
        QTest::newRow("black to white") << rgb("000000") << rgb("FFFFFF") << 1.0;
        // sqrt(0.627955^2 + 0.224863^2 + 0.125846^2) = sqrt(0.460728) = 0.678770.
        QTest::newRow("black to red") << rgb("000000") << rgb("FF0000") << 0.678770;
        // Red to blue: dL 0.175942, da 0.257320, db 0.437374:
        // sqrt(0.030955 + 0.066214 + 0.191296) = sqrt(0.288465) = 0.537090.
        QTest::newRow("red to blue") << rgb("FF0000") << rgb("0000FF") << 0.537090;
    }
    void deltaE()
    {
        QFETCH(TColor, x);
        QFETCH(TColor, y);
        QFETCH(double, distance);
        const double got = DeltaEOK(ToOklab(x), ToOklab(y));
        QVERIFY2(std::fabs(got - distance) < 2e-6, qPrintable(QString::number(got, 'g', 17)));
        QCOMPARE(DeltaEOK(ToOklab(y), ToOklab(x)), got);
    }

    void gamutEdge_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<double>("lightness");
        QTest::addColumn<bool>("reduced");
        // Red at its own lightness is on the edge; darker and lighter reds of
        // the same chroma are outside, and teal's low chroma fits at 0.6.
        QTest::newRow("red, darker") << rgb("FF0000") << 0.4 << true;
        QTest::newRow("red, lighter") << rgb("FF0000") << 0.8 << true;
        QTest::newRow("blue, light") << rgb("0000FF") << 0.9 << true;
        QTest::newRow("teal, mid") << rgb("008080") << 0.6 << false;
        QTest::newRow("teal, near white") << rgb("008080") << 0.99 << true;
        QTest::newRow("grey") << rgb("777777") << 0.3 << false;
        QTest::newRow("black end") << rgb("FF00FF") << 0.0 << true;
        QTest::newRow("white end") << rgb("FF00FF") << 1.0 << true;
    }
    void gamutEdge()
    {
        QFETCH(TColor, color);
        QFETCH(double, lightness);
        QFETCH(bool, reduced);
        const Oklab lab = ToOklab(color);
        const Polar own = polarOf(lab);
        const Oklab got = InGamutAtLightness(lab, lightness);
        const Polar lch = polarOf(got);
        QCOMPARE(got.L, lightness);
        QVERIFY(InSrgbGamut(OklabToLinear(got)));
        if (!reduced) {
            QVERIFY(std::fabs(lch.C - own.C) < 1e-15);
        } else {
            QVERIFY(lch.C < own.C);
            // Within 1e-4 of the edge: a little more chroma is outside.
            QVERIFY(!InSrgbGamut(OklabToLinear(fromPolar({lightness, lch.C + 1e-4, own.h}))));
        }
        if (lch.C > 1e-6)
            QVERIFY2(hueGap(lch.h, own.h) < 1e-9, qPrintable(QString::number(lch.h, 'g', 17)));
    }

    void path_data()
    {
        QTest::addColumn<TColor>("color");
        for (const char *c : {"000000", "FFFFFF", "008080", "00FFFF", "FF0000", "0000FF", "777777",
                 "123456", "FEDCBA", "000001", "C0FFEE"})
            QTest::newRow(c) << rgb(c);
        QTest::newRow("high byte") << TColor(0x7F808000);
    }
    void path()
    {
        QFETCH(TColor, color);
        const TColor own = color & 0xFFFFFF;
        const std::vector<TColor> path = LightnessPath(color);
        const Oklab lab = ToOklab(own);

        // Every step's colour, worked out here, the colour itself placed
        // before the first step lighter than it, each colour kept once where
        // it first comes.
        std::vector<TColor> steps;
        bool ownPlaced = false;
        for (int step = 0; step <= PathSteps; ++step) {
            const double L = step / 1000.0;
            if (!ownPlaced && lab.L < L) {
                steps.push_back(own);
                ownPlaced = true;
            }
            steps.push_back(FromLinear(OklabToLinear(InGamutAtLightness(lab, L))));
        }
        QVERIFY(ownPlaced);
        std::vector<TColor> expected;
        for (const TColor c : steps) {
            if (std::find(expected.begin(), expected.end(), c) == expected.end())
                expected.push_back(c);
        }
        QCOMPARE(path, expected);
        QCOMPARE(hex(path.front()), QString("000000"));
        QCOMPARE(hex(path.back()), QString("FFFFFF"));
        QVERIFY(std::find(path.begin(), path.end(), own) != path.end());

        // The hue holds wherever the chroma is high enough for 8 bits to
        // keep it: half a step per channel moves a and b by under 0.003,
        // under 6 degrees at chroma 0.03.
        const Polar start = polarOf(lab);
        for (const TColor c : path) {
            const Polar lch = polarOf(ToOklab(c));
            if (lch.C >= 0.03)
                QVERIFY2(hueGap(lch.h, start.h) < 6.0, qPrintable(hex(c)));
        }
    }

    void greyPathIsGrey()
    {
        for (const TColor c : LightnessPath(rgb("777777"))) {
            const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
            QVERIFY2(r == g && g == b, qPrintable(hex(c)));
        }
        // Every grey from black to white is on it: each 8-bit grey spans
        // more than 0.001 of L (about 0.003 near white, more elsewhere).
        QCOMPARE(LightnessPath(rgb("777777")).size(), std::size_t(256));
    }
};

QTEST_GUILESS_MAIN(TestOklab)
#include "tst_oklab.moc"
