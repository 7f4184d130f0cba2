// The paste's reading of a scheme text (PastedScheme: upper-casing, the CSS
// reading and the keyword searches), on texts of 1, 8 and 64 KiB (a
// Tailwind v4 page head of 8 and 64 KiB), declarations as DevTools copies
// them and a style sheet of container queries among them. Run through
// run-scheme.sh.
#include "core/paste.h"

#include <QtTest>

using namespace huedora;

namespace {

// Its four attributes are the 4 that the rows ending in this tag expect; it comes last there, so
// the other text stands ahead of the hits.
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

// The same rules with html and body as containers and the links' colours in
// container queries, size and style: every margin and padding then counts.
const QByteArray containerRules = cssRules +
    "html { container-type: inline-size; --scheme: light } body { container: page / "
    "inline-size; padding: 0 2rem; max-width: 80rem; margin: 0 auto }\n"
    "@container page (width >= 40rem) { a:link { color: #1d4ed8 } }\n"
    "@container style(--scheme: light) { a:visited { color: #6d28d9 } }\n";

// A Tailwind v4 page head of about the size: its style sheet as the
// framework builds it (the layer order, the theme's palette in oklch() under
// ":root, :host", the preflight, utilities with dark and hover variants and
// color-mix() opacity, the @property rules at the end), and a body with
// utility classes.
QByteArray tailwindPage(qsizetype size)
{
    const char *colors[] = {"red", "orange", "amber", "yellow", "lime", "green", "emerald", "teal",
        "cyan", "sky", "blue", "indigo", "violet", "purple", "fuchsia", "pink", "rose", "slate",
        "gray", "zinc", "neutral", "stone"};
    const int shades[] = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950};
    const auto variable = [&](int c, int s) {
        const double l = 98.5 - shades[s] * 0.088;
        const double chroma = c >= 17 ? 0.006 : 0.05 + (s % 7) * 0.03;
        return QByteArray("--color-") + colors[c] + "-" + QByteArray::number(shades[s]) +
            ":oklch(" + QByteArray::number(l, 'f', 1) + "% " + QByteArray::number(chroma, 'f', 3) +
            " " + QByteArray::number(c * 16.4 + s, 'f', 3) + ");";
    };
    const QByteArray head = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><style>"
                            "/*! tailwindcss v4.1.11 | MIT License | https://tailwindcss.com */\n"
                            "@layer properties;@layer theme,base,components,utilities;";
    const QByteArray tail = "</style></head><body class=\"bg-white text-zinc-950 dark:bg-zinc-900 "
                            "dark:text-white antialiased\">";
    QByteArray theme = "@layer theme{:root,:host{--font-sans:ui-sans-serif,system-ui,sans-serif;"
                       "--color-zinc-900:oklch(21% .006 285.885);--color-zinc-950:oklch(14.1% .005 "
                       "285.823);--color-black:#000;--color-white:#fff;--spacing:.25rem;";
    for (int c = 0; c < 22 && theme.size() < size / 8; ++c) {
        for (int s = 0; s < 11; ++s)
            theme += variable(c, s);
    }
    theme += "}}";
    const QByteArray base =
        "@layer base{*,:after,:before,::backdrop{box-sizing:border-box;border:0 solid;margin:0;"
        "padding:0}::file-selector-button{box-sizing:border-box;border:0 solid;margin:0;padding:0}"
        "html,:host{-webkit-text-size-adjust:100%;tab-size:4;line-height:1.5;font-family:var(--"
        "default-font-family,ui-sans-serif,system-ui,sans-serif);-webkit-tap-highlight-color:"
        "transparent}hr{height:0;color:inherit;border-top-width:1px}abbr:where([title]){-webkit-"
        "text-decoration:underline dotted;text-decoration:underline dotted}a{color:inherit;-webkit-"
        "text-decoration:inherit;text-decoration:inherit}b,strong{font-weight:bolder}code,kbd,samp,"
        "pre{font-family:var(--default-mono-font-family,ui-monospace,monospace);font-size:1em}"
        "::placeholder{opacity:1}@supports (not (-webkit-appearance:-apple-pay-button)) or "
        "(contain-intrinsic-size:1px){::placeholder{color:currentcolor;@supports (color:color-mix("
        "in lab, red, red)){color:color-mix(in oklab,currentcolor 50%,transparent)}}}textarea{"
        "resize:vertical}::-webkit-search-decoration{-webkit-appearance:none}::-webkit-date-and-"
        "time-value{min-height:1lh;text-align:inherit}:-moz-focusring{outline:auto}:-moz-ui-"
        "invalid{box-shadow:none}[hidden]:where(:not([hidden=until-found])){display:none!important}"
        "}";
    QByteArray utilities = "@layer utilities{.bg-white{background-color:var(--color-white)}"
                           ".text-zinc-950{color:var(--color-zinc-950)}.dark\\:bg-zinc-900{@media "
                           "(prefers-color-scheme:dark){background-color:var(--color-zinc-900)}}"
                           ".dark\\:text-white{@media (prefers-color-scheme:dark){color:var(--"
                           "color-white)}}";
    // The registrations the utilities' custom properties get, and their
    // fallback for browsers without @property, as the framework writes them
    // at the end.
    const QByteArray properties =
        "@property --tw-shadow{syntax:\"*\";inherits:false;initial-value:0 0 #0000}"
        "@property --tw-shadow-color{syntax:\"*\";inherits:false}"
        "@property --tw-shadow-alpha{syntax:\"<percentage>\";inherits:false;initial-value:100%}"
        "@property --tw-ring-color{syntax:\"*\";inherits:false}"
        "@property --tw-gradient-from{syntax:\"<color>\";inherits:false;initial-value:#0000}"
        "@property --tw-gradient-from-position{syntax:\"<length-percentage>\";inherits:false;"
        "initial-value:0%}"
        "@property --tw-border-style{syntax:\"*\";inherits:false;initial-value:solid}"
        "@layer properties{@supports ((-webkit-hyphens:none) and (not (margin-trim:inline))) or "
        "((-moz-orient:inline) and (not (color:rgb(from red r g b)))){*,:before,:after,"
        "::backdrop{--tw-shadow:0 0 #0000;--tw-shadow-color:initial;--tw-shadow-alpha:100%;"
        "--tw-ring-color:initial;--tw-gradient-from:#0000;--tw-gradient-from-position:0%;"
        "--tw-border-style:solid}}}";
    const qsizetype room =
        size - head.size() - tail.size() - theme.size() - base.size() - properties.size() - 1;
    for (int k = 0; utilities.size() < room - 220; ++k) {
        const QByteArray name =
            QByteArray(colors[k % 22]) + "-" + QByteArray::number(shades[(k / 22) % 11]);
        const QByteArray var = "var(--color-" + name + ")";
        switch (k % 4) {
        case 0:
            utilities += ".bg-" + name + "{background-color:" + var + "}";
            break;
        case 1:
            utilities +=
                ".hover\\:text-" + name + ":hover{@media (hover:hover){color:" + var + "}}";
            break;
        case 2:
            utilities += ".bg-" + name + "\\/50{background-color:color-mix(in srgb," + var +
                " 50%,transparent);@supports (color:color-mix(in lab,red,red)){background-color:"
                "color-mix(in oklab," +
                var + " 50%,transparent)}}";
            break;
        default:
            utilities +=
                ".md\\:border-" + name + "{@media (width>=48rem){border-color:" + var + "}}";
            break;
        }
    }
    utilities += "}";
    QByteArray text = head + theme + base + utilities + properties;
    text += QByteArray(size - text.size() - tail.size(), '\n');
    return text + tail;
}

