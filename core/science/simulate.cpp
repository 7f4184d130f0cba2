#include "core/science/simulate.h"

#include "core/science/oklab.h"

#include <algorithm>

namespace huedora {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Severity 1.0 of each, as published; rows give linear red, green, blue.
constexpr Matrix protanopia = {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix deuteranopia = {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix tritanopia = {{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

TColor applied(const Matrix &m, TColor color)
{
    const LinearRgb c = ToLinear(color);
    // FromLinear clamps each channel to 0..1.
    return FromLinear({m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b,
        m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
        m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b});
}

} // namespace

std::string_view VisionName(Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        return "Normal vision";
    case Vision::Protanopia:
        return "Protanopia";
    case Vision::Deuteranopia:
        return "Deuteranopia";
    case Vision::Tritanopia:
        return "Tritanopia";
    case Vision::Achromatopsia:
        break;
    }
    return "Achromatopsia";
}

TColor Simulate(TColor color, Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        return color & 0xFFFFFF;
    case Vision::Protanopia:
        return applied(protanopia, color);
    case Vision::Deuteranopia:
        return applied(deuteranopia, color);
    case Vision::Tritanopia:
        return applied(tritanopia, color);
    case Vision::Achromatopsia:
        break;
    }
    const double y = RelativeLuminance(color);
    return FromLinear({y, y, y});
}

SchemeColors SimulateScheme(const SchemeColors &scheme, Vision vision)
{
    SchemeColors seen {};
    std::transform(scheme.begin(), scheme.end(), seen.begin(),
        [vision](TColor c) { return Simulate(c, vision); });
    return seen;
}

} // namespace huedora
