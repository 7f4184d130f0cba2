#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace huedora {

// The frame the window manager will put around a top-level window that has
// not been shown yet, asked of it before the window maps (X11 window
// managers that support _NET_REQUEST_FRAME_EXTENTS). Nothing elsewhere, or
// when the window manager does not answer at once.
std::optional<QMargins> RequestFrameExtents(QWidget *window);

} // namespace huedora
