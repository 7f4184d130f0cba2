// The one colour a clipboard text may be: what counts as one colour and what
// does not. Each row gives the colour as RRGGBB, composited over the colour
// under it, or "-" for a text that is not one colour.
#include "core/pastecolor.h"
#include "core/scheme.h"

#include <QtTest>

using namespace huedora;

namespace {

// Runs the path a paste takes: PastedColor reads the text, OverColor composites the result over
// the given colour, and ValueText writes RRGGBB. An empty result becomes "-", which no RRGGBB text
// can equal, so a refusal can't pass for a colour.
QString colorOf(const QByteArray &text, TColor under)
{
    // The size is passed along with the pointer, because a view made from the pointer alone would
    // end at the first NUL. "#abc" followed by a NUL would then read as plain "#abc" and the NUL
    // rows below would test nothing.
    const auto color = PastedColor(std::string_view(text.constData(), std::size_t(text.size())));
    return color ? QString::fromStdString(ValueText(OverColor(*color, under)))
                 : QStringLiteral("-");
}

// Both values read the same in either byte order, so rows that use them say nothing about how a
// TColor orders its channels. The "transparent" row does.
const TColor white = 0xFFFFFF;
const TColor black = 0;

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row, so the two names must change together.
class TestPasteColor : public QObject {
    Q_OBJECT

private slots:
    void pastedColor_data()
    {
        // Column names and types must match the QFETCH lines in pastedColor(). The expected texts
        // are plain literals, which Qt Test stores as QString, hence the QString column.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<TColor>("under");
        QTest::addColumn<QString>("expected");
        // Colour syntaxes of the style sheets.
        QTest::newRow("hex") << QByteArray("#1a2b3c") << white << "1A2B3C";
        QTest::newRow("short hex") << QByteArray("#abc") << white << "AABBCC";
        QTest::newRow("rgb, modern") << QByteArray("rgb(26 43 60)") << white << "1A2B3C";
        QTest::newRow("rgb, legacy") << QByteArray("rgb(26, 43, 60)") << white << "1A2B3C";
        // Half of 255 is 127.5, which rounds up to 128, or 80 in hex.
        QTest::newRow("rgb, percentages") << QByteArray("rgb(100% 0% 50%)") << white << "FF0080";
        // At full saturation and 25% lightness the green channel is 0.5, so 127.5 rounds up to 80
        // here too.
        QTest::newRow("hsl") << QByteArray("hsl(120, 100%, 25%)") << white << "008000";
        QTest::newRow("hwb") << QByteArray("hwb(0 0% 0%)") << white << "FF0000";
        QTest::newRow("named") << QByteArray("teal") << white << "008080";
        QTest::newRow("named, any case") << QByteArray("RebeccaPurple") << white << "663399";
        QTest::newRow("with a comment") << QByteArray("/* brand */ #1a2b3c") << white << "1A2B3C";
        // Hex digits as colour tools copy them: the hex colour they write.
        QTest::newRow("bare six digits") << QByteArray("1a2b3c") << white << "1A2B3C";
        QTest::newRow("bare three digits") << QByteArray("abc") << white << "AABBCC";
        // Read as hex digits, each one doubled, not as the decimal number 123.
        QTest::newRow("bare three decimal digits") << QByteArray("123") << white << "112233";
        QTest::newRow("bare six decimal digits") << QByteArray("102030") << white << "102030";
        // What lies around it.
        QTest::newRow("blanks") << QByteArray(" \t#1a2b3c\r\n") << white << "1A2B3C";
        QTest::newRow("double quotes") << QByteArray("\"#1a2b3c\"") << white << "1A2B3C";
        QTest::newRow("single quotes") << QByteArray("'rgb(26 43 60)'") << white << "1A2B3C";
        QTest::newRow("final semicolon") << QByteArray("#1a2b3c;") << white << "1A2B3C";
        QTest::newRow("quotes, then a semicolon")
            << QByteArray(" \"1a2b3c\" ; ") << white << "1A2B3C";
        QTest::newRow("a semicolon inside the quotes")
            << QByteArray("'#1a2b3c;'") << white << "1A2B3C";
        // One declaration as DevTools copies it, and a bare style attribute:
        // its value, as a style sheet in standards mode reads it.
        QTest::newRow("a declaration") << QByteArray("color: #1a2b3c;") << white << "1A2B3C";
        QTest::newRow("a declaration without a semicolon")
            << QByteArray("color:#1a2b3c") << white << "1A2B3C";
        // 50% becomes 128/255, leaving 127/255 of the white. Red is (26 * 128 + 255 * 127) / 255 =
        // 140.05, so 8C; green comes to 148.6, so 95; blue to 157.1, so 9D.
        QTest::newRow("a declaration with alpha, over white")
            << QByteArray("background-color: rgb(26 43 60 / 50%);") << white << "8C959D";
        QTest::newRow("an important declaration")
            << QByteArray(" color: #1a2b3c !important;\n") << white << "1A2B3C";
        QTest::newRow("an important declaration, no blank")
            << QByteArray("color: teal!IMPORTANT") << white << "008080";
        QTest::newRow("a declaration in capitals")
            << QByteArray("COLOR: TEAL") << white << "008080";
        QTest::newRow("a custom property")
            << QByteArray("--brand: hsl(210 40% 98%);") << white << "F8FAFC";
        QTest::newRow("a declaration after a comment")
            << QByteArray("/* a.button */ border-top-color: rgb(26, 43, 60);") << white << "1A2B3C";
        QTest::newRow("a style attribute")
            << QByteArray("style=\"color: teal\"") << white << "008080";
        // Covers an attribute name in capitals, blanks around the equals sign and a semicolon
        // inside the quotes, all in one row.
        QTest::newRow("a style attribute, single quotes")
            << QByteArray("STYLE = 'background: #abc;'") << white << "AABBCC";
        // &#35; is the HTML character reference for #. It has to be decoded before the value is
        // read as CSS, or its own semicolon would end the declaration early.
        QTest::newRow("a style attribute with a character reference")
            << QByteArray("style=\"color: &#35;1a2b3c\"") << white << "1A2B3C";
        // Alpha: over the colour under it, blended in 8 bits as the CSS
        // reading blends it and Chromium paints it (50% is 128/255).
        QTest::newRow("alpha over white") << QByteArray("#ff000080") << white << "FF7F7F";
        // Black adds nothing, so red is 255 * 128 / 255 = 128, or 80. Over white, the row above
        // keeps red at FF and gets 127, or 7F, in the other two channels.
        QTest::newRow("alpha over black") << QByteArray("#ff000080") << black << "800000";
        QTest::newRow("rgb alpha over white")
            << QByteArray("rgb(0 0 255 / 50%)") << white << "7F7FFF";
        // With alpha 0 only the colour underneath is left. A TColor keeps red in its lowest byte,
        // so 0x563412 is red 12, green 34, blue 56 and is written 123456.
        QTest::newRow("transparent shows what is under it")
            << QByteArray("transparent") << TColor(0x563412) << "123456";

        // Not one colour.
        QTest::newRow("empty") << QByteArray() << white << "-";
        QTest::newRow("blanks only") << QByteArray(" \n ") << white << "-";
        // Refused here, but colorCount_data() has the same text and counts two colours in it; the
        // prose row below likewise counts as one.
        QTest::newRow("two colours") << QByteArray("#1a2b3c #ffffff") << white << "-";
        QTest::newRow("two colours, a comma") << QByteArray("#1a2b3c, #ffffff") << white << "-";
        QTest::newRow("a colour in prose")
            << QByteArray("The brand colour is #1a2b3c.") << white << "-";
        QTest::newRow("a colour in two words") << QByteArray("dark teal") << white << "-";
        QTest::newRow("more after a semicolon") << QByteArray("#1a2b3c;x") << white << "-";
        QTest::newRow("two semicolons") << QByteArray("#1a2b3c;;") << white << "-";
        // !important belongs to a declaration: "color: #1a2b3c !important;" is accepted above,
        // while a colour on its own may not carry it.
        QTest::newRow("important") << QByteArray("#1a2b3c !important") << white << "-";
        QTest::newRow("an attribute") << QByteArray("bgcolor=\"#1a2b3c\"") << white << "-";
        QTest::newRow("two declarations")
            << QByteArray("margin: 0; color: #1a2b3c") << white << "-";
        QTest::newRow("a declaration of two colours")
            << QByteArray("border-color: #1a2b3c #fff;") << white << "-";
        // The fallback is a single colour, but whether it applies depends on --brand being set in
        // the page.
        QTest::newRow("a declaration that needs the page")
            << QByteArray("color: var(--brand, #1a2b3c);") << white << "-";
        QTest::newRow("a declaration of currentcolor")
            << QByteArray("border-color: currentcolor") << white << "-";
        QTest::newRow("a declaration of a system colour")
            << QByteArray("color: CanvasText;") << white << "-";
        // Bare digits pass only as the whole text. After a property name the value is read as CSS,
        // where a hex colour needs its #.
        QTest::newRow("a declaration, hex digits without #")
            << QByteArray("color: 1a2b3c;") << white << "-";
        // The property is not the obstacle, since "background: #abc;" is accepted above; the url()
        // beside the colour is.
        QTest::newRow("a declaration of a shorthand")
            << QByteArray("background: url(x.png) #1a2b3c;") << white << "-";
        QTest::newRow("a rule") << QByteArray("a:hover { color: #1a2b3c }") << white << "-";
        QTest::newRow("a declaration and a brace")
            << QByteArray("color: #1a2b3c; }") << white << "-";
        QTest::newRow("an at-rule") << QByteArray("color: @media #1a2b3c") << white << "-";
        QTest::newRow("a style attribute and more")
            << QByteArray("style=\"color: teal\" id=x") << white << "-";
        QTest::newRow("a style attribute, a quote inside")
            << QByteArray("style=\"color: \"teal\"") << white << "-";
        QTest::newRow("a declaration in a tag")
            << QByteArray("<p style=\"color: teal\">") << white << "-";
        QTest::newRow("an unmatched quote") << QByteArray("\"#1a2b3c") << white << "-";
        QTest::newRow("mixed quotes") << QByteArray("\"#1a2b3c'") << white << "-";
        QTest::newRow("five hex digits") << QByteArray("#1a2b3") << white << "-";
        // With a # these four digits would be a CSS colour with alpha. Without it, three and six
        // digits are accepted.
        QTest::newRow("bare four hex digits") << QByteArray("1a2b") << white << "-";
        QTest::newRow("bare seven hex digits") << QByteArray("1a2b3c4") << white << "-";
        QTest::newRow("bare digits and a letter past f") << QByteArray("12345g") << white << "-";
        QTest::newRow("an unknown name") << QByteArray("brand") << white << "-";
        QTest::newRow("currentcolor") << QByteArray("currentcolor") << white << "-";
        QTest::newRow("a CSS-wide keyword") << QByteArray("inherit") << white << "-";
        QTest::newRow("a custom property") << QByteArray("var(--brand)") << white << "-";
        // The explicit length of 5 keeps the NUL in the array. Without it QByteArray would stop at
        // the NUL, leaving an empty text here and a valid "#abc" in the next row.
        QTest::newRow("a NUL before it") << QByteArray("\0#abc", 5) << white << "-";
        QTest::newRow("a NUL after it") << QByteArray("#abc\0", 5) << white << "-";
        QTest::newRow("a character past ASCII") << QByteArray("#abc\xC3\xA9") << white << "-";

        // Length: a text longer than the paste reads is never one colour; up
        // to that, blanks may be as long as they like, the colour itself at
        // most as long as any text the program handles.
        const qsizetype limit = qsizetype(MaxPasteText);
        // + binds tighter than <<, so the text is joined before it goes into the row. The four
        // characters of "#abc" bring it to exactly the limit; the next rows use limit - 3 blanks
        // to pass it by one.
        QTest::newRow("as long as the paste reads")
            << QByteArray(limit - 4, ' ') + "#abc" << white << "AABBCC";
        QTest::newRow("one character longer, the colour at the end")
            << QByteArray(limit - 3, ' ') + "#abc" << white << "-";
        QTest::newRow("one character longer, the colour at the start")
            << "#abc" + QByteArray(limit - 3, ' ') << white << "-";
        // The no-break space takes two bytes in UTF-8, so this is limit + 1 characters but 2 *
        // limit - 2 bytes.
        QTest::newRow("one character longer in two-byte characters")
            << "#abc" + QByteArray("\xC2\xA0").repeated(limit - 3) << white << "-";
        // "rgb(" and "1 2 3)" add 10 characters, so this text is MaxText + 10 long. The next row
        // takes those 10 off the blanks and lands exactly on MaxText.
        QTest::newRow("a long colour text")
            << "rgb(" + QByteArray(int(MaxText), ' ') + "1 2 3)" << white << "-";
        QTest::newRow("a colour text just short enough")
            << "rgb(" + QByteArray(int(MaxText) - 10, ' ') + "1 2 3)" << white << "010203";
    }
    void pastedColor()
    {
        QFETCH(QByteArray, text);
        QFETCH(TColor, under);
        QFETCH(QString, expected);
        QCOMPARE(colorOf(text, under), expected);
    }

