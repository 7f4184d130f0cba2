/*
 * Checks the contrast code against hand-worked numbers and an independent floating-point model.
 * Luminance comes first, then the ratio of two colours and its two-decimal text, then the per-row
 * verdicts on a four-colour scheme, and last the lightness path along which FixRow moves a failing
 * row's foreground. Most tests are a pair of slots, where the _data slot fills a table and its
 * partner runs once per row. Later tests lean on earlier ones: the FixRow checks take the ratio,
 * CheckRow and WithLightness as already established. Two tests walk all 16,777,216 colours, so
 * they take far longer than the table rows.
 */
#include "core/color.h"
#include "core/scheme.h"
#include "core/science/contrast.h"

#include "tests/SchemeValues.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace huedora;

// Test data columns hold their values through Qt's meta-type system, so these types must be
// declared before addColumn or QFETCH uses them. The macro has to stand at global scope, which is
// why the names are fully qualified.
Q_DECLARE_METATYPE(huedora::ContrastRow)
Q_DECLARE_METATYPE(huedora::SchemeColors)

namespace {

// SchemeColors is indexed by the numeric value of SchemeProp, so the order of the enumerators must
// match the order of the stored colours.
TColor propOf(const SchemeColors &colors, SchemeProp prop)
{
    return colors[static_cast<std::size_t>(prop)];
}

// A plain floating-point HSL round trip (hue in degrees), to check that the
// lightness path keeps hue and saturation.
struct Hsl {
    // h is in degrees from 0 up to but not including 360; s and l run from 0 to 1.
    double h, s, l;
};

// Expects channels in 0..255. Teal (0, 128, 128) has mx = 0.50196 and mn = 0, so l = 0.25098, s =
// 0.50196 / 0.50196 = 1 and h = (1 + 2) * 60 = 180.
Hsl toHsl(int r, int g, int b)
{
    const double R = r / 255.0, G = g / 255.0, B = b / 255.0;
    const double mx = std::max({R, G, B}), mn = std::min({R, G, B});
    const double l = (mx + mn) / 2;
    // Greys have no hue, and d = 0 would divide by zero below. Leaving here also keeps the
    // saturation divisor above zero, since l can be 0 or 1 only when all three channels are equal.
    if (mx == mn)
        return {0, 0, l};
    const double d = mx - mn;
    const double s = d / (1 - std::fabs(2 * l - 1));
    double h;
    // Comparing doubles with == is sound here because mx is a copy of one of the three values.
    // When two channels tie for the maximum, either branch gives the same hue. In the red branch
    // (G - B) / d lies in -1..1, so adding 6 before fmod keeps the hue from going negative.
    if (mx == R)
        h = std::fmod((G - B) / d + 6, 6);
    else if (mx == G)
        h = (B - R) / d + 2;
    else
        h = (R - G) / d + 4;
    return {h * 60, s, l};
}

// Unrounded channels, 0..255.
std::array<double, 3> fromHsl(Hsl c)
{
    // Chroma is the distance between the largest and smallest channel. It shrinks to 0 at l = 0
    // and l = 1, so both ends of a path are pure black and white whatever the hue and saturation.
    const double chroma = (1 - std::fabs(2 * c.l - 1)) * c.s;
    const double hp = c.h / 60;
    // x is the middle channel, rising and falling once over each pair of 60-degree sectors. For
    // teal's hue hp = 3, fmod gives 1 and x equals the chroma, so green and blue come out equal.
    const double x = chroma * (1 - std::fabs(std::fmod(hp, 2) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1)
        r = chroma, g = x;
    else if (hp < 2)
        r = x, g = chroma;
    else if (hp < 3)
        g = chroma, b = x;
    else if (hp < 4)
        g = x, b = chroma;
    else if (hp < 5)
        r = x, b = chroma;
    else
        r = chroma, b = x;
    // Shifts the channels so that the midpoint of largest and smallest is l again. Teal's hue at l
    // = 0.5 and s = 1 has chroma 1 and m = 0, giving 0, 255, 255.
    const double m = c.l - chroma / 2;
    return {(r + m) * 255, (g + m) * 255, (b + m) * 255};
}

// A TColor keeps red in the lowest byte, so shift 0 reads red, 8 green and 16 blue. The mask drops
// the higher bytes, including sign bits that the shift of a negative value may bring down.
int channel(TColor color, int shift)
{
    return (static_cast<int>(color) >> shift) & 0xFF;
}

} // namespace

// Qt Test calls each private slot as a test, except that a slot ending in _data is run first to
// supply rows for the slot it is named after. Renaming one of a pair without the other leaves the
// test without its table.
class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void luminance_data()
    {
        // Each row must stream its values in the order of these columns and with exactly these
        // types, because QFETCH looks a column up by name and insists on its type.
        QTest::addColumn<TColor>("color");
        QTest::addColumn<double>("luminance");
        // L = 0.2126 R + 0.7152 G + 0.0722 B over linearised channels:
        // c = v / 255; c / 12.92 up to 0.04045, else ((c + 0.055) / 1.055)^2.4.
        QTest::newRow("black") << rgb("000000") << 0.0;
        QTest::newRow("white") << rgb("FFFFFF") << 1.0;
        // The pure primaries isolate one weight each, so swapped red and blue bytes would show up
        // here, while black, white and the greys would not notice.
        QTest::newRow("red") << rgb("FF0000") << 0.2126;
        QTest::newRow("green") << rgb("00FF00") << 0.7152;
        QTest::newRow("blue") << rgb("0000FF") << 0.0722;
        // 10 / 255 = 0.039216 <= 0.04045: 0.039216 / 12.92 = 0.0030353.
        QTest::newRow("last linear step") << rgb("0A0A0A") << 0.0030353;
        // 11 / 255 = 0.043137: (0.098137 / 1.055)^2.4 = 0.093021^2.4 = 0.0033465.
        QTest::newRow("first curved step") << rgb("0B0B0B") << 0.0033465;
        // 128 / 255 = 0.501961: (0.556961 / 1.055)^2.4 = 0.527925^2.4 = 0.215861;
        // G and B: 0.7874 * 0.215861 = 0.169969.
        QTest::newRow("teal") << rgb("008080") << 0.169969;
        // Bits 24-31 are no part of the colour.
        QTest::newRow("high byte ignored") << TColor(0x7FFFFFFF) << 1.0;
        // With all bits set, the low 24 bits are FFFFFF, so the luminance is that of white even
        // though the value is negative.
        QTest::newRow("negative value") << TColor(-1) << 1.0;
    }
    void luminance()
    {
        QFETCH(TColor, color);
        QFETCH(double, luminance);
        // The expected values are worked out by hand to six or seven decimals, so the tolerance is
        // half a unit in the sixth. On failure 17 digits are printed, enough to identify the exact
        // double.
        QVERIFY2(std::fabs(RelativeLuminance(color) - luminance) < 5e-7,
            qPrintable(QString::number(RelativeLuminance(color), 'g', 17)));
    }

