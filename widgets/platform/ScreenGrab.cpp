/*
 * Converts between the windows' logical coordinates and device pixels, screen by screen. Each
 * conversion scales distances from the screen's top-left corner and leaves the corner itself
 * unscaled, so a point must be matched to its screen before it can be converted.
 */
#include "widgets/platform/ScreenGrab.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace huedora {

// A 1280x720 screen at (1920, 0) with ratio 1.5 covers 1920x1080 device pixels, still from (1920,
// 0).
QRect DeviceRect(const ScreenArea &screen)
{
    const QRect &l = screen.logical;
    return QRect(l.topLeft(),
        QSize(int(std::lround(l.width() * screen.ratio)),
            int(std::lround(l.height() * screen.ratio))));
}

// The result points into the vector passed in and lasts only as long as its elements stay in
// place.
const ScreenArea *ScreenAt(const std::vector<ScreenArea> &screens, QPoint device)
{
    for (const ScreenArea &screen : screens) {
        if (DeviceRect(screen).contains(device))
            return &screen;
    }
    return nullptr;
}

QPointF LogicalPoint(const ScreenArea &screen, QPoint device)
{
    const QPointF origin = screen.logical.topLeft();
    return origin + (QPointF(device) - origin) / screen.ratio;
}

std::optional<QPoint> DevicePoint(const std::vector<ScreenArea> &screens, QPointF logical)
{
    for (const ScreenArea &screen : screens) {
        // QRectF counts its right and bottom edges as inside, so a point on a shared edge can
        // match two screens.
        if (!QRectF(screen.logical).contains(logical))
            continue;
        const QPointF origin = screen.logical.topLeft();
        const QPointF exact = origin + (logical - origin) * screen.ratio;
        // The pixel that holds the point, where a position mapped back and
        // forth may fall a hair short.
        const QPoint device(int(std::floor(exact.x() + 1e-6)), int(std::floor(exact.y() + 1e-6)));
        // With 1280 logical pixels from 0 at ratio 1.5, x = 1280 gives device 1920, past the last
        // pixel 1919; the search then goes on to the neighbour.
        if (DeviceRect(screen).contains(device))
            return device;
    }
    return std::nullopt;
}

std::vector<ScreenArea> DesktopScreens()
{
    std::vector<ScreenArea> screens;
    for (QScreen *screen : QGuiApplication::screens())
        screens.push_back({screen->geometry(), screen->devicePixelRatio(), screen});
    return screens;
}

std::vector<QImage> ScreenGrab::pixels(const std::vector<QRect> &device)
{
    std::vector<QImage> images;
    for (const QRect &rect : device)
        images.push_back(pixels(rect));
    return images;
}

QRect DeviceRectOf(const ScreenArea &screen, const QRect &logical)
{
    const QPointF origin = screen.logical.topLeft();
    const QPointF topLeft = origin + (QPointF(logical.topLeft()) - origin) * screen.ratio;
    // Rounds outward: at ratio 1.5 from origin 0, x = 1 with width 1 spans 1.5 to 3 and yields
    // pixels 1 and 2.
    return QRectF(topLeft, QSizeF(logical.size()) * screen.ratio).toAlignedRect();
}

} // namespace huedora
