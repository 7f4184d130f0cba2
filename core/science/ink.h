#pragma once

#include "core/color.h"

#include <optional>
#include <span>

namespace huedora {

// The colour of text near a point, not its blur. Anti-aliased text has few
// pixels of its true colour: the rest of a glyph's edge blends it with the
// background, on the straight line between the two. So the ink is the
// pixel of the area farthest from the area's most common colour (the
// background) along the line of blends that the pixels nearest the point
// lie on; another colour nearby (a link beside the text) lies off that
// line. Where the point lies inside a patch of one colour (a thick stroke,
// the background far from any text), that colour is the ink.

// How far from the point the ink is looked for, in pixels each way: along
// the line of text far enough for small text (14 px, a serif), whose thin
// glyphs no pixel covers whole, to show its ink in a neighbouring glyph.
inline constexpr int InkReachX = 30;
inline constexpr int InkReachY = 10;

struct InkFound {
    // Where the ink was found, relative to the point.
    int dx = 0;
    int dy = 0;
    TColor color = 0;
};

// pixels holds width x height colours row by row, the point at (x, y);
// a negative value is no pixel (outside every screen). Nothing where the
// point itself is no pixel.
std::optional<InkFound> FindInk(
    std::span<const TColor> pixels, int width, int height, int x, int y);

} // namespace huedora