    // How many colours a text the paste cannot place names, for the notice
    // that says so.
    void colorCount_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("prose") << QByteArray("Meet at noon, bring the files.") << 0;
        QTest::newRow("two hex colours") << QByteArray("#1a2b3c #ffffff") << 2;
        QTest::newRow("a colour in a sentence") << QByteArray("The brand colour is #1a2b3c.") << 1;
        QTest::newRow("a named colour in a sentence") << QByteArray("Make the links teal.") << 1;
        QTest::newRow("every syntax")
            << QByteArray("rgb(26 43 60), hsl(210 40% 98%); Teal or oklch(0.7 0.1 200)?") << 4;
        // color-mix() is one colour itself, so the red and blue inside it are not counted again;
        // #fff makes two. The gradient in the next row is no colour, so there the colours inside
        // it count.
        QTest::newRow("a mix counts once")
            << QByteArray("color-mix(in srgb, red, blue) and #fff") << 2;
        QTest::newRow("colours inside a function that is none")
            << QByteArray("linear-gradient(to right, #f00, rgb(0 0 255))") << 2;
        QTest::newRow("colours in attributes")
            << QByteArray("<table bgcolor=\"#f6f6ef\"><font color='red'>") << 2;
        // The apostrophe must not open a quoted string, or #1a2b3c would be swallowed as part of
        // it.
        QTest::newRow("a colour after an apostrophe")
            << QByteArray("Don't use #1a2b3c here\nor #fff") << 2;
        QTest::newRow("what the page or the desktop decides")
            << QByteArray("currentcolor Canvas var(--x) light-dark(red, blue)") << 2;
        // Near misses: too few digits, hex digits without #, letters past f, a missing channel,
        // and a longer word that merely begins like a colour name. Bare 1a2b3c is a colour when
        // pasted alone, but is not counted within a text.
        QTest::newRow("not colours") << QByteArray("#12 1a2b3c #ggg rgb(1 2) bluish") << 0;
        // 8000 functions opened and never closed. A reader that recursed without a bound would go
        // that deep before it reached #fff; the row expects it to return, with nothing counted.
        QTest::newRow("a deep nest of colour functions")
            << QByteArray("rgb(from ").repeated(8000) + "#fff" << 0;
        QTest::newRow("a colour past the paste's limit")
            << QByteArray(qsizetype(MaxPasteText), ' ') + "#1a2b3c" << 0;
        // The colour is 7 characters long, so it ends exactly at the limit. In the row above it
        // starts only where the limit has been reached.
        QTest::newRow("a colour at the paste's limit")
            << QByteArray(qsizetype(MaxPasteText) - 7, ' ') + "#1a2b3c" << 1;
    }
    void colorCount()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        // QCOMPARE wants both sides of one type, so the int from the table is cast to match what
        // ColorCount returns.
        QCOMPARE(ColorCount(std::string_view(text.constData(), std::size_t(text.size()))),
            std::size_t(count));
    }

    // A colour with alpha shows as a browser composites it: each channel the
    // weighted mean of the two, rounded. Checked against that sum for every
    // alpha a hex colour can write.
    void overColorIsTheWeightedMean()
    {
        // Red rises from 10 to 250 as alpha grows, while green falls from 200 to 20 and blue from
        // 255 to 0, so both directions and a full-range channel are covered.
        const TColor under = SliderColor(10, 200, 255);
        for (int alpha = 0; alpha <= 255; ++alpha) {
            // Dividing by 255.0 keeps the fraction; an integer division would give 0 for every
            // alpha below 255.
            const css::SpaceColor top = css::SrgbColor(250, 20, 0, alpha / 255.0);
            const Channels got = ChannelsOf(OverColor(top, under));
            // For alpha 128 red is (250 * 128 + 10 * 127) / 255 = 130.47, so 130. A whole number
            // divided by 255 never falls exactly on a half, so the result does not depend on which
            // way halves round.
            const auto mean = [alpha](double a, double b) {
                return int(std::floor((a * alpha + b * (255 - alpha)) / 255.0 + 0.5));
            };
            // The arguments repeat the channels of top and under as literals, so a change to
            // either colour has to be made here as well.
            QCOMPARE(got.red, mean(250, 10));
            QCOMPARE(got.green, mean(20, 200));
            QCOMPARE(got.blue, mean(0, 255));
        }
    }
};

// Guiless gives the test a QCoreApplication, so it runs without a display; a test that needs
// widgets would need QTEST_MAIN. The moc include after it is required because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPasteColor)
#include "tst_pastecolor.moc"
