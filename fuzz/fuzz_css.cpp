// The CSS reading on arbitrary bytes, as any clipboard text may hold them:
// it must give four values or nothing, never crash, hang or overflow the
// stack. Each value it gives is six upper-case hex digits; the tokens it
// reads step forward and their blocks close where they began or at the end.
// The paste gives the CSS value where there is one, else the attribute.
#include "core/css/cascade.h"
#include "core/css/tokenizer.h"
#include "core/paste.h"
#include "core/scheme.h"
#include "fuzz/FuzzChecks.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace huedora;
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    const auto values = CssSchemeValues(input);
    for (const auto &value : values) {
        if (value && !isSixUpperHex(*value))
            std::abort();
    }
    if (CssSchemeValues(input) != values)
        std::abort();

    const auto pasted = PastedScheme(input);
    const std::string searchText = SchemeSearchText(input);
    for (const SchemeProp prop : SchemeProps) {
        const auto i = static_cast<std::size_t>(prop);
        const auto expected =
            values[i] ? values[i] : FindSchemeValue(searchText, PropKeyword(prop));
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
