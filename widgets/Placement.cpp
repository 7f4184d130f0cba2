#include "widgets/Placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace huedora {

namespace {

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QPoint KeepOnScreen(QPoint at, QSize size, const QRect &area)
{
    return {std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

QPoint PlaceBeside(
    const QSize &size, const QRect &frame, const QRect &keepClear, const QRect &area, int gap)
{
    // Each place is pulled into the area as far as the size allows, so its
    // top-left corner, and with it the title bar, is always on the screen.
    const auto pulledIn = [&](int x, int y) {
        return QRect(KeepOnScreen(QPoint(x, y), size, area), size);
    };
    const int right = frame.right() + 1 + gap;
    const int left = frame.left() - gap - size.width();
    const int below = frame.bottom() + 1 + gap;
    const int above = frame.top() - gap - size.height();
    const int underMenu = keepClear.bottom() + 1 + gap;
    const int overMenu = keepClear.top() - gap - size.height();
    // The four sides first, in the order they are preferred; then every
    // other pairing of those edges.
    std::vector<QRect> places = {pulledIn(right, frame.top()), pulledIn(left, frame.top()),
        pulledIn(frame.left(), below), pulledIn(frame.left(), above)};
    for (const int x : {right, left, frame.left()}) {
        for (const int y : {frame.top(), below, above, underMenu, overMenu})
            places.push_back(pulledIn(x, y));
    }
    // What matters most first: the menu bar stays clear, then the window is
    // all on the screen, then it covers as little of the other as it can.
    const auto clear = [&](const QRect &place) { return !place.intersects(keepClear); };
    const auto onScreen = [&](const QRect &place) { return area.contains(place); };
    for (const int wants : {2, 1, 0}) {
        const QRect *best = nullptr;
        for (const QRect &place : places) {
            if ((wants >= 1 && !clear(place)) || (wants >= 2 && !onScreen(place)))
                continue;
            if (!best || overlap(place, frame) < overlap(*best, frame))
                best = &place;
        }
        if (best)
            return best->topLeft();
    }
    return places.front().topLeft();
}

void CentreOnScreen(QWidget *window)
{
    if (const QScreen *where = window->screen())
        window->move(where->availableGeometry().center() - window->rect().center());
}

} // namespace huedora
