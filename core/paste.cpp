#include "core/paste.h"

#include "core/css/cascade.h"
#include "core/scheme.h"

namespace huedora {

FoundValues PastedScheme(std::string_view clipboardText)
{
    const std::string searchText = SchemeSearchText(clipboardText);
    // Upper-casing keeps every byte in its place: the cut text is as long.
    const std::string_view cutText = clipboardText.substr(0, searchText.size());
    // CSS first; the attribute is read only where CSS leaves the property.
    FoundValues values = CssSchemeValues(cutText, searchText);
    for (const SchemeProp prop : SchemeProps) {
        std::optional<std::string> &value = values[static_cast<std::size_t>(prop)];
        if (!value)
            value = FindSchemeValue(searchText, PropKeyword(prop));
    }
    return values;
}

} // namespace huedora
