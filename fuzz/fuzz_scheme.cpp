// Reads the bytes as pasted clipboard text: the four keyword searches, each
// found value converted. Only ConvertError may leave a conversion; a value
// text longer than six characters or a legacy colour that is not six
// upper-case hex digits is a finding too.
#include "core/color.h"
#include "core/errors.h"
#include "core/scheme.h"
#include "fuzz/FuzzChecks.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace huedora;
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    const std::string text = SchemeSearchText(input);
    for (const SchemeProp prop : SchemeProps) {
        const auto value = FindSchemeValue(text, PropKeyword(prop));
        if (!value)
            continue;
        // Six characters of at most four bytes each.
        if (value->size() > 24)
            std::abort();
        try {
            ValueTextColor(*value);
        } catch (const ConvertError &) {
        }
    }

    if (const auto legacy = LegacyColorValue(input); legacy && !isSixUpperHex(*legacy))
        std::abort();
    return 0;
}
