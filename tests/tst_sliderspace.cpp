/*
 * Holds the slider spaces to reference values, to formulas written out again below, and to their
 * own way back. Most tests follow one path: a colour becomes a SpacePoint with PointOf, one
 * channel is changed by position, unit or step, and ColorOf turns the point into a colour again.
 * The other tests cover the text shown and typed for a channel, the contrast rows a property
 * decides, and the pass or fail verdicts along a track. Random input comes from fixed seeds, and
 * the tests share no state, so they can run alone or in any order.
 */
#include "core/science/sliderspace.h"
#include "core/science/track.h"

#include "tests/AllColors.h"
#include "tests/SchemeValues.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <random>

using namespace huedora;

namespace {

// HSL to sRGB the way it was first published (the two-value hue function of
// the CSS3 text), written here: channels 0-1.
double hueToRgb(double m1, double m2, double h)
{
    // One wrap each way is enough: the caller passes h between 0 and 1 shifted by a third, so it
    // lies between -1/3 and 4/3.
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    // The channel climbs from m1 to m2 over the first sixth of the circle, stays at m2 up to a
    // half, falls back by two thirds and rests at m1. At 210° h is 0.583: green falls and is
    // halfway, blue (h - 1/3 = 0.25) is at m2 and red (h + 1/3 = 0.917) at m1.
    if (h * 6 < 1)
        return m1 + (m2 - m1) * h * 6;
    if (h * 2 < 1)
        return m2;
    // The pieces meet: at h = 1/2 the factor (2/3 - 1/2) * 6 is 1, which gives m2, and at 2/3 it
    // is 0, which gives m1.
    if (h * 3 < 2)
        return m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
    return m1;
}

// Channels 0-255, unrounded.
std::array<double, 3> plainHsl(double hue, double saturation, double lightness)
{
    // The hue slider has a position for 360 itself, and the remainder makes that the same red end
    // as 0.
    const double h = std::fmod(hue, 360.0) / 360;
    const double s = saturation / 100;
    const double l = lightness / 100;
    // m2 is the highest channel and m1 the lowest, placed evenly around the lightness. For 39.5 %
    // and 16.9 %, m2 = 0.169 * 1.395 = 0.2358 and m1 = 0.338 - 0.2358 = 0.1022, or 60.1 and 26.1
    // of 255; at hue 210° green lies midway at 43.1, so the result rounds to 26 43 60.
    const double m2 = l <= 0.5 ? l * (s + 1) : l + s - l * s;
    const double m1 = l * 2 - m2;
    return {255 * hueToRgb(m1, m2, h + 1.0 / 3), 255 * hueToRgb(m1, m2, h),
        255 * hueToRgb(m1, m2, h - 1.0 / 3)};
}

// Whether a colour is the plain channels rounded; a channel that lies on a
// half, where the two formulas' last bits decide, may go either way.
bool sameColor(TColor color, const std::array<double, 3> &plain)
{
    const Channels c = ChannelsOf(color);
    const int levels[3] = {c.red, c.green, c.blue};
    for (int k = 0; k < 3; ++k) {
        const double v = plain[std::size_t(k)];
        // At 127.5 one formula may compute a hair less and the other a hair more, so both 127 and
        // 128 are accepted. Away from a half, the usual rounding must match exactly.
        const bool half = std::fabs(v - std::floor(v) - 0.5) < 1e-9;
        const int down = int(std::floor(v));
        if (levels[k] != int(std::floor(v + 0.5)) &&
            !(half && (levels[k] == down || levels[k] == down + 1)))
            return false;
    }
    return true;
}

// OKLCH to sRGB with the matrices of the 2020 definition of Oklab written
// out here, each channel clipped.
TColor plainOklch(double lightness, double chroma, double hue)
{
    const double L = lightness / 100;
    const double a = chroma * std::cos(hue * std::numbers::pi / 180);
    const double b = chroma * std::sin(hue * std::numbers::pi / 180);
    // The sums are cubed because Oklab holds cube roots. With a strong chroma a sum can be
    // negative; a whole exponent keeps its sign, where a fractional one would give NaN.
    const double l = std::pow(L + 0.3963377774 * a + 0.2158037573 * b, 3);
    const double m = std::pow(L - 0.1055613458 * a - 0.0638541728 * b, 3);
    const double s = std::pow(L - 0.0894841775 * a - 1.2914855480 * b, 3);
    // Each row's factors add up to 1, so with no chroma, where l, m and s are equal, the three
    // channels are equal too and the colour is a grey.
    const double rgb[3] = {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
        -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
        -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
    int levels[3];
    for (int k = 0; k < 3; ++k) {
        // Clipping is done on the linear value, channel by channel, before the sRGB curve. A
        // channel at 1.2 becomes 1 and so 255, while the other two keep their values; the hue may
        // shift, and ColorOf has to clip in the same way to match.
        const double v = std::clamp(rgb[k], 0.0, 1.0);
        const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
        levels[k] = std::clamp(int(std::floor(encoded * 255 + 0.5)), 0, 255);
    }
    return SliderColor(levels[0], levels[1], levels[2]);
}

// The three channel texts with a blank between them, used as the compared value in knownPoints and
// as the failure message for random points.
QString channels(const SpacePoint &point)
{
    QStringList parts;
    for (int k = 0; k < 3; ++k)
        parts << QString::fromStdString(ChannelText(point, k));
    return parts.join(' ');
}

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. Column names and types must match the
// QFETCH lines.
class TestSliderSpace : public QObject {
    Q_OBJECT

private slots:
    // Published values: the CSS Color 4 examples of hsl() and the OKLCH of
    // the primaries and greys as the 2020 definition's reference code gives
    // them, to the box's decimals.
    void knownPoints_data()
    {
        // The space travels as an int, a type QtTest can already store, and is cast back in the
        // test.
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("space");
        QTest::addColumn<QString>("shown");
        // 1A2B3C shows the HSL sums: the extremes are 60 and 26, so lightness is 86 / 510 = 16.9 %
        // and saturation 34 / 86 = 39.5 %. Greys have no hue of their own, and their rows fix it
        // at 0° in both spaces; in OKLCH, black and white also pin the chroma at exactly 0.000.
        const struct {
            const char *color;
            SliderSpace space;
            const char *shown;
        } rows[] = {
            {"1A2B3C", SliderSpace::Rgb, "26 43 60"},
            {"1A2B3C", SliderSpace::Hsl, "210° 39.5 % 16.9 %"},
            {"008080", SliderSpace::Hsl, "180° 100.0 % 25.1 %"},
            {"FF0000", SliderSpace::Hsl, "0° 100.0 % 50.0 %"},
            {"663399", SliderSpace::Hsl, "270° 50.0 % 40.0 %"},
            {"808080", SliderSpace::Hsl, "0° 0.0 % 50.2 %"},
            {"FFFFFF", SliderSpace::Hsl, "0° 0.0 % 100.0 %"},
            {"FF0000", SliderSpace::Oklch, "62.8 % 0.258 29°"},
            {"00FF00", SliderSpace::Oklch, "86.6 % 0.295 142°"},
            {"0000FF", SliderSpace::Oklch, "45.2 % 0.313 264°"},
            {"FFFFFF", SliderSpace::Oklch, "100.0 % 0.000 0°"},
            {"000000", SliderSpace::Oklch, "0.0 % 0.000 0°"},
            {"1A2B3C", SliderSpace::Oklch, "28.3 % 0.039 249°"},
        };
        for (const auto &row : rows) {
            // The name is read as a C string by %s, so it has to end in a null. The expected text
            // holds a degree sign and is therefore decoded as UTF-8.
            QTest::addRow("%s %s", row.color, SliderSpaceRow(row.space).name.data())
                << QString(row.color) << int(row.space) << QString::fromUtf8(row.shown);
        }
    }
    void knownPoints()
    {
        QFETCH(QString, color);
        QFETCH(int, space);
        QFETCH(QString, shown);
        const SpacePoint point = PointOf(rgb(qPrintable(color)), SliderSpace(space));
        QCOMPARE(channels(point), shown);
        // The way back starts from the point, not from the text, which is rounded for display.
        QCOMPARE(hex(ColorOf(point)), color);
    }

    // Every colour comes back from its point in each space: a colour the
    // sliders load is the colour they give.
    void everyColorComesBack_data()
    {
        QTest::addColumn<int>("space");
        for (const SliderSpace space : SliderSpaces)
            QTest::newRow(SliderSpaceRow(space).name.data()) << int(space);
    }
    void everyColorComesBack()
    {
        QFETCH(int, space);
        // A point made from a real colour must also count as inside sRGB: a value a rounding error
        // past the edge may not be reported as out of gamut.
        const ColorFailures failures = EveryColor([space](TColor color) {
            const SpacePoint point = PointOf(color, SliderSpace(space));
            return ColorOf(point) == color && InGamut(point);
        });
        // The message may be built on a pass too, so the first failure is indexed only when there
        // is one.
        QVERIFY2(failures.count == 0,
            qPrintable(QStringLiteral("%1 colours, first %2")
                           .arg(failures.count)
                           .arg(failures.first.empty() ? QString() : hex(failures.first[0]))));
    }

    // Points anywhere in the spaces give the colour of the plain
    // implementations, out of sRGB too (each channel clipped).
    void pointsGiveThePlainColor_data()
    {
        // RGB has no row because there is no second formula for it here.
        QTest::addColumn<int>("space");
        QTest::newRow("HSL") << int(SliderSpace::Hsl);
        QTest::newRow("OKLCH") << int(SliderSpace::Oklch);
    }
    void pointsGiveThePlainColor()
    {
        QFETCH(int, space);
        // The seed makes a failure repeatable. The generator's numbers are fixed by the C++
        // standard but the distribution's are not, so another standard library may visit other
        // points.
        std::mt19937 random {unsigned(space)};
        int outside = 0;
        for (int i = 0; i < 200000; ++i) {
            SpacePoint point {SliderSpace(space), {}};
            // Each pass sets one channel and hands the point on, starting from all zeros. The
            // distribution includes both bounds, so the two ends of a slider are drawn as well.
            for (int k = 0; k < 3; ++k)
                point = AtPosition(point, k,
                    std::uniform_int_distribution<int>(0, SliderPositions(point.space, k))(random));
            const double a = ChannelNumber(point, 0);
            const double b = ChannelNumber(point, 1);
            const double c = ChannelNumber(point, 2);
            outside += !InGamut(point);
            // HSL needs the tolerance of sameColor because halves are easy to reach: saturation 0
            // with lightness 50 % is 127.5 on each channel. OKLCH is compared exactly.
            const bool same = space == int(SliderSpace::Hsl)
                ? sameColor(ColorOf(point), plainHsl(a, b, c))
                : ColorOf(point) == plainOklch(a, b, c);
            QVERIFY2(same, qPrintable(channels(point)));
        }
        // OKLCH's box holds far more than sRGB.
        QCOMPARE(outside > 0, space == int(SliderSpace::Oklch));
    }

    // A unit's step is exact: any walk that comes back to where it started
    // gives the point and its colour again, and leaves the other channels
    // where they were all along.
    void stepsComeBackExactly()
    {
        std::mt19937 random(7);
        for (const SliderSpace space : SliderSpaces) {
            for (int walk = 0; walk < 200; ++walk) {
                // The mask keeps the 24 bits of a colour.
                const TColor start = TColor(random() & 0xFFFFFF);
                const SpacePoint from = PointOf(start, space);
                const int channel = int(random() % 3);
                // From the middle, and never to an end, where a step is
                // clamped.
                const int units = SliderChannelRow(space, channel).units;
                // The fraction puts the start between whole units, so a step that rounded to whole
                // units would lose it and fail the comparison at the end. With 100 units the walk
                // starts at 50.37.
                SpacePoint at = WithUnits(from, channel, units / 2.0 + 0.37);
                const SpacePoint middle = at;
                std::vector<int> moves;
                int sum = 0;
                for (int k = 0; k < 30; ++k) {
                    // The remainder is cast before the subtraction, as the generator's type is
                    // unsigned and would wrap below zero. Moves run from -10 to 10.
                    int move = int(random() % 21) - 10;
                    // Turning the move round keeps the running sum within bounds. With 100 units
                    // the limit is 49: at a sum of 45 a move of 6 would reach 51, so it becomes -6
                    // and the sum 39. This relies on a channel having enough units for a move of
                    // 10 to fit inside the limit.
                    if (std::abs(sum + move) >= units / 2 - 1)
                        move = -move;
                    sum += move;
                    moves.push_back(move);
                }
                for (const int move : moves) {
                    at = Stepped(at, channel, move);
                    for (int other = 0; other < 3; ++other) {
                        // The stored grains are compared, not the texts, so even a drift too small
                        // to show is caught. Stepping by way of the rounded colour would fail
                        // here.
                        if (other != channel)
                            QCOMPARE(at.grains[other], from.grains[other]);
                    }
                }
                // Undoing the moves last to first passes through the same sums again, so the way
                // back stays clear of the ends too.
                for (auto move = moves.rbegin(); move != moves.rend(); ++move)
                    at = Stepped(at, channel, -*move);
                QCOMPARE(at, middle);
                QCOMPARE(ColorOf(at), ColorOf(middle));
            }
        }
    }

    // White in HSL is 0° 0.0 % 100.0 %, so it starts at the top of the lightness and the bottom of
    // the hue and both ends can be tried at once.
    void stepsStopAtTheEnds()
    {
        SpacePoint point = PointOf(rgb("FFFFFF"), SliderSpace::Hsl);
        point = Stepped(point, 2, 5);
        QCOMPARE(QString::fromStdString(ChannelText(point, 2)), QString::fromUtf8("100.0 %"));
        point = Stepped(point, 0, -3);
        QCOMPARE(QString::fromStdString(ChannelText(point, 0)), QString::fromUtf8("0°"));
        // The hue stops like the other channels and does not go round: 400 steps up from 0 give
        // 360, not 40.
        QCOMPARE(SliderPosition(Stepped(point, 0, 400), 0), 360);
    }

    // The largest position is also the count of moves from end to end, so a slider has one more
    // position than this number. A page is given in units, not in positions.
    void positions_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("page");
        QTest::newRow("red") << int(SliderSpace::Rgb) << 0 << 255 << 16;
        QTest::newRow("HSL hue") << int(SliderSpace::Hsl) << 0 << 360 << 10;
        QTest::newRow("HSL saturation") << int(SliderSpace::Hsl) << 1 << 1000 << 10;
        QTest::newRow("OKLCH lightness") << int(SliderSpace::Oklch) << 0 << 1000 << 10;
        QTest::newRow("OKLCH chroma") << int(SliderSpace::Oklch) << 1 << 400 << 10;
        QTest::newRow("OKLCH hue") << int(SliderSpace::Oklch) << 2 << 360 << 10;
    }
    void positions()
    {
        QFETCH(int, space);
        QFETCH(int, channel);
        QFETCH(int, largest);
        QFETCH(int, page);
        QCOMPARE(SliderPositions(SliderSpace(space), channel), largest);
        QCOMPARE(SliderChannelRow(SliderSpace(space), channel).pageUnits, page);
        const SpacePoint top = AtPosition(SpacePoint {SliderSpace(space), {}}, channel, largest);
        QCOMPARE(SliderPosition(top, channel), largest);
        // A step counts units while the slider counts positions. Where a unit is ten positions,
        // one step down from 1000 must give 990.
        QCOMPARE(SliderPosition(Stepped(top, channel, -1), channel),
            largest - SliderChannelRow(SliderSpace(space), channel).positionsPerUnit);
    }

    // An expected -1 means that the text is refused; accepted values are zero or more.
    void typedUnits_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("units");
        const int hsl = int(SliderSpace::Hsl);
        const int oklch = int(SliderSpace::Oklch);
        QTest::newRow("hue") << hsl << 0 << "210" << 210.0;
        QTest::newRow("hue with its sign") << hsl << 0 << QString::fromUtf8("210°") << 210.0;
        QTest::newRow("hue 360") << hsl << 0 << "360" << 360.0;
        QTest::newRow("hue past 360") << hsl << 0 << "361" << -1.0;
        QTest::newRow("percent") << hsl << 1 << "39.5" << 39.5;
        QTest::newRow("percent with its sign") << hsl << 1 << "39.5 %" << 39.5;
        QTest::newRow("percent, sign close") << hsl << 2 << "39.5%" << 39.5;
        // The test passes a comma as the decimal sign, and the rows with a point show that a point
        // is read as well.
        QTest::newRow("comma") << hsl << 2 << "39,5" << 39.5;
        QTest::newRow("three decimals") << hsl << 2 << "16.862" << 16.862;
        // Refused for its length, not its size: three decimals are the most a percent may have.
        QTest::newRow("four decimals") << hsl << 2 << "16.8627" << -1.0;
        QTest::newRow("past 100") << hsl << 1 << "100.1" << -1.0;
        QTest::newRow("blanks around") << hsl << 1 << " 5 " << 5.0;
        QTest::newRow("a point alone") << hsl << 1 << "." << -1.0;
        QTest::newRow("two points") << hsl << 1 << "1.2.3" << -1.0;
        QTest::newRow("sign alone") << hsl << 1 << "%" << -1.0;
        QTest::newRow("negative") << hsl << 1 << "-1" << -1.0;
        // Would be 100 and in range if read as a number, so a general number parser cannot stand
        // in for TypedUnits.
        QTest::newRow("exponent") << hsl << 1 << "1e2" << -1.0;
        QTest::newRow("empty") << hsl << 1 << "" << -1.0;
        // A sign is accepted only on the channel it belongs to.
        QTest::newRow("wrong sign") << hsl << 1 << QString::fromUtf8("5°") << -1.0;
        // Chroma is typed as the plain number but counted in thousandths: 0.039 is 39 units, and
        // the end at 0.4 is 400.
        QTest::newRow("chroma") << oklch << 1 << "0.039" << 39.0;
        QTest::newRow("chroma 0.4") << oklch << 1 << ".4" << 400.0;
        QTest::newRow("chroma past 0.4") << oklch << 1 << "0.41" << -1.0;
        QTest::newRow("chroma as a percent") << oklch << 1 << "10%" << -1.0;
        QTest::newRow("OKLCH lightness") << oklch << 0 << "62.8 %" << 62.8;
    }
    void typedUnits()
    {
        QFETCH(int, space);
        QFETCH(int, channel);
        QFETCH(QString, typed);
        QFETCH(double, units);
        const std::optional<double> read =
            TypedUnits(typed.toStdString(), SliderSpace(space), channel, ',');
        // A refusal becomes -1 to meet the table. The small tolerance is there because decimals
        // such as 39.5 * 10 or 0.039 * 1000 may pass through inexact binary values.
        QVERIFY(std::fabs(read.value_or(-1.0) - units) < 1e-9);
    }

