/*
 * Converts between the program's colour value and QColor, and reads or writes single palette roles
 * of a widget in the program's value.
 */
#include "widgets/WidgetColors.h"

#include <QWidget>

namespace huedora {

QColor ToQColor(huedora::TColor color)
{
    const Channels c = ChannelsOf(color);
    return QColor(c.red, c.green, c.blue);
}

huedora::TColor ToTColor(const QColor &color)
{
    return huedora::SliderColor(color.red(), color.green(), color.blue());
}

huedora::TColor WidgetColor(const QWidget *widget, QPalette::ColorRole role)
{
    return ToTColor(widget->palette().color(role));
}

void SetWidgetColor(QWidget *widget, QPalette::ColorRole role, huedora::TColor color)
{
    // Works on a copy and sets all three colour groups, so the colour stays when the window loses
    // focus or the widget is disabled.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, ToQColor(color));
    palette.setColor(QPalette::Inactive, role, ToQColor(color));
    palette.setColor(QPalette::Disabled, role, ToQColor(color));
    widget->setPalette(palette);
}

} // namespace huedora
