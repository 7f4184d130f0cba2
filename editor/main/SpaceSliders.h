#pragma once

#include "core/science/contrast.h"
#include "core/science/track.h"

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace huedora {

class ValueBox;

// The three sliders, their boxes and captions as the sliders' space shows
// them. RGB is the design's window: red, green and blue with their hex and
// decimal boxes. In HSL and OKLCH each slider takes its channel's caption,
// range and keys' steps (the channel table), its decimal box widens over the
// hex box's place and shows the channel in its unit, and the names, hints
// and descriptions say the channel; the description adds where the scheme
// passes along the slider. The texts are the main window's.
class SpaceSliders final : public QObject {
    Q_OBJECT

public:
    struct Channel {
        QScrollBar *slider;
        QLineEdit *hexBox;
        QLineEdit *decBox;
        QLabel *caption;
        ValueBox *decValue;
    };
    // Takes the controls as the design's look left them, which RGB puts
    // back; enter takes a number typed into a channel's box.
    SpaceSliders(const std::array<Channel, 3> &channels, std::array<QLabel *, 2> headers,
        char decimalPoint, std::function<void(int channel, double units)> enter, QObject *parent);

    SliderSpace space() const { return m_space; }
    // Captions, ranges, steps, boxes, hints and names for the space.
    void showSpace(SliderSpace space);
    // The working point in the sliders and boxes (not in RGB, where the
    // slider positions are the channels); in OKLCH a point outside sRGB
    // says in the boxes' hints what it shows.
    void showPoint(const SpacePoint &point);
    // The sliders' names for the selected property ("BGColor hue").
    void nameSliders(const QString &prop);
    // A slider's description and where the scheme passes along it, at the
    // level (in RGB after the design's description).
    void describe(
        int channel, const SpacePoint &point, const ChannelTrack &track, TargetLevel level);

    // The point a slider's move gives, from the point before: a key's step
    // or a page moves the channel by whole units, exactly, as a wheel's turn
    // does; the ends are the ends; any other move takes the slider's
    // position.
    static SpacePoint Moved(
        const SpacePoint &from, int channel, int action, int position, bool byWheel);

private:
    // A control's texts and place as the design left them.
    struct Design {
        QString caption;
        QRect captionPlace;
        QFont captionFont;
        int decLeft;
        int decWidth;
        int decLength;
        QString sliderHint, sliderDescription;
        QString decHint, decName, decDescription;
    };

    QString boxHint(int channel) const;

    std::array<Channel, 3> m_channels;
    std::array<Design, 3> m_design;
    std::array<QLabel *, 2> m_headers;
    char m_decimalPoint;
    std::function<void(int channel, double units)> m_enter;
    SliderSpace m_space = SliderSpace::Rgb;
    SpacePoint m_point;
    bool m_outside = false;
};

} // namespace huedora
