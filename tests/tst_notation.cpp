/*
 * Tests how colours are written as hex, rgb(), hsl() and oklch() text, how a scheme's CSS uses
 * those texts, and how colours are matched to CSS names. A text is judged by reading it back:
 * PastedColor takes the text itself, ChromiumPaints takes the three numbers pulled out of it, and
 * the result must equal the starting colour exactly. For hsl() and oklch() the helpers also build
 * the text a second time, apart from the code under test, so that its choice of decimals can be
 * compared with theirs. The tests share only constant tables, so none depends on another having
 * run.
 */
#include "core/css/colorspace.h"
#include "core/notation.h"
#include "core/pastecolor.h"
#include "core/scheme.h"
#include "core/science/colornames.h"
#include "core/science/oklab.h"

#include "tests/AllColors.h"
#include "tests/SchemeValues.h"

#include <QtTest>

#include <cmath>
#include <cstdio>
#include <random>

using namespace huedora;

namespace {

// True only if the paste accepts the text and the colour, laid over white, is the same 24-bit
// value. Text that isn't read at all counts as a failure, not an error.
bool pasteReads(const std::string &text, TColor color)
{
    const std::optional<css::SpaceColor> read = PastedColor(text);
    return read && OverColor(*read, 0xFFFFFF) == color;
}

// The three numbers of a channel function's text, read here.
std::array<double, 3> numbersOf(const std::string &text)
{
    // Without a bracket, find gives npos, and npos + 1 wraps to 0, so the whole text is kept.
    std::string plain = text.substr(text.find('(') + 1);
    // Blanking the percent signs leaves numbers parted only by spaces, which is all the sscanf
    // format can step over. "hsl(210 39.5% 16.9%)" gives 210, 39.5 and 16.9.
    for (char &c : plain) {
        if (c == '%' || c == ')')
            c = ' ';
    }
    std::array<double, 3> n {};
    if (std::sscanf(plain.c_str(), "%lf %lf %lf", &n[0], &n[1], &n[2]) != 3)
        return {-1, -1, -1};
    return n;
}

bool chromiumReads(const std::string &text, Notation notation, TColor color)
{
    // Percentages go on as written, 28.3 and not 0.283, which is the scale ChromiumPaints is given
    // in chromiumPaints() too.
    const std::array<double, 3> n = numbersOf(text);
    return ChromiumPaints(notation, n[0], n[1], n[2]) == color;
}

bool bothRead(const std::string &text, Notation notation, TColor color)
{
    return chromiumReads(text, notation, color) && pasteReads(text, color);
}

// A colour's numbers in the notation's space, and how each is written, done
// here again: printf's rounding of the digits, the zeros at the end cut.
struct Plain {
    const char *function;
    css::ColorSpace space;
    // Multiplies the converted component before rounding. The 100 turns Oklch lightness, 0 to 1,
    // into a percentage; the other components are already in the unit they're written in.
    double scale[3];
    const char *sign[3];
    int decimals[3]; // at level 0; one more each level
};
// A negative start holds a number whole for longer, since plainText cuts the count off at 0. At
// level 1 the hue has 0 decimals and the other two have 1, as in hsl(210 39.5% 16.9%); the hue
// gets its first decimal at level 2.
constexpr Plain plainHsl {"hsl", css::ColorSpace::Hsl, {1, 1, 1}, {"", "%", "%"}, {-1, 0, 0}};
constexpr Plain plainOklch {
    "oklch", css::ColorSpace::Oklch, {100, 1, 1}, {"%", "", ""}, {0, 2, -1}};

std::string plainNumber(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // Only text with a point may lose zeros, or "210" would become "21". "39.50" becomes "39.5",
    // and "100.0" loses its zero and then the bare point.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// The text at a level, with each number moved by some steps of its last
// digit.
std::string plainText(TColor color, Notation notation, int level, std::array<int, 3> steps = {})
{
    const Plain &row = notation == Notation::Hsl ? plainHsl : plainOklch;
    const Channels c = ChannelsOf(color);
    const css::SpaceColor own =
        css::ConvertColor(css::SrgbColor(c.red, c.green, c.blue), row.space);
    std::string text = std::string(row.function) + '(';
    for (std::size_t k = 0; k < 3; ++k) {
        const int decimals = std::max(0, level + row.decimals[k]);
        const double scale = std::pow(10.0, decimals);
        // Counts in units of the last digit, so that a step is a whole number. A saturation of
        // 39.535 at one decimal is 395, written 39.5; with a step of 1 it is 396, written 39.6.
        // The max lifts a component that conversion left just below zero.
        const long long digits =
            std::llround(std::max(own.c[k] * row.scale[k], 0.0) * scale) + steps[k];
        // A step down from zero has no text. The empty string tells fewestDecimals() to pass over
        // that combination.
        if (digits < 0)
            return {};
        text += (k ? " " : "") + plainNumber(double(digits) / scale, decimals) + row.sign[k];
    }
    return text + ')';
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data first fills the table of
// rows for the slot of the same name. Column names and types must match what QFETCH asks for, so a
// notation travels as an int and is cast back.
class TestNotation : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("text");
        const struct {
            const char *color;
            Notation notation;
            const char *text;
        } rows[] = {
            {"1A2B3C", Notation::Hex, "#1A2B3C"},
            {"1A2B3C", Notation::Rgb, "rgb(26 43 60)"},
            {"1A2B3C", Notation::Hsl, "hsl(210 39.5% 16.9%)"},
            {"1A2B3C", Notation::Oklch, "oklch(28.3% 0.039 249)"},
            {"000000", Notation::Hsl, "hsl(0 0% 0%)"},
            {"FFFFFF", Notation::Oklch, "oklch(100% 0 0)"},
            {"008080", Notation::Hsl, "hsl(180 100% 25%)"},
            // CSS Color 4 gives rebeccapurple as hsl(270 50% 40%).
            {"663399", Notation::Hsl, "hsl(270 50% 40%)"},
            // Its OKLCH as published, to the decimals it needs.
            {"FF0000", Notation::Oklch, "oklch(62.796% 0.25768 29.23)"},
        };
        // The notation is part of the row's name because one colour appears in several notations.
        for (const auto &row : rows) {
            QTest::addRow("%s %d", row.color, int(row.notation))
                << QString(row.color) << int(row.notation) << QString(row.text);
        }
    }
    void texts()
    {
        QFETCH(QString, color);
        QFETCH(int, notation);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ColorNotation(rgb(qPrintable(color)), Notation(notation))),
            text);
    }

    // Every colour's text in every notation reads back as the colour, in the
    // paste and in the model of Chromium.
    void everyColorReadsBack_data()
    {
        QTest::addColumn<int>("notation");
        QTest::newRow("hex") << int(Notation::Hex);
        QTest::newRow("rgb") << int(Notation::Rgb);
        QTest::newRow("hsl") << int(Notation::Hsl);
        QTest::newRow("oklch") << int(Notation::Oklch);
    }
    void everyColorReadsBack()
    {
        QFETCH(int, notation);
        // The lambda returns true for a colour that reads back; the ones that don't are gathered,
        // so a failure reports how many there are and the first of them.
        const ColorFailures failures = EveryColor([notation](TColor color) {
            const std::string text = ColorNotation(color, Notation(notation));
            // Hex and rgb() are checked by the paste alone. The comparison relies on Hex and Rgb
            // standing before Hsl and Oklch in the enum.
            return pasteReads(text, color) &&
                (notation <= int(Notation::Rgb) || chromiumReads(text, Notation(notation), color));
        });
        QVERIFY2(failures.count == 0,
            qPrintable(QStringLiteral("%1 colours, first %2")
                           .arg(failures.count)
                           .arg(failures.first.empty() ? QString() : hex(failures.first[0]))));
    }

    // The fewest decimals: of colours drawn at random, each text is the
    // colour's own numbers (written here again) at the lowest level that
    // both read back; where no level of them does, no text at a lower level
    // within the search's reach does either.
    void fewestDecimals_data()
    {
        QTest::addColumn<int>("notation");
        QTest::newRow("hsl") << int(Notation::Hsl);
        QTest::newRow("oklch") << int(Notation::Oklch);
    }
    void fewestDecimals()
    {
        QFETCH(int, notation);
        const Notation n = Notation(notation);
        // A fixed seed makes mt19937 draw the same colours on every run, so a failure can be
        // repeated.
        std::mt19937 random(5);
        int moved = 0;
        for (int i = 0; i < 3000; ++i) {
            const TColor color = TColor(random() & 0xFFFFFF);
            const NotationChoice choice = ChooseNotation(color, n);
            int level = 0;
            // Finds the lowest level at which the plainly rounded numbers read back in both
            // readers; ending at NotationLevels means that none did.
            while (level < NotationLevels && !bothRead(plainText(color, n, level), n, color))
                ++level;
            if (level < NotationLevels) {
                QCOMPARE(choice.level, level);
                QVERIFY(choice.ownNumbers);
                QCOMPARE(QString::fromStdString(choice.text),
                    QString::fromStdString(plainText(color, n, level)));
                continue;
            }
            // No plain rounding works for this colour, so the chosen text must have numbers moved
            // off the colour's own, and must still read back in both.
            ++moved;
            QVERIFY(!choice.ownNumbers);
            QVERIFY(bothRead(choice.text, n, color));
            // Tries every combination of steps at each lower level, (2 * NotationReach + 1) cubed
            // texts a level. One that reads back would prove the chosen level too high.
            for (int lower = 0; lower < choice.level; ++lower) {
                for (int a = -NotationReach; a <= NotationReach; ++a) {
                    for (int b = -NotationReach; b <= NotationReach; ++b) {
                        for (int c = -NotationReach; c <= NotationReach; ++c) {
                            const std::string text = plainText(color, n, lower, {a, b, c});
                            QVERIFY2(text.empty() || !bothRead(text, n, color), text.c_str());
                        }
                    }
                }
            }
        }
        // hsl()'s own numbers always do; oklch()'s do not for some colours.
        QCOMPARE(moved > 0, n == Notation::Oklch);
    }

    // Chromium's arithmetic as measured: its single precision rounds
    // hsl(235 100% 20%)'s green, exactly 8.5, down, and paints
    // oklch(32.8% 0.227 264)'s green, 0.489 in double precision, 1.
    void chromiumPaints()
    {
        QCOMPARE(hex(ChromiumPaints(Notation::Hsl, 235, 100, 20)), "000866");
        // Green is again an exact half, 25 / 60 * 0.24 * 255 = 25.5, but here it goes up to 26,
        // 1A. Always rounding halves down would therefore fail this line.
        QCOMPARE(hex(ChromiumPaints(Notation::Hsl, 215, 100, 12)), "001A3D");
        QCOMPARE(hex(ChromiumPaints(Notation::Oklch, 32.8, 0.227, 264)), "0001A6");
        QCOMPARE(hex(ChromiumPaints(Notation::Oklch, 37.9, 0.253, 266)), "1008C5");
        // This colour and the next lie outside sRGB, so channels end at the limits 00 and FF.
        QCOMPARE(hex(ChromiumPaints(Notation::Oklch, 70, 0.4, 30)), "FF0000");
        QCOMPARE(hex(ChromiumPaints(Notation::Oklch, 90, 0.3, 140)), "4BFF00");
    }

    // ZZZZZZ is not a colour, and must come out as #ZZZZZZ whichever notation is asked for.
    void cssInNotations_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("css");
        QTest::newRow("hex") << int(Notation::Hex)
                             << "body { background-color: #1A2B3C; color: #FFFFFF; }\n"
                                "a:link { color: #008080; }\n"
                                "a:visited { color: #ZZZZZZ; }";
        QTest::newRow("hsl") << int(Notation::Hsl)
                             << "body { background-color: hsl(210 39.5% 16.9%); color: hsl(0 0% "
                                "100%); }\na:link { color: hsl(180 100% 25%); }\n"
                                "a:visited { color: #ZZZZZZ; }";
        QTest::newRow("oklch") << int(Notation::Oklch)
                               << "body { background-color: oklch(28.3% 0.039 249); color: "
                                  "oklch(100% 0 0); }\na:link { color: oklch(54.3% 0.093 195); }\n"
                                  "a:visited { color: #ZZZZZZ; }";
    }
    void cssInNotations()
    {
        QFETCH(int, notation);
        QFETCH(QString, css);
        // The order is background, text, link, visited link, as the expected CSS shows.
        const std::array<std::string, 4> values = {"1A2B3C", "FFFFFF", "008080", "ZZZZZZ"};
        QCOMPARE(QString::fromStdString(CssSchemeText(values, Notation(notation))), css);
        // Hex is the scheme's CSS as it has always been written.
        if (Notation(notation) == Notation::Hex)
            QCOMPARE(QString::fromStdString(CssSchemeText(values)), css);
    }

    void spacesWriteTheirNotation()
    {
        // The RGB sliders write hex, not rgb().
        QCOMPARE(SpaceNotation(SliderSpace::Rgb), Notation::Hex);
        QCOMPARE(SpaceNotation(SliderSpace::Hsl), Notation::Hsl);
        QCOMPARE(SpaceNotation(SliderSpace::Oklch), Notation::Oklch);
    }

    void exactNames_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("teal") << "008080" << QStringList {"teal"};
        QTest::newRow("two names") << "00FFFF" << QStringList {"aqua", "cyan"};
        QTest::newRow("gray") << "808080" << QStringList {"gray", "grey"};
        QTest::newRow("none") << "1A2B3C" << QStringList {};
    }
    void exactNames()
    {
        QFETCH(QString, color);
        QFETCH(QStringList, names);
        QStringList got;
        for (const std::string_view name : ExactColorNames(rgb(qPrintable(color))))
            got << QString::fromLatin1(name.data(), qsizetype(name.size()));
        // The lists are compared in order, so aqua must come before cyan.
        QCOMPARE(got, names);
        // QCOMPARE's tolerance for doubles is relative, so against 0.0 only an exact zero passes.
        if (!names.isEmpty())
            QCOMPARE(NearestColorName(rgb(qPrintable(color))).distance, 0.0);
    }

    // The nearest name, against every named colour's Oklab distance worked
    // out by the CSS reading's own conversion (by way of XYZ).
    void nearestNames()
    {
        std::mt19937 random(3);
        for (int i = 0; i < 2000; ++i) {
            const TColor color = TColor(random() & 0xFFFFFF);
            const auto lab = [](TColor c) {
                const Channels ch = ChannelsOf(c);
                return css::ConvertColor(
                    css::SrgbColor(ch.red, ch.green, ch.blue), css::ColorSpace::Oklab)
                    .c;
            };
            const css::ColorComponents own = lab(color);
            double best = 1e9;
            for (const NamedColor &named : NamedColors()) {
                const css::ColorComponents other = lab(ValueTextColor(named.value));
                // The three-argument hypot is the straight-line distance in Oklab.
                best = std::min(
                    best, std::hypot(own[0] - other[0], own[1] - other[1], own[2] - other[2]));
            }
            const NearestName nearest = NearestColorName(color);
            // Distances are compared, not names, because names sharing a value, such as aqua and
            // cyan, tie. The margin allows for the two conversions rounding differently.
            QVERIFY(std::fabs(nearest.distance - best) < 1e-6);
            QVERIFY(NamedColorValue(nearest.name).has_value());
        }
        QCOMPARE(QString::fromLatin1(NearestColorName(rgb("4682B5")).name.data()), "steelblue");
    }
};

// Makes a main() with no GUI application, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNotation)
#include "tst_notation.moc"
