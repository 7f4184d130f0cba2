/*
 * Builds fonts at exact pixel sizes, from the application font or a generic family, and shrinks a
 * label's font until its text fits.
 */
#include "LegacyFonts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

namespace {

QFont sized(QFont font, int pixels, bool bold)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The style hint steers Qt's choice of a substitute when no installed family has this name.
QFont family(const QString &name, QFont::StyleHint hint)
{
    QFont font(name);
    font.setStyleHint(hint);
    return font;
}

} // namespace

QFont SystemFont(int pixels, bool bold)
{
    return sized(QGuiApplication::font(), pixels, bold);
}

QFont SansFont(int pixels, bool bold)
{
    return sized(family(QStringLiteral("Sans Serif"), QFont::SansSerif), pixels, bold);
}

QFont SerifFont(int pixels, bool bold)
{
    return sized(family(QStringLiteral("Serif"), QFont::Serif), pixels, bold);
}

void FitFontToWidth(QLabel *label)
{
    QFont font = label->font();
    const int width = label->width() - 2 * label->margin();
    // Stops at 7 pixels even if the text is still too wide. A font set in points reports a pixel
    // size of -1 and is left as it is, so the label needs a font sized in pixels, as the functions
    // above give. A label 100 wide with a margin of 4 has 92 pixels for its text.
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(label->text()) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}