    void extremesAreExact()
    {
        // The 21.00 and 1.00 rows must not depend on a lucky rounding.
        QVERIFY(RelativeLuminance(rgb("FFFFFF")) == 1.0);
        // These use == on purpose: a result one bit under 21 would be cut to "20.99" by RatioText.
        QVERIFY(ContrastRatio(rgb("000000"), rgb("FFFFFF")) == 21.0);
        QVERIFY(ContrastRatio(rgb("FFFFFF"), rgb("FFFFFF")) == 1.0);
        QVERIFY(ContrastRatio(rgb("000000"), rgb("000000")) == 1.0);
    }

    void ratio_data()
    {
        QTest::addColumn<TColor>("a");
        QTest::addColumn<TColor>("b");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("aa");
        QTest::addColumn<bool>("aaa");
        QTest::addColumn<bool>("aaLarge");
        const TColor white = rgb("FFFFFF");
        // (1 + 0.05) / (0 + 0.05) = 21.
        QTest::newRow("black on white")
            << rgb("000000") << white << "21.00" << true << true << true;
        QTest::newRow("white on white") << white << white << "1.00" << false << false << false;
        // 119 / 255 = 0.466667: (0.521667 / 1.055)^2.4 = 0.494471^2.4 = 0.184475;
        // 1.05 / 0.234475 = 4.4781.
        QTest::newRow("777777 on white")
            << rgb("777777") << white << "4.47" << false << false << true;
        // 118 / 255 = 0.462745: (0.517745 / 1.055)^2.4 = 0.490753^2.4 = 0.181164;
        // 1.05 / 0.231164 = 4.5422.
        QTest::newRow("767676 on white")
            << rgb("767676") << white << "4.54" << true << false << true;
        // 89 / 255 = 0.349020: (0.404020 / 1.055)^2.4 = 0.382957^2.4 = 0.099892;
        // 1.05 / 0.149892 = 7.0047.
        QTest::newRow("595959 on white")
            << rgb("595959") << white << "7.00" << true << true << true;
        // 90 / 255 = 0.352941: (0.407941 / 1.055)^2.4 = 0.386674^2.4 = 0.102242;
        // 1.05 / 0.152242 = 6.8969.
        QTest::newRow("5A5A5A on white")
            << rgb("5A5A5A") << white << "6.89" << true << false << true;
        // 148 / 255 = 0.580392: (0.635392 / 1.055)^2.4 = 0.602267^2.4 = 0.296138;
        // 1.05 / 0.346138 = 3.0335.
        QTest::newRow("949494 on white")
            << rgb("949494") << white << "3.03" << false << false << true;
        // 149 / 255 = 0.584314: (0.639314 / 1.055)^2.4 = 0.605985^2.4 = 0.300544;
        // 1.05 / 0.350544 = 2.9953.
        QTest::newRow("959595 on white")
            << rgb("959595") << white << "2.99" << false << false << false;
        // Pairs a hair from a threshold, found by searching all pairs and
        // checked in 113-bit arithmetic (4.4999999999996, 4.500000000000079,
        // 2.99999999999994, 6.9999999999994, 7.000000000000079): the text
        // never rounds a failing pair up, as adding even 1e-11 would.
        QTest::newRow("just fails AA")
            << rgb("898CB8") << rgb("3E2217") << "4.49" << false << false << true;
        QTest::newRow("just meets AA")
            << rgb("BE64DB") << rgb("480B1D") << "4.50" << true << false << true;
        QTest::newRow("just fails 3:1")
            << rgb("89BB09") << rgb("8212DB") << "2.99" << false << false << false;
        QTest::newRow("just fails AAA")
            << rgb("63D2AD") << rgb("013740") << "6.99" << true << false << true;
        QTest::newRow("just meets AAA")
            << rgb("47EF91") << rgb("184646") << "7.00" << true << true << true;
        // Red 0.2126: 1.05 / 0.2626 = 3.9985.
        QTest::newRow("red on white") << rgb("FF0000") << white << "3.99" << false << false << true;
        // Yellow 0.2126 + 0.7152 = 0.9278, blue 0.0722: 0.9778 / 0.1222 = 8.0016.
        QTest::newRow("blue on yellow")
            << rgb("0000FF") << rgb("FFFF00") << "8.00" << true << true << true;
    }
    void ratio()
    {
        // The text and the three flags are checked separately because each can go wrong alone: a
        // value such as 4.4999999999996 could print as "4.50" while still failing the comparison.
        QFETCH(TColor, a);
        QFETCH(TColor, b);
        QFETCH(QString, text);
        QFETCH(bool, aa);
        QFETCH(bool, aaa);
        QFETCH(bool, aaLarge);
        const double r = ContrastRatio(a, b);
        // The ratio must be identical to the last bit in both orders, so that which colour is the
        // foreground can't tip a pair over a threshold.
        QVERIFY(ContrastRatio(b, a) == r);
        QCOMPARE(QString::fromStdString(RatioText(r)), text);
        // The comparisons are >=, so a ratio exactly on a threshold meets it.
        QCOMPARE(r >= AA, aa);
        QCOMPARE(r >= AAA, aaa);
        QCOMPARE(r >= AALarge, aaLarge);
    }

