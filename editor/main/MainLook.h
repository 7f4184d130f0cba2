#pragma once

class QFont;
class QLabel;
class QMainWindow;
class QRect;

namespace Ui {
class TColor_Scan;
}

namespace huedora {

// Fonts and colours the form description cannot give in pixels, the form at
// the desktop font's scale, translated captions given room, the value strip
// fitted and the controls described: the main window's look, once.
void ApplyDesignLook(QMainWindow *window, Ui::TColor_Scan &ui);

// What a screen reader hears beside the names: each control's description
// says what it does in plain words (the hint balloons keep the design's own
// texts), and the strip's values are heard once, without their captions.
void DescribeControls(Ui::TColor_Scan &ui);

// A slider's caption at its place with the font given: a caption longer than
// the place takes the room to its left, up to the window's edge, and then a
// smaller font where it still does not fit.
void FitSliderCaption(QLabel *label, const QRect &place, const QFont &font);

// The value strip's labels made as wide as the widest six-digit value at
// their font, within the room before the next caption; the four share one
// font, shrunk a pixel at a time where the room is too small.
void FitValueStrip(Ui::TColor_Scan &ui);

} // namespace huedora
