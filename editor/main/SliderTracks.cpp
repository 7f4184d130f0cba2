#include "editor/main/SliderTracks.h"

#include "editor/options/OptionsModel.h"
#include "editor/scheme/SchemeModel.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <algorithm>
#include <array>
#include <cmath>

namespace huedora {

namespace {

// The application's own style, for the proxy to own.
QStyle *applicationStyle()
{
    QStyle *style = QStyleFactory::create(QApplication::style()->name());
    return style ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

QStyleOptionSlider sliderOption(const QScrollBar *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return option;
}

// The thumb's middle at a position, in the groove: the thumb's length is
// taken off its travel.
double middleAt(const QRect &groove, int thumb, int largest, double position)
{
    const double travel = std::max(0, groove.width() - thumb);
    return groove.left() + thumb / 2.0 + (largest > 0 ? travel * position / largest : 0.0);
}

} // namespace

SliderTracks::SliderTracks(const std::array<QScrollBar *, 3> &sliders, QObject *owner)
    : QProxyStyle(applicationStyle())
{
    setParent(owner);
    setObjectName(QStringLiteral("SliderTracks"));
    for (std::size_t k = 0; k < sliders.size(); ++k) {
        m_sliders[k].bar = sliders[k];
        sliders[k]->setStyle(this);
    }
}

std::array<bool, 3> SliderTracks::follow(const SchemeModel &model, const OptionsModel &options)
{
    std::array<bool, 3> changed {};
    const SpacePoint &point = model.workingPoint();
    const SchemeProp prop = model.selected();
    SchemeColors others = model.colors();
    others[std::size_t(prop)] = 0;
    for (int k = 0; k < 3; ++k) {
        Slider &slider = m_sliders[std::size_t(k)];
        const Key key {point.space, prop, others,
            {point.grains[std::size_t((k + 1) % 3)], point.grains[std::size_t((k + 2) % 3)]},
            options.level(), options.linkMarking()};
        if (slider.key == key)
            continue;
        slider.key = key;
        slider.track = TrackOf(model.colors(), prop, point, k, key.level, key.links);
        slider.pictureValid = false;
        // The groove alone, round the thumb: the arrows and the thumb stay as
        // they are.
        const QStyleOptionSlider option = sliderOption(slider.bar);
        slider.bar->update(
            QRegion(subControlRect(CC_ScrollBar, &option, SC_ScrollBarGroove, slider.bar))
                .subtracted(subControlRect(CC_ScrollBar, &option, SC_ScrollBarSlider, slider.bar)));
        changed[std::size_t(k)] = true;
    }
    return changed;
}

double SliderTracks::PositionX(const QScrollBar *slider, double position)
{
    const QStyleOptionSlider option = sliderOption(slider);
    QStyle *style = slider->style();
    const QRect groove =
        style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, slider);
    const QRect thumb =
        style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, slider);
    return middleAt(groove, thumb.width(), slider->maximum(), position);
}

const SliderTracks::Slider *SliderTracks::sliderOf(const QWidget *widget) const
{
    for (const Slider &slider : m_sliders) {
        if (slider.bar == widget && !slider.track.colors.empty())
            return &slider;
    }
    return nullptr;
}

