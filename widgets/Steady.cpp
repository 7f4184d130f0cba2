#include "widgets/Steady.h"

#include <QApplication>
#include <QStyleOption>
#include <QWindow>

namespace huedora {

SteadyStyle::SteadyStyle(QStyle *base) : QProxyStyle(base) { }

const QPalette &SteadyStyle::steady(const QPalette &palette) const
{
    const std::size_t held = std::min(m_used, m_palettes.size());
    for (std::size_t i = 0; i < held; ++i) {
        // operator== sees the colours alone; the colour group in use is the
        // option's own.
        if (m_palettes[i].isCopyOf(palette) || m_palettes[i] == palette) {
            if (m_palettes[i].currentColorGroup() != palette.currentColorGroup())
                m_palettes[i].setCurrentColorGroup(palette.currentColorGroup());
            return m_palettes[i];
        }
    }
    QPalette &slot = m_palettes[m_used++ % m_palettes.size()];
    slot = palette;
    return slot;
}

void SteadyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
        // An arrow reads only what every option holds.
        if (option) {
            QStyleOption steadied(*option);
            steadied.palette = steady(option->palette);
            QProxyStyle::drawPrimitive(element, &steadied, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void DropStaleFocusConnections()
{
    // Only where the slot is Qt's, by the name Qt connects it with.
    QGuiApplication *const app = qGuiApp;
    if (!app || app->metaObject()->indexOfSlot("_q_updateFocusObject(QObject*)") < 0)
        return;
    // Qt has connected the new focus window by now, maybe once more: every
    // window's connections go, and the focus window's one comes back.
    QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [app](QWindow *focus) {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            QObject::disconnect(window, SIGNAL(focusObjectChanged(QObject *)), app,
                SLOT(_q_updateFocusObject(QObject *)));
        if (focus)
            QObject::connect(focus, SIGNAL(focusObjectChanged(QObject *)), app,
                SLOT(_q_updateFocusObject(QObject *)));
    });
}

void MakeSteady()
{
    QApplication::setStyle(new SteadyStyle);
    DropStaleFocusConnections();
}

} // namespace huedora
