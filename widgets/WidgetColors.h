#pragma once

#include "core/color.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace huedora {

QColor ToQColor(huedora::TColor color);
huedora::TColor ToTColor(const QColor &color);

// A widget's colour in one palette role, as the program's colour value.
huedora::TColor WidgetColor(const QWidget *widget, QPalette::ColorRole role);
void SetWidgetColor(QWidget *widget, QPalette::ColorRole role, huedora::TColor color);

} // namespace huedora
