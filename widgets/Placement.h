#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace huedora {

// The top-left point nearest to `at` at which a window of this size lies
// inside the area; a window larger than the area keeps its top-left corner
// (and so its title bar) in it.
QPoint KeepOnScreen(QPoint at, QSize size, const QRect &area);

// Where a window's frame of the given size opens beside another window's
// frame: on the first side with room, right, left, below, above, lined up
// with the other's top or left edge, and all of it inside the available
// area. Where no side has room it covers as little of the other window as
// it can, never the part to keep clear (its menu bar); a window larger than
// the area keeps at least its top-left corner, and so its title bar, inside.
QPoint PlaceBeside(
    const QSize &size, const QRect &frame, const QRect &keepClear, const QRect &area, int gap = 8);

// Puts a window in the middle of its screen's available area.
void CentreOnScreen(QWidget *window);

} // namespace huedora
