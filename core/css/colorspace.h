#pragma once

// The colour spaces of CSS Color 4: one table of what the reading knows of
// each (its names, channel functions, channel rules and conversions), the
// conversions between them, and the colour a browser paints for a colour on
// an sRGB screen.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace huedora::css {

enum class ColorSpace : std::uint8_t {
    Srgb,
    SrgbLinear,
    DisplayP3,
    DisplayP3Linear,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hwb,
};

using ColorComponents = std::array<double, 3>;

// A colour as CSS computes it: three components in the space's own units
// (RGB spaces and XYZ 0-1; hsl hue in degrees, saturation and lightness
// 0-100; hwb hue, whiteness and blackness 0-100; lab and lch lightness
// 0-100; oklab and oklch lightness 0-1; hues in degrees), alpha 0-1, and
// which of them are missing ("none"; bit 3 for alpha), which count as 0
// wherever a value is needed.
struct SpaceColor {
    ColorSpace space = ColorSpace::Srgb;
    ColorComponents c {};
    double alpha = 1;
    std::uint8_t missing = 0;

    bool isMissing(int k) const { return (missing >> k) & 1u; }
    bool operator==(const SpaceColor &) const = default;
};

inline constexpr std::uint8_t AlphaMissing = 1u << 3;

// Hwb is the last space.
inline constexpr std::size_t ColorSpaceCount = static_cast<std::size_t>(ColorSpace::Hwb) + 1;

// How a channel function reads a number or a percentage for a channel, and
// the range it keeps the value in, as Chromium does: rgb() within 0-255,
// hsl() and hwb() from 0 up (hsl(200 150% 60%) paints 00CCFF), and within
// 0-100% in the legacy syntax (hsl(0, 150%, 50%) is red); a relative
// colour keeps the value it computes, except for a lightness or chroma
// outside what the space has (lab's lightness 0-100, a chroma from 0).
struct ChannelRule {
    double hundredPercent; // the value 100% stands for (a hue takes none)
    bool hue; // an angle, or a number of degrees
    double min; // the value is clamped to [min, max]
    double max;
    double legacyMax = max; // the legacy syntax's max
    bool relativeClamped = false; // a relative colour's value is clamped too
};

// How a channel function's legacy syntax ("a, b, c, alpha") types its
// channels: all numbers or all percentages (rgb()), or a hue and then
// percentages (hsl()). The newer functions have none.
enum class LegacySyntax : std::uint8_t { None, SameKind, HueThenPercentages };

// What a component stands for, so that color-mix() keeps a missing one
// missing in a space with one like it: CSS Color 4's analogous components.
enum class Analogue : std::uint8_t { Red, Green, Blue, Lightness, Colorfulness, Hue, A, B, None };

// One colour space: one row of the table in colorspace.cpp, which decides
// everything the reading does by the space.
struct ColorSpaceInfo {
    ColorSpace space;
    // The names color-mix()'s "in" takes it by, and color() too where
    // inColorFunction; every space has one.
    std::array<std::string_view, 2> names;
    bool inColorFunction = false;
    // The channel functions that write a colour in it ("rgb" and "rgba");
    // none for the spaces only color() writes, and then the rest of the
    // channel function's columns are not read.
    std::array<std::string_view, 2> functions {};
    LegacySyntax legacy = LegacySyntax::None;
    // A channel function's number for a component of 1 (rgb()'s 255): its
    // channels, and a relative colour's channel keywords, are the component
    // times this. color() writes the components as they are. Every channel
    // function keeps its colour at full precision, rgb(), hsl() and hwb()
    // too, as Chromium does: rgb(from rgb(100.4 0 0) calc(r * 100 - 10000)
    // 0 0) paints 280000.
    double functionScale = 1;
    std::array<ChannelRule, 3> rules {};
    // A relative colour's keywords for the components ("r", "g", "b").
    std::array<std::string_view, 3> channels;
    std::array<Analogue, 3> analogues;
    int hueIndex = -1; // the hue's component, -1 for none
    // To XYZ relative to D65 and back.
    ColorComponents (*toXyz)(const ColorComponents &);
    ColorComponents (*fromXyz)(const ColorComponents &);
    // The sRGB family (srgb, hsl, hwb) converts among itself by way of sRGB,
    // not XYZ, so that an sRGB colour keeps its exact values; nullptr for
    // the other spaces. A relative colour and a color-mix() in one of them
    // stay in it, as in Chromium: color-mix(in hsl, hsl(from red h 0% 50%),
    // blue) keeps red's hue and paints BF40BF.
    ColorComponents (*toSrgb)(const ColorComponents &) = nullptr;
    ColorComponents (*fromSrgb)(const ColorComponents &) = nullptr;
};

const ColorSpaceInfo &SpaceInfo(ColorSpace space);

// The space named by a color() function's first argument, by color-mix()'s
// "in", by a channel function ("rgba", "oklch"), or nothing for another
// name; ignoring ASCII case.
std::optional<ColorSpace> ColorFunctionSpace(std::string_view name);
std::optional<ColorSpace> InterpolationSpace(std::string_view name);
std::optional<ColorSpace> ChannelFunctionSpace(std::string_view name);

// Whether a space's components are hue, chroma-like and lightness (lch,
// oklch, hsl, hwb), with the hue at index 0 (hsl, hwb) or 2 (lch, oklch).
inline int HueIndex(ColorSpace space)
{
    return SpaceInfo(space).hueIndex;
}
inline bool IsPolar(ColorSpace space)
{
    return HueIndex(space) >= 0;
}

// The colour in another space. Missing components count as 0, and the
// result has none missing except a hue that the colour leaves undefined
// (a grey has no hue).
SpaceColor ConvertColor(const SpaceColor &color, ColorSpace to);

// The gamma-encoded sRGB channels 0-255 (unrounded) and alpha that a
// browser paints the colour with on an sRGB screen. Measured on Chromium,
// which takes the colour to extended sRGB and clips each channel to the
// gamut (no chroma reduction): oklch(70% 0.4 30) paints FF0000,
// oklch(90% 0.3 140) 4BFF00, color(display-p3 1 0 0) FF0000.
struct PaintedColor {
    double r;
    double g;
    double b;
    double a;
};
PaintedColor Painted(const SpaceColor &color);

// An sRGB colour from 0-255 channels.
SpaceColor SrgbColor(double r, double g, double b, double alpha = 1);

// A painted colour over an opaque one, as Chromium blends: in 8 bits, the
// colour's channels and its alpha rounded to 8 bits first, so
// rgb(255 0 0 / 50%) over white paints FF7F7F (alpha 128/255). An opaque
// colour is itself.
SpaceColor BlendOver(const PaintedColor &top, const PaintedColor &under);

} // namespace huedora::css
