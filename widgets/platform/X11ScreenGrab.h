#pragma once

#include "widgets/platform/ScreenGrab.h"

#include <memory>

class QWidget;

namespace huedora {

// The keyboard and the pointer grabbed for a shown window of ours on X11,
// and the screen read under the pointer through xcb, in the root window's
// device pixels. Nothing when another program holds either grab, or when
// this is not X11.
std::unique_ptr<ScreenGrab> GrabX11Screen(QWidget *window);

} // namespace huedora
