// The CSS reading on arbitrary bytes, as any clipboard text may hold them:
// it must give four colours or nothing, never crash, hang or overflow the
// stack, in both colour schemes, and the same colours each time. The tokens
// it reads step forward and their blocks close where they began or at the
// end. The paste gives the CSS colour where there is one (with its value
// text, six upper-case hex digits), else the BODY tag's own attribute when
// the text holds a BODY tag, else what the search of the whole text finds;
// a text of declarations alone gives nothing for one colour and the BODY
// style's colours for several, where they give any.
#include "core/css/cascade.h"
#include "core/css/htmlscan.h"
#include "core/css/tokenizer.h"
#include "core/declarations.h"
#include "core/paste.h"
#include "core/scheme.h"
#include "fuzz/FuzzChecks.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void checkColors(const huedora::FoundColors &colors)
{
    for (const auto &color : colors) {
        if (color && (*color & ~0xFFFFFF))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace huedora;
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    const std::string searchText = SchemeSearchText(input);
    const std::string_view cutText = input.substr(0, searchText.size());
    const PageReading reading = ReadPage(cutText, searchText, PreferredScheme::Light);
    checkColors(reading.css);
    const PageReading again = ReadPage(cutText, searchText, PreferredScheme::Light);
    if (again.css != reading.css || again.bodyTag != reading.bodyTag)
        std::abort();
    checkColors(ReadPage(cutText, searchText, PreferredScheme::Dark).css);

    const auto pasted = PastedScheme(input);
    std::optional<FoundColors> declared;
    if (const auto copied = ReadCopiedDeclarations(cutText)) {
        if (copied->count == 1 && copied->color)
            declared = FoundColors {};
        else if (copied->count > 1) {
            const FoundColors colors = ReadBodyStyle(copied->text, PreferredScheme::Light);
            checkColors(colors);
            checkColors(ReadBodyStyle(copied->text, PreferredScheme::Dark));
            if (colors != FoundColors {})
                declared = colors;
        }
    }
    for (const SchemeProp prop : SchemeProps) {
        const auto i = static_cast<std::size_t>(prop);
        std::optional<FoundValue> expected;
        if (declared) {
            if (const auto &color = (*declared)[i])
                expected = FoundValue::OfColor(*color);
        } else if (const auto &color = reading.css[i]) {
            expected = FoundValue::OfColor(*color);
            if (!isSixUpperHex(expected->text))
                std::abort();
        } else if (reading.bodyTag) {
            if (const std::string *value = css::FindAttribute(*reading.bodyTag, PropKeyword(prop)))
                expected = AttributeValueText(*value);
        } else {
            expected = FindSchemeValue(searchText, PropKeyword(prop));
        }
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