    void designScheme_data()
    {
        // Holds one row per ContrastRow value, all taken from the same scheme. "passes" is the
        // row's own verdict and differs from the general levels: the link on the background
        // reaches 4.39, which meets AALarge, yet the row fails.
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<TColor>("foreground");
        QTest::addColumn<TColor>("other");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("aa");
        QTest::addColumn<bool>("aaa");
        QTest::addColumn<bool>("aaLarge");
        // BGColor 000000 (L 0), Text FFFFFF (L 1), Link 008080 (L 0.169969, as
        // above), VLink 00FFFF (L 0.7152 + 0.0722 = 0.7874). Teal is TColor
        // 0x808000: blue and green bytes set.
        const TColor bg = 0x000000, text = 0xFFFFFF, link = 0x808000, vlink = 0xFFFF00;
        // 1.05 / 0.05 = 21.
        QTest::newRow("text on bg") << ContrastRow::TextOnBackground << text << bg << "21.00"
                                    << true << true << true << true;
        // 0.219969 / 0.05 = 4.3994.
        QTest::newRow("link on bg") << ContrastRow::LinkOnBackground << link << bg << "4.39"
                                    << false << false << false << true;
        // 0.8374 / 0.05 = 16.748.
        QTest::newRow("vlink on bg") << ContrastRow::VLinkOnBackground << vlink << bg << "16.74"
                                     << true << true << true << true;
        // 1.05 / 0.219969 = 4.7734.
        QTest::newRow("link against text") << ContrastRow::LinkAgainstText << link << text << "4.77"
                                           << true << true << false << true;
        // 1.05 / 0.8374 = 1.2539.
        QTest::newRow("vlink against text") << ContrastRow::VLinkAgainstText << vlink << text
                                            << "1.25" << false << false << false << false;
    }
    void designScheme()
    {
        QFETCH(ContrastRow, row);
        QFETCH(TColor, foreground);
        QFETCH(TColor, other);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QFETCH(bool, aa);
        QFETCH(bool, aaa);
        QFETCH(bool, aaLarge);
        // The arguments are background, text, link and visited link, in that order.
        const auto checks = CheckScheme(scheme("000000", "FFFFFF", "008080", "00FFFF"));
        const RowCheck &check = checks[static_cast<std::size_t>(row)];
        // The array is indexed by the enum value, so this catches a result stored in the wrong
        // place before its colours and ratio are compared.
        QCOMPARE(check.row, row);
        QCOMPARE(check.foreground, foreground);
        QCOMPARE(check.other, other);
        QCOMPARE(QString::fromStdString(RatioText(check.ratio)), text);
        QCOMPARE(check.passes, passes);
        QCOMPARE(check.ratio >= AA, aa);
        QCOMPARE(check.ratio >= AAA, aaa);
        QCOMPARE(check.ratio >= AALarge, aaLarge);
    }

