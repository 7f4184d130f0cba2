// What a paste applies for a clipboard text: the CSS's colours first, then
// the BODY tag's attributes (that tag's own, when the text holds one), each
// property on its own. Each row gives the
// four results as "BG TEXT LINK VLINK", "-" for a property not found.
#include "core/paste.h"
#include "core/scheme.h"

#include <QtTest>

using namespace huedora;

namespace {

QString pasted(const QByteArray &text, PreferredScheme scheme = PreferredScheme::Light)
{
    const auto values =
        PastedScheme(std::string_view(text.constData(), std::size_t(text.size())), scheme);
    QStringList parts;
    for (const auto &value : values)
        parts << (value ? QString::fromStdString(value->text) : QStringLiteral("-"));
    return parts.join(' ');
}

} // namespace

class TestPaste : public QObject {
    Q_OBJECT

private slots:
    void pastedScheme_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty text") << QByteArray() << "- - - -";
        QTest::newRow("no scheme in it") << QByteArray("Hello, world") << "- - - -";
        QTest::newRow("the program's own copy")
            << QByteArray("BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\"")
            << "000000 FFFFFF 008080 00FFFF";
        QTest::newRow("the settings' compact text")
            << QByteArray("BGCOLOR#123456TEXT#ABCDEFLINK#000001VLINK#FEDCBA")
            << "123456 ABCDEF 000001 FEDCBA";
        QTest::newRow("copied as CSS")
            << QByteArray("body { background-color: #102030; color: #405060; }\n"
                          "a:link { color: #708090; }\na:visited { color: #A0B0C0; }")
            << "102030 405060 708090 A0B0C0";
        QTest::newRow("CSS beats the attributes")
            << QByteArray("<body bgcolor=\"#ff0000\" text=\"#00ff00\" link=\"#0000ff\">"
                          "<style>body { background: #000; color: #fff }</style>")
            << "000000 FFFFFF 0000FF -";
        QTest::newRow("attributes where CSS leaves a property unset")
            << QByteArray("<style>body { color: #fff }</style><body bgcolor=\"#123456\" "
                          "link=#abcdef>")
            << "123456 FFFFFF ABCDEF -";
        // CSS that is dropped, or that this reading does not compute, leaves
        // the property to the attribute.
        QTest::newRow("invalid CSS value")
            << QByteArray("<body bgcolor=#00ff00><style>body { background: bogus }</style>")
            << "00FF00 - - -";
        QTest::newRow("CSS colour the desktop decides")
            << QByteArray("<body text=#111111><style>body { color: CanvasText }</style>")
            << "- 111111 - -";
        // revert-layer with no layer below leaves the attributes, as a page
        // without the declaration does.
        QTest::newRow("revert-layer down to the attributes")
            << QByteArray("<body text=\"#00ff00\" bgcolor=#102030 link=#405060><style>@layer a { "
                          "body { color: revert-layer; background: revert-layer } a:link { color: "
                          "revert-layer } }</style>")
            << "102030 00FF00 405060 -";
        QTest::newRow("revert-layer down to a layer below")
            << QByteArray("<body text=\"#00ff00\"><style>@layer a { body { color: #292524 } } "
                          "@layer b { body { color: revert-layer } }</style>")
            << "- 292524 - -";
        // A text with a BODY tag gives that tag's own attributes: a table's
        // colours are not the page's.
        QTest::newRow("BODY tag without colours, a table with one")
            << QByteArray("<body><table bgcolor=\"#f6f6ef\"><tr><td>") << "- - - -";
        QTest::newRow("BODY tag and a table")
            << QByteArray("<body bgcolor=\"#ff6600\"><table bgcolor=\"#f6f6ef\">")
            << "FF6600 - - -";
        QTest::newRow("a table before the BODY tag")
            << QByteArray("<table bgcolor=\"#f6f6ef\"></table><body text=#123456>")
            << "- 123456 - -";
        QTest::newRow("BODY tag with named and short colours")
            << QByteArray("<body bgcolor=\"white\" text=\"#333\" link=blue>")
            << "FFFFFF 333333 0000FF -";
        QTest::newRow("BODY tag with a character reference")
            << QByteArray("<body bgcolor=\"&#35;ff0000\">") << "FF0000 - - -";
        QTest::newRow("a second BODY tag adds what the first lacks")
            << QByteArray("<body text=#111111><body text=#222222 vlink=#333333>")
            << "- 111111 - 333333";
        QTest::newRow("BODY tag in a template is no BODY tag")
            << QByteArray("<template><body bgcolor=#123456></template>") << "123456 - - -";
        // A server template's code in the BODY tag is passed over whole,
        // whatever it holds; an opener never closed is read as before.
        QTest::newRow("BODY tag with ERB code")
            << QByteArray("<body <%=noBack%> bgcolor=\"#FFFFFF\" text=\"#000000\">")
            << "FFFFFF 000000 - -";
        QTest::newRow("BODY tag with PHP code")
            << QByteArray("<body <?php body_class(); ?> bgcolor=\"#102030\">") << "102030 - - -";
        QTest::newRow("BODY tag with PHP code holding >")
            << QByteArray("<body <?php if ($a > 1) echo 'x'; ?> link=#102030>") << "- - 102030 -";
        QTest::newRow("BODY tag with mustaches")
            << QByteArray("<body {{ attrs }} text=\"#112233\" {{{ raw }}} link=#445566>")
            << "- 112233 445566 -";
        QTest::newRow("BODY tag with Jinja blocks")
            << QByteArray("<body {% if dark %}class=\"dark\"{% endif %} bgcolor=#000000>")
            << "000000 - - -";
        QTest::newRow("BODY tag with a script's ${}")
            << QByteArray("<body ${ {a: '>'}.a } vlink=\"#778899\">") << "- - - 778899";
        QTest::newRow("BODY tag with template code in a value")
            << QByteArray("<body data-x=<%= x > 1 %> bgcolor=#010203>") << "010203 - - -";
        QTest::newRow("BODY tag with an unclosed template opener")
            << QByteArray("<body {{ bgcolor=\"#123456\">") << "123456 - - -";
        QTest::newRow("BODY tag with template code, a value that will not convert")
            << QByteArray("<body <% x %> bgcolor=\"#ZZZZZZ\" text=#00ff00>") << "ZZZZZZ 00FF00 - -";
        // Without a BODY tag the text is searched as before.
        QTest::newRow("a table without a BODY tag")
            << QByteArray("<table bgcolor=\"#f6f6ef\"><tr>") << "F6F6EF - - -";
        QTest::newRow("a BODY tag cut off by the end of the text")
            << QByteArray("<body bgcolor=#abc") << "AABBCC - - -";
        QTest::newRow("BODY tag value that will not convert")
            << QByteArray("<BODY BGCOLOR=\"#ZZZZZZ\" TEXT=\"#00ff00\">") << "ZZZZZZ 00FF00 - -";
        // "#" and six characters are taken as they stand, for the conversion
        // to report.
        QTest::newRow("attribute value that will not convert")
            << QByteArray("BGCOLOR=#ZZZZZZ TEXT=#00FF00") << "ZZZZZZ 00FF00 - -";
        QTest::newRow("CSS and an attribute that will not convert")
            << QByteArray("<style>a:link { color: red }</style><body vlink=\"#QQ0000\">")
            << "- - FF0000 QQ0000";
        // Declarations as DevTools copies them, and a bare style attribute:
        // several are the style of the page's BODY (and no attribute
        // search), one colour alone is the selected property's, not a
        // scheme's. Checked against Chromium's painting of <body
        // style="...">.
        QTest::newRow("declarations")
            << QByteArray("margin: 0; background: #0f172a; color: #e2e8f0") << "0F172A E2E8F0 - -";
        QTest::newRow("declarations, important")
            << QByteArray("background-color: #fff !important; color: #1f2937 !important;")
            << "FFFFFF 1F2937 - -";
        QTest::newRow("declarations, one a line")
            << QByteArray("display: block;\nmargin: 8px;\nbackground: rgb(15, 23, 42);\n"
                          "color: rgb(226, 232, 240);\n")
            << "0F172A E2E8F0 - -";
        QTest::newRow("declarations with custom properties")
            << QByteArray("--bg: #0f172a; background: var(--bg); color: var(--fg, #e2e8f0)")
            << "0F172A E2E8F0 - -";
        QTest::newRow("declarations, one colour among them")
            << QByteArray("font-family: \"Inter\", sans-serif; color: #333") << "- 333333 - -";
        QTest::newRow("declarations, the later one wins")
            << QByteArray("color: red; color: blue") << "- 0000FF - -";
        QTest::newRow("declarations, shorthand and colour functions")
            << QByteArray("color: hsl(from #0a66c2 h s calc(l + 20)); background: color-mix(in "
                          "oklch, #0f172a 80%, #2563eb)")
            << "15254C 3D99F5 - -";
        QTest::newRow("declarations, a keyword in a value is not searched")
            << QByteArray("content: \"TEXT=#00FF00\"; color: red") << "- FF0000 - -";
        QTest::newRow("a style attribute")
            << QByteArray("style=\"background: #0f172a; color: #e2e8f0\"") << "0F172A E2E8F0 - -";
        QTest::newRow("a style attribute, single quotes and a reference")
            << QByteArray(
                   "STYLE = 'font-family: &quot;Inter&quot;; background: url(x.png) #abcdef; "
                   "color: #123'")
            << "ABCDEF 112233 - -";
        QTest::newRow("one declaration of one colour")
            << QByteArray("color: #1a2b3c;") << "- - - -";
        QTest::newRow("one background declaration")
            << QByteArray("background: #0f172a !important") << "- - - -";
        QTest::newRow("a style attribute of one colour")
            << QByteArray("style=\"color: teal\"") << "- - - -";
        // Declarations that give no colour, and a text that is not
        // declarations alone, are read as before.
        QTest::newRow("declarations without the scheme's colours")
            << QByteArray("border-color: red; fill: blue") << "- - - -";
        QTest::newRow("an attribute among declarations")
            << QByteArray("BGCOLOR=\"#123456\"; color: red") << "123456 - - -";
        // The paste reads MaxPasteText characters: what lies after them is
        // never looked at, and a value the cut runs through is read short.
        QTest::newRow("keyword past the cut")
            << QByteArray(qsizetype(MaxPasteText), ' ') + "BGCOLOR=#123456"
            << "- - - -";
        QTest::newRow("CSS past the cut")
            << QByteArray(qsizetype(MaxPasteText), ' ') + "body { color: red }"
            << "- - - -";
        // "#1" is read as a legacy value: 1, 0, 0 -> 01 00 00.
        QTest::newRow("value cut short")
            << QByteArray(qsizetype(MaxPasteText) - 10, ' ') + "BGCOLOR=#123456"
            << "010000 - - -";
        // Characters, not bytes: 65,521 two-byte characters and the keyword
        // with its value make exactly MaxPasteText.
        QTest::newRow("cut counted in characters")
            << QByteArray("\xC3\xA9").repeated(qsizetype(MaxPasteText) - 15) + "BGCOLOR=#123456"
            << "123456 - - -";
    }
    void pastedScheme()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QCOMPARE(pasted(text), expected);
    }

    // The CSS's colours come as colours, beside their value texts, so that
    // nothing converts them again; an attribute's value comes as its text
    // alone, for the conversion to take or refuse.
    void cssGivesColorsAttributesGiveTexts()
    {
        const FoundValues values = PastedScheme(
            "<style>body { color: rgb(1 2 3) }</style><body bgcolor=#ZZZZZZ link=teal>");
        QVERIFY(values[1] && values[1]->color);
        QCOMPARE(*values[1]->color, SliderColor(1, 2, 3));
        QCOMPARE(QString::fromStdString(values[1]->text), "010203");
        QVERIFY(values[0] && !values[0]->color);
        QCOMPARE(QString::fromStdString(values[0]->text), "ZZZZZZ");
        QVERIFY(values[2] && !values[2]->color);
        QCOMPARE(QString::fromStdString(values[2]->text), "008080");
        QVERIFY(!values[3]);
    }

    // Read as Dark, a page's dark colours come first; what its CSS does
    // not set still comes from the BODY tag.
    void pastedInDark_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        QTest::newRow("dark media query over the attributes")
            << QByteArray("<style>@media (prefers-color-scheme: dark) { body { background: #111; "
                          "color: #eee } }</style><body bgcolor=#ffffff text=#000000 link=#0000ff>")
            << "FFFFFF 000000 0000FF -"
            << "111111 EEEEEE 0000FF -";
        QTest::newRow("light-dark() in a page that offers both")
            << QByteArray(
                   "<style>:root { color-scheme: light dark } a { color: light-dark(#2563eb, "
                   "#60a5fa) }</style>")
            << "- - 2563EB 2563EB"
            << "- - 60A5FA 60A5FA";
        QTest::newRow("the program's own copy")
            << QByteArray("BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\"")
            << "000000 FFFFFF 008080 00FFFF"
            << "000000 FFFFFF 008080 00FFFF";
        QTest::newRow("declarations with light-dark()")
            << QByteArray("color-scheme: light dark; background: light-dark(#ffffff, #0f172a); "
                          "color: light-dark(#111827, #f9fafb)")
            << "FFFFFF 111827 - -"
            << "0F172A F9FAFB - -";
    }
    void pastedInDark()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        QCOMPARE(pasted(text), light);
        QCOMPARE(pasted(text, PreferredScheme::Dark), dark);
    }
};

QTEST_GUILESS_MAIN(TestPaste)
#include "tst_paste.moc"