// Declarations as DevTools copies them ("Copy styles"): the BODY's style.
const QByteArray declarationLines =
    "margin: 0px;\nfont-family: \"Inter\", ui-sans-serif, system-ui, sans-serif;\n"
    "--tw-ring-color: rgb(59 130 246 / 0.5);\nbackground-color: var(--bg, #0f172a);\n"
    "color: color-mix(in oklch, #e2e8f0 90%, hsl(210 40% 98%)) !important;\n";

// Repeats whole lines only, then pads with spaces ahead of the tail, so the result has exactly
// size bytes. With the 44-byte denseLine and 1,024 bytes, 23 lines make 1,012 and 12 spaces
// follow. The line must not be empty, or the loop would not end, and the tail must not be longer
// than size.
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
            // Too small for the container queries; a container body keeps
            // its background to itself, so the page's is not found.
            if (kib >= 8)
                QTest::newRow(label + ", style sheet of container queries")
                    << filled(containerRules, size) << 3;
            const QByteArray head = "<html><head><style>\n";
            const QByteArray tail = "</style></head>" + bodyTag;
            QTest::newRow(label + ", page head with a style block")
                << head + filled(cssRules, size - head.size() - tail.size()) + tail << 4;
            QTest::newRow(label + ", declarations") << filled(declarationLines, size) << 2;
            // Too small for a Tailwind sheet's theme and preflight.
            if (kib >= 8)
                QTest::newRow(label + ", Tailwind v4 page head") << tailwindPage(size) << 4;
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
