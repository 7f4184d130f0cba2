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

} // namespace huedora
