#pragma once

// The <color> syntax of CSS Color 4 and 5: hex colours, named and system
// colours, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() in
// every predefined space, relative colours ("from"), math functions in the
// channels, color-mix(), light-dark() and contrast-color().

#include "core/css/colorspace.h"
#include "core/css/tokenizer.h"

#include <cstdint>
#include <optional>

namespace huedora::css {

// What computing a colour needs of the element it is for.
struct ColorContext {
    // False while a value is only checked: a colour that needs the element
    // (currentcolor inside a function, light-dark()) is then Contextual.
    bool resolving = false;
    SpaceColor currentColor; // the element's color, when resolving
    bool dark = false; // the element's used colour scheme is dark
    // False when the element's color is one the reader's desktop decides:
    // then a colour that uses currentcolor is unknown, one that does not
    // is still known.
    bool currentColorKnown = true;
};

enum class ColorKind : std::uint8_t {
    Color,
    // The value is currentcolor alone.
    CurrentColor,
    // Known once the element is: see ColorContext.
    Contextual,
    // Valid, but the reader's desktop decides it (a system colour).
    Unknown,
};

struct ParsedColor {
    ColorKind kind = ColorKind::Color;
    SpaceColor color;
};

// The colour of the component value at token i, or nothing when it is not
// a valid colour. Colours nest (color-mix() of relative colours of
// color-mix()...); nesting deeper than any real style sheet is invalid.
std::optional<ParsedColor> ParseColor(const Tokens &t, std::size_t i, const ColorContext &context);

// #RGB, #RGBA, #RRGGBB or #RRGGBBAA without its "#".
std::optional<SpaceColor> HexColor(std::string_view digits);

} // namespace huedora::css
