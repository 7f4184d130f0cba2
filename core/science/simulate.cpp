/*
 * Computes how colours appear to a reader with a given colour vision, either as an 8-bit colour to
 * show or as an unrounded luminance for contrast ratios. Both routes share one matrix step on
 * linear light and clamp its result to 0..1, so they differ only in the rounding. Visions without
 * a matrix are handled apart by each caller.
 */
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

// The matrix times the colour's linear light, not yet clamped.
LinearRgb applied(const Matrix &m, TColor color)
{
    // Results can leave 0..1, so callers have to clamp: pure blue under protanopia gives red
    // -0.204868 and blue 1.051998.
    const LinearRgb c = ToLinear(color);
    return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b,
        m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
        m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

// Null means that the vision has no matrix, and the caller then has to treat normal vision and
// achromatopsia itself.
const Matrix *matrixOf(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return &protanopia;
    case Vision::Deuteranopia:
        return &deuteranopia;
    case Vision::Tritanopia:
        return &tritanopia;
    case Vision::Normal:
    case Vision::Achromatopsia:
        break;
    }
    return nullptr;
}

double clamped(double v)
{
    return std::clamp(v, 0.0, 1.0);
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
    if (const Matrix *m = matrixOf(vision))
        return FromLinear(applied(*m, color)); // FromLinear clamps each channel to 0..1
    if (vision == Vision::Normal)
        return color & 0xFFFFFF;
    // The luminance weights sum to 1, so a grey with y in each channel has the luminance y until
    // it is rounded.
    const double y = RelativeLuminance(color);
    return FromLinear({y, y, y});
}

double SimulatedLuminance(TColor color, Vision vision)
{
    const Matrix *m = matrixOf(vision);
    if (!m)
        return RelativeLuminance(color);
    // Clamping before weighting matters: pure blue under protanopia gives about 0.143, but about
    // 0.103 if the negative red and the excess blue were weighted as they are.
    const LinearRgb c = applied(*m, color);
    // The weights of RelativeLuminance, in its order.
    return (2126.0 * clamped(c.r) + 7152.0 * clamped(c.g) + 722.0 * clamped(c.b)) / 10000.0;
}

SchemeColors SimulateScheme(const SchemeColors &scheme, Vision vision)
{
    SchemeColors seen {};
    std::transform(scheme.begin(), scheme.end(), seen.begin(),
        [vision](TColor c) { return Simulate(c, vision); });
    return seen;
}

} // namespace huedora
