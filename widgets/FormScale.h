#pragma once

class QWidget;

namespace huedora {

// The point size of the desktop's UI font the fixed layouts were made for.
inline constexpr double DesignFontPoints = 9.0;

// How much larger than designed the fixed-layout windows are shown: the
// desktop's UI font over the design's, never below 1. Qt's own dpi scaling
// already maps the design's pixels to the screen, so this follows the font
// alone.
double DesignScale();

// A design length at the scale: positions and sizes, rounded.
int Scaled(int length, double scale);

// Scales a form laid out in design pixels as a whole: the places and sizes
// of its controls (where no layout places them), fixed sizes, fonts set in
// pixels, and icon sizes. Called once, after its fonts are set.
void ScaleForm(QWidget *form, double scale);

} // namespace huedora
