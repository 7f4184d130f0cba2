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
//
// A text of CSS declarations alone, as DevTools copies them or a bare
// style="..." holds them (ReadCopiedDeclarations), is read as the style
// attribute of the page's BODY (ReadBodyStyle): "margin: 0; background:
// #0f172a; color: #e2e8f0" gives BGColor and Text. Where those
// declarations give no colour the text is read as any other. A single
// declaration whose value is one colour gives nothing here: that colour
// goes to the property being edited (PastedColor), as a copied colour does.
FoundValues PastedScheme(
    std::string_view clipboardText, PreferredScheme scheme = PreferredScheme::Light);

} // namespace huedora
