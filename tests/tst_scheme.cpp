/*
 * Checks how the four colours of an HTML BODY tag are written out as attribute text and read back
 * from text. One group of slots builds text from values, with WholeSchemeText and PropertyText;
 * another searches text with FindSchemeValue, on its own, after SchemeSearchText has prepared it,
 * or ahead of ValueTextColor. The rest exercise the colour rules directly through
 * LegacyColorValue, AttributeValueText and NamedColorValue. Small helpers convert between Qt and
 * standard strings and turn an absent result into a visible marker, so that QCOMPARE can print
 * both sides.
 */
#include "core/color.h"
#include "core/errors.h"
#include "core/scheme.h"
#include "tests/TestFiles.h"

#include <QtTest>

#include <optional>

using namespace huedora;

namespace {

// Borrows the array's bytes without copying, so the QByteArray has to outlive the view. Passing
// the size explicitly keeps embedded NUL bytes, which several rows depend on.
std::string_view view(const QByteArray &b)
{
    return std::string_view(b.constData(), static_cast<std::size_t>(b.size()));
}

// Copies by length rather than up to a terminator, so results holding NUL bytes are compared in
// full.
QByteArray fromStd(const std::string &s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Needs a list of at least four entries, because QList::at() requires a valid index. Entries past
// the fourth are ignored.
std::array<std::string, 4> fourValues(const QStringList &list)
{
    std::array<std::string, 4> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = list.at(static_cast<qsizetype>(i)).toStdString();
    return values;
}

// Shown for a property the search does not find.
const QByteArray none = "<not found>";

// Keeps "absent" apart from "present but empty": BGCOLOR# at the end of a text gives an empty
// value, while BGCOLOR="" gives the marker.
QByteArray found(const std::optional<std::string> &value)
{
    return value ? fromStd(*value) : none;
}

// Ordered as BGColor, Text, Link, VLink. propertyTable() compares the defaults with this list, and
// other slots use it as a data row, so a changed default has to be changed here and in the literal
// texts below.
const QStringList designValues = {"000000", "FFFFFF", "008080", "00FFFF"};

// BGCOLOR#v0TEXT#v1LINK#v2VLINK#v3: each value run straight into the next
// keyword, a form the search reads as well.
std::string compactText(const std::array<std::string, 4> &values)
{
    // For the design values the result is BGCOLOR#000000TEXT#FFFFFFLINK#008080VLINK#00FFFF.
    std::string text;
    for (const SchemeProp prop : SchemeProps) {
        text += PropKeyword(prop);
        text += '#';
        // The enumerator's number is the index, so the enumerators must stay numbered 0 to 3 in
        // the order of the value lists.
        text += values[static_cast<std::size_t>(prop)];
    }
    return text;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs before the slot
// it is named after and supplies its rows; QFETCH then picks up a column by name and type, so both
// must match the addColumn call exactly.
class TestScheme : public QObject {
    Q_OBJECT

private slots:
    // Collecting into lists checks the order of SchemeProps and its length along with the strings:
    // a fifth property or a swapped pair makes the lists differ.
    void propertyTable()
    {
        QStringList names;
        QStringList keywords;
        QStringList defaults;
        for (const SchemeProp prop : SchemeProps) {
            names += QString::fromStdString(std::string(PropName(prop)));
            keywords += QString::fromStdString(std::string(PropKeyword(prop)));
            defaults += QString::fromStdString(std::string(PropDefault(prop)));
        }
        QCOMPARE(names, QStringList({"BGColor", "Text", "Link", "VLink"}));
        QCOMPARE(keywords, QStringList({"BGCOLOR", "TEXT", "LINK", "VLINK"}));
        QCOMPARE(defaults, designValues);
    }

    void wholeSchemeText_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("text");
        QTest::newRow("design")
            << designValues
            << "BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\"";
        // Values are neither validated, padded nor escaped. The quote inside A"B goes out
        // unchanged, although it would end the attribute early when read back.
        QTest::newRow("inserted as they stand")
            << QStringList({"", "f", "1234567", "A\"B"})
            << "BGCOLOR=\"#\" TEXT=\"#f\" LINK=\"#1234567\" VLINK=\"#A\"B\"";
        const QString a100(100, 'A');
        // The limit applies to the whole text, not to each value. BGCOLOR="# takes 10 characters,
        // the value 100 and its quote 1, giving 111; TEXT with its leading blank adds 8 + 100 + 1,
        // giving 220; LINK's opening adds 8, giving 228. That leaves 255 - 228 = 27 characters of
        // the third value, and VLINK is lost entirely.
        QTest::newRow("cut at 255")
            << QStringList({a100, a100, a100, a100})
            << "BGCOLOR=\"#" + a100 + "\" TEXT=\"#" + a100 + "\" LINK=\"#" + QString(27, 'A');
    }
    void wholeSchemeText()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(WholeSchemeText(fourValues(values))), text);
    }

