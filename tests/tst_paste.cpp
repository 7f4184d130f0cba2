// What a paste applies for a clipboard text: the CSS's colours first, then
// the BODY tag's attributes, each property on its own. Each row gives the
// four results as "BG TEXT LINK VLINK", "-" for a property not found.
#include "core/paste.h"
#include "core/scheme.h"

#include <QtTest>

using namespace huedora;

namespace {

QString pasted(const QByteArray &text)
{
    const auto values = PastedScheme(std::string_view(text.constData(), std::size_t(text.size())));
    QStringList parts;
    for (const auto &value : values)
        parts << (value ? QString::fromStdString(*value) : QStringLiteral("-"));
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
        // "#" and six characters are taken as they stand, for the conversion
        // to report.
        QTest::newRow("attribute value that will not convert")
            << QByteArray("BGCOLOR=#ZZZZZZ TEXT=#00FF00") << "ZZZZZZ 00FF00 - -";
        QTest::newRow("CSS and an attribute that will not convert")
            << QByteArray("<style>a:link { color: red }</style><body vlink=\"#QQ0000\">")
            << "- - FF0000 QQ0000";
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
};

QTEST_GUILESS_MAIN(TestPaste)
#include "tst_paste.moc"
