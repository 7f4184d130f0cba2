#pragma once

#include "core/color.h"

class QWidget;

namespace huedora {

// The colour a text of the design's own colour is drawn in on a background:
// the colour itself where it reads (4.5:1), else the same hue at the nearest
// lightness that does.
huedora::TColor ReadableOn(huedora::TColor wanted, huedora::TColor background);

// What a widget's text is drawn on: the background of the nearest widget, it
// or an ancestor, that fills its own, else of its window.
huedora::TColor BackgroundUnder(const QWidget *widget);

// Gives a widget's text the design's colour, made readable on what the
// widget is drawn on; a black or grey that does not read gives way to the
// palette's own text colour. The design's colour is kept, so that a palette
// change can apply it again.
void SetReadableTextColor(QWidget *widget, huedora::TColor wanted);

// Applies the kept colours of a window's texts again, after its palette
// changed.
void RefreshReadableTextColors(QWidget *window);

} // namespace huedora
