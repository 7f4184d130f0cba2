#pragma once

#include "core/science/contrast.h"

#include <array>
#include <string_view>

namespace huedora {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

inline constexpr std::array<Vision, 5> Visions = {Vision::Normal, Vision::Protanopia,
    Vision::Deuteranopia, Vision::Tritanopia, Vision::Achromatopsia};

// "Normal vision", "Protanopia", "Deuteranopia", "Tritanopia",
// "Achromatopsia".
std::string_view VisionName(Vision vision);

// The colour as a reader with that vision sees it. The three dichromacies
// multiply linear sRGB by the full-severity matrices of Machado, Oliveira
// and Fernandes (2009), clamp to 0..1, encode and round; achromatopsia gives
// the grey of the same WCAG relative luminance, encoded and rounded. Normal
// vision gives the colour back. Bits 24-31 are ignored (and cleared).
TColor Simulate(TColor color, Vision vision);

SchemeColors SimulateScheme(const SchemeColors &scheme, Vision vision);

// The WCAG relative luminance of the colour as a reader with that vision
// sees it, before it is rounded to 8 bits: the dichromacies' linear light
// clamped to 0..1 as Simulate clamps it, weighted as RelativeLuminance
// weighs. For achromatopsia (and normal vision) it is the colour's own
// relative luminance, exactly: a reader without colour vision sees the
// luminance contrast itself, so the simulated rows are the scheme's own.
double SimulatedLuminance(TColor color, Vision vision);

} // namespace huedora
