#pragma once

#include "core/color.h"
#include "core/science/sliderspace.h"

#include <array>
#include <cstddef>
#include <string>

namespace huedora {

// The notations a colour is copied in: "#1A2B3C", "rgb(26 43 60)",
// "hsl(210 39.5% 16.9%)", "oklch(28.3% 0.039 249)".
enum class Notation { Hex, Rgb, Hsl, Oklch };
inline constexpr std::size_t NotationCount = 4;
inline constexpr std::array<Notation, NotationCount> Notations = {
    Notation::Hex, Notation::Rgb, Notation::Hsl, Notation::Oklch};

// The notation a slider space writes its colours in: hex for RGB.
Notation SpaceNotation(SliderSpace space);

// A colour (bits 0-23) in the notation. hsl() and oklch() take the fewest
// decimals with which both this program's reading of a pasted colour
// (PastedColor, then OverColor) and Chromium (ChromiumPaints) give the
// colour back: the lowest level of NotationAtLevel that both read so.
std::string ColorNotation(TColor color, Notation notation);

// The colour's hsl() or oklch() at a level of decimals: hsl() writes its
// saturation and lightness with that many and its hue with one fewer;
// oklch() its lightness in percent with that many, its chroma with two more
// and its hue with one fewer (never fewer than none). The numbers are the
// colour's own in that space as the CSS reading converts it, rounded halves
// up, with the zeros that end the decimals left off. Hex and rgb() have no
// decimals: their text at any level is ColorNotation's.
std::string NotationAtLevel(TColor color, Notation notation, int level);

// How ColorNotation chose: the level, and whether the text is the colour's
// own numbers at it (NotationAtLevel). Where Chromium's single precision
// moves the colour's own numbers off it at every level (in oklch(), some
// colours with a channel near 0 beside a bright one), the text is the
// lowest level's nearest one that both read back, a few steps (at most
// NotationReach) of the last digit of its numbers from the colour's own.
struct NotationChoice {
    int level = 0;
    bool ownNumbers = true;
    std::string text;
};
NotationChoice ChooseNotation(TColor color, Notation notation);
inline constexpr int NotationReach = 3;
// No colour needs this many levels; the search stops before it.
inline constexpr int NotationLevels = 8;

// The 8-bit colour Chromium paints for hsl() or oklch() of three numbers as
// its parser reads the text (hsl: hue in degrees, saturation and lightness
// in percent; oklch: lightness in percent, chroma, hue in degrees): the
// single-precision arithmetic of its colour conversions and of its
// transfer curve, each channel clipped and rounded to 8 bits. Checked
// against Chromium 156 painting the texts of every 8-bit colour at the
// levels ColorNotation tries (tools/chromium_notations.py).
TColor ChromiumPaints(Notation notation, double first, double second, double third);

// The scheme as CSS rules (CssSchemeText), each value that is six hex digits
// written in the notation; a value that is not stands as "#" and the value,
// as every value does in hex (CssSchemeText's own text).
std::string CssSchemeText(const std::array<std::string, 4> &values, Notation notation);

} // namespace huedora