    void propertyText_data()
    {
        QTest::addColumn<int>("prop");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        // The property travels as int, a type Qt Test can store without registration, and is cast
        // back in propertyText(). A plain literal streamed into a row is stored as a QString,
        // which fits these columns; QByteArray columns further down need an explicit QByteArray.
        QTest::newRow("bgcolor") << int(SchemeProp::BGColor) << "000000"
                                 << "BGCOLOR=\"#000000\"";
        QTest::newRow("text") << int(SchemeProp::Text) << "FFFFFF"
                              << "TEXT=\"#FFFFFF\"";
        QTest::newRow("link") << int(SchemeProp::Link) << "008080"
                              << "LINK=\"#008080\"";
        QTest::newRow("vlink") << int(SchemeProp::VLink) << "00FFFF"
                               << "VLINK=\"#00FFFF\"";
        QTest::newRow("empty") << int(SchemeProp::Text) << ""
                               << "TEXT=\"#\"";
        QTest::newRow("not checked") << int(SchemeProp::Link) << "zz 9"
                                     << "LINK=\"#zz 9\"";
        // TEXT="# takes 7 characters, so 255 - 7 = 248 characters of the value remain and the
        // closing quote is cut off too.
        QTest::newRow("cut at 255")
            << int(SchemeProp::Text) << QString(300, 'F') << "TEXT=\"#" + QString(248, 'F');
    }
    void propertyText()
    {
        QFETCH(int, prop);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(
                     PropertyText(static_cast<SchemeProp>(prop), value.toStdString())),
            text);
    }

    void compactLongValuesFound()
    {
        // Values may be long; the search must still reach the later keywords
        // behind them.
        const std::string x(249, 'X');
        // Each value is 6 + 249 = 255 characters long, so VLINK starts well past character 700.
        // The search returns just the six characters after each "#", leaving out the X filler.
        const std::string text =
            compactText({"111111" + x, "222222" + x, "333333" + x, "444444" + x});
        QCOMPARE(found(FindSchemeValue(text, "BGCOLOR")), QByteArray("111111"));
        QCOMPARE(found(FindSchemeValue(text, "TEXT")), QByteArray("222222"));
        QCOMPARE(found(FindSchemeValue(text, "LINK")), QByteArray("333333"));
        QCOMPARE(found(FindSchemeValue(text, "VLINK")), QByteArray("444444"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::newRow("design") << designValues;
        QTest::newRow("mixed digits") << QStringList({"123456", "ABCDEF", "0A0B0C", "F0E1D2"});
        // A value ending in a letter runs straight into the next keyword in
        // the compact text.
        QTest::newRow("letters at the ends")
            << QStringList({"FFFFFA", "AAAAAA", "BBBBBB", "CCCCCC"});
        QTest::newRow("all equal") << QStringList({"808080", "808080", "808080", "808080"});
    }
    // Writes the values in both forms and expects the search to give them back unchanged from
    // either. This holds for six-digit upper-case values; shorter or lower-case ones would not
    // come back as they went in.
    void roundTrip()
    {
        QFETCH(QStringList, values);
        const auto four = fourValues(values);
        // The braced list holds copies of both strings and lives until the loop ends, so the
        // reference stays valid in each pass.
        for (const std::string &text : {compactText(four), WholeSchemeText(four)}) {
            for (const SchemeProp prop : SchemeProps) {
                const auto value = FindSchemeValue(text, PropKeyword(prop));
                // Must come before the dereference below: on failure QVERIFY2 leaves the slot, and
                // it reports which of the two texts was being searched.
                QVERIFY2(value, text.c_str());
                QCOMPARE(QString::fromStdString(*value), values.at(static_cast<qsizetype>(prop)));
            }
        }
    }

    void findSchemeValue_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("keyword");
        QTest::addColumn<QByteArray>("value");

        QTest::newRow("text alone")
            << bytes("TEXT=\"#123456\"") << QByteArray("TEXT") << QByteArray("123456");
        QTest::newRow("text alone, no bgcolor")
            << bytes("TEXT=\"#123456\"") << QByteArray("BGCOLOR") << none;
        QTest::newRow("text alone, no link")
            << bytes("TEXT=\"#123456\"") << QByteArray("LINK") << none;
        QTest::newRow("empty text") << QByteArray() << QByteArray("TEXT") << none;
        // The search compares case exactly. Callers with mixed-case input first pass it through
        // SchemeSearchText, as readScheme() does.
        QTest::newRow("lower case not found")
            << bytes("text=\"#123456\"") << QByteArray("TEXT") << none;

        // Forms with "#" right after the keyword and blanks.
        QTest::newRow("compact") << bytes("BGCOLOR#000000TEXT#FFFFFF") << QByteArray("BGCOLOR")
                                 << QByteArray("000000");
        // Blanks, tabs and line breaks may stand between the keyword and "#"; they are skipped and
        // do not count towards the six characters.
        QTest::newRow("blanks before hash")
            << bytes("BGCOLOR \t\r\n#0A0B0C") << QByteArray("BGCOLOR") << QByteArray("0A0B0C");
        QTest::newRow("hash, more than six")
            << bytes("BGCOLOR#1234567") << QByteArray("BGCOLOR") << QByteArray("123456");
        // In this form a quote is no delimiter. The six characters after "#" are F, F, F, the
        // quote, the blank and L, and they are returned without a check for hex digits.
        QTest::newRow("hash, six unchecked")
            << bytes("TEXT#FFF\" LINK") << QByteArray("TEXT") << QByteArray("FFF\" L");
        // Fewer than six characters are accepted, down to none: the result is present and empty,
        // not absent.
        QTest::newRow("hash at the end")
            << bytes("BGCOLOR#") << QByteArray("BGCOLOR") << QByteArray("");
        QTest::newRow("hash, six code points") << bytes("BGCOLOR#\xC3\x84\xC3\x96\xE2\x82\xAC"
                                                        "123X")
                                               << QByteArray("BGCOLOR")
                                               << bytes("\xC3\x84\xC3\x96\xE2\x82\xAC"
                                                        "123");
        // Six counts characters, not bytes. The four-byte sequence is the sixth character and is
        // returned whole, making nine bytes.
        QTest::newRow("hash, sequence not split at the end")
            << bytes("TEXT#12345\xF0\x9F\x98\x80") << QByteArray("TEXT")
            << bytes("12345\xF0\x9F\x98\x80");
        // C3 opens a two-byte sequence, but the A after it cannot continue one, so FF and C3 count
        // as one character each and leave room for ABCD. The literal is split because a hex escape
        // takes in as many hex digits as follow it; unsplit, the A would become part of the
        // escape.
        QTest::newRow("hash, invalid bytes one each") << bytes("TEXT#\xFF\xC3"
                                                               "ABCDEF")
                                                      << QByteArray("TEXT")
                                                      << bytes("\xFF\xC3"
                                                               "ABCD");
        // Split for a similar reason: an octal escape reads up to three digits, so \0 followed
        // directly by 12 would become a single character. NUL counts as an ordinary character in
        // the six.
        QTest::newRow("hash, NUL bytes") << bytes("TEXT#\0\0"
                                                  "1234")
                                         << QByteArray("TEXT")
                                         << bytes("\0\0"
                                                  "1234");

        // Keywords as words.
        QTest::newRow("vlink before link") << bytes("<BODY VLINK=\"#800080\" LINK=\"#0000FF\">")
                                           << QByteArray("LINK") << QByteArray("0000FF");
        QTest::newRow("vlink before link, vlink")
            << bytes("<BODY VLINK=\"#800080\" LINK=\"#0000FF\">") << QByteArray("VLINK")
            << QByteArray("800080");
        // A keyword followed by "=" has to start a word. The LINK inside ALINK is passed over and
        // the search goes on to the next occurrence instead of giving up.
        QTest::newRow("alink passed over") << bytes("ALINK=\"#FF0000\" LINK=\"#0000FF\"")
                                           << QByteArray("LINK") << QByteArray("0000FF");
        QTest::newRow("alink only")
            << bytes("<BODY ALINK=\"#FF0000\">") << QByteArray("LINK") << none;
        QTest::newRow("context passed over") << bytes("CONTEXT=\"#112233\" TEXT=\"#445566\"")
                                             << QByteArray("TEXT") << QByteArray("445566");
        // The exception to the word rule: with "#" directly after the keyword, a letter before it
        // is allowed. The compact form needs this, since a value such as FFFFFA runs into the next
        // keyword.
        QTest::newRow("hash at once after a letter")
            << bytes("FFFFFALINK#008080") << QByteArray("LINK") << QByteArray("008080");
        // A single blank before "#" brings the word rule back, so ALINK is skipped here and the
        // separate LINK is used.
        QTest::newRow("after a letter, blank before hash")
            << bytes("ALINK #FF0000 LINK #0000FF") << QByteArray("LINK") << QByteArray("0000FF");
        QTest::newRow("word not followed by = or #")
            << bytes("<P>TEXT ONLY</P>") << QByteArray("TEXT") << none;
        // After the keyword only blanks, "=" or "#" may follow. The A of TEXTAREA rules the match
        // out, even though a quoted colour comes later in the tag.
        QTest::newRow("longer word after")
            << bytes("<TEXTAREA ROWS=\"#123456\">") << QByteArray("TEXT") << none;
        QTest::newRow("keyword at the end") << bytes("TEXT  ") << QByteArray("TEXT") << none;
        // LINK as an element name is followed by REL, not by "=" or "#", so it is no match and the
        // search continues to the BODY attribute.
        QTest::newRow("link element before the attribute")
            << bytes("<LINK REL=\"STYLESHEET\" HREF=\"A.CSS\"><BODY LINK=\"#0000FF\">")
            << QByteArray("LINK") << QByteArray("0000FF");

        // Attribute values.
        QTest::newRow("double quotes")
            << bytes("LINK=\"#00FF00\"") << QByteArray("LINK") << QByteArray("00FF00");
        QTest::newRow("single quotes")
            << bytes("LINK='#00FF00'") << QByteArray("LINK") << QByteArray("00FF00");
        QTest::newRow("no quotes, to >")
            << bytes("<BODY LINK=#00FF00>") << QByteArray("LINK") << QByteArray("00FF00");
        QTest::newRow("no quotes, to a blank")
            << bytes("LINK=#00FF00 VLINK=#FF0000") << QByteArray("LINK") << QByteArray("00FF00");
        QTest::newRow("blanks around =")
            << bytes("LINK \r\n=\t\r\n '#00FF00'") << QByteArray("LINK") << QByteArray("00FF00");
        QTest::newRow("= then hash, no quotes")
            << bytes("BGCOLOR=#000000") << QByteArray("BGCOLOR") << QByteArray("000000");
        QTest::newRow("blanks then hash quoted")
            << bytes("BGCOLOR = \"#000000\"") << QByteArray("BGCOLOR") << QByteArray("000000");
        // A value ends at the same kind of quote that opened it. The apostrophe is therefore one
        // of the six characters 12'456 after "#", which are kept as they stand.
        QTest::newRow("other quote inside")
            << bytes("TEXT=\"#12'456\"") << QByteArray("TEXT") << QByteArray("12'456");
        // Without a closing quote the value runs to the end of the text.
        QTest::newRow("no closing quote")
            << bytes("TEXT=\"#ABCDEF") << QByteArray("TEXT") << QByteArray("ABCDEF");
        QTest::newRow("no closing quote, name")
            << bytes("TEXT='RED") << QByteArray("TEXT") << QByteArray("FF0000");
        // "#" with exactly six characters skips the legacy colour rules, which would have turned
        // each Z into 0 and given 000000. conversionError() shows what becomes of such a value
        // later.
        QTest::newRow("hash and six kept unchecked")
            << bytes("BGCOLOR=\"#ZZZZZZ\"") << QByteArray("BGCOLOR") << QByteArray("ZZZZZZ");
        QTest::newRow("hash and six code points") << bytes("TEXT=\"#\xC3\x84"
                                                           "BCDEF\"")
                                                  << QByteArray("TEXT")
                                                  << bytes("\xC3\x84"
                                                           "BCDEF");
        QTest::newRow("named colour")
            << bytes("BGCOLOR=\"WHITE\"") << QByteArray("BGCOLOR") << QByteArray("FFFFFF");
        QTest::newRow("named colour, no quotes") << bytes("<BODY BGCOLOR=REBECCAPURPLE>")
                                                 << QByteArray("BGCOLOR") << QByteArray("663399");
        QTest::newRow("#RGB") << bytes("TEXT=\"#F0A\"") << QByteArray("TEXT")
                              << QByteArray("FF00AA");
        QTest::newRow("bare hex") << bytes("TEXT=\"FF0000\"") << QByteArray("TEXT")
                                  << QByteArray("FF0000");
        // Without "#" three digits are not doubled: F, 0 and A become one-digit components, each
        // padded on the left to 0F, 00 and 0A. With "#", the row above gives FF00AA.
        QTest::newRow("bare hex, three")
            << bytes("TEXT=F0A>") << QByteArray("TEXT") << QByteArray("0F000A");
        QTest::newRow("five digits")
            << bytes("BGCOLOR=\"#12345\"") << QByteArray("BGCOLOR") << QByteArray("123450");
        // Seven digits are padded with zeros to nine, 123456700, and split into 123, 456 and 700.
        // The first two digits of each part give 12, 45 and 70.
        QTest::newRow("seven digits")
            << bytes("BGCOLOR=\"#1234567\"") << QByteArray("BGCOLOR") << QByteArray("124570");
        QTest::newRow("eight digits")
            << bytes("BGCOLOR=\"#12345678\"") << QByteArray("BGCOLOR") << QByteArray("124578");
        QTest::newRow("odd length, bare")
            << bytes("BGCOLOR=\"ABCD\"") << QByteArray("BGCOLOR") << QByteArray("ABCD00");
        // A blank value is not an empty one: it is stripped to nothing after the check for
        // emptiness and comes out as black, whereas BGCOLOR="" below counts as not found.
        QTest::newRow("blank value")
            << bytes("BGCOLOR=\" \"") << QByteArray("BGCOLOR") << QByteArray("000000");
        QTest::newRow("transparent")
            << bytes("BGCOLOR=\"TRANSPARENT\"") << QByteArray("BGCOLOR") << none;
        // Once an attribute with a value has been reached the search stops there, even if that
        // value gives no colour. The valid second BGCOLOR is not used as a fallback.
        QTest::newRow("first attribute decides, transparent")
            << bytes("BGCOLOR=\"TRANSPARENT\" BGCOLOR=\"#FFFFFF\"") << QByteArray("BGCOLOR")
            << none;
        QTest::newRow("first attribute decides") << bytes("TEXT=\"#111111\" TEXT=\"#222222\"")
                                                 << QByteArray("TEXT") << QByteArray("111111");
        QTest::newRow("empty quoted")
            << bytes("BGCOLOR=\"\" TEXT=\"#FFFFFF\"") << QByteArray("BGCOLOR") << none;
        QTest::newRow("empty unquoted")
            << bytes("<BODY BGCOLOR=>") << QByteArray("BGCOLOR") << none;
        QTest::newRow("= at the end") << bytes("BGCOLOR = ") << QByteArray("BGCOLOR") << none;
        QTest::newRow("NUL in a value")
            << bytes("TEXT=\"F\0F\"") << QByteArray("TEXT") << QByteArray("0F000F");
    }
    // Text and keyword are passed as views into the fetched arrays, which live until the slot
    // returns.
    void findSchemeValue()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, keyword);
        QFETCH(QByteArray, value);
        QCOMPARE(found(FindSchemeValue(view(text), view(keyword))), value);
    }

    void readScheme_data()
    {
        QTest::addColumn<QByteArray>("clipboard");
        QTest::addColumn<QList<QByteArray>>("values");
        QTest::newRow("body tag")
            << bytes(
                   "<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0000ff\" vlink=\"#800080\">")
            << QList<QByteArray> {"FFFFFF", "000000", "0000FF", "800080"};
        QTest::newRow("own whole text")
            << bytes("BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\"")
            << QList<QByteArray> {"000000", "FFFFFF", "008080", "00FFFF"};
        QTest::newRow("only text")
            << bytes("text=\"#ff0000\"") << QList<QByteArray> {none, "FF0000", none, none};
        QTest::newRow("named colours, any order")
            << bytes("<body vlink=purple link=Blue alink=red text=black bgcolor='white'>")
            << QList<QByteArray> {"FFFFFF", "000000", "0000FF", "800080"};
        // The attributes of a real page lie far past the first 255 characters.
        QByteArray page = "<html><head><link rel=\"stylesheet\" href=\"site.css\">"
                          "<title>Context</title></head>\n";
        // Pushes the BODY tag beyond character 400. The head also holds two decoys, the link
        // element and the word Context, which become LINK and CONTEXT once upper-cased.
        page += QByteArray(400, ' ');
        page += "<body text=\"#333\" link=\"#06c\" vlink=\"#639\">";
        QTest::newRow("page") << page << QList<QByteArray> {none, "333333", "0066CC", "663399"};
    }
    // Follows the reading path from raw text to four values: SchemeSearchText upper-cases and
    // limits the text once, then each keyword is searched in that same result. Attribute order in
    // the input therefore has no effect on the order of the results.
    void readScheme()
    {
        QFETCH(QByteArray, clipboard);
        QFETCH(QList<QByteArray>, values);
        const std::string text = SchemeSearchText(view(clipboard));
        QList<QByteArray> got;
        for (const SchemeProp prop : SchemeProps)
            got += found(FindSchemeValue(text, PropKeyword(prop)));
        QCOMPARE(got, values);
    }

    // Pairs each value text with the exact error message. The digits are quoted with the component
    // pairs reversed, blue first, as $BBGGRR, and missing characters show as question marks.
    void conversionError_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("keyword");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("not hex") << bytes("BGCOLOR=\"#ZZZZZZ\"") << QByteArray("BGCOLOR")
                                 << QByteArray("ZZZZZZ")
                                 << QByteArray("'$ZZZZZZ' is not a valid integer value");
        // 12345 is read as the pairs 12, 34 and 5?, which reversed give 5?3412.
        QTest::newRow("five after hash")
            << bytes("BGCOLOR#12345") << QByteArray("BGCOLOR") << QByteArray("12345")
            << QByteArray("'$5?3412' is not a valid integer value");
        QTest::newRow("three after hash, blank")
            << bytes("LINK #ABC") << QByteArray("LINK") << QByteArray("ABC")
            << QByteArray("'$??C?AB' is not a valid integer value");
        QTest::newRow("nothing after hash")
            << bytes("VLINK#") << QByteArray("VLINK") << QByteArray("")
            << "'$" + QByteArray(6, '?') + "' is not a valid integer value";
        // The pairs are FF, then F with the quote, then the blank with L. Reversed, the blank
        // comes first, directly after the dollar sign.
        QTest::newRow("six unchecked")
            << bytes("TEXT#FFF\" LINK") << QByteArray("TEXT") << QByteArray("FFF\" L")
            << QByteArray("'$ LF\"FF' is not a valid integer value");
    }
    void conversionError()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, keyword);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, message);
        const auto valueText = FindSchemeValue(view(text), view(keyword));
        // Finding the value has to succeed even though it cannot be converted; the error belongs
        // to the conversion step. The check also guards the dereferences below.
        QVERIFY(valueText);
        QCOMPARE(fromStd(*valueText), value);
        try {
            ValueTextColor(*valueText);
            // Reached only if no exception was thrown. QFAIL records the failure and leaves the
            // slot, so a silent success cannot pass.
            QFAIL("the value text converted");
        } catch (const ConvertError &e) {
            QCOMPARE(QByteArray(e.what()), message);
        }
    }

    // Rows for the browser-style reading of a colour: strip blanks, try the names and #RGB, then
    // turn non-hex characters into 0, pad to a multiple of three, split into three components and
    // shorten each to two digits.
    void legacyColor_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("value");
        const QByteArray emoji = bytes("\xF0\x9F\x98\x80"); // U+1F600

        QTest::newRow("empty") << QByteArray() << none;
        QTest::newRow("transparent") << QByteArray("transparent") << none;
        QTest::newRow("transparent, stripped, any case") << QByteArray(" \tTransParent\n ") << none;
        QTest::newRow("blanks only") << QByteArray(" \t") << QByteArray("000000");

        QTest::newRow("name") << QByteArray("white") << QByteArray("FFFFFF");
        QTest::newRow("name, upper case") << QByteArray("REBECCAPURPLE") << QByteArray("663399");
        QTest::newRow("name, stripped") << QByteArray("\r\n Teal\f") << QByteArray("008080");
        // Not a known name, so it is read as digits: DA0000ED, padded to DA0000ED0, splits into
        // DA0, 000 and ED0, which shorten to DA, 00 and ED.
        QTest::newRow("name with a space") << QByteArray("dark red") << QByteArray("DA00ED");

        QTest::newRow("#RGB") << QByteArray("#f0a") << QByteArray("FF00AA");
        QTest::newRow("#RGB, stripped") << QByteArray(" #FFF ") << QByteArray("FFFFFF");
        QTest::newRow("RGB without hash") << QByteArray("f0a") << QByteArray("0F000A");
        // The #RGB shortcut needs three hex digits. G fails it, so F00 takes the general path to
        // 0F, 00 and 00 instead of being doubled to FF0000.
        QTest::newRow("#RGB with a non-hex digit") << QByteArray("#FG0") << QByteArray("0F0000");
        QTest::newRow("six digits") << QByteArray("#abcdef") << QByteArray("ABCDEF");
        QTest::newRow("six bare") << QByteArray("123456") << QByteArray("123456");
        QTest::newRow("one digit") << QByteArray("7") << QByteArray("070000");
        QTest::newRow("two digits") << QByteArray("#12") << QByteArray("010200");
        QTest::newRow("four digits") << QByteArray("#1234") << QByteArray("123400");
        QTest::newRow("nine digits, first two of each")
            << QByteArray("123456789") << QByteArray("124578");
        QTest::newRow("hash only") << QByteArray("#") << QByteArray("000000");
        // Just one leading "#" is removed. The second becomes 0, giving 0FFFFFF, padded to
        // 0FFFFFF00 and split into 0FF, FFF and F00.
        QTest::newRow("second hash becomes 0") << QByteArray("##FFFFFF") << QByteArray("0FFFF0");

        // BADFOOD becomes BADF00D, padded to BADF00D00; the parts BAD, F00 and D00 give BA, F0 and
        // D0.
        QTest::newRow("non-hex become 0") << QByteArray("BADFOOD") << QByteArray("BAF0D0");
        QTest::newRow("all non-hex") << QByteArray("ZZZ") << QByteArray("000000");

        // Leading zeros common to all three components go while more than
        // two digits remain.
        QTest::newRow("common leading zeros")
            << QByteArray("#00FF00FF00FF") << QByteArray("FFFFFF");
        // Each component is 0F0F. One common zero goes, leaving F0F, whose first two digits are
        // F0; the zero after the F is no longer leading.
        QTest::newRow("leading zeros not common")
            << QByteArray("#0F0F0F0F0F0F") << QByteArray("F0F0F0");
        QTest::newRow("zeros stop at two") << QByteArray("000000000") << QByteArray("000000");
        // Components of nine keep their last eight before the zeros go.
        QTest::newRow("longer than eight")
            << QByteArray("123456789ABCDEF012345678901") << QByteArray("23BC45");
        // The order of the two steps matters. 100000012 first loses its leading 1 to the limit of
        // eight, and only then are there zeros to drop down to 12; dropping zeros first would find
        // none and give 00.
        QTest::newRow("longer than eight, then zeros")
            << QByteArray("100000012100000034100000056") << QByteArray("123456");

        // Only the first 128 characters count.
        QTest::newRow("cut at 128") << QByteArray(127, '0') + "FFF" << QByteArray("0000F0");
        // The 128 characters are padded to 129, or 43 per component. The last one ends in FF0, so
        // common zeros go until that F leads, leaving 000, 000 and FF0.
        QTest::newRow("128 kept") << QByteArray(126, '0') + "FF" << QByteArray("0000FF");
        QTest::newRow("long input") << QByteArray(100000, 'F') << QByteArray("FFFFFF");

        // Characters above U+FFFF count as "00", any other non-hex character
        // as one "0", an invalid byte as one character.
        QTest::newRow("above U+FFFF") << "#" + emoji + "ABCD" << QByteArray("00ABCD");
        // 126 zeros plus two for the emoji reach 128, so all three F digits fall beyond the cut.
        QTest::newRow("above U+FFFF counts two in the cut")
            << QByteArray(126, '0') + emoji + "FFF" << QByteArray("000000");
        QTest::newRow("two-byte character") << bytes("#\xC3\x84"
                                                     "BCDEF")
                                            << QByteArray("0BCDEF");
        QTest::newRow("three-byte character") << bytes("\xE2\x82\xAC"
                                                       "12")
                                              << QByteArray("000102");
        // "#" and three characters, yet not the #RGB form, as one of them is no hex digit. It
        // becomes 0BC and then 00, 0B and 0C.
        QTest::newRow("not #RGB with a letter") << bytes("#\xC3\x84"
                                                         "BC")
                                                << QByteArray("000B0C");
        QTest::newRow("invalid bytes") << bytes("#\xFF\xFE"
                                                "ABCD")
                                       << QByteArray("00ABCD");
        // The three bytes of the unfinished sequence count as one character each: AB000, padded to
        // AB0000. Counted as a single character they would give AB0 and thus 0A0B00.
        QTest::newRow("cut-off sequence") << bytes("AB\xF0\x9F\x98") << QByteArray("AB0000");
        QTest::newRow("surrogate encoded, three invalid bytes") << bytes("\xED\xA0\x80"
                                                                         "12")
                                                                << QByteArray("000120");
        QTest::newRow("overlong encoded, three invalid bytes") << bytes("\xE0\x80\x80"
                                                                        "12")
                                                               << QByteArray("000120");
        QTest::newRow("NUL") << bytes("F\0F") << QByteArray("0F000F");
    }
    void legacyColor()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, value);
        QCOMPARE(found(LegacyColorValue(view(input))), value);
    }

    // A BODY tag's own attribute value as the paste reads it: "#" and six
    // characters as they stand (upper-cased), anything else as a browser.
    void attributeValueText_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("six digits") << QByteArray("#f6f6ef") << QByteArray("F6F6EF");
        // The difference from LegacyColorValue: six characters after "#" are passed on even if
        // they are no hex digits, so the later conversion can reject them.
        QTest::newRow("six that will not convert") << QByteArray("#zzzzzz") << QByteArray("ZZZZZZ");
        QTest::newRow("three digits") << QByteArray("#abc") << QByteArray("AABBCC");
        QTest::newRow("seven characters") << QByteArray("#1234567") << QByteArray("124570");
        QTest::newRow("name") << QByteArray("White") << QByteArray("FFFFFF");
        QTest::newRow("hashless") << QByteArray("ff0000") << QByteArray("FF0000");
        QTest::newRow("empty") << QByteArray() << none;
        QTest::newRow("transparent") << QByteArray("transparent") << none;
    }
    void attributeValueText()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, text);
        QCOMPARE(found(AttributeValueText(view(value))), text);
    }

    void namedColor_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("first") << QByteArray("aliceblue") << QByteArray("F0F8FF");
        QTest::newRow("last") << QByteArray("yellowgreen") << QByteArray("9ACD32");
        QTest::newRow("longest") << QByteArray("LightGoldenrodYellow") << QByteArray("FAFAD2");
        QTest::newRow("rebeccapurple") << QByteArray("rebeccapurple") << QByteArray("663399");
        QTest::newRow("grey spelling") << QByteArray("DARKSLATEGREY") << QByteArray("2F4F4F");
        QTest::newRow("gray spelling") << QByteArray("darkslategray") << QByteArray("2F4F4F");
        QTest::newRow("short") << QByteArray("tan") << QByteArray("D2B48C");
        QTest::newRow("transparent") << QByteArray("transparent") << none;
        QTest::newRow("system colour") << QByteArray("ButtonFace") << none;
        // A name has to match in full; a shared beginning is not enough. The next row goes one
        // character beyond the longest name in these rows.
        QTest::newRow("prefix of a name") << QByteArray("lightgoldenrod") << none;
        QTest::newRow("longer than any name") << QByteArray("lightgoldenrodyellowx") << none;
        QTest::newRow("empty") << QByteArray() << none;
        QTest::newRow("non-ASCII fold") << bytes("whit\xC3\xA9") << none;
    }
    void namedColor()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        const auto named = NamedColorValue(view(name));
        // Uses the result's own length, so no terminating NUL is assumed behind its characters.
        QCOMPARE(named ? QByteArray(named->data(), qsizetype(named->size())) : none, value);
    }

    void schemeSearchText_data()
    {
        QTest::addColumn<QByteArray>("clipboard");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("ASCII letters")
            << QByteArray("bgColor=\"#ff00aa\"") << QByteArray("BGCOLOR=\"#FF00AA\"");
        // Only ASCII letters change case. The bytes of the two-byte characters stay as they are,
        // and the NUL does not end the text.
        QTest::newRow("other bytes stay")
            << bytes("\xC3\xA4\xC3\x9F z\0y") << bytes("\xC3\xA4\xC3\x9F Z\0Y");
        QTest::newRow("cut at 65536") << QByteArray(65536, 'a') + "b" << QByteArray(65536, 'A');
        QTest::newRow("short text whole") << QByteArray(65535, 'a') << QByteArray(65535, 'A');
        // The limit of 65536 counts characters: the two-byte one is number 65536 and is kept
        // whole, so the result is 65537 bytes long, and the z after it is dropped.
        QTest::newRow("characters, not bytes")
            << QByteArray(65535, 'a') + bytes("\xC3\xA4z") << QByteArray(65535, 'A') + "\xC3\xA4";
        QTest::newRow("invalid bytes count one each")
            << QByteArray(65536, '\xFF') + "a" << QByteArray(65536, '\xFF');
    }
    void schemeSearchText()
    {
        QFETCH(QByteArray, clipboard);
        QFETCH(QByteArray, text);
        QCOMPARE(fromStd(SchemeSearchText(view(clipboard))), text);
    }
};

QTEST_GUILESS_MAIN(TestScheme)
#include "tst_scheme.moc"
