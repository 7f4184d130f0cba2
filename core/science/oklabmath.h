#pragma once
// The arithmetic the Oklab conversions and the lightness path share, inline,
// so that the path, which runs it thousands of times, computes exactly what
// the conversions compute.
#include "core/science/oklab.h"

#include <algorithm>
#include <cmath>

namespace huedora::oklabmath {

// A channel this far outside 0..1 still counts as inside: the conversions
// round that much.
inline constexpr double gamutSlack = 1e-7;
// The chroma bisection stops at intervals this narrow.
inline constexpr double chromaTolerance = 1e-4;

// The sRGB curve as defined, rounded to 8 bits, halves up.
inline int encodeByFormula(double x)
{
    const double encoded = x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1.0 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(std::floor(255.0 * encoded + 0.5)), 0, 255);
}

inline double clampedLinear(double linear)
{
    // NaN counts as 0, so no input escapes the 8-bit range.
    return linear > 0.0 ? std::min(linear, 1.0) : 0.0;
}

// The matrices of the 2020 definition for linear sRGB, as published.
inline LinearRgb toLinear(const Oklab &lab)
{
    const double l1 = lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b;
    const double m1 = lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b;
    const double s1 = lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b;
    const double l = l1 * l1 * l1;
    const double m = m1 * m1 * m1;
    const double s = s1 * s1 * s1;
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
        -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
        -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

// The colour of lab's hue at lightness L and chroma c: a and b scaled
// together, which keeps the hue exactly, with no trigonometry.
inline Oklab rayPoint(const Oklab &lab, double chroma, double L, double c)
{
    const double k = chroma > 0.0 ? c / chroma : 0.0;
    return Oklab {L, lab.a * k, lab.b * k};
}

} // namespace huedora::oklabmath
