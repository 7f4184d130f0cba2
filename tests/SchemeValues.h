#pragma once
// Colours as the tests' tables write them: value texts, RRGGBB, as the user
// sees them.
#include "core/color.h"
#include "core/science/contrast.h"

#include <QString>

inline huedora::TColor rgb(const char *valueText)
{
    return huedora::ValueTextColor(valueText);
}

inline huedora::SchemeColors scheme(
    const char *bg, const char *text, const char *link, const char *vlink)
{
    return {rgb(bg), rgb(text), rgb(link), rgb(vlink)};
}

inline QString hex(huedora::TColor color)
{
    return QString::fromStdString(huedora::ValueText(color));
}
