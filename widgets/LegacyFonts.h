#pragma once

#include <QFont>

#include <initializer_list>

class QLabel;

namespace huedora {

// The platform fonts the windows were laid out with, matched by kind:
// "System" is the desktop's UI font, "MS Sans Serif" a sans, "Times New
// Roman" a serif. Sizes are in pixels, as the layout was.
QFont SystemFont(int pixels, bool bold = false);
QFont SansFont(int pixels, bool bold = false);
QFont SerifFont(int pixels, bool bold = false);

// The layout was made for narrower fonts than most desktops have: shrink a
// label's font, a pixel at a time, until its text fits the label's width.
void FitFontToWidth(QLabel *label);

// Labels read as one line: each takes the smallest pixel size among them,
// so that none stands out smaller than the rest.
void ShareSmallestSize(std::initializer_list<QLabel *> labels);

} // namespace huedora
