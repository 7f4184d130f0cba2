#pragma once

// The colour spaces of CSS Color 4 and conversions between them, and the
// colour a browser paints for a colour on an sRGB screen.

#include <array>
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

// A colour as CSS computes it: three components in the space's own units
// (RGB spaces and XYZ 0-1; hsl hue in degrees, saturation and lightness
// 0-100; hwb hue, whiteness and blackness 0-100; lab and lch lightness
// 0-100; oklab and oklch lightness 0-1; hues in degrees), alpha 0-1, and
// which of them are missing ("none"; bit 3 for alpha), which count as 0
// wherever a value is needed.
struct SpaceColor {
    ColorSpace space = ColorSpace::Srgb;
    std::array<double, 3> c {};
    double alpha = 1;
    std::uint8_t missing = 0;

    bool isMissing(int k) const { return (missing >> k) & 1u; }
    bool operator==(const SpaceColor &) const = default;
};

inline constexpr std::uint8_t AlphaMissing = 1u << 3;

// The space named by a color() function's first argument, by color-mix()'s
// "in", or nothing for another name.
std::optional<ColorSpace> ColorFunctionSpace(std::string_view name);
std::optional<ColorSpace> InterpolationSpace(std::string_view name);

// Whether a space's components are hue, chroma-like and lightness (lch,
// oklch, hsl, hwb), with the hue at index 0 (hsl, hwb) or 2 (lch, oklch).
bool IsPolar(ColorSpace space);
int HueIndex(ColorSpace space);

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
