#pragma once

#include "core/science/track.h"

#include <QImage>
#include <QList>
#include <QProxyStyle>
#include <QVariant>

#include <array>
#include <optional>

class QScrollBar;
class QStyleOptionSlider;

namespace huedora {

class OptionsModel;
class SchemeModel;

// The sliders' tracks: each slider's groove shows the colours its channel
// gives with the other two where they stand; where the scheme would fail the
// contrast window's check (its level, its underlined links) the stretch is
// dimmed and hatched, with a tick at each point where the verdict changes;
// in OKLCH the stretch outside sRGB is banded above and below. A style over
// the application's, for the three sliders alone. A track is worked out
// again only when what it shows changes: the point's other channels, the
// property, another property's colour, the level, the links' marking or the
// space; its picture only when the track or the groove's size does.
class SliderTracks final : public QProxyStyle {
public:
    SliderTracks(const std::array<QScrollBar *, 3> &sliders, QObject *owner);

    // Follows the model and the options: for each slider, whether its track
    // changed.
    std::array<bool, 3> follow(const SchemeModel &model, const OptionsModel &options);
    const ChannelTrack &track(int channel) const { return m_sliders[std::size_t(channel)].track; }

    // Where, across a slider, its thumb's middle stands at a position (a
    // half position between two: the point where the track changes).
    static double PositionX(const QScrollBar *slider, double position);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;

private:
    // What a track shows: it is worked out again when this changes.
    struct Key {
        SliderSpace space;
        SchemeProp prop;
        SchemeColors others; // the other properties' colours; its own is 0
        std::array<std::int64_t, 2> channels; // the other two channels
        TargetLevel level;
        LinkMarking links;
        bool operator==(const Key &) const = default;
    };
    struct Slider {
        QScrollBar *bar = nullptr;
        std::optional<Key> key;
        ChannelTrack track;
        // The track as painted, marks and all, for the groove's size, the
        // thumb's length, the pixel ratio and the palette it was made for.
        mutable QImage picture;
        mutable bool pictureValid = false;
        mutable QList<QVariant> pictureFor;
    };

    const Slider *sliderOf(const QWidget *widget) const;
    void paintTrack(
        const Slider &slider, const QStyleOptionSlider &option, QPainter *painter) const;

    std::array<Slider, 3> m_sliders;
};

} // namespace huedora
