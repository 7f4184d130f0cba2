#pragma once

// The top of the CSS reader: what a clipboard text's CSS makes a browser
// show for the scheme's four properties. The paste (core/paste.h) is the
// only reader of it.

#include "core/css/htmlscan.h"
#include "core/schemetypes.h"

#include <array>
#include <optional>
#include <string_view>

namespace huedora {

// Each property's colour as a text's CSS gives it, in the order of
// SchemeProps; nothing where it leaves the property.
using FoundColors = std::array<std::optional<TColor>, 4>;

// What a browser shows where a clipboard text's CSS sets the scheme's
// colours, and the BODY tag it holds.
//
// The text is cut as the paste cuts it (MaxPasteText characters of UTF-8);
// its SchemeSearchText is where a text without a BODY tag finds the
// attributes that act as its presentational hints. A text holding a start
// tag, end tag or doctype outside what would be a CSS comment, string or
// url() is HTML: its style elements (an unclosed one runs to the end) and
// the style attributes of its HTML and BODY tags are read, in quirks mode
// unless its doctype says otherwise; a server template's code in those
// tags is passed over. Any other text is a style sheet in standards mode.
//
// The page is read as a desktop browser window of 1280 x 800 CSS pixels on
// an sRGB screen shows it, in the preferred scheme: media queries, the
// page's color-scheme (and its color-scheme meta element), light-dark() and
// the canvas (white, or Chromium's dark canvas where the page takes the dark
// scheme) follow it, and so do @container queries of html and body as
// containers (their box sizes read from their margins, padding and sizes;
// a size container keeps the body's background in its own box) and of
// their custom properties. The cascade is the browser's: important
// declarations (inline first), then inline style, then rules by cascade
// layer, specificity, @scope proximity and order (revert-layer rolling back
// to the layers below), then the BODY tag's colour attributes as
// presentational hints, then the browser's defaults. Rules apply to html,
// body and an unvisited and a visited link inside some element of the
// body, at rest: html and body with the classes, id and attributes their
// tags give, the links with nothing but href, and :has() finds what it
// asks for among them. A selector that needs anything else (another
// element, a state such as :hover, a link's class) is passed over. Custom
// properties are substituted into var() as a browser does, registered ones
// (@property) with their initial values, inheritance and syntax. Each
// declaration stands on its own: one the reader's desktop decides (a
// system colour) leaves unknown only what uses it. Colours with alpha are
// composited as Chromium
// paints them (alpha in 8 bits): the background over html's background and
// the canvas, text and links over the page background; a visited link takes
// its alpha from the unvisited colour. What comes only from the browser's
// defaults (a transparent background over the canvas, an inherited default
// text colour, "initial", a system colour) is not found.
struct PageReading {
    // The colour of each property where the CSS sets it, as painted: 8-bit
    // channels, rounded.
    FoundColors css;
    // When the text holds a BODY start tag: that tag's attributes (names in
    // lower case, values decoded), which the paste reads where the CSS
    // leaves a property.
    std::optional<css::Attributes> bodyTag;
};

PageReading ReadPage(std::string_view cutText, std::string_view searchText, PreferredScheme scheme);

// What a browser shows for a page whose BODY tag has these declarations for
// its style attribute and nothing else: no other CSS, no colour attributes,
// in standards mode, read as ReadPage reads the page.
FoundColors ReadBodyStyle(std::string_view declarations, PreferredScheme scheme);

} // namespace huedora
