#include "widgets/ReadableText.h"

#include "core/science/contrast.h"
#include "widgets/WidgetColors.h"

#include <QVariant>
#include <QWidget>

namespace huedora {

namespace {

// The design's colour of a text, kept on the widget.
constexpr char DesignColor[] = "huedoraDesignTextColor";

} // namespace

TColor ReadableOn(TColor wanted, TColor background)
{
    // The nearest passing lightness is the fix of a text on a background.
    const SchemeColors scheme = {background, wanted, wanted, wanted};
    const std::optional<Fix> fixed = FixRow(ContrastRow::TextOnBackground, scheme);
    return fixed ? fixed->color : wanted;
}

TColor BackgroundUnder(const QWidget *widget)
{
    // A widget that fills its background with a colour it inherits shows
    // what is under it; the colour is its own only where its palette sets
    // it (the window's, while a new palette goes down to its children, may
    // not have reached it yet).
    const auto ownBackground = [](const QWidget *w) {
        return w->autoFillBackground() &&
            (w->palette().resolveMask() & (QPalette::ResolveMask(1) << w->backgroundRole()));
    };
    const QWidget *under = widget;
    while (!under->isWindow() && !ownBackground(under) && under->parentWidget())
        under = under->parentWidget();
    return WidgetColor(under, under->backgroundRole());
}

namespace {

void applyReadable(QWidget *widget, TColor wanted)
{
    const TColor background = BackgroundUnder(widget);
    TColor shown = ReadableOn(wanted, background);
    // Plain black has no hue to keep: where it does not read, the desktop's
    // own text colour does, rather than a grey that looks disabled.
    if (shown != wanted && ToQColor(wanted).hslSaturation() == 0) {
        const TColor text = WidgetColor(widget->window(), widget->foregroundRole());
        if (ContrastRatio(text, background) >= AA)
            shown = text;
    }
    SetWidgetColor(widget, widget->foregroundRole(), shown);
}

} // namespace

void SetReadableTextColor(QWidget *widget, TColor wanted)
{
    widget->setProperty(DesignColor, QVariant::fromValue(wanted));
    applyReadable(widget, wanted);
}

void RefreshReadableTextColors(QWidget *window)
{
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QVariant wanted = widget->property(DesignColor);
        if (wanted.isValid())
            applyReadable(widget, wanted.value<TColor>());
    }
}

} // namespace huedora
