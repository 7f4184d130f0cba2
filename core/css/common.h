#pragma once

// What the style sheet reader and the value parser both ask of a range of
// tokens: keywords in a list, the component values and the form of var().

#include "core/css/tokenizer.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace huedora::css {

// Whether the value is one of the lower-case words, ignoring ASCII case.
bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> words);

// A custom property's name starts with "--" (case and escapes as written).
constexpr bool IsCustomPropertyName(std::string_view name)
{
    return name.substr(0, 2) == "--";
}

// Indices of tokens.
using ComponentList = std::vector<std::size_t>;

// The component values in [begin, end) that are not whitespace.
ComponentList Components(const Tokens &t, std::size_t begin, std::size_t end);

// The var() function token at i as written: the custom property it names
// and, when it has a fallback, the comma before it.
struct VarReference {
    std::size_t name;
    std::optional<std::size_t> comma;
};

// Nothing when the var() is invalid whatever the properties hold: it does
// not start with a custom property's name, or anything but a comma follows
// that name.
std::optional<VarReference> ReadVar(const Tokens &t, std::size_t i);

} // namespace huedora::css
