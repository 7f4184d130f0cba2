#pragma once

#include "colour.h"

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace huedora {

QColor ToQColor(huedora::TColor color);
huedora::TColor ToTColor(const QColor &color);

// A widget's colour in one palette role, as the program's colour value.
huedora::TColor WidgetColor(const QWidget *widget, QPalette::ColorRole role);
void SetWidgetColor(QWidget *widget, QPalette::ColorRole role, huedora::TColor color);

// The top-left point nearest to `at` at which a window of this size lies
// inside the area; a window larger than the area keeps its top-left corner
// (and so its title bar) in it.
QPoint KeepOnScreen(QPoint at, QSize size, const QRect &area);

// Puts a window in the middle of its screen's available area.
void CentreOnScreen(QWidget *window);

} // namespace huedora
