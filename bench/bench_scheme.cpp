// The paste's reading of a scheme text (PastedScheme: upper-casing, the CSS
// reading and the keyword searches), on texts of 1, 8 and 64 KiB. Run
// through run-scheme.sh.
#include "core/paste.h"

#include <QtTest>

using namespace huedora;

namespace {

const QByteArray bodyTag =
    "<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0000ff\" vlink=\"#800080\">";

// Page text with keywords the search passes over: inside longer words
// (vlink, alink, context, textarea, links) and a link element.
const QByteArray pageLine = "<p class=\"context\">See the vlink and alink notes; context, "
                            "textarea and links: <link rel=\"next\" href=\"p2.html\"></p>\n";

// Nothing but passed-over occurrences, as densely as they come.
const QByteArray denseLine = "VLINK ALINK CONTEXT LINKS TEXTAREA BGCOLORS ";

// No keyword at all.
const QByteArray plainLine =
    "<p>Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod.</p>\n";

// Rules as style sheets hold them: most for other elements, some at-rules
// and custom properties, and the body's and links' colours set again and
// again.
const QByteArray cssRules =
    "/* cards */\n"
    ".card-title a:hover, .card-title a:focus { color: #0056b3; text-decoration: underline; }\n"
    "@media screen and (max-width: 640px) { .sidebar { display: none } body { font-size: 15px } "
    "}\n"
    "body { margin: 0; font: 16px/1.5 \"Helvetica Neue\", Arial, sans-serif; color: rgb(34, 34, "
    "34); background: #fafafa url(paper.png) repeat-x top left; }\n"
    "a:link { color: hsl(210, 100%, 40%) } a:visited { color: #551a8b !important }\n"
    "@media screen { html body a[href] { color: rgba(0, 102, 204, 0.9) } }\n"
    "@supports (display: grid) { .grid { display: grid; grid-template-columns: repeat(3, 1fr) } "
    "}\n"
    "nav > ul li:not(.active) a { color: #777; background-color: transparent }\n"
    ":root { --brand: #0056b3; --text: #222 }\n"
    ".btn-primary { background-color: var(--brand); border-color: var(--brand) }\n"
    "html body { color: var(--text, black) }\n";

QByteArray filled(const QByteArray &line, qsizetype size, const QByteArray &tail = {})
{
    QByteArray text;
    while (text.size() + line.size() + tail.size() <= size)
        text += line;
    text += QByteArray(size - text.size() - tail.size(), ' ');
    return text + tail;
}

} // namespace

class BenchScheme : public QObject {
    Q_OBJECT

private slots:
    void readScheme_data()
    {
        QTest::addColumn<QByteArray>("clipboard");
        QTest::addColumn<int>("found");
        for (const int kib : {1, 8, 64}) {
            const qsizetype size = qsizetype(kib) * 1024;
            const QByteArray label = QByteArray::number(kib) + " KiB";
            QTest::newRow(label + ", body tag after page text")
                << filled(pageLine, size, bodyTag) << 4;
            QTest::newRow(label + ", passed-over keywords only") << filled(denseLine, size) << 0;
            QTest::newRow(label + ", no keywords") << filled(plainLine, size) << 0;
            QTest::newRow(label + ", style sheet of many rules") << filled(cssRules, size) << 4;
            const QByteArray head = "<html><head><style>\n";
            const QByteArray tail = "</style></head>" + bodyTag;
            QTest::newRow(label + ", page head with a style block")
                << head + filled(cssRules, size - head.size() - tail.size()) + tail << 4;
        }
    }
    void readScheme()
    {
        QFETCH(QByteArray, clipboard);
        QFETCH(int, found);
        const std::string_view input(clipboard.constData(), std::size_t(clipboard.size()));
        int hits = 0;
        QBENCHMARK
        {
            hits = 0;
            for (const auto &value : PastedScheme(input))
                hits += value.has_value();
        }
        QCOMPARE(hits, found);
    }
};

QTEST_GUILESS_MAIN(BenchScheme)
#include "bench_scheme.moc"
