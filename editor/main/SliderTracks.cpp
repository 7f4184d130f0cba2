#include "editor/main/SliderTracks.h"

#include "editor/options/OptionsModel.h"
#include "editor/scheme/SchemeModel.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <algorithm>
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
        slider.bar->update();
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
    paintTrack(*slider, *bar, painter);
    // The style draws the arrows and the thumb over the track.
    QStyleOptionSlider rest = *bar;
    rest.subControls &= ~(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void SliderTracks::paintTrack(
    const Slider &slider, const QStyleOptionSlider &option, QPainter *painter) const
{
    const QRect groove = subControlRect(CC_ScrollBar, &option, SC_ScrollBarGroove, slider.bar);
    const QRect thumb = subControlRect(CC_ScrollBar, &option, SC_ScrollBarSlider, slider.bar);
    if (groove.isEmpty())
        return;
    const ChannelTrack &track = slider.track;
    const int largest = int(track.colors.size()) - 1;
    const auto x = [&](double position) {
        return middleAt(groove, thumb.width(), largest, position);
    };

    // The colours, one a pixel column: the position whose middle is nearest.
    const QSize size(groove.width(), thumb.width());
    if (!slider.pictureValid || slider.pictureFor != size) {
        QImage picture(groove.width(), 1, QImage::Format_RGB32);
        const double travel = std::max(1, groove.width() - thumb.width());
        for (int column = 0; column < groove.width(); ++column) {
            const double at = (column + 0.5 - thumb.width() / 2.0) / travel * largest;
            const auto position = std::size_t(std::clamp(int(std::lround(at)), 0, largest));
            const Channels c = ChannelsOf(track.colors[position]);
            picture.setPixel(column, 0, qRgb(c.red, c.green, c.blue));
        }
        slider.picture = picture;
        slider.pictureValid = true;
        slider.pictureFor = size;
    }
    painter->save();
    painter->setClipRect(groove);
    painter->drawImage(groove, slider.picture);

    // The stretches that fail: dimmed toward mid-grey, then hatched in
    // black and in white beside it, so that the mark reads on any colour.
    const int line = std::max(1, int(std::lround(groove.height() / 12.0)));
    const std::vector<Stretch> verdicts = Stretches(track.passes);
    for (const Stretch &run : verdicts) {
        if (run.value)
            continue;
        const QRectF stretch(QPointF(x(run.first - 0.5), groove.top()),
            QPointF(x(run.last + 0.5), groove.bottom() + 1));
        painter->fillRect(stretch, QColor(128, 128, 128, 140));
        for (const auto &[ink, shift] :
            {std::pair(QColor(0, 0, 0, 190), 0), std::pair(QColor(255, 255, 255, 190), 1)}) {
            QBrush hatch(ink, Qt::BDiagPattern);
            hatch.setTransform(QTransform::fromScale(line * 2, line * 2).translate(shift, 0));
            painter->fillRect(stretch, hatch);
        }
    }
    // Out of sRGB: bands above and below, squares of black and white.
    const int band = std::max(2, groove.height() / 5);
    for (const Stretch &run : Stretches(track.inGamut)) {
        if (run.value)
            continue;
        const double left = x(run.first - 0.5);
        const double right = x(run.last + 0.5);
        for (const int top : {groove.top(), groove.bottom() + 1 - band}) {
            const QRectF strip(QPointF(left, top), QPointF(right, top + band));
            painter->fillRect(strip, Qt::white);
            QBrush squares(Qt::black, Qt::Dense4Pattern);
            squares.setTransform(QTransform::fromScale(line, line));
            painter->fillRect(strip, squares);
        }
    }
    // A tick where the verdict changes: the palette's text colour with its
    // window colour either side.
    const QColor ink = option.palette.color(QPalette::WindowText);
    const QColor halo = option.palette.color(QPalette::Window);
    for (std::size_t k = 0; k + 1 < verdicts.size(); ++k) {
        const double at = x(verdicts[k].last + 0.5);
        painter->fillRect(QRectF(at - line * 1.5, groove.top(), line * 3.0, groove.height()), halo);
        painter->fillRect(QRectF(at - line / 2.0, groove.top(), line, groove.height()), ink);
    }
    painter->restore();
}

} // namespace huedora
