#pragma once

#include "core/scheme.h"

#include <string_view>

namespace huedora {

// The colours a browser shows where a clipboard text's CSS sets them: for
// each scheme property in order (BGColor, Text, Link, VLink) the value text
// (RRGGBB, upper-case hex), or nothing where CSS leaves it unset or sets it
// to something this reading does not compute (colour spaces beyond sRGB,
// math functions, env()). Custom properties are substituted into var() as
// a browser does.
//
// The text is cut as the paste cuts it (MaxPasteText characters of UTF-8).
// A text holding a start tag, end tag or doctype is HTML: its style elements
// (an unclosed one runs to the end) and the style attributes of its HTML and
// BODY tags are read, in quirks mode unless its doctype says otherwise. Any
// other text is a style sheet in standards mode.
//
// The cascade is the browser's: important declarations (inline first), then
// inline style, then rules by cascade layer, specificity and order, then
// the BODY tag's colour attributes as presentational hints, then the
// browser's defaults. Rules apply to html, body and an unvisited and a
// visited link inside some element of the body, at rest: html and body
// with the classes, id and attributes their tags give, the links with
// nothing but href. A selector that needs anything else (another element,
// a state such as :hover, a link's class) is passed over. Colours with
// alpha are composited over what lies under them: the background over
// html's background and the white canvas, text and links over the page
// background; a visited link takes its alpha from the unvisited colour.
FoundValues CssSchemeValues(std::string_view clipboardText);

// The same for a text the paste has already read: cut as above, and its
// SchemeSearchText, in which the BODY tag's attributes are found.
FoundValues CssSchemeValues(std::string_view cutText, std::string_view searchText);

} // namespace huedora
