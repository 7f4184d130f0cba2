#pragma once

#include "core/color.h"

#include <vector>

namespace huedora {

// Linear-light sRGB, each channel 0..1 inside the gamut.
struct LinearRgb {
    double r;
    double g;
    double b;
};

// Oklab: L 0 (black) to 1 (white); a and b the opponent axes.
struct Oklab {
    double L;
    double a;
    double b;
};

// The sRGB transfer curve of one 8-bit channel value, 0..255, and its
// inverse on linear light 0..1 (values outside are clamped).
double DecodeChannel(int value);
int EncodeChannel(double linear);

// Only bits 0-23 of the colour are read.
LinearRgb ToLinear(TColor color);
// Each channel clamped to 0..1, encoded and rounded to 8 bits, halves up.
TColor FromLinear(const LinearRgb &linear);

Oklab LinearToOklab(const LinearRgb &linear);
LinearRgb OklabToLinear(const Oklab &lab);
Oklab ToOklab(TColor color);

// Euclidean distance in Oklab.
double DeltaEOK(const Oklab &x, const Oklab &y);

// Every channel within 0..1, give or take the rounding of the conversions
// (1e-7), so the primaries and white count as inside.
bool InSrgbGamut(const LinearRgb &linear);

// The colour of the given lightness with the hue and chroma of lab; where
// that falls outside sRGB, the chroma is reduced by bisection to within
// 1e-4 of the gamut's edge, lightness and hue kept. Lightness is clamped to
// 0..1. Not rounded.
Oklab InGamutAtLightness(const Oklab &lab, double lightness);

// The lightness steps of a colour's path: 0, 1/PathSteps, ..., 1.
inline constexpr int PathSteps = 1000;

// The colour's own OKLCH hue and chroma at every lightness step, brought into
// the gamut as above and rounded to 8 bits, each distinct colour once, in
// the order of the steps. The colour itself (bits 0-23) is always one of
// them, in the place of its own lightness. The first is black, the last white.
std::vector<TColor> LightnessPath(TColor color);

} // namespace huedora
