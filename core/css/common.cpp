/*
 * Answers small questions about a token range by handing back token indices, so callers look up
 * types and text in the same Tokens.
 */
#include "core/css/common.h"

#include "core/text.h"

#include <algorithm>

namespace huedora::css {

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(),
        [&](std::string_view w) { return EqualsIgnoringAsciiCase(value, w); });
}

ComponentList Components(const Tokens &t, std::size_t begin, std::size_t end)
{
    ComponentList out;
    // Stepping with next() keeps a function or block as one entry, its contents not listed.
    for (std::size_t i = begin; i < end; i = t.next(i)) {
        if (t.type(i) != TokenType::Whitespace)
            out.push_back(i);
    }
    return out;
}

std::optional<VarReference> ReadVar(const Tokens &t, std::size_t i)
{
    const std::size_t close = t.closer(i);
    const std::size_t name = t.skipWhitespace(i + 1);
    // In var() the first non-blank token is the closer itself, hence the bound check.
    if (name >= close || t.type(name) != TokenType::Ident || !IsCustomPropertyName(t.value(name)))
        return std::nullopt;
    const std::size_t after = t.skipWhitespace(name + 1);
    if (after >= close)
        return VarReference {name, std::nullopt};
    if (t.type(after) != TokenType::Comma)
        return std::nullopt;
    // What follows the comma is not checked: var(--a,) passes with an empty fallback.
    return VarReference {name, after};
}

} // namespace huedora::css