void SliderTracks::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    const Slider *slider = control == CC_ScrollBar && bar ? sliderOf(widget) : nullptr;
    if (!slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A track that changed repaints its groove alone: what lies outside the
    // region being painted is left out, the arrows most of the time.
    const QPaintEngine *engine = painter->paintEngine();
    const QRegion dirty = engine ? engine->systemClip() : QRegion();
    const auto shows = [&](SubControl part) {
        if (dirty.isEmpty())
            return true;
        const QRect place = subControlRect(control, bar, part, widget);
        return dirty.intersects(painter->deviceTransform().mapRect(place));
    };
    if (shows(SC_ScrollBarGroove))
        paintTrack(*slider, *bar, painter);
    // The style draws the arrows and the thumb over the track.
    QStyleOptionSlider rest = *bar;
    rest.subControls &= ~(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
    for (const SubControl part : {SC_ScrollBarAddLine, SC_ScrollBarSubLine, SC_ScrollBarSlider}) {
        if ((rest.subControls & part) && !shows(part))
            rest.subControls &= ~part;
    }
    if (rest.subControls)
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

namespace {

QRgb mixed(QRgb under, QRgb over, int alpha)
{
    const auto channel = [&](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return qRgb(channel(qRed(under), qRed(over)), channel(qGreen(under), qGreen(over)),
        channel(qBlue(under), qBlue(over)));
}

} // namespace

// The picture is made pixel by pixel, once a track or its groove changes: a
// key on one slider changes the other two tracks, and their pictures are
// made again on every key.
void SliderTracks::paintTrack(
    const Slider &slider, const QStyleOptionSlider &option, QPainter *painter) const
{
    const QRect groove = subControlRect(CC_ScrollBar, &option, SC_ScrollBarGroove, slider.bar);
    const QRect thumb = subControlRect(CC_ScrollBar, &option, SC_ScrollBarSlider, slider.bar);
    if (groove.isEmpty())
        return;
    const ChannelTrack &track = slider.track;
    const int largest = int(track.colors.size()) - 1;
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QColor ink = option.palette.color(QPalette::WindowText);
    const QColor halo = option.palette.color(QPalette::Window);
    const QList<QVariant> made = {groove.size(), thumb.width(), ratio, ink, halo};
    if (!slider.pictureValid || slider.pictureFor != made) {
        const int width = std::max(1, int(std::lround(groove.width() * ratio)));
        const int height = std::max(1, int(std::lround(groove.height() * ratio)));
        const double thumbWidth = thumb.width() * ratio;
        const double travel = std::max(1.0, width - thumbWidth);
        // A column's position: the one whose thumb middle is nearest.
        const auto positionAt = [&](double column) {
            return (column - thumbWidth / 2.0) / travel * largest;
        };
        const auto columnOf = [&](double position) {
            return thumbWidth / 2.0 + travel * position / std::max(1, largest);
        };
        const int line = std::max(1, int(std::lround(height / 12.0)));
        const int period = 4 * line;
        const int band = std::max(2, height / 5);
        // The columns where the verdict changes: a tick, with a halo.
        std::vector<int> ticks;
        const std::vector<Stretch> verdicts = Stretches(track.passes);
        for (std::size_t k = 0; k + 1 < verdicts.size(); ++k)
            ticks.push_back(int(std::floor(columnOf(verdicts[k].last + 0.5))));
        // Each column's pixels, then the rows: where the scheme fails the
        // colour is dimmed toward mid-grey and hatched in black and in white
        // beside it, so that the mark reads on any colour; out of sRGB the
        // rows at the top and the bottom are squares of black and white; a
        // tick with its halo replaces the colour.
        struct Column {
            std::array<QRgb, 3> shade; // plain (or dimmed), black line, white line
            bool fails;
            bool outside;
        };
        std::vector<Column> columns(static_cast<std::size_t>(width));
        std::size_t nextTick = 0;
        for (int column = 0; column < width; ++column) {
            const double at = positionAt(column + 0.5);
            const auto position = std::size_t(std::clamp(int(std::floor(at + 0.5)), 0, largest));
            const Channels c = ChannelsOf(track.colors[position]);
            Column &out = columns[std::size_t(column)];
            out.fails = !track.passes[position];
            out.outside = !track.inGamut[position];
            QRgb base = qRgb(c.red, c.green, c.blue);
            if (out.fails)
                base = mixed(base, qRgb(128, 128, 128), 140);
            out.shade = {base, out.fails ? mixed(base, qRgb(0, 0, 0), 190) : base,
                out.fails ? mixed(base, qRgb(255, 255, 255), 190) : base};
            while (nextTick < ticks.size() && ticks[nextTick] * 2 + line * 3 + 1 <= column * 2)
                ++nextTick;
            for (std::size_t k = nextTick; k < ticks.size() && k <= nextTick + 1; ++k) {
                const int gap = std::abs(column - ticks[k]);
                if (gap * 2 < line) {
                    out.shade.fill(ink.rgb());
                    out.fails = out.outside = false;
                } else if (gap * 2 < line * 3 + 1 && out.shade[0] != ink.rgb()) {
                    out.shade.fill(halo.rgb());
                    out.fails = out.outside = false;
                }
            }
        }
        QImage picture(width, height, QImage::Format_RGB32);
        const QRgb squares[2] = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
        for (int row = 0; row < height; ++row) {
            auto *pixels = reinterpret_cast<QRgb *>(picture.scanLine(row));
            const bool banded = row < band || row >= height - band;
            for (int column = 0; column < width; ++column) {
                const Column &at = columns[std::size_t(column)];
                if (at.outside && banded) {
                    pixels[column] = squares[(column / line + row / line) % 2];
                } else if (at.fails) {
                    const int diagonal = (column + row) % period;
                    pixels[column] = at.shade[diagonal < line ? 1 : diagonal < 2 * line ? 2 : 0];
                } else {
                    pixels[column] = at.shade[0];
                }
            }
        }
        picture.setDevicePixelRatio(ratio);
        slider.picture = picture;
        slider.pictureValid = true;
        slider.pictureFor = made;
    }
    painter->drawImage(groove.topLeft(), slider.picture);
}

} // namespace huedora
