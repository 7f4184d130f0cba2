#pragma once

#include "core/scheme.h"

#include <string_view>

namespace huedora {

// What a paste of the clipboard text applies: for each property in the order
// of SchemeProps, the value text the text's CSS gives it (CssSchemeValues),
// else the one its BODY attribute gives (FindSchemeValue in the upper-cased
// text), else nothing: the property was not found and keeps its value. The
// text is read once, cut to MaxPasteText characters. Value texts are not
// checked: one that will not convert ("ZZZZZZ") is given as it stands, for
// the conversion to report.
FoundValues PastedScheme(std::string_view clipboardText);

} // namespace huedora
