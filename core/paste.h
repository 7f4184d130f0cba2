#pragma once

// The paste rule, on top of core: a clipboard text read once, its CSS
// first, then the BODY tag's own attributes, then the search the start-up
// makes.

#include "core/schemetypes.h"

#include <string_view>

namespace huedora {

// What a paste of the clipboard text applies: for each property in the order
// of SchemeProps, the colour the text's CSS gives it (ReadPage, in the
// preferred scheme), else the value text its BODY attribute gives, else
// nothing: the property was not found and keeps its value. When the text
// holds a BODY start tag the attributes are read from that tag alone (a
// table's BGCOLOR is not the page's; see AttributeValueText); any other text
// is searched as the start-up search does (FindSchemeValue in the
// upper-cased text). The text is read once, cut to MaxPasteText characters.
// Value texts are not checked: one that will not convert ("ZZZZZZ") is given
// as it stands, for the conversion to report.
FoundValues PastedScheme(
    std::string_view clipboardText, PreferredScheme scheme = PreferredScheme::Light);

} // namespace huedora
