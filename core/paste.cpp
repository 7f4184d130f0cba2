#include "core/paste.h"

#include "core/css/cascade.h"
#include "core/css/htmlscan.h"
#include "core/declarations.h"
#include "core/scheme.h"

#include <algorithm>

namespace huedora {

FoundValues PastedScheme(std::string_view clipboardText, PreferredScheme scheme)
{
    const std::string searchText = SchemeSearchText(clipboardText);
    // Upper-casing keeps every byte in its place: the cut text is as long.
    const std::string_view cutText = clipboardText.substr(0, searchText.size());
    if (const auto copied = ReadCopiedDeclarations(cutText)) {
        // One colour is the selected property's (PastedColor), as a copied
        // colour is; several declarations are the BODY's style.
        if (copied->count == 1 && copied->color)
            return {};
        if (copied->count > 1) {
            const FoundColors colors = ReadBodyStyle(copied->text, scheme);
            if (std::any_of(colors.begin(), colors.end(), [](const auto &c) { return bool(c); })) {
                FoundValues values;
                for (std::size_t i = 0; i < colors.size(); ++i) {
                    if (colors[i])
                        values[i] = FoundValue::OfColor(*colors[i]);
                }
                return values;
            }
        }
    }
    // CSS first; the attribute is read only where CSS leaves the property.
    const PageReading reading = ReadPage(cutText, searchText, scheme);
    FoundValues values;
    for (const SchemeProp prop : SchemeProps) {
        const auto i = static_cast<std::size_t>(prop);
        // An attribute's value text is handed on as it stands: converting
        // it (and telling the user when it does not convert) is the caller's
        // step.
        if (const std::optional<TColor> &color = reading.css[i])
            values[i] = FoundValue::OfColor(*color);
        else if (!reading.bodyTag)
            values[i] = FindSchemeValue(searchText, PropKeyword(prop));
        else if (const std::string *value = css::FindAttribute(*reading.bodyTag, PropKeyword(prop)))
            values[i] = AttributeValueText(*value);
    }
    return values;
}

} // namespace huedora
