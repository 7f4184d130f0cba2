#pragma once

#include "colour.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace huedora {

QColor ToQColor(huedora::TColor color);
huedora::TColor ToTColor(const QColor &color);

// A widget's colour in one palette role, as the program's colour value.
huedora::TColor WidgetColor(const QWidget *widget, QPalette::ColorRole role);
void SetWidgetColor(QWidget *widget, QPalette::ColorRole role, huedora::TColor color);

// Puts a window in the middle of its screen's available area.
void CentreOnScreen(QWidget *window);

} // namespace huedora
