#pragma once
// The arithmetic the Oklab conversions and the lightness path share, inline,
// so that the path, which runs it thousands of times, computes exactly what
// the conversions compute.
#include "core/science/oklab.h"

#include <algorithm>
#include <array>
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

// The matrices of the 2020 definition of Oklab for linear sRGB, as published
// (to ten digits), and the one place they are written: linear sRGB to LMS,
// the cube roots of LMS to Oklab, and back.
using Matrix = std::array<std::array<double, 3>, 3>;
inline constexpr Matrix linearToLms = {{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}};
inline constexpr Matrix lmsRootsToLab = {{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};
inline constexpr Matrix labToLmsRoots = {{
    {1.0, 0.3963377774, 0.2158037573},
    {1.0, -0.1055613458, -0.0638541728},
    {1.0, -0.0894841775, -1.2914855480},
}};
inline constexpr Matrix lmsToLinear = {{
    {4.0767416621, -3.3077115913, 0.2309699292},
    {-1.2684380046, 2.6097574011, -0.3413193965},
    {-0.0041960863, -0.7034186147, 1.7076147010},
}};

// The matrix times (x, y, z), each row added up from the left: for doubles
// and for the lightness path's vectors of two alike, so that both compute
// the same bits.
template<class T>
inline std::array<T, 3> times(const Matrix &m, T x, T y, T z)
{
    return {m[0][0] * x + m[0][1] * y + m[0][2] * z, m[1][0] * x + m[1][1] * y + m[1][2] * z,
        m[2][0] * x + m[2][1] * y + m[2][2] * z};
}

// Linear sRGB of an Oklab colour, its channels in the order r, g, b.
template<class T>
inline std::array<T, 3> oklabToLinear(T L, T a, T b)
{
    const auto [l1, m1, s1] = times(labToLmsRoots, L, a, b);
    return times(lmsToLinear, l1 * l1 * l1, m1 * m1 * m1, s1 * s1 * s1);
}

inline LinearRgb toLinear(const Oklab &lab)
{
    const auto [r, g, b] = oklabToLinear(lab.L, lab.a, lab.b);
    return {r, g, b};
}

// The colour of lab's hue at lightness L and chroma c: a and b scaled
// together, which keeps the hue exactly, with no trigonometry.
inline Oklab rayPoint(const Oklab &lab, double chroma, double L, double c)
{
    const double k = chroma > 0.0 ? c / chroma : 0.0;
    return Oklab {L, lab.a * k, lab.b * k};
}

} // namespace huedora::oklabmath
