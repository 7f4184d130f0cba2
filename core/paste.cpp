#include "core/paste.h"

#include "core/css/cascade.h"
#include "core/scheme.h"

namespace huedora {

FoundValues PastedScheme(std::string_view clipboardText, PreferredScheme scheme)
{
    const std::string searchText = SchemeSearchText(clipboardText);
    // Upper-casing keeps every byte in its place: the cut text is as long.
    const std::string_view cutText = clipboardText.substr(0, searchText.size());
    // CSS first; the attribute is read only where CSS leaves the property.
    const PageReading reading = ReadPage(cutText, searchText, scheme);
    FoundValues values = reading.css;
    for (const SchemeProp prop : SchemeProps) {
        const auto i = static_cast<std::size_t>(prop);
        if (values[i])
            continue;
        if (reading.bodyTag)
            values[i] = (*reading.bodyTag)[i];
        else
            values[i] = FindSchemeValue(searchText, PropKeyword(prop));
    }
    return values;
}

} // namespace huedora
