#pragma once

#include "core/color.h"
#include "core/css/values.h"

#include <optional>
#include <string_view>

namespace huedora {

// The one colour a clipboard text is, in any colour syntax a style sheet's
// color property takes ("#1a2b3c", "#abc", "rgb(26 43 60)", "hsl(...)",
// "teal"), or as bare six or three hex digits ("1a2b3c", as colour tools
// copy them); blanks around it, a pair of quotes and a final ";" are allowed.
// A single CSS declaration whose value is one colour, as DevTools copies it
// ("color: #1a2b3c;", "background-color: rgb(26 43 60 / 50%) !important",
// style="color: teal"), is that colour too (ReadCopiedDeclarations).
// Nothing for any other text: two colours, a colour in a sentence,
// "#1a2b3c;x", a value that needs the page to compute (var(), currentcolor),
// a colour text (blanks around it aside) longer than MaxText characters, and
// every text longer than the paste reads (MaxPasteText characters), so that
// a colour at the end of a huge text is not taken for one.
std::optional<css::SpaceColor> PastedColor(std::string_view clipboardText);

// How many colours the text holds, as the paste reads it (its first
// MaxPasteText characters): each colour CSS can write ("#1a2b3c", "rgb(26 43
// 60)", "teal", a color-mix() of two counting once) wherever it stands, in
// a sentence, a tag's attribute or quotes. Colours the page or the desktop
// decide (currentcolor, a system colour) do not count, nor bare hex digits.
std::size_t ColorCount(std::string_view clipboardText);

// The colour as a browser paints it over an opaque one: clipped to sRGB,
// then, where alpha is below 1, blended as the CSS reading blends it
// (css::BlendOver).
TColor OverColor(const css::SpaceColor &color, TColor under);

} // namespace huedora
