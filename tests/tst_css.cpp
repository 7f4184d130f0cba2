// The CSS reading of a clipboard text, from the CSS and HTML standards: what
// a browser shows for the page's background, text and links where the CSS
// sets them. Each row gives the four results as "BG TEXT LINK VLINK", with
// "-" where the CSS leaves a property unset.
#include "core/css/cascade.h"
#include "core/css/colorspace.h"
#include "core/scheme.h"

#include <QtTest>

using namespace huedora;

namespace {

// The text read as the paste reads it: cut to its limit, and searched in
// upper case where it holds no BODY tag.
QString reading(const QByteArray &text, PreferredScheme scheme = PreferredScheme::Light)
{
    // The view looks straight into the QByteArray's own buffer, so nothing is copied; text is a
    // reference that outlives every use of the view here. The size is passed along because rows
    // made with bytes() hold NUL bytes: a view built from the bare pointer would stop at the first
    // one, and "bo\0dy { color: red }" would be read as "bo".
    const std::string_view clipboardText(text.constData(), std::size_t(text.size()));
    // The length of this text is used below as the number of bytes of the original to read, so the
    // cut to the paste's limit is taken from one place. It also has to stay aligned with the
    // original byte for byte, since both are handed on together.
    const std::string searchText = SchemeSearchText(clipboardText);
    // ReadPage() gets both texts: the original keeps the case that matters in CSS, such as --C
    // beside --c or the id Top beside top. The css member is copied into colors before the
    // temporary result dies, so the loop below reads a value of its own. substr() clamps its
    // count, so a search text as long as the whole clipboard text is fine.
    const FoundColors colors =
        ReadPage(clipboardText.substr(0, searchText.size()), searchText, scheme).css;
    // Each colour adds one part, set or not, so the fields keep their places. That is what lets
    // painted() and colorFunctions() pick the text colour by its position. A page with a red
    // background and nothing else reads "FF0000 - - -".
    QStringList parts;
    for (const auto &color : colors)
        parts << (color ? QString::fromStdString(ValueText(*color)) : QStringLiteral("-"));
    // The value texts hold no space, so one space parts the fields without doubt. roundTrip()
    // relies on the same form when it joins its four values with a space to get the expected text.
    return parts.join(' ');
}

// A byte string from a literal, embedded NUL bytes included.
template<std::size_t N>
QByteArray bytes(const char (&literal)[N])
{
    // N counts the NUL that the compiler puts at the end of a literal, hence N - 1. Passing the
    // length keeps the NUL bytes in the middle: the constructor that takes a bare pointer would
    // measure the text up to the first one. Take care with a hex escape in such a literal, as it
    // swallows all the hex digits that follow it.
    return QByteArray(literal, static_cast<qsizetype>(N - 1));
}

// Builds the long inputs of badInputRows(). The count is the number of copies, not of bytes:
// repeated("&{", 30'000) is 60,000 bytes. Most callers choose the count so that the result just
// fits into the 64 KiB that the paste reads, because text beyond the limit would be cut off and
// the end of the input, often the part that matters, would go unread.
QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray out;
    // One allocation of the final size, where growing step by step would copy the text again and
    // again. A count of 0 reserves nothing, skips the loop and gives an empty array.
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Rows of a group, each named by its group and its text.
void addRows(
    const char *group, const std::initializer_list<std::pair<const char *, const char *>> &rows)
{
    // The text goes in as an argument of the format, not as the format itself, so a percent sign
    // in the CSS, as in "rgb(0 0 255 / 50%)", is printed as it stands. The values are streamed in
    // the order of the columns that cssReading_data() declares: a QByteArray, then a QString. Both
    // texts are C strings, so a row with a NUL byte inside must be made with bytes() and its own
    // newRow().
    for (const auto &[text, expected] : rows)
        QTest::addRow("%s: %s", group, text) << QByteArray(text) << QString::fromLatin1(expected);
}

// The CSS-wide keywords, on the body (color inherits, background
// does not) and on links (whose own default is the browser's).
void cssWideKeywordsRows()
{
    // Two background rows expect the same FF0000 by different ways: inherit copies html's red to
    // the body, while unset leaves the body transparent and html's red canvas shows through. "all:
    // red" is dropped because all takes nothing but CSS-wide keywords, and "inherit red" because
    // such a keyword must be the whole value. revert on a link goes back to the browser's own link
    // colour and not to the body's red, so both link fields stay "-".
    addRows("CSS-wide keywords",
        {
            {"html { color: red } body { color: inherit }", "- FF0000 - -"},
            {"html { color: red } body { color: unset }", "- FF0000 - -"},
            // A keyword that resolves to the browser's default is no colour
            // of the page's.
            {"html { color: red } body { color: initial }", "- - - -"},
            {"html { color: red } body { color: revert }", "- FF0000 - -"},
            {"body { color: red } a { color: inherit }", "- FF0000 FF0000 FF0000"},
            {"body { color: red } a { color: currentcolor }", "- FF0000 FF0000 FF0000"},
            {"body { color: red } a { color: revert }", "- FF0000 - -"},
            {"body { color: red } a { color: revert-layer }", "- FF0000 - -"},
            {"a { color: inherit }", "- - - -"},
            {"a { color: unset }", "- - - -"},
            {"body { color: currentcolor }", "- - - -"},
            {"html { background: red } body { background: inherit }", "FF0000 - - -"},
            {"html { background: red } body { background-color: unset }", "FF0000 - - -"},
            {"body { background: red; background: initial }", "- - - -"},
            {"body { color: red; background: blue; all: initial }", "- - - -"},
            {"body { all: red }", "- - - -"},
            {"body { color: inherit red }", "- - - -"},
        });
}

// Which rules describe the page's body and its resting links.
void selectorsRows()
{
    // "html { color: red }" sets the text alone, since a link has a colour of its own in the
    // browser's sheet and does not inherit; "*" matches the links themselves and so sets all
    // three. In the escape row, "\61 " is the letter a by its hex code and takes the space with
    // it, while "\o" is a plain o, as o is no hex digit. :is() forgives an unknown selector in its
    // list and keeps a:link; a plain list or :not() does not and is dropped.
    addRows("selectors",
        {
            {"* { color: red }", "- FF0000 FF0000 FF0000"},
            {"html { color: red }", "- FF0000 - -"},
            {":root { color: red; background: blue }", "0000FF FF0000 - -"},
            {"html body { color: red }", "- FF0000 - -"},
            {"html > body { color: red }", "- FF0000 - -"},
            // html has no ancestor.
            {"* html body { color: red }", "- - - -"},
            {"a:link { color: red }", "- - FF0000 -"},
            {"a:visited { color: red }", "- - - FF0000"},
            {":link { color: red } :visited { color: blue }", "- - FF0000 0000FF"},
            {":any-link { color: red }", "- - FF0000 FF0000"},
            {"a[href] { color: red }", "- - FF0000 FF0000"},
            {"a[HREF] { color: red }", "- - FF0000 FF0000"},
            {"body a:link { color: red }", "- - FF0000 -"},
            {"html body a { color: red }", "- - FF0000 FF0000"},
            {"*|a { color: red }", "- - FF0000 FF0000"},
            {"a:link, a:visited { color: red }", "- - FF0000 FF0000"},
            {"a:link, .x { color: red }", "- - FF0000 -"},
            {"a:link, a::before { color: red }", "- - FF0000 -"},
            {"BODY { COLOR: RED } A:LINK { Color: Blue }", "- FF0000 0000FF -"},
            {"b\\ody { color: red } \\61 { color: blue }", "- FF0000 0000FF 0000FF"},
            // Classes, ids, other attributes, other elements and states
            // are not the resting page.
            {".nav a { color: red }", "- - - -"},
            {"#footer a:link { color: red }", "- - - -"},
            {"p a { color: red }", "- - - -"},
            {"a:hover { color: red }", "- - - -"},
            {"a:focus { color: red }", "- - - -"},
            {"a[title] { color: red }", "- - - -"},
            {"a[href=\"x\"] { color: red }", "- - - -"},
            {"body.dark { color: red }", "- - - -"},
            {"a::after { color: red }", "- - - -"},
            {"a + a { color: red }", "- - - -"},
            // An unknown pseudo-class invalidates the whole list.
            {"a:link, a:fooo { color: red }", "- - - -"},
            {"a:-moz-any-link, a:link { color: red }", "- - - -"},
            {"a:link:: { color: red }", "- - - -"},
            {"a, { color: red }", "- - - -"},
            {"> a { color: red }", "- - - -"},
            // :not() of what the resting page is not; :is() and :where()
            // as their arguments.
            {"body:not(.dark) { color: red }", "- FF0000 - -"},
            {"a:not(:hover) { color: red }", "- - FF0000 FF0000"},
            {"a:not(:visited) { color: red }", "- - FF0000 -"},
            {"a:not([href]) { color: red }", "- - - -"},
            {"a:not(:nth-child(2)) { color: red }", "- - - -"},
            {"a:not(:fooo) { color: red }", "- - - -"},
            {":is(body) { color: red }", "- FF0000 - -"},
            {":is(:fooo, a:link) { color: red }", "- - FF0000 -"},
            {":where(a) { color: red }", "- - FF0000 FF0000"},
        });
}

// Importance, inline style, layers, specificity and order of
// appearance, as the cascade sorts them.
void cascadeOrderRows()
{
    // Specificity is compared as three numbers. ":link" is (0,1,0) and beats "a" with (0,0,1) for
    // the unvisited link, while the visited one, matched by "a" alone, turns blue. ":is(a, #x)"
    // counts as (1,0,0) through the #x that matches nothing, and ":where(a)" counts as zero.
    // Nested in "body, #x", the rule for a weighs (1,0,1) and beats a:link with (0,1,1). "@layer
    // b, a;" fixes the order at the first mention, so the later block of b still loses to a.
    addRows("cascade order",
        {
            {"a:link { color: red } a { color: blue }", "- - FF0000 0000FF"},
            {"a { color: red } a { color: blue }", "- - 0000FF 0000FF"},
            {":link { color: red } a { color: blue }", "- - FF0000 0000FF"},
            {"body a { color: red } a { color: blue }", "- - FF0000 FF0000"},
            {"html body { color: red } body { color: blue }", "- FF0000 - -"},
            {"a { color: red !important } a:link { color: blue }", "- - FF0000 FF0000"},
            {"a { color: red !important } a { color: blue !important }", "- - 0000FF 0000FF"},
            {"a { color: red ! IMPORTANT } a { color: blue }", "- - FF0000 FF0000"},
            {"a { color: red !important; color: blue }", "- - FF0000 FF0000"},
            {":where(a) { color: red } a { color: blue }", "- - 0000FF 0000FF"},
            {":is(a, #x) { color: red } a:link { color: blue }", "- - FF0000 FF0000"},
            {"<style>body { color: red !important }</style><body style=\"color: blue\">",
                "- FF0000 - -"},
            {"<style>html body { color: red }</style><body style=\"color: blue\">", "- 0000FF - -"},
            {"<style>body { color: red !important }</style>"
             "<body style=\"color: blue !important\">",
                "- 0000FF - -"},
            {"<html style=\"color: red !important\"><style>body { color: inherit }</style>",
                "- FF0000 - -"},
            // Unlayered styles beat layers whatever their specificity;
            // later layers beat earlier ones; important reverses both.
            {"@layer base { html body { color: red } } body { color: blue }", "- 0000FF - -"},
            {"@layer a { body { color: red } } @layer b { body { color: blue } }", "- 0000FF - -"},
            {"@layer b, a; @layer a { body { color: red } } @layer b { body { color: blue } }",
                "- FF0000 - -"},
            {"@layer a { body { color: red !important } } body { color: blue !important }",
                "- FF0000 - -"},
            {"@layer a { body { color: red !important } } @layer b { body { color: blue "
             "!important } }",
                "- FF0000 - -"},
            {"@layer x { @layer y { body { color: red } } body { color: blue } }", "- 0000FF - -"},
            {"@layer x.y { body { color: red } } @layer x { body { color: blue } }",
                "- 0000FF - -"},
            {"@layer { body { color: red } } @layer { body { color: blue } }", "- 0000FF - -"},
            {"@layer a b { body { color: red } }", "- - - -"},
            // Nesting: "&" is the parent list, at the highest specificity
            // in it; declarations after a nested rule come after it.
            {"body { color: red; a { color: blue } background: black }",
                "000000 FF0000 0000FF 0000FF"},
            {"body { a { color: blue } } a:link { color: red }", "- - FF0000 0000FF"},
            {"a:link { color: red } body, #x { a { color: blue } }", "- - 0000FF 0000FF"},
            {"body { color: red; & { color: blue } color: green }", "- 008000 - -"},
            {"a { &:link { color: red } }", "- - FF0000 -"},
            {"html { > body { color: red } }", "- FF0000 - -"},
            {"body { :is(&) a { color: red } }", "- - FF0000 FF0000"},
            {"body, a:fooo { color: red; a { color: blue } }", "- - - -"},
            {"& { color: red } & a { color: blue } a:link { color: green }",
                "- FF0000 008000 0000FF"},
        });
}

// Conditional rules as a browser on a screen of unknown size reads
// them; other at-rules are passed over.
void atRulesRows()
{
    // An at-rule ends at its block or at a semicolon, whichever comes first: "@media screen;" is
    // over at once and the body rule after it stands on its own, while "@foo body { ... }" takes
    // the block with it and reading goes on at a. "(a) and (b) or (c)" is no valid condition, as
    // and and or may not be mixed without brackets. In the garbage row the prelude is "garbage;
    // body", which is no selector, so that rule goes and the rule for a stays.
    addRows("at-rules",
        {
            {"@media screen { body { color: red } }", "- FF0000 - -"},
            {"@media all { body { color: red } }", "- FF0000 - -"},
            {"@media only screen { body { color: red } }", "- FF0000 - -"},
            {"@media SCREEN, print { body { color: red } }", "- FF0000 - -"},
            {"@media { body { color: red } }", "- FF0000 - -"},
            {"@media not print { body { color: red } }", "- FF0000 - -"},
            {"@media print { body { color: red } }", "- - - -"},
            {"@media tv { body { color: red } }", "- - - -"},
            {"@media not screen { body { color: red } }", "- - - -"},
            {"@media screen and (min-width: 600px) { body { color: red } }", "- FF0000 - -"},
            {"@media (prefers-color-scheme: dark) { body { color: red } }", "- - - -"},
            {"@media not screen and (color) { body { color: red } }", "- - - -"},
            {"@media screen and { body { color: red } }", "- - - -"},
            {"@media screen; body { color: red }", "- FF0000 - -"},
            {"@supports (display: grid) { body { color: red } }", "- FF0000 - -"},
            {"@supports not (display: grid) { body { color: red } }", "- - - -"},
            {"@supports (color: rgb(1 2 3)) and (display: flex) { body { color: red } }",
                "- FF0000 - -"},
            {"@supports (color: nonsense) { body { color: red } }", "- - - -"},
            {"@supports (color: nonsense) or (color: red) { body { color: red } }", "- FF0000 - -"},
            {"@supports ((color: red)) { body { color: red } }", "- FF0000 - -"},
            {"@supports selector(a:link) { body { color: red } }", "- FF0000 - -"},
            {"@supports selector(a:fooo) { body { color: red } }", "- - - -"},
            {"@supports (a) and (b) or (c) { body { color: red } }", "- - - -"},
            {"@supports display: grid { body { color: red } }", "- - - -"},
            {"@media screen { @supports (display: grid) { body { color: red } } }", "- FF0000 - -"},
            {"@media screen { @media print { body { color: red } } }", "- - - -"},
            {"body { @media screen { color: red } }", "- FF0000 - -"},
            {"body { @media print { color: red } }", "- - - -"},
            {"@font-face { font-family: x; color: red } body { color: blue }", "- 0000FF - -"},
            {"@keyframes k { from { color: red } } body { color: blue }", "- 0000FF - -"},
            {"@import url(x.css); body { color: red }", "- FF0000 - -"},
            {"@charset \"utf-8\"; body { color: red }", "- FF0000 - -"},
            {"@page { color: red } a { color: blue }", "- - 0000FF 0000FF"},
            {"@container (min-width: 1px) { body { color: red } }", "- - - -"},
            {"@foo body { color: red } a { color: blue }", "- - 0000FF 0000FF"},
            // Inside a conditional rule, text before a rule joins its
            // prelude as at the top level.
            {"@media screen { garbage; body { color: red } a { color: blue } }",
                "- - 0000FF 0000FF"},
            {"@media screen { color: red; body { color: blue } }", "- - - -"},
        });
}

// Malformed text is dropped exactly as the CSS parser drops it.
void errorRecoveryRows()
{
    // What matters is where the parser picks up again. A broken declaration runs to the next
    // semicolon, so "garbage color: red;" costs the red and leaves the blue background. A newline
    // ends the open string in 'x, but the broken declaration still runs to the semicolon after
    // red. An open bracket goes further: in "rgb(255, 0, 0 }" the brace belongs to the function,
    // which takes the rest of the text, the rule for a included. Blocks still open at the end of
    // the text are closed there and count.
    addRows("error recovery",
        {
            {"garbage; body { color: red } a { color: blue }", "- - 0000FF 0000FF"},
            {"} body { color: red } a { color: blue }", "- - 0000FF 0000FF"},
            {"body { color: red } } a { color: blue }", "- FF0000 - -"},
            {"body { color: red; garbage; background: blue }", "0000FF FF0000 - -"},
            {"body { garbage color: red; background: blue }", "0000FF - - -"},
            {"body { color: red {} background: blue }", "0000FF - - -"},
            {"body { foo { color: red } background: blue }", "0000FF - - -"},
            {"body { colr: red; color: blue }", "- 0000FF - -"},
            {"body { color: red color: blue }", "- - - -"},
            {"body { color: red !important !important }", "- - - -"},
            {"body { color: blue/**/!/**/important } body { color: red }", "- 0000FF - -"},
            {"body { color:red;;; background:blue; }", "0000FF FF0000 - -"},
            {"body { --x: {a} b; color: red }", "- FF0000 - -"},
            {"--x: { color: red } body { color: blue }", "- 0000FF - -"},
            {"/* body { color: red } */ a { color: blue }", "- - 0000FF 0000FF"},
            {"body/**/{ color: /* x */ red }", "- FF0000 - -"},
            {"a { color: blue } /* body { color: red }", "- - 0000FF 0000FF"},
            {"a { color: blue } body { font-family: \"x; color: red }", "- - 0000FF 0000FF"},
            {"body { font-family: 'x\n color: red; } a { color: blue }", "- - 0000FF 0000FF"},
            {"body { color: red", "- FF0000 - -"},
            {"@media screen { body { color: red }", "- FF0000 - -"},
            {"body { color: rgb(255, 0, 0 } a { color: blue }", "- - - -"},
            {"body { background: url(a b); color: red }", "- FF0000 - -"},
            {"body { color: url(x) }", "- - - -"},
            {"<!-- body { color: red } --> a { color: blue }", "- FF0000 0000FF 0000FF"},
            {"body { <!-- color: red } a { --> color: blue }", "- - - -"},
        });
}

// The background shorthand sets the colour, transparent when it names
// none; an invalid one is dropped whole.
void backgroundsRows()
{
    // The shorthand is checked as a whole. Only the last layer may name a colour, so "url(a), red"
    // is valid and "red, url(a)" is not. "left right" names one axis twice, "10" lacks a unit, and
    // a size after a slash needs a position before it. For #12345678 over white, the other two
    // channels follow the red one: 52 * 120/255 + 135 = 159.47 gives 9F, and 86 * 120/255 + 135 =
    // 175.47 gives AF.
    addRows("backgrounds",
        {
            {"body { background: #123456 }", "123456 - - -"},
            {"body { background-color: #123456 }", "123456 - - -"},
            {"body { background: url(x.png) no-repeat top left #abcdef }", "ABCDEF - - -"},
            {"body { background: #fff 10px 20px / cover padding-box content-box fixed "
             "repeat-x }",
                "FFFFFF - - -"},
            // No colour all the way down to the canvas: the browser's.
            {"body { background: url(x.png) }", "- - - -"},
            {"body { background: none }", "- - - -"},
            {"body { background-color: red; background: url(x.png) }", "- - - -"},
            {"body { background: url(x.png); background-color: red }", "FF0000 - - -"},
            {"body { background: linear-gradient(red, blue) green }", "008000 - - -"},
            {"body { background: url(a), red }", "FF0000 - - -"},
            {"body { background: red, url(a) }", "- - - -"},
            {"body { background: red foo }", "- - - -"},
            {"body { background: red blue }", "- - - -"},
            {"body { background: red 10px }", "FF0000 - - -"},
            {"body { background: red 10 }", "- - - -"},
            {"body { background: left right red }", "- - - -"},
            {"body { background: top 10px left red }", "FF0000 - - -"},
            {"body { background: center left 10% red }", "FF0000 - - -"},
            {"body { background: 10px top red }", "FF0000 - - -"},
            {"body { background: 1em 2em 3em red }", "- - - -"},
            {"body { background: center / 50% auto red }", "FF0000 - - -"},
            {"body { background: red / cover }", "- - - -"},
            {"body { background: center / cover / contain red }", "- - - -"},
            {"body { background: repeat no-repeat red }", "FF0000 - - -"},
            {"body { background: repeat-x repeat red }", "- - - -"},
            {"body { background: padding-box red content-box }", "FF0000 - - -"},
            {"body { background: url(x) url(y) red }", "- - - -"},
            {"body { background: red\\9 }", "- - - -"},
            {"body { background: transparent }", "- - - -"},
            {"html { background: transparent } body { background-color: transparent }", "- - - -"},
            // The canvas: html's background, over white. Alpha is painted
            // in 8 bits: 0.5 is 128/255, 255 * 127/255 = 127.
            {"html { background: #123456 }", "123456 - - -"},
            {"html { background: rgba(255, 0, 0, 0.5) }", "FF7F7F - - -"},
            {"html { background: red } body { background: rgba(0, 0, 255, 0.5) }", "7F0080 - - -"},
            {"body { background: inherit } html { background: #123456 }", "123456 - - -"},
            {"body { color: red; background: currentcolor }", "FF0000 FF0000 - -"},
            // Alpha 0x78 = 120/255: 18 * 120/255 + 135 = 143.47.
            {"body { background-color: #12345678 }", "8F9FAF - - -"},
        });
}

// Text and links with alpha over the page background; a visited link
// with the unvisited colour's alpha.
void alphaCompositingRows()
{
    // A visited link keeps its own channels but takes the unvisited link's alpha. With a:link at
    // half red, the opaque blue of a:visited is painted at 128/255 over black, which gives 000080.
    // The other way round, a:visited at half blue stays 0000FF, because the unvisited colour is
    // then the browser's own and opaque. The background has to be settled first, as each colour
    // with alpha is painted over it.
    addRows("alpha",
        {
            {"body { background: #000; color: rgba(255, 255, 255, 0.5) }", "000000 808080 - -"},
            // 255 * 0.75 = 191.25 and 255 * 0.25 = 63.75.
            {"body { background: #ff0000 } a { color: rgba(0, 0, 255, 0.25) }",
                "FF0000 - BF0040 BF0040"},
            {"body { background: black } a:link { color: rgba(255, 0, 0, 0.5) } a:visited { "
             "color: rgb(0, 0, 255) }",
                "000000 - 800000 000080"},
            {"body { background: black } a:visited { color: rgba(0, 0, 255, 0.5) }",
                "000000 - - 0000FF"},
            {"html { background: #000 } body { color: rgba(255, 255, 255, 0.5) }",
                "000000 808080 - -"},
            // Transparent text over the browser's canvas shows the canvas.
            {"a { color: transparent }", "- - - -"},
            {"body { background: black } a { color: transparent }", "000000 - 000000 000000"},
            // A background the reader's desktop decides only matters under
            // colours with alpha.
            {"body { background: Canvas; color: rgba(0, 0, 0, 0.5) }", "- - - -"},
            {"body { background: Canvas; color: red }", "- FF0000 - -"},
        });
}

// Copied HTML: its style elements and the style attributes of its HTML
// and BODY tags, as an HTML parser finds them.
void pageTextsRows()
{
    // Style elements are not looked for in comments, scripts, titles, textareas or templates.
    // "</STYLE foo>" still closes a style element, and one that is never closed runs to the end of
    // the text. Character references are decoded before the CSS is read: "&#x72;ed" becomes red,
    // and the &quot; pair becomes a real CSS string that hides "color:blue" inside it. When an
    // attribute is given twice the first one counts, so the doubled style attribute reads red.
    addRows("page texts",
        {
            {"<style>body { color: red }</style>", "- FF0000 - -"},
            {"<!DOCTYPE html><html><head><title>x</title><style type=\"text/css\">\n"
             "body { background: #fff; color: #333 }\na:link { color: #06c }\n</style></head>"
             "<body>",
                "FFFFFF 333333 0066CC -"},
            {"<style>body { color: red } a { color: blue }", "- FF0000 0000FF 0000FF"},
            {"<style>body { color: red }</STYLE foo><style>a { color: blue }</style",
                "- FF0000 0000FF 0000FF"},
            {"<style>body { color: red }</style><style>body { color: blue }</style>",
                "- 0000FF - -"},
            {"<body><p>Hi</p><style>body { color: red }</style></body>", "- FF0000 - -"},
            {"<style media=\"print\">body { color: red }</style>", "- - - -"},
            {"<style media=\"screen\">body { color: red }</style>", "- FF0000 - -"},
            {"<style media=\"all and (min-width: 1px)\">body { color: red }</style>",
                "- FF0000 - -"},
            {"<style media=\"(max-width: 600px)\">body { color: red }</style>", "- - - -"},
            {"<style type=\"text/less\">body { color: red }</style>", "- - - -"},
            {"<style TYPE=\"TEXT/CSS\">body { color: red }</style>", "- FF0000 - -"},
            {"<style type=\"\">body { color: red }</style>", "- FF0000 - -"},
            {"<!-- <style>body { color: red }</style> --><style>a { color: blue }</style>",
                "- - 0000FF 0000FF"},
            {"<script>var s = '<style>body { color: red }</style>'</script>", "- - - -"},
            {"<textarea><style>body { color: red }</style></textarea>", "- - - -"},
            {"<title><style>body { color: red }</style></title>", "- - - -"},
            {"<template><style>body { color: red }</style></template>", "- - - -"},
            {"<body style=\"color: red; background-color: #000\">", "000000 FF0000 - -"},
            {"<html style=\"color: red; background: blue\"><body>", "0000FF FF0000 - -"},
            {"<body text=\"#00f\"><body style=\"color: red\" style=\"color: blue\">",
                "- FF0000 - -"},
            {"<body style=\"color: &#x72;ed; background&#58; blue\">", "0000FF FF0000 - -"},
            {"<body style='color: red; font-family: &quot;x;color:blue;y&quot;'>", "- FF0000 - -"},
            // A tag cut off by the end of the text is no tag.
            {"<body style=\"color: red\"", "- - - -"},
            // In a style attribute "}" is part of a value; at-rules and
            // nested rules are passed over up to their end.
            {"<body style=\"color: red } background-color: blue\">", "- - - -"},
            {"<body style=\"@media screen { color: red } color: green\">", "- 008000 - -"},
            {"<body style=\"a { color: red } color: green; background: blue\">", "0000FF - - -"},
            {"<body style=\"garbage; color: green; }; background: blue\">", "0000FF 008000 - -"},
            {"Some notes <body style=\"color: red\">", "- FF0000 - -"},
            // A style sheet may mention a tag in a comment.
            {"/* <div class=\"x\"> */ body { color: red }", "- FF0000 - -"},
        });
}

// Copied HTML tells the classes, id and attributes of its HTML and BODY
// elements; its links are taken to have none but href.
void pageElementsRows()
{
    // Whether case counts depends on the attribute: "[lang=EN-us]" matches en-US, since HTML
    // compares lang values without case, while "[data-theme=DARK]" does not match dark. "lang|=en"
    // takes en itself or en followed by a hyphen. Two spaces in a class attribute part two names
    // and add no empty one. A later BODY tag still adds attributes the first one lacked, which is
    // why the class and style of the second tag count in the doubled row.
    addRows("page elements",
        {
            {"<!DOCTYPE html><body class=\"home  page\"><style>body.home { color: red } .page a "
             "{ color: green } body.other { background: blue }</style>",
                "- FF0000 008000 008000"},
            {"<!DOCTYPE html><html class=\"no-js dark\"><style>.dark body { background: #111; "
             "color: #eee } html:not(.light) a { color: yellow }</style>",
                "111111 EEEEEE FFFF00 FFFF00"},
            {"<!DOCTYPE html><body id=\"Top\"><style>#Top { color: red } #top { background: blue "
             "}</style>",
                "- FF0000 - -"},
            // Quirks mode matches classes and ids ignoring case.
            {"<body class=\"Home\" id=\"Top\"><style>.home { color: red } #top { background: "
             "blue }</style>",
                "0000FF FF0000 - -"},
            {"<!DOCTYPE html><html lang=\"en-US\"><style>html[lang|=en] body { color: red } "
             "[lang=EN-us] a { color: green } html[lang^=fr] { background: blue }</style>",
                "- FF0000 008000 008000"},
            {"<!DOCTYPE html><html data-theme=\"dark\"><style>[data-theme=\"dark\"] { --bg: "
             "#000; --fg: #fff } [data-theme=DARK] body { color: red } body { background: "
             "var(--bg); color: var(--fg) }</style>",
                "000000 FFFFFF - -"},
            {"<!DOCTYPE html><body data-x=\"alpha beta\"><style>[data-x~=beta] { color: red } "
             "[data-x*=\"ha b\"] a { color: green } [data-x$=ta] { background: blue } "
             "[data-x=\"ALPHA BETA\" i] a:visited { color: olive }</style>",
                "0000FF FF0000 008000 808000"},
            {"<!DOCTYPE html><body><body class=\"x\" style=\"color: blue\"><style>.x { "
             "background: red }</style>",
                "FF0000 0000FF - -"},
            {"<!DOCTYPE html><body class=\"a&amp;b\"><style>.a\\&b { color: red }</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><body class=\"x\"><style>a.x { color: red } .x > a { color: green "
             "}</style>",
                "- - - -"},
            // A link's href is there, its value unknown.
            {"a[href^=http] { color: red } a:not([href^=x]) { background: blue } a:not([title]) "
             "{ color: green }",
                "- - 008000 008000"},
            // A style sheet alone says nothing of the elements.
            {"body.home { color: red } :not(.home) > a { color: green }", "- - 008000 008000"},
        });
}

// HTML without a doctype, or with an old one, is rendered in quirks
// mode, where color and background-color take hex digits without "#".
void quirksModeRows()
{
    // Digits without "#" are filled up with zeros on the left to six, so 333 is 000333 and not
    // 333333, and 1234 is 001234. A value that starts with a letter is taken as the digits
    // themselves, three or six of them: abc is AABBCC, while abcd is refused. 0f0 starts with a
    // digit, so it is padded like a number, to 0000F0. The background shorthand takes none of
    // this. Text before the doctype makes the doctype too late, and the page stays in quirks mode.
    addRows("quirks mode",
        {
            {"<style>body { color: 333 }</style>", "- 000333 - -"},
            {"<style>body { color: +333 }</style>", "- 000333 - -"},
            {"<style>body { color: 1234 }</style>", "- 001234 - -"},
            {"<style>body { color: abc }</style>", "- AABBCC - -"},
            {"<style>body { color: 1a2b3c }</style>", "- 1A2B3C - -"},
            {"<style>a { color: 0f0 }</style>", "- - 0000F0 0000F0"},
            {"<style>body { background-color: 00ff00 }</style>", "00FF00 - - -"},
            {"<style>body { background: ff0000 }</style>", "- - - -"},
            {"<style>body { color: 1234567 }</style>", "- - - -"},
            {"<style>body { color: 12.5 }</style>", "- - - -"},
            {"<style>body { color: 1e3 }</style>", "- - - -"},
            {"<style>body { color: -333 }</style>", "- - - -"},
            {"<style>body { color: abcd }</style>", "- - - -"},
            {"<style>body { color: ggg }</style>", "- - - -"},
            {"body { color: 333 }", "- - - -"},
            {"<!DOCTYPE html><style>body { color: 333 }</style>", "- - - -"},
            {"<!doctype HTML><style>body { color: 333 }</style>", "- - - -"},
            {"<!-- saved --> <!DOCTYPE html><style>body { color: 333 }</style>", "- - - -"},
            {"<?xml version=\"1.0\"?><!DOCTYPE html><style>body { color: 333 }</style>", "- - - -"},
            {"x<!DOCTYPE html><style>body { color: 333 }</style>", "- 000333 - -"},
            {"<!DOCTYPE><style>body { color: 333 }</style>", "- 000333 - -"},
            {"<!DOCTYPE html SYSTEM \"about:legacy-compat\"><style>body { color: 333 }</style>",
                "- - - -"},
            {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"
             "<style>body { color: 333 }</style>",
                "- 000333 - -"},
            {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\"><style>body { color: 333 }</style>",
                "- - - -"},
            {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"
             "<style>body { color: 333 }</style>",
                "- 000333 - -"},
            {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
             "<style>body { color: 333 }</style>",
                "- - - -"},
            {"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/"
             "strict.dtd\"><style>body { color: 333 }</style>",
                "- - - -"},
        });
}

// CSS and BODY attributes together: the attributes are presentational
// hints that any CSS overrides, and CSS may build on them.
void cssAndAttributesRows()
{
    // The fields show what the CSS decides, not what the attributes say. With text="#123456" and
    // "a { color: inherit }" the links read 123456, as the CSS asks for the parent's colour, while
    // the text field itself stays "-". In the same way bgcolor="#ff0000" is "-" but lies under the
    // half blue links: red 255 * 127/255 = 127 and blue 128 give 7F0080. A background image in the
    // CSS removes the attribute's colour even though it names none.
    addRows("CSS and attributes",
        {
            {"<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0000ff\" vlink=\"#800080\">"
             "<style>body { background: #000; color: #fff }</style>",
                "000000 FFFFFF - -"},
            {"<body text=\"#00ff00\"><style>* { color: red }</style>", "- FF0000 FF0000 FF0000"},
            {"<body text=\"#123456\"><style>a { color: inherit }</style>", "- - 123456 123456"},
            {"<body text=\"#123456\"><style>body { background: currentcolor }</style>",
                "123456 - - -"},
            {"<body bgcolor=\"#00ff00\"><style>body { background: url(x.png) }</style>", "- - - -"},
            // The attribute paints the body over html's canvas.
            {"<body bgcolor=\"#000000\"><style>html { background: red }</style>", "- - - -"},
            {"<body bgcolor=\"#ff0000\"><style>a { color: rgba(0, 0, 255, 0.5) }</style>",
                "- - 7F0080 7F0080"},
            // LINK and VLINK set the browser's own link colours.
            {"<body link=\"#ff0000\" vlink=\"#00ff00\"><style>a { color: revert }</style>",
                "- - FF0000 00FF00"},
            {"<body text=\"#ff0000\"><style>body { color: revert }</style>", "- - - -"},
            {"BGCOLOR=\"#FF0000\" TEXT=\"#00FF00\"", "- - - -"},
        });
}

// Custom properties: inherited, cascaded like any property, substituted
// into var() on the element that uses them.
void customPropertiesRows()
{
    // "* { --c: red }" sets the property on each link itself, so it beats the blue that the link
    // would inherit from the body. Substitution joins tokens, not characters: "25" beside "5"
    // stays two numbers and never becomes 255, and "#" beside "fff" is no colour. A property that
    // refers to itself, directly or through another, is invalid and its own fallback does not save
    // it, so --a ends at the green given where it is used. --c lies outside the circle and may use
    // its fallback red.
    addRows("custom properties",
        {
            {":root { --bg: #fff; --fg: #222 } body { background: var(--bg); color: var(--fg) }",
                "FFFFFF 222222 - -"},
            {"html { --c: red } a { color: var(--c) }", "- - FF0000 FF0000"},
            {":root { --c: red } body { --c: blue } a { color: var(--c) }", "- - 0000FF 0000FF"},
            {"* { --c: red } body { --c: blue } a { color: var(--c) }", "- - FF0000 FF0000"},
            {"body { --C: red; --c: blue; color: var(--C) }", "- FF0000 - -"},
            {"body { --\\63: red; color: var(--c) }", "- FF0000 - -"},
            {"body { --c:   red   ; color: var( --c ) }", "- FF0000 - -"},
            {"body { --c: red !important; --c: blue; color: var(--c) }", "- FF0000 - -"},
            {"body { color: var(--c) } body { --c: rgb(0 0 255 / .5) }", "- 7F7FFF - -"},
            {"body { --r: 255; --gb: 0 0; color: rgb(var(--r) var(--gb)) }", "- FF0000 - -"},
            {":root { --img: url(x.png); --c: #abc } body { background: var(--img) var(--c) }",
                "AABBCC - - -"},
            {"body { --c: currentcolor; color: red; background: var(--c) }", "FF0000 FF0000 - -"},
            {"<body style=\"--c: red\"><style>a { color: var(--c) }</style>", "- - FF0000 FF0000"},
            {"<style>body { --c: 333; color: var(--c) }</style>", "- 000333 - -"},
            // Fallbacks, and what is left when there is none.
            {"body { color: var(--nope, red) }", "- FF0000 - -"},
            {"body { color: var(--a, var(--b, green)) }", "- 008000 - -"},
            {"html { --c: red } body { --c: inherit; color: var(--c) }", "- FF0000 - -"},
            {"a { --c: initial; color: var(--c, blue) }", "- - 0000FF 0000FF"},
            // A var() that cannot be substituted leaves its declaration
            // winning, as unset: text inherits, the background is
            // transparent.
            {"html { color: green } body { color: blue; color: var(--nope) }", "- 008000 - -"},
            {"html { background: green } body { background: red; background: var(--nope) }",
                "008000 - - -"},
            {"html { color: green } body { --c:; color: var(--c) }", "- 008000 - -"},
            {"html { color: green } body { --k: initial; color: red; all: var(--k) }",
                "- 008000 - -"},
            {"body { --a: 25; color: rgb(var(--a)5 0 0) }", "- - - -"},
            {"body { --h: #; color: var(--h)fff }", "- - - -"},
            {"body { --a: var(--b); --b: var(--a); color: var(--a, green) }", "- 008000 - -"},
            {"body { --a: var(--a, red); color: var(--a, green) }", "- 008000 - -"},
            {"body { --a: var(--b); --b: var(--a); --c: var(--a, red); color: var(--c, green) }",
                "- FF0000 - -"},
            // A var() that names no custom property is invalid as written.
            {"body { color: blue; color: var(c) }", "- 0000FF - -"},
            {"body { color: blue; color: var(--c red) }", "- 0000FF - -"},
            {"body { color: blue; color: var() }", "- 0000FF - -"},
        });
}

// A selector list holds selectors Chromium accepts that cannot match
// the page's elements (a shadow host, pseudo-elements): the list still
// applies to its other selectors. One Chromium rejects drops it whole.
void selectorListRows()
{
    // The difference to keep is between a selector that is known but cannot match here and one
    // that is unknown. ":host" and "::-webkit-scrollbar" are known, so body beside them still
    // turns red; "::-moz-selection" is not, and takes the whole list with it. The long list with
    // "*" must survive for its --c to reach the link. The zinc row runs a selector list, a layer,
    // a custom property and oklch() together and must give the 09090B of the palette table.
    addRows("selector lists",
        {
            {":root, :host { --c: red } body { color: var(--c) }", "- FF0000 - -"},
            {"html, :host { color: red }", "- FF0000 - -"},
            {"body, :host(.x) { color: red }", "- FF0000 - -"},
            {"body, :host-context(.x) { color: red }", "- FF0000 - -"},
            {"body, ::selection { color: red }", "- FF0000 - -"},
            {"body, ::backdrop { color: red }", "- FF0000 - -"},
            {"body, ::placeholder { color: red }", "- FF0000 - -"},
            {"body, ::part(x) { color: red }", "- FF0000 - -"},
            {"body, ::slotted(p) { color: red }", "- FF0000 - -"},
            {"body, ::-webkit-scrollbar { color: red }", "- FF0000 - -"},
            {"body, ::-moz-selection { color: red }", "- - - -"},
            {"body, :-moz-focusring { color: red }", "- - - -"},
            {"body:not(:host) { color: red }", "- FF0000 - -"},
            {"body, :host:hover { color: red }", "- FF0000 - -"},
            {"body, :host::before { color: red }", "- FF0000 - -"},
            {"*, ::after, ::before, ::backdrop, ::file-selector-button { --c: #123456 } a { color: "
             "var(--c) }",
                "- - 123456 123456"},
            {"@layer theme { :root, :host { --color-zinc-950: oklch(14.1% .005 285.823) } } body { "
             "color: var(--color-zinc-950) }",
                "- 09090B - -"},
        });
}

// @scope as Chromium applies it: its rules are relative to :scope (the
// root, not the root itself unless they name it), its declarations are
// :where(:scope)'s, "to" ends it, and between rules of one specificity
// the nearer root wins.
void scopeRows()
{
    // ":scope" weighs (0,1,0): it beats body with (0,0,1) but loses to body.y with (0,1,1). A bare
    // "&" weighs nothing here, so even plain body overrides it. Two equal rules for a are settled
    // by the nearer root, so body's red beats html's blue although the blue comes later; ":scope
    // a" is more specific, and then nearness is not asked. A scope without a prelude takes the
    // parent of its style element: the body in one row, the head in the next, where it reaches
    // nothing.
    addRows("@scope",
        {
            {"@scope (body) { body { color: red } }", "- - - -"},
            {"@scope (body) { :scope { color: red } }", "- FF0000 - -"},
            {"@scope (body) { & { color: red } }", "- FF0000 - -"},
            {"<!DOCTYPE html><body id=x class=y><style>@scope (#x) { & { color: red } } body { "
             "color: blue }</style>",
                "- 0000FF - -"},
            {"<!DOCTYPE html><body id=x class=y><style>@scope (#x) { :scope { color: red } } "
             "body.y { color: blue }</style>",
                "- 0000FF - -"},
            {"@scope (body) { :scope { color: red } } body { color: blue }", "- FF0000 - -"},
            {"<!DOCTYPE html><body id=x><style>@scope (#x) { a { color: red } } a { color: blue "
             "}</style>",
                "- - FF0000 FF0000"},
            {"<!DOCTYPE html><body id=x><style>a { color: blue } @scope (#x) { a { color: red } "
             "}</style>",
                "- - FF0000 FF0000"},
            {"@scope (html) to (body) { :scope { color: red } a { color: blue } }", "- FF0000 - -"},
            {"@scope (html) to (body) { body { color: red } }", "- - - -"},
            {"@scope (body) { a { color: red } } @scope (html) { a { color: blue } }",
                "- - FF0000 FF0000"},
            {"@scope (body) { a { color: red } } @scope (html) { :scope a { color: blue } }",
                "- - 0000FF 0000FF"},
            {"@scope (html) to (:scope) { a { color: red } }", "- - - -"},
            {"@scope (body) { color: red }", "- FF0000 - -"},
            {"<!DOCTYPE html><body><style>@scope { a { color: red } :scope { background: blue } "
             "}</style>",
                "0000FF - FF0000 FF0000"},
            {"<!DOCTYPE html><style>@scope { a { color: red } :scope { background: blue } "
             "}</style><body>",
                "- - - -"},
            {"body { @scope (a) { :scope { color: red } } }", "- - FF0000 FF0000"},
            {"@scope (html) { @scope (body) { :scope { color: red } } }", "- FF0000 - -"},
            {"@scope (body) { @scope (html) { :scope { color: red } } }", "- - - -"},
            {"@scope (p) { a { color: red } }", "- - - -"},
            {"@scope (body) to (a) { :scope { color: red } a { background: blue } }",
                "- FF0000 - -"},
            {"@scope (body) to (a) { a { color: red } }", "- - - -"},
            {"@scope (html) { body a { color: red } }", "- - FF0000 FF0000"},
            {"@scope (body) { :scope a:visited { color: red } }", "- - - FF0000"},
            {"@scope (html, body) { a { color: red } }", "- - FF0000 FF0000"},
            {"@scope (.x) { a { color: red } }", "- - - -"},
            {"@scope body { a { color: red } }", "- - - -"},
            {"@scope (body) junk { a { color: red } }", "- - - -"},
            {"@scope (body a) { :scope { color: red } }", "- - FF0000 FF0000"},
            {"@scope (:root) { body { background: #123456 } }", "123456 - - -"},
            {"@scope (html) to (body, a) { :scope { color: red } }", "- FF0000 - -"},
            {"@scope (html) { > body { color: red } }", "- FF0000 - -"},
            {"@layer a { @scope (body) { :scope { color: red } } } body { color: blue }",
                "- 0000FF - -"},
            {"@media print { @scope (body) { :scope { color: red } } }", "- - - -"},
            {"@scope (body) { @media screen { :scope { color: red } } }", "- FF0000 - -"},
            {"@scope (body) { a { color: red } } a:link { color: blue }", "- - 0000FF FF0000"},
        });
}

// :lang() and :dir() by the html and body tags' lang and dir, which links
// inherit; one identifier each, as Chromium takes them.
void langDirRows()
{
    // A range matches the whole tag or a start of it that ends at a hyphen: en takes en-US but not
    // english, and de-DE does not take de-Latn-DE, where another part lies between. An empty lang
    // matches no range. ":dir(foo)" is valid and matches nothing, so its :not() matches;
    // ":dir(ltr, rtl)" is invalid and drops the rule. A dir value that is no direction counts as
    // ltr, the same as having none.
    addRows(":lang and :dir",
        {
            {"<!DOCTYPE html><html lang=\"en-US\"><style>:lang(en) { color: red }</style>",
                "- FF0000 FF0000 FF0000"},
            {"<!DOCTYPE html><html lang=\"en-US\"><style>a:lang(en-US) { color: red }</style>",
                "- - FF0000 FF0000"},
            {"<!DOCTYPE html><html lang=\"en-US\"><style>body:lang(fr) { color: red }</style>",
                "- - - -"},
            {"<!DOCTYPE html><html lang=\"en\"><style>body:lang(en, fr) { color: red }</style>",
                "- - - -"},
            {"<!DOCTYPE html><html lang=\"en\"><style>body:lang(\"en\") { color: red }</style>",
                "- - - -"},
            {"<!DOCTYPE html><html lang=\"de-Latn-DE\"><style>body:lang(de-DE) { color: red "
             "}</style>",
                "- - - -"},
            {"<!DOCTYPE html><html lang=\"en\"><body lang=\"fr\"><style>body:lang(en) { color: red "
             "} a:lang(fr) { color: blue }</style>",
                "- - 0000FF 0000FF"},
            {"<!DOCTYPE html><style>body:lang(en) { color: red }</style>", "- - - -"},
            {"<!DOCTYPE html><style>body:not(:lang(en)) { color: red }</style>", "- FF0000 - -"},
            {"<!DOCTYPE html><html lang=\"EN\"><style>body:lang(en) { color: red }</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><html lang=\"\"><style>body:lang(en) { color: red }</style>",
                "- - - -"},
            {"<!DOCTYPE html><html lang=\"english\"><style>body:lang(en) { color: red }</style>",
                "- - - -"},
            {"<!DOCTYPE html><html lang=\"zh-Hant-TW\"><style>body:lang(zh-Hant) { color: red "
             "}</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><html dir=\"rtl\"><style>body:dir(rtl) { color: red } a:dir(ltr) { "
             "color: blue }</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><style>body:dir(ltr) { color: red } a:dir(rtl) { color: blue "
             "}</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><html dir=\"rtl\"><body dir=\"ltr\"><style>body:dir(ltr) { color: red "
             "} a:dir(rtl) { color: blue }</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><style>body:dir(foo) { color: red }</style>", "- - - -"},
            {"<!DOCTYPE html><style>body:not(:dir(foo)) { color: red }</style>", "- FF0000 - -"},
            {"<!DOCTYPE html><style>body:dir(ltr, rtl) { color: red }</style>", "- - - -"},
            {"<!DOCTYPE html><html dir=\"RTL\"><style>body:dir(rtl) { color: red }</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><html dir=\"bogus\"><style>body:dir(ltr) { color: red }</style>",
                "- FF0000 - -"},
        });
}

// Media features as a 1280 x 800 desktop window answers them.
void mediaRows()
{
    // An em in a query is 16 pixels whatever the page sets: 80em is 1280, and 80.01em is 1280.16,
    // just enough. 1280/800 is 1.6, so 16/10 is met and 2/1 is not. An unknown feature makes the
    // answer unknown, which "not" leaves unknown and the rule stays out, while an unknown media
    // type simply does not match, so "not foo" holds. A bare 0 is a length, a bare 100 is not.
    addRows("media queries",
        {
            {"@media (width: 1280px) and (height: 800px) { body { color: red } }", "- FF0000 - -"},
            {"@media (orientation: landscape) { body { color: red } }", "- FF0000 - -"},
            {"@media (min-width: 80em) and (max-width: 80.01em) { body { color: red } }",
                "- FF0000 - -"},
            {"@media (400px <= width <= 1300px) { body { color: red } }", "- FF0000 - -"},
            {"@media (width > 1280px) { body { color: red } }", "- - - -"},
            {"@media (1280px = width) { body { color: red } }", "- FF0000 - -"},
            {"@media (aspect-ratio: 16/10) { body { color: red } }", "- FF0000 - -"},
            {"@media (min-aspect-ratio: 2/1) { body { color: red } }", "- - - -"},
            {"@media (resolution: 1dppx) { body { color: red } }", "- FF0000 - -"},
            {"@media (resolution: 96dpi) { body { color: red } }", "- FF0000 - -"},
            {"@media (min-resolution: 2dppx) { body { color: red } }", "- - - -"},
            {"@media (-webkit-min-device-pixel-ratio: 1) { body { color: red } }", "- FF0000 - -"},
            {"@media (color) and (min-color: 8) { body { color: red } }", "- FF0000 - -"},
            {"@media (monochrome) { body { color: red } }", "- - - -"},
            {"@media (prefers-reduced-motion: no-preference) { body { color: red } }",
                "- FF0000 - -"},
            {"@media (prefers-reduced-motion) { body { color: red } }", "- - - -"},
            {"@media (prefers-contrast: no-preference) { body { color: red } }", "- FF0000 - -"},
            {"@media (forced-colors: none) { body { color: red } }", "- FF0000 - -"},
            {"@media (forced-colors: active) { body { color: red } }", "- - - -"},
            {"@media (prefers-color-scheme: light) { body { color: red } }", "- FF0000 - -"},
            {"@media (prefers-color-scheme: dark) { body { color: red } }", "- - - -"},
            {"@media (prefers-color-scheme) { body { color: red } }", "- FF0000 - -"},
            {"@media (scripting: enabled) { body { color: red } }", "- FF0000 - -"},
            {"@media (display-mode: browser) { body { color: red } }", "- FF0000 - -"},
            {"@media (color-gamut: srgb) { body { color: red } }", "- FF0000 - -"},
            {"@media (color-gamut: p3) { body { color: red } }", "- - - -"},
            {"@media (inverted-colors: none) { body { color: red } }", "- - - -"},
            {"@media (video-dynamic-range: standard) { body { color: red } }", "- - - -"},
            {"@media (prefers-reduced-data: no-preference) { body { color: red } }", "- - - -"},
            {"@media not (foo: bar) { body { color: red } }", "- - - -"},
            {"@media (foo: bar) or (width: 1280px) { body { color: red } }", "- FF0000 - -"},
            {"@media not all and (monochrome) { body { color: red } }", "- FF0000 - -"},
            {"@media foo { body { color: red } }", "- - - -"},
            {"@media not foo { body { color: red } }", "- FF0000 - -"},
            {"@media screen and (color), print { body { color: red } }", "- FF0000 - -"},
            {"@media (min-width: 100) { body { color: red } }", "- - - -"},
            {"@media (min-width: 0) { body { color: red } }", "- FF0000 - -"},
            {"@media (width: 100vw) { body { color: red } }", "- FF0000 - -"},
            {"@media (min-width: calc(1000px + 280px)) { body { color: red } }", "- FF0000 - -"},
            {"@media (max-width: 1279px) { body { color: red } }", "- - - -"},
            {"@media screen and (color) or (monochrome) { body { color: red } }", "- - - -"},
            {"@media (width: 1280) { body { color: red } }", "- - - -"},
            {"@media (grid: 0) and (update: fast) and (dynamic-range: standard) { body { color: "
             "red } }",
                "- FF0000 - -"},
            {"@media (min-width: 640px) { @media (min-width: 768px) { @media (min-width: 1024px) { "
             "body { color: red } } } }",
                "- FF0000 - -"},
            {"@media (min-width: 1536px) { body { color: red } }", "- - - -"},
            // A desktop window has a mouse. (Headless Chromium has none and
            // answers hover: none and pointer: none.)
            {"@media (hover: hover) and (pointer: fine) { body { color: red } }", "- FF0000 - -"},
            {"@media (any-hover: hover) { body { color: red } }", "- FF0000 - -"},
            {"@media (pointer: coarse) { body { color: red } }", "- - - -"},
            {"@media (hover: none) { body { color: red } }", "- - - -"},
        });
}

// What comes only from the browser's defaults is not found; a colour
// of the page's with alpha over them is still composited.
void defaultsRows()
{
    // The dash in these rows does not mean that no rule matched. In the first one "initial" wins
    // on the body and cuts it off from html's red, which leaves the browser's default. In the last
    // two, alpha 0.5 is painted as 128/255 over the white canvas: black leaves 255 * 127/255 =
    // 127, 7F in each channel, and red gives FF7F7F.
    addRows("browser defaults",
        {
            {"html { color: red } body { color: initial }", "- - - -"},
            {"a { color: inherit }", "- - - -"},
            {"body { color: CanvasText; background: Canvas }", "- - - -"},
            {"body { background: transparent } html { background-color: transparent }", "- - - -"},
            {"body { background: url(x.png) no-repeat }", "- - - -"},
            {"<!DOCTYPE html><body text=\"#123456\"><style>a { color: inherit }</style>",
                "- - 123456 123456"},
            {"body { color: var(--nope) }", "- - - -"},
            {"body { background: var(--nope) }", "- - - -"},
            {"body { color: red } a { color: revert }", "- FF0000 - -"},
            {"a { color: VisitedText }", "- - - -"},
            {"body { color: ButtonText; background: ButtonFace }", "- - - -"},
            {"a { color: LinkText }", "- - - -"},
            {"body { background: rgba(0, 0, 0, 0.5) }", "7F7F7F - - -"},
            {"body { color: rgba(255, 0, 0, 0.5) }", "- FF7F7F - -"},
        });
}

// Each text read as Light and as Dark: media queries, the page's
// color-scheme (and its meta element), light-dark() and the canvas follow
// the scheme.
void lightAndDarkRows()
{
    // The dark rows with alpha show the dark canvas, whose channels are 18: half white over it is
    // 128 + 18 * 127/255 = 136.96, which is 89 in hex, and half blue gives 090989. The reader's
    // wish counts only where the page allows it: without color-scheme, or with "only light",
    // light-dark() gives its first colour in both readings, and with "dark" alone its second.
    // color-scheme is inherited, so links under a dark body are dark too. The default text under
    // currentcolor turns from black to white.
    const std::initializer_list<std::array<const char *, 3>> rows = {
        {"@media (prefers-color-scheme: dark) { body { background: #121212; color: #eee } }",
            "- - - -", "121212 EEEEEE - -"},
        {":root { color-scheme: light dark } body { color: light-dark(#111, #eee) }",
            "- 111111 - -", "- EEEEEE - -"},
        {"body { color: light-dark(#111, #eee) }", "- 111111 - -", "- 111111 - -"},
        {":root { color-scheme: dark } body { color: light-dark(#111, #eee) }", "- EEEEEE - -",
            "- EEEEEE - -"},
        {":root { color-scheme: only light } body { color: light-dark(#111, #eee) }",
            "- 111111 - -", "- 111111 - -"},
        {":root { color-scheme: dark light } body { color: light-dark(#111, #eee) }",
            "- 111111 - -", "- EEEEEE - -"},
        {"<!DOCTYPE html><meta name=\"color-scheme\" content=\"light dark\"><style>body { color: "
         "light-dark(#111, #eee) }</style>",
            "- 111111 - -", "- EEEEEE - -"},
        {"<!DOCTYPE html><meta name=\"color-scheme\" content=\"dark\"><style>body { background: "
         "rgba(255, 255, 255, 0.5) }</style>",
            "898989 - - -", "898989 - - -"},
        {":root { color-scheme: light dark } body { background: rgba(255, 255, 255, 0.5) }",
            "FFFFFF - - -", "898989 - - -"},
        {":root { color-scheme: dark } body { color: rgba(255, 255, 255, 0.5) }", "- 898989 - -",
            "- 898989 - -"},
        {"body { color-scheme: dark; color: light-dark(red, blue) } a { color: light-dark(red, "
         "blue) }",
            "- 0000FF 0000FF 0000FF", "- 0000FF 0000FF 0000FF"},
        {":root { color-scheme: light dark } a { color: color-mix(in srgb, currentcolor 50%, red) "
         "}",
            "- - 800000 800000", "- - FF8080 FF8080"},
        {"@media (prefers-color-scheme: dark) { :root { --bg: #000 } } body { background: "
         "var(--bg, #fff) }",
            "FFFFFF - - -", "000000 - - -"},
        {"@media not (prefers-color-scheme: dark) { body { color: red } }", "- FF0000 - -",
            "- - - -"},
        {"body { color-scheme: dark }", "- - - -", "- - - -"},
        {":root { color-scheme: dark } body { background: Canvas }", "- - - -", "- - - -"},
        {":root { color-scheme: light dark } body { background: light-dark(#fafafa, #18181b); "
         "color: light-dark(#18181b, #fafafa) } a { color: light-dark(#2563eb, #60a5fa) }",
            "FAFAFA 18181B 2563EB 2563EB", "18181B FAFAFA 60A5FA 60A5FA"},
        {":root { color-scheme: dark } html { background: rgba(0, 0, 255, 0.5) }", "090989 - - -",
            "090989 - - -"},
        {":root { color-scheme: normal } body { color: light-dark(#111, #eee) }", "- 111111 - -",
            "- 111111 - -"},
        {":root { color-scheme: light dark } body { color-scheme: light; color: light-dark(#111, "
         "#eee) }",
            "- 111111 - -", "- 111111 - -"},
        {":root { --x: dark; color-scheme: var(--x) } body { color: light-dark(#111, #eee) }",
            "- EEEEEE - -", "- EEEEEE - -"},
        {":root { color-scheme: light dark } body { background: color-mix(in srgb, "
         "light-dark(white, black) 50%, red) }",
            "FF8080 - - -", "800000 - - -"},
    };
    // Three values for the three columns of lightAndDark_data(), text, light and dark in that
    // order; each streamed value must have its column's type. The row is named by the CSS alone,
    // as newRow() takes a plain string and no format.
    for (const auto &[text, light, dark] : rows)
        QTest::newRow(text) << QByteArray(text) << QString::fromLatin1(light)
                            << QString::fromLatin1(dark);
}

// The same for @container, @property, revert-layer, :has() and a system
// colour beside light-dark(): an initial value's light-dark() is computed
// with no element, as its light colour.
void lightAndDarkNewRulesRows()
{
    // The last row looks empty but its query does hold: 80rem is 1280 pixels, the window's width.
    // The background is missing because html is a size container there, which keeps the body's
    // background in the body's own box and off the canvas. In the @container row, the body asks
    // its parent html, where the dark media query has set --scheme, so the colours come in the
    // dark reading alone.
    const std::initializer_list<std::array<const char *, 3>> rows = {
        {"@media (prefers-color-scheme: dark) { :root { --scheme: dark } } @container "
         "style(--scheme: dark) { body { background: #0f172a; color: #e2e8f0 } }",
            "- - - -", "0F172A E2E8F0 - -"},
        {"@property --bg { syntax: \"<color>\"; inherits: true; initial-value: #fafafa } @media "
         "(prefers-color-scheme: dark) { :root { --bg: #111 } } body { background: var(--bg) }",
            "FAFAFA - - -", "111111 - - -"},
        {":root { color-scheme: light dark } @property --c { syntax: \"<color>\"; inherits: false; "
         "initial-value: light-dark(#111, #eee) } body { color: var(--c) }",
            "- 111111 - -", "- 111111 - -"},
        {":root { color-scheme: light dark } body { color: CanvasText; background: "
         "light-dark(#ffffff, #000) }",
            "FFFFFF - - -", "000000 - - -"},
        {"@layer a { body { color: #111 } @media (prefers-color-scheme: dark) { body { color: #eee "
         "} } } @layer b { body { color: revert-layer } }",
            "- 111111 - -", "- EEEEEE - -"},
        {"<!DOCTYPE html><body class=\"dark\"><style>html:has(body.dark) { color-scheme: dark } "
         "body { color: light-dark(#111, #eee) }</style>",
            "- EEEEEE - -", "- EEEEEE - -"},
        {"html { container-type: inline-size; color-scheme: light dark } @container (width >= "
         "80rem) { body { background: light-dark(#fff, #18181b) } }",
            "- - - -", "- - - -"},
    };
    // These rows go into the table that lightAndDarkRows() has begun, so they must stream the same
    // three types in the same order.
    for (const auto &[text, light, dark] : rows)
        QTest::newRow(text) << QByteArray(text) << QString::fromLatin1(light)
                            << QString::fromLatin1(dark);
}

// Colour functions over custom properties, currentcolor and @supports, as
// pages use them.
void colorFunctionsInPagesRows()
{
    // The brand colour 0A66C2 at half alpha over white is reckoned channel by channel: 10 *
    // 128/255 + 127 = 132.0, 102 gives 178.2 and 194 gives 224.4, which is 84B2E0. The mix of
    // currentcolor 336699 with white is the mean of each channel: 153, 178.5 and 204, with the
    // half rounded up, so 99B3CC. These rows are compared exactly, unlike those of
    // colorFunctionRows(). "@supports not" with light-dark() must fail, as the function is known.
    addRows("colour functions in pages",
        {
            {":root { --brand: #0a66c2 } a { color: rgb(from var(--brand) r g b / 50%) }",
                "- - 84B2E0 84B2E0"},
            {":root { --brand: #0a66c2 } body { background: oklch(from var(--brand) calc(l + 0.1) "
             "c h) }",
                "3485E4 - - -"},
            {":root { --a: red; --b: blue } body { color: color-mix(in oklab, var(--a) 30%, "
             "var(--b)) }",
                "- 5D4BC8 - -"},
            {"body { color: #336699 } a { color: color-mix(in srgb, currentcolor 50%, white) }",
                "- 336699 99B3CC 99B3CC"},
            {"html { color: oklch(60% 0.2 30) } body { color: color-mix(in oklch, currentcolor, "
             "blue) }",
                "- AF00B4 - -"},
            {"@supports (color: oklch(0 0 0)) { body { color: red } }", "- FF0000 - -"},
            {"@supports (color: color-mix(in lab, red, red)) { body { color: red } }",
                "- FF0000 - -"},
            {"@supports (color: rgb(from red r g b)) { body { background: red } }", "FF0000 - - -"},
            {"@supports not (color: light-dark(red, blue)) { body { color: red } }", "- - - -"},
        });
}

// Rows of colour values and what Chromium paints for each, grouped.
void addColorRows(
    const char *group, const std::initializer_list<std::pair<const char *, const char *>> &rows)
{
    // Many of these values hold percent signs, so the value is passed as an argument to the
    // format. The rows belong to the table of colorFunctions_data(), with the columns value and
    // painted, and are single CSS values and not whole style sheets.
    for (const auto &[value, painted] : rows)
        QTest::addRow("%s: %s", group, value) << QByteArray(value) << QString::fromLatin1(painted);
}

// Each colour function and space as the body's color over the white page.
// The expected values are the pixels Chromium paints for them on an sRGB
// screen (tools/chromium_paint.py colors, as a block's background), "-"
// where Chromium takes the value as invalid or the reader's desktop decides
// it (system colours). Outside sRGB Chromium clips each channel.
void colorFunctionRows()
{
    // Lightness is written both as a percentage and as a number, where 70.5% and 0.705 mean the
    // same. A chroma of 0 gives an exact grey such as FAFAFA, and a chroma as small as 0.005 must
    // still tint: 09090B has two steps more blue than red. Colours of high chroma end with a
    // channel at 00 or FF, where the channel was clipped.
    addColorRows("Tailwind v4 palette",
        {
            {"oklch(14.1% .005 285.823)", "09090B"},
            {"oklch(98.5% 0 0)", "FAFAFA"},
            {"oklch(63.7% 0.237 25.331)", "FB2C36"},
            {"oklch(62.3% 0.214 259.815)", "2B7FFF"},
            {"oklch(72.3% 0.219 149.579)", "00C950"},
            {"oklch(79.5% 0.184 86.047)", "F0B100"},
            {"oklch(55.8% 0.288 302.321)", "9810FA"},
            {"oklch(21% 0.006 285.885)", "18181B"},
            {"oklch(96.7% 0.001 286.375)", "F4F4F5"},
            {"oklch(44.2% 0.017 285.786)", "52525C"},
            {"oklch(27.8% 0.033 256.848)", "1E2939"},
            {"oklch(12.9% 0.042 264.695)", "020618"},
            {"oklch(0.705 0.213 47.604)", "FF6900"},
            {"oklch(0.696 0.17 162.48)", "00BC7D"},
            {"oklch(0.715 0.143 215.221)", "00B8DB"},
            {"oklch(0.585 0.233 277.117)", "615FFF"},
            {"oklch(0.656 0.241 354.308)", "F6339A"},
        });
    // The percentages have a scale of their own for each function: in oklab() 25% of an axis is
    // 0.1, so the two oklab rows with 81459A are one colour; in oklch() 40% chroma is 0.16, in
    // lab() 50% is 62.5 and in lch() 100% is 150. A negative chroma becomes 0, so "-0.1" gives the
    // same grey 636363 as "none". A half turn is 180 degrees.
    addColorRows("Oklab, Oklch, Lab and LCH",
        {
            {"oklch(none 0.1 200)", "000001"},
            {"oklch(50% none 200)", "636363"},
            {"oklch(70% 40% 30)", "F17260"},
            {"oklch(0.7 0.1 200deg)", "40B1B7"},
            {"oklch(0.7 0.1 0.5turn)", "4BB3A1"},
            {"oklch(120% 0.1 200)", "A9FFFF"},
            {"oklch(-10% 0 0)", "000000"},
            {"oklch(50% -0.1 200)", "636363"},
            {"oklab(0.5 0.1 -0.1)", "81459A"},
            {"oklab(50% 25% -25%)", "81459A"},
            {"oklab(0.9 0 0 / 0.5)", "EEEEEE"},
            {"lab(100 0 0)", "FFFFFF"},
            {"lab(50 -100 0)", "009774"},
            {"lab(50% 50% 50%)", "DB3702"},
            {"lch(50% 60 30)", "CA4948"},
            {"lch(50 100% 270)", "0087FF"},
            {"lch(80 0 0)", "C6C6C6"},
            {"lch(50 -10 0)", "777777"},
        });
    // "xyz" is another name for xyz-d65, so both give 00A7A4, while the same numbers under the D50
    // white give 00A8BD. The last row is the D65 white itself and must come out as pure white,
    // which a wrong white point or a missing adaptation would miss. Pure primaries of the wider
    // spaces lie outside sRGB and end at its corners after clipping.
    addColorRows("color() spaces",
        {
            {"color(srgb-linear 0.2 0.4 0.6)", "7CAACB"},
            {"color(display-p3 0.5 0.7 0.2)", "70B400"},
            {"color(a98-rgb 0.3 0.5 0.7)", "1D80B6"},
            {"color(a98-rgb 0.5 0.5 0.5)", "808080"},
            {"color(prophoto-rgb 0.4 0.5 0.6)", "4597AD"},
            {"color(rec2020 0.3 0.6 0.2)", "00AA2A"},
            {"color(xyz 0.2 0.3 0.4)", "00A7A4"},
            {"color(xyz-d50 0.2 0.3 0.4)", "00A8BD"},
            {"color(xyz-d65 0.2 0.3 0.4)", "00A7A4"},
            {"color(display-p3 1 0 0)", "FF0000"},
            {"color(rec2020 0 1 0)", "00FF00"},
            {"color(prophoto-rgb 0 0 1)", "0000FF"},
            {"color(display-p3 none 1 none)", "00FF00"},
            {"color(srgb 50% 50% 50%)", "808080"},
            {"color(xyz 0.9505 1 1.089)", "FFFFFF"},
        });
    // Each channel is cut on its own and nothing is moved towards grey to keep the hue. The
    // plainest case is color(srgb 1.2 -0.2 0.5): 1.2 is cut to FF, -0.2 to 00, and 0.5 is 127.5,
    // which rounds up to 80.
    addColorRows("outside sRGB",
        {
            {"oklch(70% 0.4 30)", "FF0000"},
            {"oklch(90% 0.3 140)", "4BFF00"},
            {"oklch(50% 0.3 260)", "003EFF"},
            {"oklch(80% 0.2 200)", "00E1F0"},
            {"oklch(30% 0.3 300)", "5000A8"},
            {"lab(50 150 0)", "FF0080"},
            {"lch(90 150 100)", "D9EE00"},
            {"color(display-p3 0 1 0)", "00FF00"},
            {"color(rec2020 1 0 1)", "FF00FF"},
            {"color(srgb 1.2 -0.2 0.5)", "FF0080"},
            {"color(xyz 1 0 0)", "FF0043"},
        });
    // Percentages that sum to less than 100% are scaled up, and the sum becomes the alpha. 30% and
    // 30% mix half and half at alpha 0.6: green is the white's 102 or 66, and red is 76.5 + 102 =
    // 178.5 or B3. A missing channel takes the other colour's value, so rgb(none 0 0) with blue
    // has no red. In hsl, red at 0 and blue at 240 meet at 300 on the shorter way and at 120 on
    // the longer one, which gives FF00FF and 00FF00.
    addColorRows("color-mix()",
        {
            {"color-mix(in srgb, red, blue)", "800080"},
            {"color-mix(in srgb, red 25%, blue)", "4000BF"},
            {"color-mix(in srgb-linear, red, blue)", "BC00BC"},
            {"color-mix(in oklab, red, blue)", "8C53A2"},
            {"color-mix(in oklch, red, blue)", "BA00C2"},
            {"color-mix(in lab, red, blue)", "C10088"},
            {"color-mix(in lch, red, blue)", "F50086"},
            {"color-mix(in hsl, red, blue)", "FF00FF"},
            {"color-mix(in hwb, red, blue)", "FF00FF"},
            {"color-mix(in xyz, red, blue)", "BC00BC"},
            {"color-mix(in xyz-d50, red, blue)", "BC00BC"},
            {"color-mix(in display-p3, red, blue)", "800A91"},
            {"color-mix(in a98-rgb, red, blue)", "800080"},
            {"color-mix(in a98-rgb, red 30%, lime)", "A3B300"},
            {"color-mix(in a98-rgb, #336699, #cc9933)", "868069"},
            {"color-mix(in prophoto-rgb, red, blue)", "BA039D"},
            {"color-mix(in rec2020, red, blue)", "A21393"},
            {"color-mix(in oklch longer hue, red, blue)", "009300"},
            {"color-mix(in oklch increasing hue, red, blue)", "009300"},
            {"color-mix(in oklch decreasing hue, red, blue)", "BA00C2"},
            {"color-mix(in hsl longer hue, red, blue)", "00FF00"},
            {"color-mix(in hsl increasing hue, red, blue)", "00FF00"},
            {"color-mix(in hsl decreasing hue, red, blue)", "FF00FF"},
            {"color-mix(in lch shorter hue, red, blue)", "F50086"},
            {"color-mix(red, blue)", "8C53A2"},
            {"color-mix(in srgb, red 30%, blue 30%)", "B366B3"},
            {"color-mix(in srgb, red 20%, blue 60%)", "6633CC"},
            {"color-mix(in srgb, red 150%, blue)", "-"},
            {"color-mix(in srgb, red 0%, blue 0%)", "-"},
            {"color-mix(in srgb, red, blue, lime)", "-"},
            {"color-mix(in srgb, red)", "-"},
            {"color-mix(in srgb longer hue, red, blue)", "-"},
            {"color-mix(in oklch, white, blue)", "73A3FF"},
            {"color-mix(in oklab, white, blue)", "74A3FF"},
            {"color-mix(in srgb, rgb(none 0 0), blue)", "000080"},
            {"color-mix(in oklch, oklch(none 0.2 120), oklch(60% 0.2 240))", "00A385"},
            {"color-mix(in oklab, red 50%, transparent)", "FF7F7F"},
            {"color-mix(in srgb, #f00 40%, #00f8)", "AD4799"},
            {"color-mix(in oklch, red, transparent)", "FF7F7F"},
            {"color-mix(in srgb, red calc(20% + 30%), blue)", "800080"},
            {"color-mix(in srgb, 25% red, blue)", "4000BF"},
            {"color-mix(in srgb, currentcolor, red)", "800000"},
            {"color-mix(in hsl, hsl(none 100% 50%), hsl(240 100% 50%))", "0000FF"},
            {"color-mix(in oklch, #808080, blue)", "3A64C4"},
            {"color-mix(in srgb, red 10%, blue 10%)", "E6CCE6"},
            {"color-mix(in srgb, color-mix(in srgb, red, blue), lime)", "408040"},
        });
    // The names stand for numbers on the scale of the function: in rgb() r runs to 255, so calc(r
    // / 2) is 127.5 and gives 80, while in color(from red srgb ...) it runs to 1. In hsl() the
    // lightness is a plain number of percent: 336699 has 40, times 1.5 is 60, which gives 6699CC.
    // A name that the function does not have, such as x in rgb(), or a missing channel makes the
    // value invalid.
    addColorRows("relative colours",
        {
            {"rgb(from red r g b)", "FF0000"},
            {"rgb(from red r g b / 50%)", "FF7F7F"},
            {"rgb(from #0a66c2 r g b / 0.5)", "84B2E0"},
            {"rgb(from red calc(r / 2) g b)", "800000"},
            {"rgb(from red b g r)", "0000FF"},
            {"hsl(from red calc(h + 120) s l)", "00FF00"},
            {"hwb(from red h w b)", "FF0000"},
            {"lab(from red l a b)", "FF0000"},
            {"lch(from red l c calc(h + 180))", "00A3FB"},
            {"oklch(from #0a66c2 calc(l + 0.1) c h)", "3485E4"},
            {"oklch(from red l c h / alpha)", "FF0000"},
            {"oklch(from red l 0 h)", "888888"},
            {"oklab(from red l 0 0)", "888888"},
            {"color(from red srgb r g b / 0.5)", "FF7F7F"},
            {"color(from red display-p3 r g b)", "FF0000"},
            {"color(from red xyz x y z)", "FF0000"},
            {"rgb(from rgb(from red r g b) r g b)", "FF0000"},
            {"rgb(from red 255 0 0 / calc(alpha / 2))", "FF7F7F"},
            {"rgb(from red r g b / none)", "-"},
            {"rgb(from red x g b)", "-"},
            {"rgb(from red r g)", "-"},
            {"hsl(from #336699 h s calc(l * 1.5))", "6699CC"},
            {"lch(from blue calc(l + 20) c h)", "7445FF"},
            {"rgb(from currentcolor r g b)", "000000"},
            {"rgb(from hsl(120 100% 50%) r g b)", "00FF00"},
            {"hsl(from rgb(255 0 0) h s l / 0.5)", "FF7F7F"},
            {"oklch(from color-mix(in srgb, red, blue) l c h)", "80007F"},
        });
    // NaN becomes 0 and an infinity goes to the end of the channel's range, but a hue has no end,
    // so an infinite hue counts as 0. mod(300, 256) is 44 or 2C; rem() keeps the sign of its first
    // value, -44, which is cut to 0. round(up, 127.2, 10) is 130 or 82. atan2(1, 1) is 45 degrees,
    // and asin(1) is 90. "1 +2" is two numbers side by side, as plus and minus need a space on
    // both sides.
    addColorRows("math functions",
        {
            {"rgb(calc(255) 0 0)", "FF0000"},
            {"rgb(calc(100% - 50%) 0 0)", "800000"},
            {"rgb(calc(50% + 10) 0 0)", "-"},
            {"rgb(calc(infinity) 0 0)", "FF0000"},
            {"rgb(calc(NaN) 255 0)", "00FF00"},
            {"rgb(calc(-infinity) 0 0)", "000000"},
            {"hsl(calc(infinity) 100% 50%)", "FF0000"},
            {"hsl(calc(90deg * 2) 100% 50%)", "00FFFF"},
            {"rgb(min(255, 100) max(0, 50) clamp(0, 300, 255))", "6432FF"},
            {"rgb(round(127.6) 0 0)", "800000"},
            {"rgb(calc(255 / 2) 0 0)", "800000"},
            {"oklch(calc(50% + 20%) 0.1 200)", "40B1B7"},
            {"rgb(calc(1e308 * 10) 0 0)", "FF0000"},
            {"rgb(abs(-255) 0 0)", "FF0000"},
            {"rgb(calc(pow(2, 8) - 1) 0 0)", "FF0000"},
            {"hsl(atan2(1, 1) 100% 50%)", "FFBF00"},
            {"rgb(calc(sign(-5) * -255) 0 0)", "FF0000"},
            {"rgb(mod(300, 256) 0 0)", "2C0000"},
            {"rgb(calc(e * 50) 0 0)", "880000"},
            {"rgb(calc(pi * 50) 0 0)", "9D0000"},
            {"rgb(calc(1 +2) 0 0)", "-"},
            {"rgb(calc((100 + 155)) 0 0)", "FF0000"},
            {"rgb(calc(255, 0, 0)", "-"},
            {"rgb(calc(255px) 0 0)", "-"},
            {"rgb(calc(1/0) 0 0)", "FF0000"},
            {"rgb(sqrt(65025) 0 0)", "FF0000"},
            {"hsl(calc(0.5turn) 100% 50%)", "00FFFF"},
            {"rgb(round(up, 127.2, 10) 0 0)", "820000"},
            {"rgb(255 0 0 / calc(50%))", "FF7F7F"},
            {"rgb(rem(-300, 256) 0 0)", "000000"},
            {"rgb(calc(exp(2) * 20) 0 0)", "940000"},
            {"rgb(calc(log(100, 10) * 100) 0 0)", "C80000"},
            {"hsl(calc(asin(1)) 100% 50%)", "80FF00"},
            {"rgb(calc(255 * sin(90deg)) 0 0)", "FF0000"},
            {"rgb(hypot(3, 4) 0 0)", "050000"},
        });
    // The page here sets no color-scheme and is read as Light, so light-dark() gives its first
    // colour; it takes exactly two. contrast-color() answers with black or white, whichever stands
    // out against its argument.
    addColorRows("light-dark() and contrast-color()",
        {
            {"light-dark(red, blue)", "FF0000"},
            {"light-dark(red)", "-"},
            {"light-dark(red, blue, lime)", "-"},
            {"contrast-color(#333)", "FFFFFF"},
            {"contrast-color(yellow)", "000000"},
            {"contrast-color(oklch(50% 0.1 200))", "FFFFFF"},
        });
    // The dash stands for two things in these tables, a value dropped as invalid and one that is
    // valid but depends on the reader's desktop. What a system colour does to the declarations
    // that build on it is tested in ownDeclarationsRows() and alphaCompositingRows().
    addColorRows("system colours",
        {
            {"Canvas", "-"},
            {"CanvasText", "-"},
            {"LinkText", "-"},
            {"VisitedText", "-"},
            {"ButtonFace", "-"},
            {"ButtonText", "-"},
            {"Field", "-"},
            {"GrayText", "-"},
            {"Highlight", "-"},
            {"Window", "-"},
            {"WindowText", "-"},
            {"-webkit-link", "-"},
            {"device-cmyk(0 1 1 0)", "-"},
        });
    // The alpha of 0.5 is rounded to 128/255 before painting, also for a colour that comes from
    // oklch(): the white adds 255 * 127/255 = 127, which is 7F. Painting with the exact half would
    // give 127.5 and round to 80.
    addColorRows("alpha in 8 bits",
        {
            {"oklch(62.8% 0.2577 29.23 / 0.5)", "FF7F7F"},
        });
    // 1e400 is more than a double can hold, about 1.8e308, so it must be taken as the largest
    // value and not rejected or turned into NaN. It then ends at the channel's top, and its
    // negative at 0.
    addColorRows("huge numbers",
        {
            {"rgb(1e400 0 0)", "FF0000"},
            {"color(srgb 1e400 -1e400 0)", "FF0000"},
        });
    // rgb(), hsl() and hwb() at full precision where they feed color-mix()
    // or a relative colour, not rounded to 8 bits; an hsl() or hwb() colour
    // keeps its own hue, also where its saturation or whiteness makes the
    // hue powerless.
    addColorRows("full precision",
        {
            {"color-mix(in hsl, hsl(120 0% 50%), hsl(240 100% 50%))", "40BFBF"},
            {"color-mix(in hsl, hsl(120 0% 50%) 30%, hsl(0 100% 50%))", "D99126"},
            {"color-mix(in hwb, hwb(120 50% 50%), blue)", "40BFBF"},
            {"color-mix(in hwb, hwb(120 60% 60%), blue)", "4DB3B3"},
            {"color-mix(in hwb, hsl(120 0% 50%), blue)", "4040BF"},
            {"color-mix(in hsl, hsl(from red h 0% 50%), blue)", "BF40BF"},
            {"color-mix(in hsl, color-mix(in hsl, red, white 100%), blue)", "DF9FDF"},
            {"rgb(from rgb(100.4 0 0) calc(r * 100 - 10000) 0 0)", "280000"},
            {"rgb(from rgb(100.6 0 0) calc(r * 100 - 10000) 0 0)", "3C0000"},
            {"rgb(from hsl(0 100% 19.6%) calc(r * 10 - 990) 0 0)", "0A0000"},
            {"color-mix(in srgb, rgb(100.4 0 0), rgb(101.4 0 0))", "650000"},
            {"hsl(from hsl(120 0% 50%) h 100% 50%)", "00FF00"},
            {"hsl(from hsl(120 100% 0%) h 100% 50%)", "00FF00"},
            {"hsl(from hsl(120 100% 100%) h 100% 50%)", "00FF00"},
            {"hwb(from hwb(120 60% 60%) h 0% 0%)", "00FF00"},
            {"hsl(from hwb(120 60% 60%) h 100% 50%)", "FF0000"},
        });
    // Saturation, lightness, whiteness and blackness: from 0 up, not
    // clamped at 100%; 0-100% in the legacy syntax; a relative colour's
    // values as they come. A mix with black or white shows what is beyond
    // the gamut.
    addColorRows("hsl() and hwb() outside 0-100%",
        {
            {"hsl(200 150% 60%)", "00CCFF"},
            {"hsl(120 150% 25%)", "009F00"},
            {"color-mix(in srgb, hsl(0 150% 50%), black)", "9F0000"},
            {"color-mix(in srgb, hsl(0, 150%, 50%), black)", "800000"},
            {"color-mix(in srgb, hsl(0 100% 150%), black)", "80FFFF"},
            {"color-mix(in srgb, hsla(0, 100%, 150%, 1), black)", "808080"},
            {"color-mix(in srgb, hsl(0 100% -20%), white)", "808080"},
            {"color-mix(in srgb, hsl(0 -50% 50%), white)", "BFBFBF"},
            {"hwb(200 20% 130%)", "222222"},
            {"hwb(200 130% 20%)", "DDDDDD"},
            {"color-mix(in srgb, hwb(0 -20% 30%), white)", "D98080"},
            {"color-mix(in srgb, hwb(0 20% -30%), black)", "801A1A"},
            {"hsl(from red h calc(s - 150) l)", "40BFBF"},
            {"hsl(from red h -50% l)", "40BFBF"},
            {"color-mix(in srgb, hsl(from red h s -20%), white)", "4C8080"},
            {"color-mix(in srgb, hsl(from red h s 150%), black)", "80FFFF"},
            {"color-mix(in srgb, hwb(from red h -20% 30%), white)", "D96666"},
            {"color-mix(in srgb, hwb(from red h 20% -30%), black)", "A61A1A"},
            {"color-mix(in srgb, rgb(from red calc(r * 2) g b), black)", "FF0000"},
        });
    // hsl(from X h s l) and hwb(from X h w b) paint X, wherever X lies;
    // hwb's hue is X's own, with no half turn.
    addColorRows("relative hsl() and hwb() outside sRGB",
        {
            {"hsl(from color(display-p3 0 1 0) h s l)", "00FF00"},
            {"hwb(from color(display-p3 0 1 0) h w b)", "00FF00"},
            {"hsl(from color(rec2020 0.2 0.9 0.1) h s l)", "00F500"},
            {"hwb(from color(rec2020 0.2 0.9 0.1) h w b)", "00F500"},
            {"hsl(from oklch(0.7 0.35 150) h s l)", "00D100"},
            {"hwb(from oklch(0.7 0.35 150) h w b)", "00D100"},
            {"hsl(from lab(50 120 -80) h s l)", "F700FF"},
            {"hwb(from lab(50 120 -80) h w b)", "F700FF"},
            {"hsl(from color(display-p3 0 1 0) calc(h + 20) s l)", "00FF33"},
            {"hwb(from color(display-p3 1 0.2 0) calc(h + 20) w b)", "FF5500"},
            {"hsl(from color(srgb 1.3 -0.2 0.4) h s l)", "FF0066"},
            {"hwb(from color(srgb 1.3 -0.2 0.4) h w b)", "FF0066"},
            {"hsl(from color(srgb 1.3 -0.2 0.4) calc(h + 180) s l)", "00FFB2"},
            {"hwb(from color(srgb 1.3 -0.2 0.4) calc(h + 180) w b)", "00FFB2"},
        });
    // A lab-like colour that a mix or a relative colour makes keeps the
    // space's lightness (the premultiplied one in a mix).
    addColorRows("lightness of a made colour",
        {
            {"color-mix(in srgb, color-mix(in lab, color(srgb 3 3 3), color(srgb 3 3 3)), black)",
                "807F80"},
            {"color-mix(in srgb, lab(from color(srgb 3 3 3) l a b), black)", "807F80"},
            {"color-mix(in srgb, oklab(from color(srgb 3 3 3) l a b), black)", "807F7F"},
            {"color-mix(in lch, color(srgb 0.898 1.2 -0.226), hsl(0 0% 83.552% / 0.14) 26%)",
                "EBFF39"},
        });
    // The plain 1.8 power, near black too.
    addColorRows("prophoto-rgb",
        {
            {"color(prophoto-rgb 0.02 0.02 0.02)", "030303"},
            {"color(prophoto-rgb 0.01 0.03 0.005)", "000700"},
            {"color(prophoto-rgb 0.03 0.03 0.03)", "060606"},
            {"color(prophoto-rgb -0.02 0.02 0.1)", "000425"},
            {"color-mix(in prophoto-rgb, black 90%, white)", "222222"},
        });
    // A lightness of 100% or 0% does not turn a colour into white or black by itself: with chroma
    // 0.3 the two ends give FF9777 and 160100, close to their neighbours at 99% and 1%. Mixing in
    // srgb-linear and in xyz gives the same 998374, since one follows from the other by a matrix
    // and a mean is the same on both sides. A finite hue of 1e300 must come out as FF0000 and not
    // hang in a loop of full turns.
    addColorRows("extremes",
        {
            {"oklch(100% 0.3 30)", "FF9777"},
            {"oklch(0% 0.3 30)", "160100"},
            {"oklch(99% 0.3 30)", "FF9374"},
            {"oklch(1% 0.3 30)", "1A0000"},
            {"lab(100 150 0)", "FF00FF"},
            {"lab(0 150 0)", "8A0012"},
            {"lch(100 100 0)", "FF98FF"},
            {"oklab(1 0.3 0)", "FF90F7"},
            {"color-mix(in display-p3, #336699, #cc9933)", "82806C"},
            {"color-mix(in prophoto-rgb, #336699, #cc9933)", "91806F"},
            {"color-mix(in rec2020, #336699, #cc9933)", "89806D"},
            {"color(a98-rgb 0.5 0.5 0.5)", "808080"},
            {"color-mix(in srgb-linear, #336699, #cc9933)", "998374"},
            {"color-mix(in xyz, #336699, #cc9933)", "998374"},
            {"hsl(calc(1e300) 100% 50%)", "FF0000"},
            {"hsl(1e300 100% 50%)", "FF0000"},
            {"hsl(calc(-infinity) 100% 50%)", "FF0000"},
        });
}

// What the body's color paints for a colour value over the white page:
// RRGGBB, "-" where it is no colour of the page's.
QString painted(const QByteArray &value)
{
    // Field 1 is the second of the four that reading() gives, the text. The value is put into the
    // rule as it stands, so its own brackets have to balance. With "color: #00f" as the whole rule
    // the reading is "- 0000FF - -", and this returns 0000FF.
    return reading("body { color: " + value + " }").section(' ', 1, 1);
}

// Whether two value texts are equal within one step per channel: Chromium's
// single-precision arithmetic rounds some channels the other way.
bool withinOneStep(const QString &actual, const QString &expected)
{
    // A text that is not six digits long is a "-", and for it there is no nearness: it must be met
    // exactly. Thus a colour where none is expected fails, and so does the reverse.
    if (actual.size() != 6 || expected.size() != 6)
        return actual == expected;
    // The steps 0, 2 and 4 are the starts of the red, green and blue pairs. The tolerance holds
    // for each pair alone, so three channels may each be off by one.
    for (int k = 0; k < 6; k += 2) {
        // The pairs are compared as numbers, because neighbours can differ in both digits: 7F and
        // 80 are 127 and 128, one step apart, while 7F and 8F are 16 apart.
        if (std::abs(actual.mid(k, 2).toInt(nullptr, 16) - expected.mid(k, 2).toInt(nullptr, 16)) >
            1)
            return false;
    }
    return true;
}

// @container size queries of a container on html or body, in the 1280 x
// 800 window: each element asks its nearest ancestor of the type and name
// the query needs, never itself.
void containerSizeRows()
{
    // Each threshold sits next to the reckoned size. The body is 1280 less two margins of 8, so
    // 1264 passes and 1265 fails. Padding of 100 on each side leaves 1080, which is not above
    // 1100; with border-box, 500 less two times 50 is 400. A percentage is taken of the parent, so
    // half of half of 1280 is 320, and a 10% margin leaves 1152. min-width wins over width and
    // max-height over height. A query with a part the container cannot answer finds no container,
    // so "not" does not make it true.
    addRows("@container",
        {
            // html's content box is the 1280 pixel window's; body's, less its 8 pixel margins.
            {"html { container-type: inline-size } @container (min-width: 1280px) { body { color: "
             "red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (min-width: 1281px) { body { color: "
             "red } }",
                "- - - -"},
            {"body { container-type: inline-size } @container (min-width: 1264px) { a { color: red "
             "} }",
                "- - FF0000 FF0000"},
            {"body { container-type: inline-size } @container (min-width: 1265px) { a { color: red "
             "} }",
                "- - - -"},
            {"body { container-type: inline-size; margin: 0 } @container (width >= 80rem) { a { "
             "color: red } }",
                "- - FF0000 FF0000"},
            {"* { margin: 0 } body { container-type: inline-size } @container (width = 1280px) { a "
             "{ color: red } }",
                "- - FF0000 FF0000"},
            {"body { container-type: inline-size; margin: 0 auto; max-width: 1200px } @container "
             "(width >= 80rem) { a { color: red } } @container (width = 1200px) { a:visited { "
             "color: blue } }",
                "- - - 0000FF"},
            {"body { container-type: inline-size; margin: 0; padding: 0 40px } @container (width = "
             "1200px) { a { color: red } }",
                "- - FF0000 FF0000"},
            {"body { container-type: inline-size; margin-inline: 10% 0 } @container (width = "
             "1152px) { a { color: red } }",
                "- - FF0000 FF0000"},
            {"html { container-type: inline-size; padding: 0 100px } @container (width > 1100px) { "
             "body { color: red } }",
                "- - - -"},
            {"html { container-type: inline-size; width: 500px } @container (width = 500px) { body "
             "{ color: red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size; width: 500px } @CONTAINER (width = 500px) { body "
             "{ "
             "color: red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size; box-sizing: border-box; width: 500px; padding: 0 "
             "50px } @container (width = 400px) { body { color: red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size; width: 50% } body { container-type: inline-size; "
             "width: 50% } @container (width = 320px) { a { color: red } }",
                "- - FF0000 FF0000"},
            // No container of its own, none above html.
            {"@container (min-width: 1px) { body { color: red } }", "- - - -"},
            {"html { container-type: inline-size } @container (min-width: 1px) { html { color: red "
             "} }",
                "- - - -"},
            // Size containment lays html out empty: 0 high unless given a height.
            {"html { container-type: size } @container (height = 0px) { body { color: red } }",
                "- FF0000 - -"},
            {"html { container-type: size } @container (min-height: 1px) { body { color: red } }",
                "- - - -"},
            {"html { container-type: size; height: 100% } @container (height = 800px) { body { "
             "color: red } }",
                "- FF0000 - -"},
            // Chromium answers height without min-height.
            {"html { container-type: size; min-height: 100vh } @container (height = 0px) and "
             "(orientation: landscape) { body { color: red } }",
                "- FF0000 - -"},
            {"body { container-type: size; margin: 0; height: 300px; max-height: 100px } "
             "@container (height = 100px) { a { color: red } }",
                "- - FF0000 FF0000"},
            {"body { container-type: inline-size; width: 100px; min-width: 200px } @container "
             "(width = 200px) { a { color: red } }",
                "- - FF0000 FF0000"},
            {"html { container-type: size } @container (orientation: landscape) { body { color: "
             "red } }",
                "- FF0000 - -"},
            {"html { container-type: size } @container (orientation: portrait) { body { color: red "
             "} }",
                "- - - -"},
            {"html { height: 100% } body { container-type: size; margin: 0; height: 50% } "
             "@container (height = 400px) { a { color: red } }",
                "- - FF0000 FF0000"},
            // An inline-size container answers no block-axis feature: no container then.
            {"html { container-type: inline-size } @container (min-height: 0px) { body { color: "
             "red } }",
                "- - - -"},
            {"html { container-type: inline-size } @container not (min-height: 0px) { body { "
             "color: red } }",
                "- - - -"},
            {"html { container-type: inline-size } @container (width > 1000px) or (height > 1px) { "
             "body { color: red } }",
                "- - - -"},
            {"html { container-type: inline-size } @container (aspect-ratio > 1) { body { color: "
             "red } }",
                "- - - -"},
            // Names.
            {"html { container: main / inline-size } @container main (width > 1000px) { body { "
             "color: red } }",
                "- FF0000 - -"},
            {"html { container: main / inline-size } @container other (width > 1000px) { body { "
             "color: red } }",
                "- - - -"},
            {"html { container-name: main } @container main (width > 1000px) { body { color: red } "
             "}",
                "- - - -"},
            {"html { container-name: card } @container card { body { color: red } }",
                "- FF0000 - -"},
            {"@container { body { color: red } } a { color: blue }", "- - 0000FF 0000FF"},
            {"html { container-type: inline-size; container-name: a b } @container b (width > "
             "1000px) { body { color: red } }",
                "- FF0000 - -"},
            {"html { container: a / inline-size } body { container: b / inline-size } @container a "
             "(width > 1270px) { a { color: red } }",
                "- - FF0000 FF0000"},
            {"html { container-type: inline-size } body { container-type: inline-size } @container "
             "(width > 1270px) { a { color: red } }",
                "- - - -"},
            {"html { container-type: inline-size } body { container-name: x } @container x (width "
             "> 1270px) { a { color: red } }",
                "- - - -"},
            // The query's forms.
            {"html { container-type: inline-size } @container (min-width: 1000px) and (max-width: "
             "2000px) { body { color: red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (1000px < width < 2000px) { body { "
             "color: red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (2000px > inline-size >= 1280px) { "
             "body { color: red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (width >= 80em) { body { color: red "
             "} }",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (width > calc(1000px + 10vw)) { body "
             "{ color: red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (WIDTH: 1280PX) { body { color: red "
             "} }",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (width > 50vw) { body { color: red } "
             "}",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (width) { body { color: red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (width > 100px), (width < 1px) { "
             "body { color: red } }",
                "- FF0000 - -"},
            {"html { container-type: inline-size } @container (width > 1000px) { body { color: red "
             "} @container (width > 1000px) { a { color: blue } } }",
                "- FF0000 0000FF 0000FF"},
            {"html { container-type: inline-size } body { @container (width > 1000px) { color: "
             "red; & a { color: blue } } }",
                "- FF0000 0000FF 0000FF"},
            {"html { container-type: inline-size } @layer x { @container (width > 1000px) { body { "
             "color: red } } } body { color: blue }",
                "- 0000FF - -"},
            {"@media screen { html { container-type: inline-size } @container (width > 1000px) { "
             "body { color: red } } }",
                "- FF0000 - -"},
            // A container's own type may come from a query of its ancestors only.
            {"@container (width > 1000px) { html { container-type: inline-size } } @container "
             "(width > 1000px) { body { color: red } }",
                "- - - -"},
            {"html { container-type: inline-size } @container (width > 1000px) { body { "
             "container-type: inline-size } @container (width > 1000px) { a { color: red } } }",
                "- - FF0000 FF0000"},
            // Dropped: unknown features, a name it may not have, another function.
            {"html { container-type: inline-size } @container (foo > 10px) { body { color: red } } "
             "a { color: blue }",
                "- - 0000FF 0000FF"},
            {"html { container-type: inline-size } @container (width > 1000px) or (foo) { body { "
             "color: red } }",
                "- - - -"},
            {"html { container-type: inline-size } @container (width > 1000px) or foo(x) { body { "
             "color: red } }",
                "- - - -"},
            {"html { container-type: inline-size } @container none (width > 1000px) { body { "
             "color: red } }",
                "- - - -"},
            {"html { container-type: inline-size } @container and (width > 1000px) { body { color: "
             "red } }",
                "- - - -"},
            {"html { container-type: inline-size } @container scroll-state(stuck: top) { body { "
             "color: red } }",
                "- - - -"},
            // A size container on html or body keeps the body's background in its own box.
            {"html { container-type: inline-size } body { background: blue } a { color: red }",
                "- - FF0000 FF0000"},
            {"html { background: #102030 } body { container-type: inline-size; background: blue }",
                "102030 - - -"},
            {"body { container-type: normal; background: blue }", "0000FF - - -"},
            {"body { container-type: scroll-state; background: blue }", "0000FF - - -"},
            {"body { container-name: x; background: blue }", "0000FF - - -"},
        });
}

// @container style() queries: every element is a style container, so an
// element asks its parent's custom properties.
void containerStyleRows()
{
    // A property set on the body does not answer the body's own query, as it asks html. Spaces
    // around the value do not count, so "--t:   dark  " equals dark. A registered colour is
    // compared as a colour, so red equals #f00. Without a value, style(--c) asks whether a
    // registered property differs from its initial value: red over an initial red says no, lime
    // says yes. Links ask the body first, so html's --x: 1 is hidden behind the body's 2.
    addRows("@container style()",
        {
            {"html { --t: dark } @container style(--t: dark) { body { background: #111; color: "
             "#eee } }",
                "111111 EEEEEE - -"},
            {"html { --t: dark } @container style(--t: dark) { a { color: red } }",
                "- - FF0000 FF0000"},
            {"html { --t: dark } @container style(--t: dark) { html { color: red } }", "- - - -"},
            {"body { --t: dark } @container style(--t: dark) { body { color: red } }", "- - - -"},
            {"html { --t:   dark  } @container style(--t:dark) { body { color: red } }",
                "- FF0000 - -"},
            {"html { --t: dark } @container style(--t: light) or style(--t: dark) { body { color: "
             "red } }",
                "- FF0000 - -"},
            {"html { --t: dark } @container style((--t: light) or (--t: dark)) { body { color: red "
             "} }",
                "- FF0000 - -"},
            {"html { --t: dark } @container style(not (--t: light)) { body { color: red } }",
                "- FF0000 - -"},
            {"html { --t: dark } @container style(--t) { body { color: red } }", "- FF0000 - -"},
            {"@container style(--t) { body { color: red } }", "- - - -"},
            {"@container not style(--t) { body { color: red } }", "- FF0000 - -"},
            {"html { --a: 1; --t: var(--a) } @container style(--t: 1) { body { color: red } }",
                "- FF0000 - -"},
            {"html { color: blue } @container style(color: blue) { body { color: red } }",
                "- 0000FF - -"},
            {"html { --t: dark; container-type: inline-size } @container style(--t: dark) and "
             "(width > 100px) { body { color: red } }",
                "- FF0000 - -"},
            {"html { --t: dark; container-name: x } @container x style(--t: dark) { body { color: "
             "red } }",
                "- FF0000 - -"},
            {"html { --t: dark } @container x style(--t: dark) { body { color: red } }", "- - - -"},
            {"html { --x: 1; container-type: inline-size } body { container-type: inline-size; "
             "--x: 2 } @container style(--x: 1) { a { color: red } }",
                "- - - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: red } body { "
             "--c: red } @container style(--c: #f00) { a { color: blue } }",
                "- - 0000FF 0000FF"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: red } @container "
             "style(--c) { body { color: blue } }",
                "- - - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: red } html { "
             "--c: lime } @container style(--c) { body { color: blue } }",
                "- 0000FF - -"},
            // What a container query says of the page's theme, as pages write it.
            {"<!DOCTYPE html><html data-theme=\"dark\"><style>[data-theme=dark] { --scheme: dark } "
             "@container style(--scheme: dark) { body { background: #0f172a; color: #e2e8f0 } a { "
             "color: #38bdf8 } }</style>",
                "0F172A E2E8F0 38BDF8 38BDF8"},
        });
}

// @property: a registered custom property's initial value where nothing
// sets it, inherits: false, values held to the syntax, and the rules
// Chromium rejects passed over. A "- - - -" row registers a value that is
// no colour: the body then shows the browser's own.
void propertyRulesRows()
{
    // The fallback green is the probe: 008000 means that the property has no value, mostly because
    // its registration was refused. The initial colour means that it was taken, and four dashes
    // mean that a value which is no colour took the place of the fallback. So 1em as a length is
    // refused, since it depends on a font, while 10vw is taken; 1.5 is no integer, but calc(1.5)
    // is rounded to one. A rule inside a layer loses to one outside, even when it comes later.
    addRows("@property",
        {
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: #0f172a } body "
             "{ background: var(--c) } a { color: var(--c) }",
                "0F172A - 0F172A 0F172A"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: #0f172a } html "
             "{ --c: red } body { color: var(--c) }",
                "- 0F172A - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: #0f172a } html { "
             "--c: red } body { color: var(--c) }",
                "- FF0000 - -"},
            {"body { color: var(--c, green) } @property --c { syntax: \"<color>\"; inherits: true; "
             "initial-value: blue }",
                "- 0000FF - -"},
            {"@property --c { syntax: \"*\"; inherits: false; initial-value: blue } body { color: "
             "var(--c, green) }",
                "- 0000FF - -"},
            {"@property --c { syntax: \"*\"; inherits: false } html { --c: red } body { color: "
             "var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"*\"; inherits: true; initial-value: 1em } body { color: "
             "var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: '<color>'; inherits: TRUE; initial-value: blue } body { "
             "color: var(--c, green) }",
                "- 0000FF - -"},
            {"@property --c { syntax: \"<color> | none\"; inherits: true; initial-value: blue } "
             "body { --c: lime; color: var(--c) }",
                "- 00FF00 - -"},
            {"@property --c { syntax: \"<length> | <color>\"; inherits: false; initial-value: 1px "
             "} body { --c: lime; color: var(--c) }",
                "- 00FF00 - -"},
            {"@property --c { syntax: \"<color>#\"; inherits: true; initial-value: red, blue } "
             "body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: blue } @property "
             "--c { syntax: \"<color>\"; inherits: true; initial-value: red } body { color: "
             "var(--c, green) }",
                "- FF0000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: blue } @layer x "
             "{ @property --c { syntax: \"<color>\"; inherits: true; initial-value: red } } body { "
             "color: var(--c, green) }",
                "- 0000FF - -"},
            {"@media screen { @property --c { syntax: \"<color>\"; inherits: true; initial-value: "
             "blue } } body { color: var(--c, green) }",
                "- 0000FF - -"},
            {"@media print { @property --c { syntax: \"<color>\"; inherits: true; initial-value: "
             "blue } } body { color: var(--c, green) }",
                "- 008000 - -"},
            // Each descriptor's last declaration counts; a syntax or inherits it cannot read is
            // dropped.
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: 10px; "
             "initial-value: red } body { color: var(--c, green) }",
                "- FF0000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: red; "
             "initial-value: 10px } body { color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<color>\"; syntax: \"bogus <\"; inherits: false; inherits: "
             "maybe; initial-value: red; bogus: 1 } body { color: var(--c, green) }",
                "- FF0000 - -"},
            // Values not of the syntax are invalid at computed-value time: unset.
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: blue } html { "
             "--c: red } body { --c: 10px; color: var(--c, green) }",
                "- FF0000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: blue } html { "
             "--c: red } body { --c: 10px; color: var(--c, green) }",
                "- 0000FF - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: blue } body { "
             "--c: red; --c: 10px; color: var(--c, green) }",
                "- 0000FF - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: red } body { "
             "--c: var(--nope); color: var(--c, green) }",
                "- FF0000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: red } body { "
             "--c: var(--d); --d: blue; color: var(--c, green) }",
                "- 0000FF - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: blue } html { "
             "--c: red } body { --c: inherit; color: var(--c, green) }",
                "- FF0000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: blue } html { "
             "--c: red } body { --c: initial; color: var(--c, green) }",
                "- 0000FF - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: red } html { "
             "--c: blue } body { --c: unset; color: var(--c) }",
                "- FF0000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: red } html { "
             "--c: inherit } body { color: var(--c, green) }",
                "- FF0000 - -"},
            // Rejected registrations leave the property unregistered.
            {"@property --c { inherits: true; initial-value: blue } body { color: var(--c, green) "
             "}",
                "- 008000 - -"},
            {"@property --c { syntax: \"*\"; initial-value: blue } body { color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true } body { color: var(--c, green) "
             "}",
                "- 008000 - -"},
            {"@property c { syntax: \"<color>\"; inherits: true; initial-value: blue } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<colour>\"; inherits: true; initial-value: blue } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<Color>\"; inherits: false; initial-value: red } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<color> <length>\"; inherits: false; initial-value: red } "
             "body { color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<color> +\"; inherits: false; initial-value: red } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"|<color>\"; inherits: false; initial-value: red } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<transform-list>+\"; inherits: false; initial-value: none "
             "} body { color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"foo\"; inherits: false; initial-value: FOO } body { color: "
             "var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"default\"; inherits: false; initial-value: default } body "
             "{ color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: true; initial-value: var(--d) } body "
             "{ color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"*\"; inherits: true; initial-value: var(--d) } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: red !important "
             "} body { color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<custom-ident>\"; inherits: true; initial-value: inherit } "
             "body { color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<length>\"; inherits: false; initial-value: 1em } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<length>\"; inherits: false; initial-value: 10% } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<integer>\"; inherits: true; initial-value: 1.5 } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<angle>\"; inherits: true; initial-value: 0 } body { "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"body { @property --c { syntax: \"<color>\"; inherits: true; initial-value: blue } "
             "color: var(--c, green) }",
                "- 008000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: red } @property "
             "--c { syntax: \"<color>\"; inherits: false } body { color: var(--c, green) }",
                "- FF0000 - -"},
            // Taken: each data type's initial value, and the registration's value is no colour.
            {"@property --c { syntax: \"<length>\"; inherits: false; initial-value: 10vw } body { "
             "color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<length>\"; inherits: false; initial-value: calc(1px + "
             "1in) } body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<length-percentage>\"; inherits: false; initial-value: 10% "
             "} body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<number>\"; inherits: false; initial-value: calc(1 + 1) } "
             "body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<integer>\"; inherits: false; initial-value: calc(1.5) } "
             "body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<angle>\"; inherits: false; initial-value: 0.5turn } body "
             "{ color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<percentage>\"; inherits: false; initial-value: 100% } "
             "body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<time>\"; inherits: false; initial-value: 1s } body { "
             "color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<resolution>\"; inherits: false; initial-value: 1dppx } "
             "body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<custom-ident>\"; inherits: false; initial-value: foo } "
             "body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"foo | bar\"; inherits: false; initial-value: bar } body { "
             "color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<string>\"; inherits: false; initial-value: \"x\" } body { "
             "color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<url>\"; inherits: false; initial-value: url(x.png) } body "
             "{ color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<image>\"; inherits: false; initial-value: "
             "linear-gradient(red, blue) } body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<transform-list>\"; inherits: false; initial-value: "
             "rotate(10deg) scale(2) } body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<color>+\"; inherits: false; initial-value: red blue } "
             "body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: currentcolor } "
             "body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: CanvasText } "
             "body { color: var(--c, green) }",
                "- - - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: color-mix(in "
             "srgb, red, currentcolor) } body { color: var(--c, green) }",
                "- 800000 - -"},
            {"@property --c { syntax: \"<color>\"; inherits: false; initial-value: light-dark(red, "
             "blue) } body { color: var(--c, green) }",
                "- FF0000 - -"},
        });
}

// :has() against the copied structure: html, body, an element between
// and the links.
void hasRows()
{
    // An element is not inside itself, so with class x on the body, html:has(.x) matches and
    // body:has(.x) does not. In the specificity row, ":root:has(#b, a) body" weighs (1,1,1): the
    // :root, the #b as the strongest argument, and the body. That beats body#b with (1,0,1),
    // although the blue comes later. Answers are yes, no or unknown, and :not() of an unknown one
    // stays unknown.
    addRows(":has()",
        {
            {"<!DOCTYPE html><body class=\"theme-dark\"><style>html:has(body.theme-dark) { "
             "background: #111; color: #eee }</style>",
                "111111 EEEEEE - -"},
            {"<!DOCTYPE html><body class=\"theme-light\"><style>html:has(body.theme-dark) { "
             "background: #111; color: #eee }</style>",
                "- - - -"},
            {"<!DOCTYPE html><body class=\"x\"><style>html:has(> body.x) { color: red }</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><body class=\"x\"><style>html:has(.x) { color: red } body:has(.x) { "
             "background: blue }</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><body class=\"x\"><style>:root:has(.x) a { color: red }</style>",
                "- - FF0000 FF0000"},
            {"<!DOCTYPE html><body data-theme=\"dark\"><style>html:has([data-theme=dark]) { color: "
             "red }</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><body class=\"dark\"><style>html:has(body.dark) body { color: red } "
             "html:has(body.dark) { color: blue }</style>",
                "- FF0000 - -"},
            {"body:has(a) { color: red } html:has(a:link) { background: blue }",
                "0000FF FF0000 - -"},
            {"body:has(:any-link) { color: red }", "- FF0000 - -"},
            // Whether a link is the body's own child the text does not say.
            {"body:has(> a) { color: red }", "- - - -"},
            {"a:has(*) { color: red }", "- - - -"},
            {":has(body) { color: red }", "- FF0000 - -"},
            {":has(> body) { background: red }", "FF0000 - - -"},
            {"html:has(body:not(.dark)) { color: red }", "- FF0000 - -"},
            {"html:not(:has(body.dark)) { color: red }", "- FF0000 - -"},
            {"<!DOCTYPE html><body class=\"dark\"><style>html:not(:has(body.dark)) { color: red "
             "}</style>",
                "- - - -"},
            // The text holds no other element of the page: a miss there is no
            // answer, and :not() of it matches nothing.
            {"body:has(.nope) { color: red } body:not(:has(.nope)) { background: blue }",
                "- - - -"},
            // Links count as unvisited inside :has().
            {"body:has(a:visited) { color: red }", "- - - -"},
            {"html:has(body:hover) { color: red }", "- - - -"},
            {"body:has(+ a) { color: red }", "- - - -"},
            // Empty, nested, with a pseudo-element or an invalid selector: the
            // list is invalid.
            {"html:has() { color: red } body { background: blue }", "0000FF - - -"},
            {"body:has(:has(a)) { color: red }", "- - - -"},
            {"body:has(::before) { color: red }", "- - - -"},
            {"body:has(a, :fooo) { color: red }", "- - - -"},
            {"body:has(a, .nope) { color: red }", "- FF0000 - -"},
            {":is(html:has(body)) { color: red }", "- FF0000 - -"},
            // Its specificity is its most specific argument's.
            {"<!DOCTYPE html><body id=\"b\"><style>:root:has(#b, a) body { color: red } body#b { "
             "color: blue }</style>",
                "- FF0000 - -"},
            {"body { & :has(a) { color: red } }", "- - - -"},
            {"html { &:has(a) { color: red } }", "- FF0000 - -"},
        });
}

// revert-layer rolls the cascade back to the layers below the
// declaration's own (the style attribute stands above them all, the
// unlayered styles above the named layers), and with none below to no
// declaration at all.
void revertLayerRows()
{
    // The roll back goes on from layer to layer: with a, b and c in order, c gives way to b, b
    // gives way to a, and a's green is found. A layer's own rules stand above its sublayers, so
    // reverting in a lands on the blue of a.b. revert-layer takes effect only if it wins in its
    // layer, so a later blue beside it simply wins. Links are settled apart: the visited one falls
    // back to red while the unvisited one keeps the blue.
    addRows("revert-layer",
        {
            {"@layer a { body { color: #292524 } } @layer b { body { color: revert-layer } }",
                "- 292524 - -"},
            {"@layer a { body { color: red } } body { color: revert-layer }", "- FF0000 - -"},
            {"@layer b { body { color: revert-layer } } html { color: red }", "- FF0000 - -"},
            {"@layer a { body { color: red } } @layer b { body { color: blue } } @layer b { body { "
             "color: revert-layer } }",
                "- FF0000 - -"},
            {"@layer a { body { color: red } } @layer b { body { color: revert-layer; color: blue "
             "} }",
                "- 0000FF - -"},
            {"@layer a { body { color: red } } @layer a.b { body { color: blue } } @layer a { body "
             "{ color: revert-layer } }",
                "- 0000FF - -"},
            {"@layer a, b, c; @layer c { body { color: revert-layer } } @layer b { body { color: "
             "revert-layer } } @layer a { body { color: green } }",
                "- 008000 - -"},
            {"@layer a { body { background: #292524 } } @layer b { body { background: revert-layer "
             "} }",
                "292524 - - -"},
            {"@layer a { body { color: red; background: blue } } @layer b { body { all: "
             "revert-layer } }",
                "0000FF FF0000 - -"},
            {"@layer a { a { color: red } } @layer b { a:visited { color: revert-layer } a:link { "
             "color: blue } }",
                "- - 0000FF FF0000"},
            {"@layer a { body { --c: red } } @layer b { body { --c: revert-layer } } body { color: "
             "var(--c, green) }",
                "- FF0000 - -"},
            {"@layer a { :root { --c: red } } @layer b { :root { --c: revert-layer } } a { color: "
             "var(--c, green) }",
                "- - FF0000 FF0000"},
            // Chromium rolls an important one back by the layers' order alone.
            {"@layer a { body { color: red } } @layer b { body { color: revert-layer !important } "
             "} body { color: green }",
                "- FF0000 - -"},
            {"@layer a { body { color: revert-layer !important } } @layer b { body { color: blue "
             "!important } } body { color: green }",
                "- - - -"},
            {"@layer a { body { color: red } } body { color: blue !important } body { color: "
             "revert-layer !important }",
                "- FF0000 - -"},
            {"<!DOCTYPE html><body style=\"color: revert-layer\"><style>@layer a { body { color: "
             "red } } body { color: blue }</style>",
                "- 0000FF - -"},
            {"<!DOCTYPE html><body style=\"color: revert-layer !important\"><style>body { color: "
             "red } @layer x { body { color: blue !important } }</style>",
                "- 0000FF - -"},
        });
}

// A "<" in a style sheet's comments, strings and url()s is the sheet's own
// text, never a tag: the text stays a style sheet. Outside them a tag makes
// the text a page.
void tagsInCssTextRows()
{
    // This is decided before any CSS is read, and a wrong answer loses everything: if "<color>" in
    // a syntax string counted as a tag, the text would be read as a page without a style element.
    // Escaped quotes do not end a string, so the <b> between them is still inside. url( is known
    // in any case, with or without quotes and spaces, and with a data address that holds a whole
    // drawing.
    addRows("tags in CSS text",
        {
            {"body { color: #1a2b3c } @property --accent { syntax: \"<color>\"; inherits: true; "
             "initial-value: #000 }",
                "- 1A2B3C - -"},
            {"@property --tw-gradient-from { syntax: \"<color>\"; inherits: false; initial-value: "
             "#0000 } @property --tw-shadow-alpha { syntax: \"<percentage>\"; inherits: false; "
             "initial-value: 100% } body { background: #0f172a; color: #e2e8f0 }",
                "0F172A E2E8F0 - -"},
            {"body::before { content: '<b>' } body { color: red }", "- FF0000 - -"},
            {"body::after { content: \"a \\\"<b>\\\" c\" } body { color: red }", "- FF0000 - -"},
            {"body { background: url(data:image/svg+xml;utf8,<svg/>) red }", "FF0000 - - -"},
            {"body { background: url( \"<svg>\" ) blue }", "0000FF - - -"},
            {"body { background: URL(<svg></svg>) blue }", "0000FF - - -"},
            // A string ends at a newline, and "myurl(" is no url().
            {"x { content: \"open\n<body style=\"color: red\">", "- FF0000 - -"},
            {"x { y: myurl(<body style=\"color: red\">) }", "- FF0000 - -"},
            // A quote after a letter is prose's apostrophe.
            {"Here's the page: <body style=\"color: red\">", "- FF0000 - -"},
        });
}

// Each declaration stands on its own: a colour the reader's desktop decides
// makes unknown what uses it, not its neighbours.
void ownDeclarationsRows()
{
    // The unknown travels only along real use. Mixing #00f and #f00 gives 800080 although the text
    // beside it is Canvas, while a mix with currentcolor depends on that text and is lost. An
    // opaque colour over an unknown background is still known, but one with alpha is not, as it
    // would have to be painted over it.
    addRows("own declarations",
        {
            {"body { color: CanvasText; background: light-dark(#ffffff, #000) }", "FFFFFF - - -"},
            {"html { color: CanvasText } body { color: light-dark(red, blue) } a { color: "
             "currentcolor }",
                "- FF0000 FF0000 FF0000"},
            {"body { color: Canvas; background: color-mix(in srgb, #00f, #f00) }", "800080 - - -"},
            {"body { color: Canvas; background: color-mix(in srgb, currentcolor, red) }",
                "- - - -"},
            {"body { background: Canvas; color: #123456 }", "- 123456 - -"},
            {"body { background: Canvas; color: rgb(255 0 0 / 50%) }", "- - - -"},
            // A visited link takes the unvisited one's alpha: a system
            // colour is opaque, what env() gives is not known.
            {"a:link { color: LinkText } a:visited { color: purple }", "- - - 800080"},
            {"a:link { color: env(--x) } a:visited { color: purple }", "- - - -"},
        });
}

// The HTML and BODY tags of a server template: its code inside them is
// passed over whole.
void templateTagsRows()
{
    // The ">" in "?>" and "%>" must not be taken for the end of the tag, or the class and style
    // after it would be lost as plain text. In the second row the attribute stands between two
    // pieces of template code, with a brace open in the first and closed in the second, and the
    // style attribute behind them still counts.
    addRows("template tags",
        {
            {"<!DOCTYPE html><html <?php language_attributes(); ?> class=\"dark\"><style>.dark "
             "body { color: red }</style>",
                "- FF0000 - -"},
            {"<!DOCTYPE html><body <% if (dark) { %>class=\"dark\"<% } %> style=\"color: red\">",
                "- FF0000 - -"},
            {"<!DOCTYPE html><body {{ attrs }} class=\"x\"><style>.x { background: #010203 "
             "}</style>",
                "010203 - - -"},
        });
}

// Whatever the text, an answer in linear time: no crash, no hang, no
// stack overflow.
void badInputRows()
{
    // The expected text may be a bare literal, because QTest turns a const char pointer into a
    // QString, the type of the second column. The input must be a QByteArray, so rows that do not
    // build it by joining arrays wrap their literal in one. These 100,000 bytes are also more than
    // the 64 KiB that are read.
    QTest::newRow("bad input: 100,000 {") << QByteArray(100'000, '{') << "- - - -";
    // The red is complete at its semicolon before the braces start, so nothing that follows may
    // take it back. All blocks still open are closed by the end of the text.
    QTest::newRow("bad input: 100,000 { in a rule")
        << "body { color: red; " + QByteArray(100'000, '{') << "- FF0000 - -";
    // Each "&" stands for the parent selector, so at any depth it is still the body, and the
    // colour in the innermost rule counts. The text is about 60,000 bytes long and fits in the
    // limit, so the full depth is reached. A reader that called itself once for each level would
    // run out of stack here.
    QTest::newRow("bad input: 30,000 nested rules")
        << "body{" + repeated("&{", 30'000) + "color:red"
        << "- FF0000 - -";
    // 14 bytes times 4,000 is 56,000, so the rule at the bottom is within the limit. Each query
    // holds, hence the red must be found under all of them, with none of the blocks closed.
    QTest::newRow("bad input: 4,000 nested @media")
        << repeated("@media screen{", 4'000) + "body{color:red"
        << "- FF0000 - -";
    // An unknown pseudo-class inside :is() is forgiven at whatever depth, so the selector matches
    // nothing, and the next rule must be found after 10,000 closing brackets.
    QTest::newRow("bad input: 10,000 nested :is(") << repeated(":is(", 10'000) + "a:fooo" +
            QByteArray(10'000, ')') + " { color: red } body { color: blue }"
                                                   << "- 0000FF - -";
    // The brackets balance, so the end of the condition can be found even where its depth is
    // refused. The condition is false in any case; what the row asks is that the rule for a after
    // it is still read.
    QTest::newRow("bad input: 30,000 nested ( in @supports")
        << "@supports " + QByteArray(30'000, '(') + "color: nonsense" + QByteArray(30'000, ')') +
            " { body { color: red } } a { color: blue }"
        << "- - 0000FF 0000FF";
    // The functions are never closed, so the value takes the rest of the text and is no colour.
    // The rule has nothing else in it, and all four fields stay empty.
    QTest::newRow("bad input: 30,000 nested rgb(")
        << "body { color: " + repeated("rgb(", 30'000) << "- - - -";
    // The text is built in a lambda called on the spot, which keeps the row one expression. Sixty
    // links is a depth a real page could have, so the chain must be followed to its end, from
    // --a60 down to the red of --a0, and not be refused.
    QTest::newRow("bad input: 60 var() deep") << [] {
        QByteArray text = "body { --a0: red; ";
        for (int i = 1; i <= 60; ++i)
            text += "--a" + QByteArray::number(i) + ": var(--a" + QByteArray::number(i - 1) + "); ";
        return text + "color: var(--a60) }";
    }() << "- FF0000 - -";
    // Each value twice the last: far past any limit.
    QTest::newRow("bad input: var() doubling 40 times") << [] {
        // --e0 is one x, and each step doubles it, so --e40 would be 2 to the power of 40, about a
        // million million of them. The text itself stays small. Substitution must therefore watch
        // the size of its result and give up early.
        QByteArray text = "html { color: green } body { --e0: x; ";
        for (int i = 1; i <= 40; ++i)
            text += "--e" + QByteArray::number(i) + ": var(--e" + QByteArray::number(i - 1) +
                ")var(--e" + QByteArray::number(i - 1) + "); ";
        // Where the substitution is given up, the declaration has already won the cascade, so the
        // text inherits html's green. The blue before it tells the two cases apart: it would show
        // if the declaration were dropped as written.
        return text + "color: blue; color: var(--e40) }";
    }() << "- 008000 - -";
    // 9 bytes times 10,000 is 90,000, so the text is cut within the value, and the function and
    // the rule are closed by the end. What is left has far too many channels for rgb().
    QTest::newRow("bad input: 10,000 var() in a value")
        << "body { --c: 0; color: rgb(" + repeated("var(--c) ", 10'000) + ") }"
        << "- - - -";
    // All 4,000 declarations set the same property, and the last one counts. It refers to itself,
    // so --c is invalid and the fallback red in the last declaration is used. Each copy is 15
    // bytes, which keeps that declaration within the limit.
    QTest::newRow("bad input: 10,000 custom properties")
        << "body { " + repeated("--c: var(--c); ", 4'000) + "color: var(--c, red) }"
        << "- FF0000 - -";
    // Colours nested past any real style sheet are refused; chains are
    // read in one pass. (The paste reads 64 KiB: as deep as fits in it.)
    QTest::newRow("bad input: 2,000 nested color-mix()")
        << "body { color: " + repeated("color-mix(red, ", 2'000) + "blue" + QByteArray(2'000, ')') +
            " } a { color: blue }"
        << "- - 0000FF 0000FF";
    // 9 bytes in front and 7 behind, 3,000 times, is 48,000 bytes, so all the brackets are closed
    // within the limit. The value is refused for its depth, though each level merely repeats red,
    // and the rule for a must survive it.
    QTest::newRow("bad input: 3,000 nested relative colours")
        << "body { color: " + repeated("rgb(from ", 3'000) + "red" + repeated(" r g b)", 3'000) +
            " } a { color: blue }"
        << "- - 0000FF 0000FF";
    // 16 bytes times 10,000 is 160,000, so the text is cut long before the innermost colour, and
    // the functions are never closed.
    QTest::newRow("bad input: 10,000 nested light-dark()")
        << "body { color: " + repeated("light-dark(red, ", 10'000) + "blue" +
            QByteArray(10'000, ')') + " }"
        << "- - - -";
    // Nested or not, calc(calc(255)) is 255, so the dash comes from the depth alone. The text is
    // about 60,000 bytes and is read to its end.
    QTest::newRow("bad input: 10,000 nested calc()") << "body { color: rgb(" +
            repeated("calc(", 10'000) + "255" + QByteArray(10'000, ')') + " 0 0) }"
                                                     << "- - - -";
    // Plain brackets inside calc() are a second way down and need the limit too, since one that
    // counted only functions would miss them.
    QTest::newRow("bad input: 10,000 nested ( in calc()") << "body { color: rgb(calc(" +
            QByteArray(10'000, '(') + "255" + QByteArray(10'000, ')') + ") 0 0) }"
                                                          << "- - - -";
    // The chain is long but flat, and a reader that goes along it in a loop needs no depth, so no
    // limit may strike here. The sum is 12,001, which is cut to 255.
    QTest::newRow("bad input: a calc() chain of 12,000 terms")
        << "body { color: rgb(calc(" + repeated("1 + ", 12'000) + "1) 0 0) }"
        << "- FF0000 - -";
    // Each level opens a function and names a first colour before going deeper, so there is work
    // at every level and never an end. The text is cut within the limit, with the last function
    // open.
    QTest::newRow("bad input: 10,000 unclosed color-mix(")
        << "body { color: " + repeated("color-mix(in srgb, red, ", 10'000) << "- - - -";
    // The end of the text closes the function and the rule, so this is a valid mix: red and blue
    // are 127.5 each, rounded up to 80. The refusals above come from depth, not from the missing
    // brackets.
    QTest::newRow("bad input: an unclosed colour function at the end")
        << QByteArray("body { color: color-mix(in srgb, red, blue") << "- 800080 - -";
    // The number at the very end is complete although nothing follows it. Red at half alpha over
    // white is FF7F7F.
    QTest::newRow("bad input: an unclosed relative colour at the end")
        << QByteArray("body { color: oklch(from red l c h / 0.5") << "- FF7F7F - -";
    // For the text, NaN counts as 0 and both infinity and 1e400 end at 255, which gives 00FFFF.
    // For the links, the lightness ends at 0 and the hue, 0 / 0, counts as 0; the boundless chroma
    // must not bring a NaN into the pixels.
    QTest::newRow("bad input: NaN, infinity and huge numbers in channels")
        << QByteArray("body { color: rgb(calc(NaN) calc(infinity) 1e400) } a { color: "
                      "oklch(calc(-infinity) 1e400 calc(0 / 0)) }")
        << "- 00FFFF 000000 000000";
    // Each scope's html is no element inside the one around it, as in
    // Chromium: nothing matches, the rule after the scopes still applies.
    QTest::newRow("bad input: 4,000 nested @scope") << repeated("@scope(html){", 4'000) +
            ":scope { color: red }" + QByteArray(4'000, '}') + " a { color: blue }"
                                                    << "- - 0000FF 0000FF";
    // The condition is true for the 1280 pixel window, so the missing red shows that the depth was
    // refused. The closing brackets still have to be passed over in the right number to reach the
    // rule for a.
    QTest::newRow("bad input: 10,000 nested ( in a media query")
        << "@media " + QByteArray(10'000, '(') + "width: 1280px" + QByteArray(10'000, ')') +
            " { body { color: red } } a { color: blue }"
        << "- - 0000FF 0000FF";
    // One matching query is enough for the list, and it is the last of 8,001. The text is about
    // 56,000 bytes, so the list must be read to its end.
    QTest::newRow("bad input: 8,000 media queries")
        << "@media " + repeated("print, ", 8'000) + "screen { body { color: red } }"
        << "- FF0000 - -";
    // 10 bytes times 6,553 is 65,530, just below 65,536. There is no block in it, so the whole
    // text is the start of one rule that never comes.
    QTest::newRow("bad input: 64 KiB of !important") << repeated("!important", 6'553) << "- - - -";
    // A single !important at the end of a value is a flag, but a second one makes the declaration
    // invalid. Taking them off one by one from the end, with a new search each time, would cost
    // time that grows with the square of the length.
    QTest::newRow("bad input: a value of 64 KiB of !important")
        << "body { color: red " + repeated("!important", 6'500) << "- - - -";
    // Comments do not nest: the first opener starts a comment that runs to the end of the text. A
    // search for the closing mark that began anew at each opener would read 64 KiB up to 32,768
    // times.
    QTest::newRow("bad input: 64 KiB of /*") << repeated("/*", 32'768) << "- - - -";
    // The quotes pair up into empty strings, and the whole text is one prelude without a block.
    QTest::newRow("bad input: 64 KiB of quotes") << QByteArray(65'536, '"') << "- - - -";
    // None of these starts a tag, as no name follows. A scan that looked for a closing ">" from
    // each of them would go to the end of the text 65,536 times.
    QTest::newRow("bad input: 64 KiB of <") << QByteArray(65'536, '<') << "- - - -";
    // 7 bytes times 9,362 is 65,534. The first tag opens a style element, and as no end tag comes,
    // all the others are its text and open nothing.
    QTest::newRow("bad input: 64 KiB of <style>") << repeated("<style>", 9'362) << "- - - -";
    // The first url( takes everything up to a closing bracket, and there is none, so the rest of
    // the text is a single broken address.
    QTest::newRow("bad input: 64 KiB of url(") << repeated("url(", 16'384) << "- - - -";
    // Every dot opens a layer inside the last one, 32,001 layers in all. No other rule competes,
    // so the red counts at whatever depth it stands. The text is about 64,000 bytes long and just
    // fits.
    QTest::newRow("bad input: a layer name of 32,000 parts")
        << "@layer " + repeated("a.", 32'000) + "a { body { color: red } }"
        << "- FF0000 - -";
    // The page has one body, and a body inside a body does not exist, so the selector matches
    // nothing. Trying every way to spread 13,000 parts over the few ancestors of a link would
    // never end; the match must be decided in one walk.
    QTest::newRow("bad input: 64 KiB of selectors")
        << repeated("body ", 13'000) + "a { color: red }"
        << "- - - -";
    // In CSS a NUL is read as the replacement character, which may stand in a name. So the second
    // rule asks for a link inside an element of that name, which the page does not have, and the
    // blue is not found. The text must not end at the NUL either.
    QTest::newRow("bad input: NUL after a rule")
        << bytes("body { color: red }\0 a { color: blue }") << "- FF0000 - -";
    // With the NUL replaced, the name is a different one and no longer body. Dropping the byte
    // would wrongly join the two halves into the real name.
    QTest::newRow("bad input: NUL in a name") << bytes("bo\0dy { color: red }") << "- - - -";
    // The same for a value: with the byte replaced the word is no colour name, and it must not be
    // read as red by leaving the byte out.
    QTest::newRow("bad input: NUL in a value") << bytes("body { color: r\0ed }") << "- - - -";
    // The damage stays within its own declaration. The colour's value is no longer red, and
    // reading goes on after the semicolon, where the blue background is found.
    QTest::newRow("bad input: NUL in a style attribute")
        << bytes("<body style=\"color:\0red; background: blue\">") << "0000FF - - -";
    // The broken byte counts as a name character, so with the bracket after it a function begins.
    // It takes in the rest of the text, braces and all, and the rule for a is gone, while the red
    // before it is already complete.
    QTest::newRow("bad input: invalid UTF-8 before a function")
        << bytes("body { color: red } \xc3( a { color: blue }") << "- FF0000 - -";
    // The hex escape ends before the u, which is no hex digit; a letter from a to f in that place
    // would become part of the escape. The value is no colour name, and the rule after it must be
    // read as usual.
    QTest::newRow("bad input: invalid UTF-8 in a value")
        << bytes("a { color: bl\xffue } body { color: red }") << "- FF0000 - -";
    // The first tag has another name, so its style attribute does not belong to the body. The
    // search must go on to the real tag after it.
    QTest::newRow("bad input: invalid UTF-8 in a tag")
        << bytes("<bo\xffy style=\"color: red\"><body style=\"color: blue\">") << "- 0000FF - -";
    // The sequence of three bytes lacks its last one, and reading on for it would leave the text.
    // What is there forms a selector without a block, which is dropped.
    QTest::newRow("bad input: a cut UTF-8 sequence at the end")
        << bytes("body { color: red } a\xe2\x82") << "- FF0000 - -";
    // The same inside @container, :has() and @property.
    QTest::newRow("bad input: 2,000 nested @container")
        << "html { container-type: inline-size } body { container-type: inline-size } " +
            repeated("@container (width > 1px) { ", 2'000) + "a { color: red }"
        << "- - FF0000 FF0000";
    // The window is wider than one pixel, so the query would hold; that no red shows means the
    // depth was refused. The rule for a after it is untouched.
    QTest::newRow("bad input: 10,000 nested ( in @container")
        << "html { container-type: inline-size } @container " + QByteArray(10'000, '(') +
            "width > 1px" + QByteArray(10'000, ')') + " { body { color: red } } a { color: blue }"
        << "- - 0000FF 0000FF";
    // html does set --t to 1, so a single style() would match. 5,000 of them are refused for their
    // depth, and the closing brackets are matched so that the next rule is found.
    QTest::newRow("bad input: 5,000 nested style( in @container")
        << "html { --t: 1 } @container " + repeated("style(", 5'000) + "--t: 1" +
            QByteArray(5'000, ')') + " { body { color: red } } a { color: blue }"
        << "- - 0000FF 0000FF";
    // The first 3,000 queries are false and the last is true, which is enough for a list. 15 bytes
    // each make 45,000, so the last one is within the limit.
    QTest::newRow("bad input: 3,000 queries in @container")
        << "html { container-type: inline-size } @container " + repeated("(width < 1px), ", 3'000) +
            "(width > 1px) { body { color: red } }"
        << "- FF0000 - -";
    // 1e400 and 1e308 / 1e-308 are both beyond what a double can hold, and the height of this
    // container is 0, so its ratio divides by zero. Comparing such values has to end in a plain
    // no, without a trap or a NaN that counts as true.
    QTest::newRow("bad input: huge numbers in @container")
        << QByteArray("html { container-type: size } @container (width < 1e400px) and (height > "
                      "calc(-infinity * 1px)) and (aspect-ratio < 1e308 / 1e-308) { body { "
                      "color: red } }")
        << "- - - -";
    // The end of the text closes both blocks and the rule is complete. The body asks html, whose
    // --t is dark.
    QTest::newRow("bad input: an unclosed @container at the end")
        << QByteArray("html { --t: dark } @container style(--t: dark) { body { color: red")
        << "- FF0000 - -";
    // Here the text ends in the condition, before any block, so there is no rule to apply. The
    // blue before it must stay.
    QTest::newRow("bad input: an unclosed style( at the end")
        << QByteArray("body { color: blue } @container style(--t: dark") << "- 0000FF - -";
    // A :has() within a :has() is invalid at the second level already, so the rule is dropped
    // whatever the depth. The row asks that the brackets be passed over and the next rule be read.
    QTest::newRow("bad input: 3,000 nested :has(") << repeated("body:has(", 3'000) + "a" +
            QByteArray(3'000, ')') + " { color: red } a { color: blue }"
                                                   << "- - 0000FF 0000FF";
    // Without the depth the selector would match, as html does hold a body. A limit that started
    // anew inside each argument of :has() would let this through to the stack.
    QTest::newRow("bad input: 10,000 nested :is( in :has(")
        << "html:has(" + repeated(":is(", 10'000) + "body" + QByteArray(10'000, ')') +
            ") { color: red } a { color: blue }"
        << "- - 0000FF 0000FF";
    // The body holds a link, so each of the 9,000 conditions is true and the rule applies. 7 bytes
    // each make 63,000, and the answer must not take a fresh walk through the page with a cost
    // that grows with the list.
    QTest::newRow("bad input: 64 KiB of :has(a)")
        << "body" + repeated(":has(a)", 9'000) + " { color: red }"
        << "- FF0000 - -";
    // The selector is never finished and has no block, so nothing comes of it. The rule for a
    // before it is complete and stays.
    QTest::newRow("bad input: an unclosed :has( at the end")
        << QByteArray("a { color: blue } html:has(body") << "- - 0000FF 0000FF";
    // The last rule for a name counts, and as all 700 are alike the value is red. Each is read and
    // checked, so the cost of one must not depend on how many came before.
    QTest::newRow("bad input: 700 @property rules for one name")
        << repeated(
               "@property --c { syntax: \"<color>\"; inherits: false; initial-value: red } ", 700) +
            "body { color: var(--c) }"
        << "- FF0000 - -";
    // The colour is the last of 4,001 alternatives, so the list has to be read whole and tried to
    // the end before red is accepted.
    QTest::newRow("bad input: a syntax of 4,000 alternatives")
        << "@property --c { syntax: \"" + repeated("<length> | ", 4'000) +
            "<color>\"; inherits: false; initial-value: red } body { color: var(--c) }"
        << "- FF0000 - -";
    // The initial value is refused for its depth like any other colour, and without a valid
    // initial value the registration fails. --c is then unknown and the green fallback shows.
    QTest::newRow("bad input: 2,000 nested color-mix( in an initial value")
        << "@property --c { syntax: \"<color>\"; inherits: false; initial-value: " +
            repeated("color-mix(in srgb, red, ", 2'000) + "blue" + QByteArray(2'000, ')') +
            " } body { color: var(--c, green) }"
        << "- 008000 - -";
    // The dash and not 008000 is the point: an endless length is still a length, so the
    // registration is taken and --c has a value. That value is no colour, so the fallback is not
    // used and the text stays the browser's own.
    QTest::newRow("bad input: huge numbers in an initial value")
        << QByteArray("@property --c { syntax: \"<length>\"; inherits: false; initial-value: "
                      "calc(1e400px * infinity) } body { color: var(--c, green) }")
        << "- - - -";
    // The function, the descriptor and the block are all closed by the end of the text, and the
    // registration is valid. It also comes after the rule that uses it, since registrations are
    // gathered before values are reckoned.
    QTest::newRow("bad input: an unclosed @property at the end")
        << QByteArray("body { color: var(--c, green) } @property --c { syntax: \"<color>\"; "
                      "inherits: true; initial-value: rgb(0 0 255")
        << "- 0000FF - -";
    // Four openers of 12 bytes, 3,000 times, and none of them is closed. A search for the closing
    // mark from each would read the rest of the text every time. An opener without its end must
    // not hide the tag's own ">", or the red would be lost.
    QTest::newRow("bad input: 12,000 template openers in a BODY tag")
        << "<body style=\"color: red\" " + repeated("{{ <% <? ${ ", 3'000) + ">"
        << "- FF0000 - -";
    // The quotes may leave a string open, but a string cannot cross the newline. The tag after it
    // is therefore outside of any string, which makes the text a page. The 60,000 bytes of quotes
    // leave room for the tag within the limit.
    QTest::newRow("bad input: 64 KiB of quotes before a tag")
        << repeated("'\"", 30'000) + "\n<body style=\"color: red\">"
        << "- FF0000 - -";
    // The paste reads MaxPasteText characters; a style sheet after them
    // is never looked at.
    QTest::newRow("bad input: CSS past the paste's limit")
        << QByteArray(qsizetype(MaxPasteText), ' ') + "body { color: red }"
        << "- - - -";
    // Both closing characters lie beyond the cut, so the end of the text closes the rule after
    // "#00f" and the spaces. The last "f }" must have no effect: the link is 0000FF and the text
    // is not taken as broken.
    QTest::newRow("bad input: CSS cut by the paste's limit")
        << "body { color: red } a { color: #00f" + QByteArray(qsizetype(MaxPasteText), ' ') + "f }"
        << "- FF0000 0000FF 0000FF";
}

} // namespace

// Qt calls each private slot as a test, and a slot with the same name and _data at the end fills
// its table first; the test then runs once for each row. A test and its data slot must therefore
// be renamed together, and the column names in addColumn() must match those in QFETCH(). Apart
// from the tests that call the conversion functions directly, all go through reading(), and so
// through the same path as a paste.
class TestCss : public QObject {
    Q_OBJECT

private slots:
    // Each sRGB syntax as the body's color, over the white page.
    void colorSyntaxes_data()
    {
        // The columns come before the rows, and each row streams its values in this order. The
        // type must be the very one that QFETCH() asks for later, since the value is looked up by
        // name and cast without conversion.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        // The commas decide between two grammars. With commas, all three channels of rgb() must be
        // of one kind and none is not allowed; with spaces, numbers and percentages may mix. Hues
        // go round: -120 is 240, 480 is 120, and 200grad is 180 degrees. An hwb() whose parts
        // exceed 100% becomes a grey, 60 / 120 = 0.5 or 808080. An alpha of 2 is cut to 1, and one
        // of -1 to 0, which paints nothing and gives a dash.
        const std::pair<const char *, const char *> rows[] = {
            {"#f00", "FF0000"},
            {"#F0a", "FF00AA"},
            {"#123456", "123456"},
            {"#abcdef", "ABCDEF"},
            // Alpha 0x80/255 over white: 255 * 127/255 = 127.
            {"#ff000080", "FF7F7F"},
            // Alpha 0x88/255: 255 * (1 - 136/255) = 119.
            {"#0f08", "77FF77"},
            {"#12345", "-"},
            {"#1234567", "-"},
            {"#ggg", "-"},
            {"rgb(255, 0, 0)", "FF0000"},
            {"RGB( 0 , 0 , 255 )", "0000FF"},
            {"rgb(100%, 0%, 0%)", "FF0000"},
            {"rgb(100%, 0, 0)", "-"},
            {"rgb(255, 0, 0,)", "-"},
            {"rgb(255 0 0)", "FF0000"},
            // 50% is 127.5, which rounds up.
            {"rgb(100% 0 50%)", "FF0080"},
            {"rgb(127.5 0 0)", "800000"},
            {"rgb(300 -20 0)", "FF0000"},
            {"rgb(none 255 none)", "00FF00"},
            {"rgba(none, 255, 0)", "-"},
            {"rgb(255 0 0 0.5)", "-"},
            {"rgb(255, 0 0)", "-"},
            // Chromium paints alpha in 8 bits: 50% is 128/255.
            {"rgb(255 0 0 / 50%)", "FF7F7F"},
            // 255 * 0.75 = 191.25.
            {"rgba(0, 0, 255, 0.25)", "BFBFFF"},
            {"rgba(1, 2, 3)", "010203"},
            {"rgb(0 0 0 / 2)", "000000"},
            {"rgb(0 0 0 / -1)", "-"},
            {"hsl(120, 100%, 50%)", "00FF00"},
            {"hsl(120deg 100% 25%)", "008000"},
            {"hsl(0.5turn 100% 50%)", "00FFFF"},
            {"hsl(200grad 100% 50%)", "00FFFF"},
            {"hsl(3.14159265rad 100% 50%)", "00FFFF"},
            {"hsl(-120deg, 100%, 50%)", "0000FF"},
            {"hsl(480 100% 50%)", "00FF00"},
            {"hsl(120, 100, 50)", "-"},
            {"hsl(120 100 50)", "00FF00"},
            {"hsla(240, 100%, 50%, 0.5)", "7F7FFF"},
            {"hsl(0 150% 50%)", "FF0000"},
            {"hsl(0 -50% 50%)", "808080"},
            {"hsl(none 0% 100%)", "FFFFFF"},
            {"hsl(120deg, 100%, 50)", "-"},
            {"hwb(120 20% 30%)", "33B333"},
            {"hwb(0 60% 60%)", "808080"},
            {"hwb(240 0% 0% / 0.5)", "7F7FFF"},
            {"hwb(0, 0%, 0%)", "-"},
            {"color(srgb 1 0.5 0)", "FF8000"},
            {"color(srgb 150% 0 0)", "FF0000"},
            {"color(srgb 0 0 1 / 0.5)", "7F7FFF"},
            {"color(nonsense 1 0 0)", "-"},
            {"RebeccaPurple", "663399"},
            {"WHITE", "FFFFFF"},
            // Transparent text shows the browser's canvas; currentcolor
            // is the parent's, here html's default: neither is the page's.
            {"transparent", "-"},
            {"currentcolor", "-"},
            {"bluish", "-"},
            {"red blue", "-"},
            {"\"red\"", "-"},
            {"#fff !important", "FFFFFF"},
            // Standards mode: no hex digits without "#".
            {"333", "-"},
            // Valid, but nothing this reading computes.
            {"env(--text)", "-"},
        };
        // The pointers go into a QByteArray and a QString here, which make copies, so the rows do
        // not depend on the local table once this returns.
        for (const auto &[value, text] : rows)
            QTest::newRow(value) << QByteArray(value) << QString::fromLatin1(text);
    }
    void colorSyntaxes()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        // The comparison is exact and covers all four fields, so a colour set on the text must not
        // leak to the links or the background. The value is put in before the closing brace, which
        // is why the row "#fff !important" reads as a whole declaration with its flag.
        QCOMPARE(reading("body { color: " + value + " }"), "- " + text + " - -");
    }

    // The colour functions of CSS Color 4 and 5, as Chromium paints them.
    void colorFunctions_data()
    {
        // The names and types belong to the rows that addColorRows() streams, so both columns have
        // to be there before colorFunctionRows() is called.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("painted");
        colorFunctionRows();
    }
    void colorFunctions()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, painted);
        // The same expression as in painted(), written out, because the local variable that
        // QFETCH() makes for the column painted hides the function of that name in this method.
        const QString text = reading("body { color: " + value + " }").section(' ', 1, 1);
        // Rounding is allowed for here, where colorSyntaxes() compares exactly: the expected
        // pixels come from arithmetic in single precision, and a channel near a half may fall
        // either way. QVERIFY2 prints both values, as it cannot show them by itself.
        QVERIFY2(withinOneStep(text, painted), qPrintable(text + " for " + painted));
    }

    // Where Chromium departs from CSS Color 4 by a plain bug, the reading
    // keeps the standard. An oklch hue is powerless only at a chroma of
    // about 0 (Chromium takes it as powerless below 0.02): the mix is the
    // mix of the colour with its hue written out (Chromium paints 42999E
    // and 499EA3 for the first two, 8882BA and 86985E for the right-hand
    // sides). A grey that another space hands over has no hue (Chromium
    // takes the hue of its rounding noise, 3E8EB9). Percentages that sum
    // to 0% are invalid (Chromium paints the inner mix transparent, and the
    // whole 7F7FFF).
    void standardWhereChromiumErrs_data()
    {
        // Both columns are CSS values, not pixels. The test paints the two and asks for the same
        // result, so the expectation is itself read by the code under test and needs no fixed
        // numbers.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("same");
        // The right side takes the first colour's own lightness, chroma and hue and writes them
        // out, so its hue is given and cannot count as missing. If the small chroma made the hue
        // powerless on the left, the mix would take the hue of the other colour and the two would
        // part.
        QTest::newRow("a grey of chroma 0.02 in oklch")
            << QByteArray("color-mix(in oklch, color(srgb 0.5 0.45 0.45), oklch(0.7 0.15 200))")
            << QByteArray("color-mix(in oklch, oklch(from color(srgb 0.5 0.45 0.45) l c h), "
                          "oklch(0.7 0.15 200))");
        // The right side is the same colour in polar form: the chroma is the root of 0.01 squared
        // twice, 0.01414, and with equal axes the hue is 45 degrees.
        QTest::newRow("an oklab colour of chroma 0.014 in oklch")
            << QByteArray("color-mix(in oklch, oklab(0.6 0.01 0.01), oklch(0.7 0.15 200))")
            << QByteArray("color-mix(in oklch, oklch(0.6 0.01414 45), oklch(0.7 0.15 200))");
        // The lightness of 50 in lab() is the grey 777777, which is 119/255 or about 46.6% in
        // hsl(). Its hue is written as none, so the mix takes the hue of blue.
        QTest::newRow("a lab() grey in hsl")
            << QByteArray("color-mix(in hsl, lab(50 0 0), blue)")
            << QByteArray("color-mix(in hsl, hsl(none 0% 46.6%), blue)");
        // "bogus" is no colour, so the right side is a dash. withinOneStep() demands equality for
        // a dash, and so the left side must be refused as a whole, not merely its inner mix.
        QTest::newRow("percentages summing to 0%")
            << QByteArray("color-mix(in srgb, color-mix(in srgb, red 0%, blue 0%), blue)")
            << QByteArray("bogus");
    }
    void standardWhereChromiumErrs()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, same);
        // Both arguments are read afresh for the message, which costs nothing much but keeps the
        // check to one statement. A failure prints the two pixels, for example "42999E for
        // 499EA3".
        QVERIFY2(withinOneStep(painted(value), painted(same)),
            qPrintable(painted(value) + " for " + painted(same)));
    }

    // hsl(from X h s l) and hwb(from X h w b) paint X itself, in gamut or
    // not, and so do an hsl() and an hwb() colour taken from themselves.
    void relativeHslAndHwbPaintTheirOrigin_data()
    {
        QTest::addColumn<QByteArray>("origin");
        // The array holds names as color() takes them. With 4 spaces, 6 steps each for red and
        // green and 3 for blue, the loops make 432 rows.
        const char *spaces[] = {"display-p3", "rec2020", "srgb", "prophoto-rgb"};
        // The steps below 0 and above 1 are deliberate: they lie outside the gamut even in the
        // space itself, where hsl() gets a saturation or lightness beyond 0 to 100% and must still
        // lead back to the same colour.
        const double steps[] = {-0.2, 0, 0.3, 0.7, 1, 1.2};
        for (const char *space : spaces) {
            for (const double r : steps) {
                for (const double g : steps) {
                    for (const double b : {0.0, 0.5, 1.1}) {
                        // The first literal is wrapped in a QByteArray so that the plus signs join
                        // text; a literal plus the pointer space would not compile. number()
                        // writes the steps in short form, so -0.2 stands in the CSS as it does
                        // here.
                        const QByteArray origin = QByteArray("color(") + space + " " +
                            QByteArray::number(r) + " " + QByteArray::number(g) + " " +
                            QByteArray::number(b) + ")";
                        QTest::newRow(origin.constData()) << origin;
                    }
                }
            }
        }
        // Eight hues from 0 to 315, each with five hsl() and four hwb() forms, add 72 rows. Every
        // sixth of the circle and the corners between them are crossed, where the conversion
        // changes from one case to the next.
        for (int h = 0; h < 360; h += 45) {
            // The pairs include a saturation of 0, where the hue has no effect, a lightness of 0,
            // and values beyond 100%, which must not be cut on the way through the relative
            // colour.
            for (const char *sl : {"0% 50%", "100% 0%", "150% 60%", "40% 120%", "80% 30%"}) {
                const QByteArray hsl = "hsl(" + QByteArray::number(h) + " " + sl + ")";
                QTest::newRow(hsl.constData()) << hsl;
            }
            // In two of the pairs, 60% with 60% and 20% with 130%, the sum is above 100% and the
            // colour is a grey. Taking its parts out again has to give that grey, whatever hue was
            // written.
            for (const char *wb : {"0% 0%", "60% 60%", "20% 130%", "10% 30%"}) {
                const QByteArray hwb = "hwb(" + QByteArray::number(h) + " " + wb + ")";
                QTest::newRow(hwb.constData()) << hwb;
            }
        }
        // Colours well outside sRGB that are given by lightness and chroma and not by channels, so
        // the way to hsl() starts from another family of spaces.
        for (const char *other : {"oklch(0.7 0.35 150)", "oklch(0.9 0.3 300)", "lab(50 120 -80)",
                 "lch(80 140 60)", "oklab(0.5 -0.3 0.2)"})
            QTest::newRow(other) << QByteArray(other);
    }
    void relativeHslAndHwbPaintTheirOrigin()
    {
        QFETCH(QByteArray, origin);
        // The origin is painted by itself first, and both relative forms are then held against it.
        // No pixel is written down here, so the test says nothing about whether the origin's own
        // colour is right; colorFunctions() does that.
        const QString expected = painted(origin);
        // section() gives an empty text when there is no second field, so this catches a reading
        // that did not come in its four parts.
        QVERIFY(!expected.isEmpty());
        // The message repeats the reading in full, since a relative colour that is slightly wrong
        // is best judged by its distance from the origin's pixel.
        QVERIFY2(withinOneStep(painted("hsl(from " + origin + " h s l)"), expected),
            qPrintable(painted("hsl(from " + origin + " h s l)") + " for " + expected));
        QVERIFY2(withinOneStep(painted("hwb(from " + origin + " h w b)"), expected),
            qPrintable(painted("hwb(from " + origin + " h w b)") + " for " + expected));
    }

    // A mix of two hsl() colours in hsl is the hsl() colour of their mean:
    // the hue along the shorter arc (each as written, a grey's too), the
    // saturation and lightness halfway, none of them rounded on the way.
    void hslMixIsTheMeanOfItsColors()
    {
        // Pairs of hues are chosen so that the shorter way goes up, goes down, crosses 0 or is
        // undecided: 120 with 300 and 170 with 350 lie exactly half a turn apart. With 4
        // saturations and 3 lightnesses there are 588 mixes.
        const double hues[] = {0, 30, 120, 170, 200, 300, 350};
        const double sats[] = {0, 35, 100, 140};
        const double lights[] = {20, 50, 75};
        int checked = 0;
        for (const double h1 : hues) {
            for (const double h2 : hues) {
                for (const double s1 : sats) {
                    for (const double l2 : lights) {
                        // The second saturation follows from the first, so that the two mostly
                        // differ without a loop of its own: 0 goes with 100, 35 with 82.5, and 140
                        // with 30. The mean is then 50 plus a quarter of the first, at most 85, so
                        // the expected colour stays within the normal range even when one side is
                        // at 140%.
                        const double s2 = 100 - s1 / 2;
                        // The two lightnesses add up to 100, so the expected colour is always at
                        // 50%, where hue and saturation show most.
                        const double l1 = 100 - l2;
                        double a = h1;
                        double b = h2;
                        // One of the two hues is lifted by a full turn when the way between them
                        // is longer than half a turn. For 350 and 30 the difference is -320, so 30
                        // becomes 390. At exactly 180 neither is moved, and the mean lies halfway
                        // between the numbers as written: 120 and 300 meet at 210.
                        if (b - a > 180)
                            a += 360;
                        else if (b - a < -180)
                            b += 360;
                        // The mean may pass 360 after the lift and is brought back: 350 and 390
                        // give 370, which is 10. Both numbers are 0 or more, so fmod() gives no
                        // negative hue.
                        const double hue = std::fmod((a + b) / 2, 360);
                        // number() writes six significant digits, which is exact for every value
                        // the loops produce; the longest, such as 58.75, has four.
                        const auto hsl = [](double h, double s, double l) {
                            return "hsl(" + QByteArray::number(h) + " " + QByteArray::number(s) +
                                "% " + QByteArray::number(l) + "%)";
                        };
                        // Without percentages the two colours count half each, so the result has
                        // to be the plain mean of hue, saturation and lightness.
                        const QByteArray mixed =
                            "color-mix(in hsl, " + hsl(h1, s1, l1) + ", " + hsl(h2, s2, l2) + ")";
                        const QString expected = painted(hsl(hue, (s1 + s2) / 2, (l1 + l2) / 2));
                        QVERIFY2(withinOneStep(painted(mixed), expected),
                            qPrintable(mixed + ": " + painted(mixed) + " for " + expected));
                        ++checked;
                    }
                }
            }
        }
        // The checks sit inside four loops, and a test whose loops never ran would pass without
        // having checked a thing. The counter makes that a failure.
        QVERIFY(checked > 0);
    }

    // Oklab from XYZ (D65) as its published test values give it, to their
    // three decimals.
    void oklabSampleValues_data()
    {
        // Three inputs and three results, all of type double. The literals in the rows must be
        // written as doubles too, 1.000 and not 1, or their type would not be that of the column.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("l");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        // White is the one row with a simple meaning: full lightness and no colour. The three
        // after it feed one axis at a time, so a wrong number in one column of the first matrix
        // shows up in one row. Pure Z leads to a negative value before the cube root, which must
        // therefore keep the sign.
        QTest::newRow("white") << 0.950 << 1.000 << 1.089 << 1.000 << 0.000 << 0.000;
        QTest::newRow("X") << 1.000 << 0.000 << 0.000 << 0.450 << 1.236 << -0.019;
        QTest::newRow("Y") << 0.000 << 1.000 << 0.000 << 0.922 << -0.671 << 0.263;
        QTest::newRow("Z") << 0.000 << 0.000 << 1.000 << 0.153 << -1.415 << -0.449;
    }
    void oklabSampleValues()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(double, l);
        QFETCH(double, a);
        QFETCH(double, b);
        // This calls the conversion itself instead of reading a text, since the channels of Oklab
        // cannot be seen in a painted pixel.
        const css::SpaceColor oklab =
            css::ConvertColor({css::ColorSpace::XyzD65, {x, y, z}, 1, 0}, css::ColorSpace::Oklab);
        // The published values are rounded to three decimals, which alone is half of 0.001, and
        // the white input is rounded as well. A tolerance of 0.0015 covers both and still fails on
        // a wrong digit in the matrices.
        QVERIFY(std::abs(oklab.c[0] - l) < 0.0015);
        QVERIFY(std::abs(oklab.c[1] - a) < 0.0015);
        QVERIFY(std::abs(oklab.c[2] - b) < 0.0015);
    }

    // Every space and back gives the sRGB colour it started from, and sRGB
    // white is each space's white.
    void everySpaceRoundTrips_data()
    {
        QTest::addColumn<int>("space");
        // The order must be that of the css::ColorSpace values, because the test casts the row's
        // number to that type and the names serve as labels only. A space put in the middle of the
        // enumeration has to be put in the same place here.
        const char *names[] = {"srgb", "srgb-linear", "display-p3", "display-p3-linear", "a98-rgb",
            "prophoto-rgb", "rec2020", "xyz-d50", "xyz-d65", "lab", "lch", "oklab", "oklch", "hsl",
            "hwb"};
        // The count is that of the names above. A new space needs both its name and a higher
        // count, or it is left untested without any sign.
        for (int k = 0; k < 15; ++k)
            QTest::newRow(names[k]) << k;
    }
    void everySpaceRoundTrips()
    {
        QFETCH(int, space);
        // The number in the row becomes the space here; the table stores an int because that is a
        // type QTest knows without registration.
        const auto to = static_cast<css::ColorSpace>(space);
        // Steps of 51 give 0, 51, 102, 153, 204 and 255, so there are 216 colours. They include
        // black, white and the greys, whose hue is missing in the polar spaces and must do no harm
        // on the way back, and the corners of the gamut.
        for (int r = 0; r <= 255; r += 51) {
            for (int g = 0; g <= 255; g += 51) {
                for (int b = 0; b <= 255; b += 51) {
                    const css::SpaceColor srgb = css::SrgbColor(r, g, b);
                    // There and back again in double precision, with no rounding to 8 bits
                    // between. The two directions use matrices and curves of their own, and an
                    // error in one alone breaks the trip. An error that the other undoes would not
                    // show here, which is why white is checked for itself below.
                    const css::SpaceColor back =
                        css::ConvertColor(css::ConvertColor(srgb, to), css::ColorSpace::Srgb);
                    for (std::size_t k = 0; k < 3; ++k)
                        QVERIFY2(std::abs(back.c[k] - srgb.c[k]) < 1e-6,
                            qPrintable(QString("%1 %2 %3").arg(r).arg(g).arg(b)));
                }
            }
        }
        // White has known coordinates that depend on no hue, so it fixes the scale and the white
        // point of a space. The checks below return nothing for spaces that they do not name.
        const css::SpaceColor white = css::ConvertColor(css::SrgbColor(255, 255, 255), to);
        // Lightness runs to 100 in Lab and to 1 in Oklab; mixing up the two scales fails here. The
        // second channel has to be near 0, as white has no colour.
        if (to == css::ColorSpace::Lab)
            QVERIFY(std::abs(white.c[0] - 100) < 1e-4 && std::abs(white.c[1]) < 1e-4);
        if (to == css::ColorSpace::Oklab)
            QVERIFY(std::abs(white.c[0] - 1) < 1e-4 && std::abs(white.c[1]) < 1e-4);
        // The white of D65 has the chromaticity 0.3127 and 0.3290. With Y set to 1, X is their
        // quotient, 0.9505.
        if (to == css::ColorSpace::XyzD65)
            QVERIFY(
                std::abs(white.c[0] - 0.3127 / 0.3290) < 1e-4 && std::abs(white.c[1] - 1) < 1e-4);
        // A grey has no hue.
        if (css::IsPolar(to))
            QVERIFY(white.isMissing(css::HueIndex(to)));
    }

    // What the CSS of a text gives, by topic.
    void cssReading_data()
    {
        // All the tables below stream into these two columns, so they must be declared before the
        // first call. Each row name starts with its group, which keeps a failure easy to find in
        // one long list.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        cssWideKeywordsRows();
        selectorsRows();
        cascadeOrderRows();
        atRulesRows();
        errorRecoveryRows();
        backgroundsRows();
        alphaCompositingRows();
        pageTextsRows();
        pageElementsRows();
        quirksModeRows();
        cssAndAttributesRows();
        customPropertiesRows();
        selectorListRows();
        scopeRows();
        langDirRows();
        mediaRows();
        defaultsRows();
        colorFunctionsInPagesRows();
        containerSizeRows();
        containerStyleRows();
        propertyRulesRows();
        hasRows();
        revertLayerRows();
        tagsInCssTextRows();
        ownDeclarationsRows();
        templateTagsRows();
        // These rows come last and build their input themselves, as addRows() takes plain C
        // strings and can hold neither the long nor the NUL texts.
        badInputRows();
    }
    void cssReading()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        // Exact, and for all four fields, so a row also states what a rule must leave alone. The
        // reading is the Light one by default.
        QCOMPARE(reading(text), expected);
    }

    // The same text read as Light and as Dark, each as Chromium paints it
    // when its reader prefers that scheme.
    void lightAndDark_data()
    {
        // Both row functions write into this one table. The two expected results stand side by
        // side, so a row shows at once what the scheme changes.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        lightAndDarkRows();
        lightAndDarkNewRulesRows();
    }
    void lightAndDark()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        // The two readings share nothing but the text, and each starts from scratch. QCOMPARE()
        // leaves the method when it fails, so a wrong Light reading hides the result of the Dark
        // one.
        QCOMPARE(reading(text), light);
        QCOMPARE(reading(text, PreferredScheme::Dark), dark);
    }

    // Copy as CSS, then Paste, gives the same four colours back, also after
    // an editor lower-cased the hex digits or changed the line ends.
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("form");
        // The values are in upper case, because the reading answers in upper case whatever the
        // text had. The second scheme has different digits in each channel, so channels or fields
        // that change places are noticed; the third has equal pairs.
        const QList<QStringList> schemes = {
            {"000000", "FFFFFF", "008080", "00FFFF"},
            {"1A2B3C", "FEDCBA", "0000EE", "551A8B"},
            {"FFFFFF", "000000", "FFFFFF", "000000"},
        };
        // Three schemes in four forms give 12 rows. The form is a plain word that the test
        // compares, so a new one needs a branch of its own there, or it would be tested as copied.
        for (const QStringList &scheme : schemes) {
            for (const char *form : {"as copied", "lower case", "CR LF", "in a page head"})
                QTest::newRow(qPrintable(scheme.join(' ') + ", " + form)) << scheme << form;
        }
    }
    void roundTrip()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, form);
        // The order of the four is background, text, link and visited link, the one that reading()
        // gives back, so that the joined list can be compared as it stands.
        std::array<std::string, 4> four;
        for (std::size_t i = 0; i < four.size(); ++i)
            four[i] = values.at(qsizetype(i)).toStdString();
        QByteArray text = QByteArray::fromStdString(CssSchemeText(four));
        // The whole text is lowered, names and digits alike, which is harmless as CSS ignores the
        // case of both. "as copied" has no branch and passes through unchanged.
        if (form == "lower case")
            text = text.toLower();
        else if (form == "CR LF")
            text.replace("\n", "\r\n");
        else if (form == "in a page head")
            text = "<html><head><style>\n" + text + "\n</style></head><body>";
        // The expected text is made from the input values and not from the copied CSS, so an error
        // shared by writing and reading would have to cancel out exactly to be missed.
        QCOMPARE(reading(text), values.join(' '));
    }
};

// The main function without a GUI: the test needs no window and runs on a machine without a
// display. The moc file after it is needed because the class with Q_OBJECT stands in this source
// file and not in a header; without it the meta object of the class would be missing at link time.
QTEST_GUILESS_MAIN(TestCss)
#include "tst_css.moc"
