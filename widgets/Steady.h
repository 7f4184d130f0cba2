#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <array>
#include <cstddef>

namespace huedora {

// The desktop's style, with one change: a palette that the style makes anew
// for a paint, with the same colours as one it had before, is handed on as
// that earlier one. Fusion colours a highlighted menu item's submenu arrow
// through a fresh copy of the palette on every paint, and keys its cached
// arrow pictures by the palette's cache key: each paint of "Read Pages As"
// or "Simulate" under the pointer kept one more picture in Qt's pixmap
// cache, until its limit of megabytes. With the palette handed on, the
// picture drawn last time is found again.
class SteadyStyle final : public QProxyStyle {
public:
    // Over the application's default style, or over `base` (owned).
    explicit SteadyStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

private:
    // The palettes last handed on, the oldest replaced first. A style sees
    // a handful of different arrow palettes (menus, their highlight, scroll
    // bars, combo and spin boxes).
    const QPalette &steady(const QPalette &palette) const;

    mutable std::array<QPalette, 8> m_palettes;
    mutable std::size_t m_used = 0;
};

// Qt 6.4 connects the focus window's focusObjectChanged to the application
// each time a window is activated, and takes the connection back when the
// focus leaves that window through another activation; a dialog that is
// hidden while it has the focus keeps its connection, and gains another
// each time it is shown again (the Enter Color box: one a use, for good,
// each also run on every change of focus inside it). On every change of
// the focus window this takes back those of the windows that are not it.
void DropStaleFocusConnections();

// Both of the above for the application: a SteadyStyle over the default
// style, and stale focus connections dropped. For a QApplication, before
// its windows are made.
void MakeSteady();

} // namespace huedora
