#pragma once

// The values of the colour properties: every colour syntax, the CSS-wide
// keywords, the background shorthand's grammar (so that an invalid one is
// dropped as a browser drops it), the hashless hex colour quirk and
// color-scheme.

#include "core/css/colorsyntax.h"
#include "core/css/tokenizer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace huedora::css {

enum class ValueKind : std::uint8_t {
    Color,
    CurrentColor,
    Inherit,
    Initial,
    Unset,
    Revert, // also revert-layer
    // Holds var(): known once the custom properties it names are, for the
    // element it applies to.
    Pending,
    // A colour that needs the element it applies to (ColorContext).
    Contextual,
    // A valid value this reading does not compute: env(), a math function
    // it does not know, a system colour (the reader's desktop decides it).
    Unknown,
};

// color-scheme: the schemes listed (none for "normal").
enum SchemeBits : std::uint8_t {
    LightScheme = 1,
    DarkScheme = 2,
};

struct Value {
    ValueKind kind = ValueKind::Unknown;
    SpaceColor color;
    std::uint8_t schemes = 0; // color-scheme only
};

// The properties the reading knows; a declaration of any other is passed
// over.
enum class Property : std::uint8_t { Color, BackgroundColor, Background, All, ColorScheme };
inline constexpr std::size_t PropertyCount = 5;

// What the cascade keeps for each element; a declaration of a property sets
// one or more of them.
enum class Prop : std::uint8_t { Color, Background, ColorScheme };
inline constexpr std::size_t PropCount = 3;

// One property: a row of the table in values.cpp, which decides what the
// reading does by the property, its grammar (ParseValue) included.
struct PropertyInfo {
    Property property;
    std::string_view name;
    std::array<bool, PropCount> sets; // by Prop
    // Whether @supports tests a declaration's value; a declaration of any
    // other property is taken as supported.
    bool supportsTestsValue;
};

// The property of that name, ignoring ASCII case; nothing for one the
// reading does not know.
const PropertyInfo *FindProperty(std::string_view name);

// inherit, initial, unset, and revert and revert-layer (both Revert), ignoring
// ASCII case; nothing for any other word.
std::optional<ValueKind> CssWideKeyword(std::string_view word);

// The value of a declaration of the property, from its tokens [begin, end)
// (whitespace included, "!important" already taken off); nothing when the
// declaration is invalid. Quirks mode accepts hex digits without "#" in
// color and background-color. A value with var() is Pending: valid as long
// as each var() names a custom property. A colour that needs the element
// is Contextual unless the context resolves it.
std::optional<Value> ParseValue(Property property, const Tokens &tokens, std::size_t begin,
    std::size_t end, bool quirks, const ColorContext &context = {});

// The schemes of a color-scheme value ("light dark", "only dark", "normal"),
// or nothing when it is not one. Also the content of a color-scheme meta
// element.
std::optional<std::uint8_t> ColorSchemeValue(
    const Tokens &tokens, std::size_t begin, std::size_t end);

} // namespace huedora::css