    void ratioText_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        // Gives the next double towards zero, the closest possible value that is still under a
        // threshold.
        const auto below = [](double x) { return std::nextafter(x, 0.0); };
        QTest::newRow("4.4999") << 4.4999 << "4.49";
        QTest::newRow("4.5") << 4.5 << "4.50";
        // The first double below 4.5, and below the other two thresholds.
        QTest::newRow("just below 4.5") << below(4.5) << "4.49";
        QTest::newRow("7") << 7.0 << "7.00";
        QTest::newRow("just below 7") << below(7.0) << "6.99";
        QTest::newRow("3") << 3.0 << "3.00";
        QTest::newRow("just below 3") << below(3.0) << "2.99";
        QTest::newRow("21") << 21.0 << "21.00";
        QTest::newRow("just below 21") << below(21.0) << "20.99";
        QTest::newRow("1") << 1.0 << "1.00";
        // Rounding to two decimals would give "5.00"; cutting keeps "4.99".
        QTest::newRow("4.999") << 4.999 << "4.99";
        QTest::newRow("hundredths") << 16.748 << "16.74";
        // The double nearest 1.01 lies slightly above it, so cutting keeps the last digit, unlike
        // 1.2 below.
        QTest::newRow("one hundredth") << 1.01 << "1.01";
        // The double nearest 1.2 is 1.19999999999999996: cut, not rounded.
        QTest::newRow("stored below 1.2") << 1.2 << "1.19";
        // Input that no pair of colours can produce still has a defined text: NaN and negative
        // values give zero, and infinity gives a fixed upper limit.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0.00";
        QTest::newRow("negative") << -2.5 << "0.00";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "1000000.00";
    }
    void ratioText()
    {
        QFETCH(double, ratio);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(RatioText(ratio)), text);
    }

    void textReachesThresholdExactlyWhenRatioDoes_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<QString>("text");
        QTest::newRow("AA") << AA << "4.50";
        QTest::newRow("AAA") << AAA << "7.00";
        QTest::newRow("3:1") << AALarge << "3.00";
    }
    // Walks 64 neighbouring doubles on each side of the threshold, so the printed number and the
    // >= test agree right up to the boundary.
    void textReachesThresholdExactlyWhenRatioDoes()
    {
        QFETCH(double, threshold);
        QFETCH(QString, text);
        const double shown = text.toDouble();
        double below = threshold, above = threshold;
        for (int step = 0; step < 64; ++step) {
            // Steps before testing, because the threshold itself belongs to the passing side. The
            // upper value is tested first and stepped afterwards for the same reason, so its first
            // check is the threshold.
            below = std::nextafter(below, 0.0);
            QVERIFY2(QString::fromStdString(RatioText(below)).toDouble() < shown,
                qPrintable(QString::number(below, 'g', 17)));
            QVERIFY2(QString::fromStdString(RatioText(above)).toDouble() >= shown,
                qPrintable(QString::number(above, 'g', 17)));
            above = std::nextafter(above, 100.0);
        }
    }

    void blackOrWhiteAlwaysMeetsAA()
    {
        // Why the text fix always finds a colour: every lightness path ends in
        // black and white, and one of the two meets AA on any background (the
        // worst case is L = sqrt(0.0525) - 0.05, where both give 4.58).
        const TColor black = rgb("000000"), white = rgb("FFFFFF");
        QCOMPARE(WithLightness(rgb("123456"), 0), black);
        QCOMPARE(WithLightness(rgb("123456"), 510), white);
        // Starts at the largest possible ratio, so the first background can only lower it or leave
        // it equal.
        double worst = 21.0;
        for (TColor bg = 0; bg <= 0xFFFFFF; ++bg)
            worst = std::min(worst, std::max(ContrastRatio(black, bg), ContrastRatio(white, bg)));
        // The upper bound matters as well as the lower: it shows that the loop really came near
        // the worst background, where 1.05 / 0.22913 = 4.5826.
        QVERIFY2(worst >= 4.58 && worst < 4.59, qPrintable(QString::number(worst)));
    }

    void lightness_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<int>("step");
        QTest::addColumn<TColor>("expected");
        // Steps of 1/510; with S and H kept, channel = L + C (t - 1/2) where C
        // = (1 - |2L - 1|) S and t is the channel's place between min and max.
        const TColor red = rgb("FF0000");
        // A colour's own step is its largest plus its smallest channel, from 0 to 510. Red gives
        // 255 + 0 = 255, and the grey 777777 further down gives 119 + 119 = 238.
        QTest::newRow("red, own step") << red << 255 << red;
        QTest::newRow("red, black") << red << 0 << rgb("000000");
        QTest::newRow("red, white") << red << 510 << rgb("FFFFFF");
        // L = 128/510, C = 256/510: red 255 * (128 + 128) / 510 = 128.
        QTest::newRow("red, darker") << red << 128 << rgb("800000");
        // L = 382/510, C = 256/510: green and blue 255 * (382 - 128) / 510 = 127.
        QTest::newRow("red, lighter") << red << 382 << rgb("FF7F7F");
        // Orange: t of green = 128/255. L = 128/510, C = 256/510:
        // green 255 * (128/510 + 256/510 * (128/255 - 1/2)) = 64.25.
        QTest::newRow("orange, darker") << rgb("FF8000") << 128 << rgb("804000");
        // Teal (S 1, L 128/510) at L 1/2: green and blue 255.
        QTest::newRow("teal, middle") << rgb("008080") << 255 << rgb("00FFFF");
        // Greys: the channel is the step / 2, a half rounded up.
        QTest::newRow("grey, own step") << rgb("777777") << 238 << rgb("777777");
        // 3 / 2 = 1.5 goes up to 2 in all three channels, so a grey stays grey.
        QTest::newRow("grey, half up") << rgb("777777") << 3 << rgb("020202");
        QTest::newRow("black, lighter") << rgb("000000") << 200 << rgb("646464");
        QTest::newRow("white, darker") << rgb("FFFFFF") << 200 << rgb("646464");
        // Steps outside 0..510 are clamped to the nearer end, so -5 acts as 0 and 600 as 510.
        QTest::newRow("below range") << red << -5 << rgb("000000");
        QTest::newRow("above range") << red << 600 << rgb("FFFFFF");
    }
    void lightness()
    {
        QFETCH(TColor, color);
        QFETCH(int, step);
        QFETCH(TColor, expected);
        // Compared as text so that a mismatch is reported as readable colours and not as plain
        // integers.
        QCOMPARE(QString::fromStdString(ValueText(WithLightness(color, step))),
            QString::fromStdString(ValueText(expected)));
    }

    // A search that starts from a colour's own step relies on this: at distance 0 it must see the
    // colour itself, not a rounded neighbour.
    void lightnessStepOfEveryColorGivesItBack()
    {
        for (TColor color = 0; color <= 0xFFFFFF; ++color) {
            const int step = Lightness(color);
            // A plain comparison keeps the loop cheap; the text is built only for a colour that
            // fails.
            if (WithLightness(color, step) != color)
                QFAIL(qPrintable(QString::fromStdString(ValueText(color))));
        }
        // The high byte must not count towards the lightness, so this value is black with step 0.
        QCOMPARE(Lightness(TColor(0xFF000000)), 0);
    }

    void lightnessPathKeepsHueAndSaturation_data()
    {
        QTest::addColumn<TColor>("color");
        // Includes near-greys, near-black and near-white, where the channels differ by a single
        // unit and hue and saturation are most easily lost to rounding.
        for (const char *c : {"FF0000", "00FF00", "0000FF", "FF8000", "008080", "123456", "FEDCBA",
                 "7F7F80", "010000", "FFFFFE", "C0FFEE", "9ACD32"})
            QTest::newRow(c) << rgb(c);
    }
    void lightnessPathKeepsHueAndSaturation()
    {
        QFETCH(TColor, color);
        // Hue and saturation are taken once from the starting colour and only l changes in the
        // loop, so rounding errors can't build up from step to step.
        Hsl hsl = toHsl(channel(color, 0), channel(color, 8), channel(color, 16));
        for (int step = 0; step <= 510; ++step) {
            hsl.l = step / 510.0;
            const auto exact = fromHsl(hsl);
            const TColor got = WithLightness(color, step);
            for (int i = 0; i < 3; ++i) {
                const double frac = exact[static_cast<std::size_t>(i)] -
                    std::floor(exact[static_cast<std::size_t>(i)]);
                // Just under or over a half, a tiny floating-point error would change the rounded
                // reference, so such channels are left out of the comparison.
                if (std::fabs(frac - 0.5) < 1e-9)
                    continue; // a half: the float reference may fall either way
                // Index 0 of the reference is red, which sits at shift 0, so 8 * i picks the
                // matching byte. Adding 0.5 and taking the floor rounds to nearest.
                QCOMPARE(channel(got, 8 * i),
                    static_cast<int>(std::floor(exact[static_cast<std::size_t>(i)] + 0.5)));
            }
        }
    }

    void designLinkFix()
    {
        // Teal on black needs L >= 4.5 * 0.05 - 0.05 = 0.175. Along its path
        // (green = blue = the step): 129 gives 0.7874 * 0.219531 = 0.172859
        // (4.46), 130 gives 0.7874 * 0.223226 = 0.175768 (4.52); against
        // white 1.05 / 0.225768 = 4.65 still meets 3:1.
        const SchemeColors design = scheme("000000", "FFFFFF", "008080", "00FFFF");
        const auto fix = FixRow(ContrastRow::LinkOnBackground, design);
        QVERIFY(fix.has_value());
        QCOMPARE(QString::fromStdString(ValueText(fix->color)), QString("008282"));
        QCOMPARE(fix->lightness, 130);
        // Rows that already pass get no suggestion: text on background stands at 21.00 and link
        // against text at 4.77.
        QVERIFY(!FixRow(ContrastRow::TextOnBackground, design).has_value());
        QVERIFY(!FixRow(ContrastRow::LinkAgainstText, design).has_value());
    }

    void fixPromise_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::newRow("design") << scheme("000000", "FFFFFF", "008080", "00FFFF");
        QTest::newRow("all white") << scheme("FFFFFF", "FFFFFF", "FFFFFF", "FFFFFF");
        QTest::newRow("all black") << scheme("000000", "000000", "000000", "000000");
        QTest::newRow("mid grey on mid grey") << scheme("777777", "808080", "767676", "7A7A7A");
        QTest::newRow("primaries") << scheme("0000FF", "FF0000", "00FF00", "FF00FF");
        QTest::newRow("yellow on white") << scheme("FFFFFF", "FFFF00", "00FFFF", "FFCC00");
        QTest::newRow("conflict") << scheme("777777", "000000", "0000FF", "FF0000");
        QTest::newRow("links near text") << scheme("FFFFFF", "333333", "3333CC", "663399");
        QTest::newRow("dark links on dark") << scheme("101010", "E0E0E0", "000080", "400040");
        QTest::newRow("pale on pale") << scheme("F0F0E0", "C0C0C0", "A0C0FF", "FFC0A0");
        // Text as near going darker as going lighter (250 steps either way):
        // the lighter has the higher ratio in the first, the darker in the second.
        QTest::newRow("tie, lighter wins") << scheme("9A6293", "EE930E", "EE930E", "2CD3B5");
        QTest::newRow("tie, darker wins") << scheme("1A7EA9", "2CD3B5", "2CD3B5", "EE930E");
        // Pseudo-random schemes (a fixed linear congruential sequence).
        std::uint32_t state = 12345;
        // Unsigned arithmetic wraps at 32 bits, as the sequence needs. The shift drops the low
        // bits, which repeat with short periods in such a generator, and leaves a 24-bit value
        // with an empty high byte. With a fixed start value, "random 17" is the same scheme on
        // each run.
        const auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return static_cast<TColor>(state >> 8);
        };
        for (int i = 0; i < 150; ++i) {
            // A braced list is evaluated from left to right, so the four calls fill the slots in a
            // fixed order.
            const SchemeColors colors = {next(), next(), next(), next()};
            QTest::newRow(qPrintable(QString("random %1").arg(i))) << colors;
        }
    }
    // The fix's promise, checked on the rows themselves: a failing row passes
    // with it, no nearer lightness step would make it pass, and of the two
    // steps equally near it has the higher ratio on BGColor, or is the
    // darker.
    void fixPromise()
    {
        QFETCH(SchemeColors, colors);
        for (const ContrastRow row : ContrastRows) {
            const auto fix = FixRow(row, colors);
            // A passing row must yield no value, and a failing one must yield one; the rest of the
            // loop applies to failing rows only.
            if (CheckRow(row, colors).passes) {
                QVERIFY(!fix.has_value());
                continue;
            }
            QVERIFY2(fix.has_value(), "black or white always meets 4.5:1, so 3:1 too");
            // The slot of the colour that may change. The other three stay as they are, so the row
            // is judged against the scheme's own background and text.
            const std::size_t slot = static_cast<std::size_t>(RowForeground(row));
            const TColor foreground = colors[slot];
            QCOMPARE(fix->color, WithLightness(foreground, fix->lightness));
            // Rechecks the row through CheckRow on a copy of the scheme, so the result does not
            // rest on FixRow's own reckoning.
            const auto passesWith = [&](int step) {
                SchemeColors changed = colors;
                changed[slot] = WithLightness(foreground, step);
                return CheckRow(row, changed).passes;
            };
            QVERIFY(passesWith(fix->lightness));

            const int start = Lightness(foreground);
            const int distance = std::abs(fix->lightness - start);
            // Tries each step strictly nearer than the returned one, the start included. For the
            // design link, start 128 and result 130 give distance 2, so 127, 128 and 129 must all
            // fail.
            for (int step = start - distance + 1; step < start + distance; ++step) {
                if (step >= 0 && step <= 510)
                    QVERIFY2(!passesWith(step), qPrintable(QString::number(step)));
            }
            // The equally distant step on the other side. In "tie, lighter wins" the text EE930E
            // starts at 238 + 14 = 252, so a result of 502 has its mirror at 2. A mirror outside
            // 0..510, or one that doesn't pass, was no candidate and is skipped.
            const int mirror = 2 * start - fix->lightness;
            if (mirror != fix->lightness && mirror >= 0 && mirror <= 510 && passesWith(mirror)) {
                const TColor bg = propOf(colors, SchemeProp::BGColor);
                // Ties are settled by the ratio on the background, even for rows that compare a
                // link with the text.
                const double fixed = ContrastRatio(fix->color, bg);
                const double other = ContrastRatio(WithLightness(foreground, mirror), bg);
                QVERIFY(fixed >= other);
                if (fixed == other)
                    QVERIFY(fix->lightness < mirror);
            }
        }
    }
};

// Supplies a main function without a GUI application, so the tests need no display. The generated
// moc code is included after it because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
