// The CSS reading on arbitrary bytes, as any clipboard text may hold them:
// it must give four values or nothing, never crash, hang or overflow the
// stack, in both colour schemes. Each value it gives is six upper-case hex
// digits; the tokens it reads step forward and their blocks close where
// they began or at the end. The paste gives the CSS value where there is
// one, else the BODY tag's own attribute when the text holds a BODY tag,
// else what the search of the whole text finds.
#include "core/css/cascade.h"
#include "core/css/tokenizer.h"
#include "core/paste.h"
#include "core/scheme.h"
#include "fuzz/FuzzChecks.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void checkValues(const huedora::FoundValues &values)
{
    for (const auto &value : values) {
        if (value && !isSixUpperHex(*value))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace huedora;
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    const auto values = CssSchemeValues(input);
    checkValues(values);
    if (CssSchemeValues(input) != values)
        std::abort();
    checkValues(CssSchemeValues(input, PreferredScheme::Dark));

    const std::string searchText = SchemeSearchText(input);
    const PageReading reading =
        ReadPage(input.substr(0, searchText.size()), searchText, PreferredScheme::Light);
    if (reading.css != values)
        std::abort();
    const auto pasted = PastedScheme(input);
    for (const SchemeProp prop : SchemeProps) {
        const auto i = static_cast<std::size_t>(prop);
        std::optional<std::string> expected = values[i];
        if (!expected)
            expected = reading.bodyTag ? (*reading.bodyTag)[i]
                                       : FindSchemeValue(searchText, PropKeyword(prop));
        if (pasted[i] != expected)
            std::abort();
    }

    const css::Tokens tokens(input);
    const std::size_t eof = tokens.size() - 1;
    if (tokens.type(eof) != css::TokenType::Eof)
        std::abort();
    for (std::size_t i = 0; i < eof; ++i) {
        if (tokens.next(i) <= i || tokens.next(i) > eof || tokens.closer(i) < i)
            std::abort();
    }
    return 0;
}
