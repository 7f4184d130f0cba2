#pragma once

#include "core/scheme.h"

#include <optional>
#include <string_view>

namespace huedora {

// The colour scheme the reader's browser prefers: what
// prefers-color-scheme reports, and which side of light-dark() and of a
// page's color-scheme it takes.
enum class PreferredScheme { Light, Dark };

// The colours a browser shows where a clipboard text's CSS sets them: for
// each scheme property in order (BGColor, Text, Link, VLink) the value text
// (RRGGBB, upper-case hex), or nothing where the page leaves it to the
// browser or sets it to something the reader's desktop decides. Custom
// properties are substituted into var() as a browser does.
//
// The text is cut as the paste cuts it (MaxPasteText characters of UTF-8).
// A text holding a start tag, end tag or doctype is HTML: its style elements
// (an unclosed one runs to the end) and the style attributes of its HTML and
// BODY tags are read, in quirks mode unless its doctype says otherwise. Any
// other text is a style sheet in standards mode.
//
// The page is read as a desktop browser window of 1280 x 800 CSS pixels on
// an sRGB screen shows it, in the preferred scheme: media queries, the
// page's color-scheme (and its color-scheme meta element), light-dark() and
// the canvas (white, or Chromium's dark canvas where the page takes the dark
// scheme) follow it. The cascade is the browser's: important declarations
// (inline first), then inline style, then rules by cascade layer,
// specificity, @scope proximity and order, then the BODY tag's colour
// attributes as presentational hints, then the browser's defaults. Rules
// apply to html, body and an unvisited and a visited link inside some
// element of the body, at rest: html and body with the classes, id and
// attributes their tags give, the links with nothing but href. A selector
// that needs anything else (another element, a state such as :hover, a
// link's class) is passed over. Colours with alpha are composited as
// Chromium paints them (alpha in 8 bits): the background over html's
// background and the canvas, text and links over the page background; a
// visited link takes its alpha from the unvisited colour. What comes only
// from the browser's defaults (a transparent background over the canvas,
// an inherited default text colour, "initial", a system colour) is not
// found.
FoundValues CssSchemeValues(
    std::string_view clipboardText, PreferredScheme scheme = PreferredScheme::Light);

// What a text the paste has already read says.
struct PageReading {
    // CssSchemeValues.
    FoundValues css;
    // When the text holds a BODY start tag: each property's value text as
    // that tag's own attribute gives it (see AttributeValueText), else
    // nothing.
    std::optional<FoundValues> bodyTag;
};

// The text cut as above, its SchemeSearchText (where a text without a BODY
// tag finds the attributes that act as its hints) and the scheme.
PageReading ReadPage(std::string_view cutText, std::string_view searchText, PreferredScheme scheme);

} // namespace huedora
