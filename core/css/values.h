#pragma once

// The values of the colour properties: every sRGB colour syntax, the
// CSS-wide keywords, the background shorthand's grammar (so that an invalid
// one is dropped as a browser drops it) and the hashless hex colour quirk.

#include "core/css/tokenizer.h"

#include <cstdint>
#include <optional>

namespace huedora::css {

// Channels 0-255 and alpha 0-1, unrounded.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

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
    // A valid value this reading does not compute: env(), a colour space
    // outside sRGB, a math function, a platform-dependent system colour.
    Unknown,
};

struct Value {
    ValueKind kind = ValueKind::Unknown;
    Rgba color;
};

enum class Property : std::uint8_t { Color, BackgroundColor, Background, All };

// The value of a declaration of the property, from its tokens [begin, end)
// (whitespace included, "!important" already taken off); nothing when the
// declaration is invalid. Quirks mode accepts hex digits without "#" in
// color and background-color. A value with var() is Pending: valid as long
// as each var() names a custom property.
std::optional<Value> ParseValue(
    Property property, const Tokens &tokens, std::size_t begin, std::size_t end, bool quirks);

} // namespace huedora::css