    void textsOfNumbers_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("percent") << int(SliderSpace::Hsl) << 2 << 46.0 << "46 %";
        // 46.25 is exact in binary and so a true tie, which has to go up; rounding to even would
        // give 46,2.
        QTest::newRow("percent, a decimal") << int(SliderSpace::Hsl) << 2 << 46.25 << "46,3 %";
        // These texts drop a zero decimal, unlike ChannelText, which shows 0.0 %.
        QTest::newRow("zero") << int(SliderSpace::Oklch) << 0 << 0.0 << "0 %";
        QTest::newRow("degrees") << int(SliderSpace::Oklch) << 2 << 119.6
                                 << QString::fromUtf8("120°");
        // The number is the chroma itself here, not thousandths as in typedUnits.
        QTest::newRow("chroma") << int(SliderSpace::Oklch) << 1 << 0.12 << "0,12";
        QTest::newRow("level") << int(SliderSpace::Rgb) << 0 << 128.0 << "128";
    }
    void textsOfNumbers()
    {
        QFETCH(int, space);
        QFETCH(int, channel);
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(
            QString::fromStdString(ChannelNumberText(SliderSpace(space), channel, number, ',')),
            text);
    }

    void spacesByName()
    {
        QCOMPARE(SliderSpaceNamed("hsl"), SliderSpace::Hsl);
        QCOMPARE(SliderSpaceNamed("OKLCH"), SliderSpace::Oklch);
        QCOMPARE(SliderSpaceNamed("Rgb"), SliderSpace::Rgb);
        QVERIFY(!SliderSpaceNamed("HSV"));
        QVERIFY(!SliderSpaceNamed(""));
        // The view's length of 4 takes in the null after HSL. A lookup that stopped at the null
        // would wrongly find the space.
        QVERIFY(!SliderSpaceNamed(std::string_view("HSL\0", 4)));
    }

    // The rows a property's colour decides.
    void propertyRows_data()
    {
        // A colour decides the rows it takes part in, on either side, less those that do not count
        // for the level and the link marking.
        QTest::addColumn<int>("prop");
        QTest::addColumn<bool>("aaa");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QList<int>>("rows");
        using R = ContrastRow;
        QTest::newRow("BGColor") << int(SchemeProp::BGColor) << false << false
                                 << QList<int> {int(R::TextOnBackground), int(R::LinkOnBackground),
                                        int(R::VLinkOnBackground)};
        // Text is the foreground of its own row and the reference of the two link rows. Those two
        // drop out at AAA or with underlined links, as the next rows show.
        QTest::newRow("Text, AA") << int(SchemeProp::Text) << false << false
                                  << QList<int> {int(R::TextOnBackground), int(R::LinkAgainstText),
                                         int(R::VLinkAgainstText)};
        QTest::newRow("Text, underlined")
            << int(SchemeProp::Text) << false << true << QList<int> {int(R::TextOnBackground)};
        QTest::newRow("Text, AAA")
            << int(SchemeProp::Text) << true << false << QList<int> {int(R::TextOnBackground)};
        QTest::newRow("Link") << int(SchemeProp::Link) << false << false
                              << QList<int> {int(R::LinkOnBackground), int(R::LinkAgainstText)};
        QTest::newRow("VLink, AAA")
            << int(SchemeProp::VLink) << true << false << QList<int> {int(R::VLinkOnBackground)};
    }
    void propertyRows()
    {
        QFETCH(int, prop);
        QFETCH(bool, aaa);
        QFETCH(bool, underlined);
        QFETCH(QList<int>, rows);
        QList<int> got;
        // The lists are compared in order, so the order PropertyRows gives is part of what is
        // held.
        for (const ContrastRow row :
            PropertyRows(SchemeProp(prop), aaa ? TargetLevel::LevelAAA : TargetLevel::LevelAA,
                underlined ? LinkMarking::Underlined : LinkMarking::ColorAlone))
            got << int(row);
        QCOMPARE(got, rows);
    }

    // Each position of a track holds the verdict the contrast rows give the
    // scheme with that colour, worked out row by row.
    void tracksHoldTheRowsVerdicts()
    {
        std::mt19937 random(11);
        for (int round = 0; round < 60; ++round) {
            // Values inside braces are evaluated left to right, so the seed gives the same schemes
            // with every compiler.
            const SchemeColors scheme = {TColor(random() & 0xFFFFFF), TColor(random() & 0xFFFFFF),
                TColor(random() & 0xFFFFFF), TColor(random() & 0xFFFFFF)};
            const SchemeProp prop = SchemeProps[random() % 4];
            const SliderSpace space = SliderSpaces[random() % 3];
            const TargetLevel level = random() % 2 ? TargetLevel::LevelAAA : TargetLevel::LevelAA;
            const LinkMarking links =
                random() % 2 ? LinkMarking::Underlined : LinkMarking::ColorAlone;
            const SpacePoint point = PointOf(scheme[std::size_t(prop)], space);
            const int channel = int(random() % 3);
            const ChannelTrack track = TrackOf(scheme, prop, point, channel, level, links);
            // Both ends have a colour: positions 0 to 255 make 256 entries.
            QCOMPARE(int(track.colors.size()), SliderPositions(space, channel) + 1);
            for (int p = 0; p < int(track.colors.size()); ++p) {
                SchemeColors with = scheme;
                // The whole scheme is rebuilt for each position with just this one colour
                // replaced; the point's other two channels stay as they were.
                with[std::size_t(prop)] = ColorOf(AtPosition(point, channel, p));
                bool passes = true;
                for (const RowCheck &check : CheckScheme(with)) {
                    // Rows the property has no part in are left out, so a link's track can pass
                    // while the text on the background fails: moving the link could not mend that
                    // row.
                    const bool decides = prop == SchemeProp::BGColor
                        ? RowReference(check.row) == prop
                        : RowForeground(check.row) == prop || RowReference(check.row) == prop;
                    if (decides && RowCounts(check.row, level, links))
                        passes = passes && check.ratio >= RowTarget(check.row, level);
                }
                QCOMPARE(track.colors[std::size_t(p)], with[std::size_t(prop)]);
                // The element is cast so that QCOMPARE gets two values of the same type.
                QCOMPARE(bool(track.passes[std::size_t(p)]), passes);
            }
        }
    }

    // A stretch is the longest run of one verdict, given as first and last position, both
    // included. Six verdicts with changes after the second and the fifth give 0-1, 2-4 and 5-5; a
    // single one starts and ends at 0, and no verdicts give no stretch.
    void stretches()
    {
        QCOMPARE(Stretches({}), std::vector<Stretch> {});
        QCOMPARE(Stretches({true}), (std::vector<Stretch> {{0, 0, true}}));
        QCOMPARE(Stretches({true, true, false, false, false, true}),
            (std::vector<Stretch> {{0, 1, true}, {2, 4, false}, {5, 5, true}}));
    }
};

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TestSliderSpace)
#include "tst_sliderspace.moc"
