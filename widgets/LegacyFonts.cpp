/*
 * Builds the fonts the windows ask for, by pixel size and weight, and adjusts label fonts already
 * in place. The three font functions share one helper that sets size and weight. The two label
 * functions work on the pixel size each label's font has when they are called.
 */
#include "widgets/LegacyFonts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

namespace huedora {

namespace {

QFont sized(QFont font, int pixels, bool bold)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The layout's own family first, then a metric twin of it where the desktop
// has one (fontconfig maps Arial and Times New Roman to Liberation fonts),
// then any font of the kind.
QFont family(const QStringList &names, QFont::StyleHint hint)
{
    QFont font(names.constFirst());
    font.setFamilies(names);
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
    return sized(family({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                            QStringLiteral("Sans Serif")},
                     QFont::SansSerif),
        pixels, bold);
}

QFont SerifFont(int pixels, bool bold)
{
    return sized(family({QStringLiteral("Times New Roman"), QStringLiteral("Serif")}, QFont::Serif),
        pixels, bold);
}

void FitFontToWidth(QLabel *label)
{
    QFont font = label->font();
    const int width = label->width() - 2 * label->margin();
    // Stops at 7 pixels even if the text is still too wide. A font sized in points reports a pixel
    // size of -1, so it is left as it is.
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(label->text()) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

void ShareSmallestSize(std::initializer_list<QLabel *> labels)
{
    int smallest = 0;
    for (const QLabel *label : labels) {
        // Point-sized fonts report -1 and are skipped here and below: sizes 13, 11 and -1 end as
        // 11, 11 and -1.
        const int pixels = label->font().pixelSize();
        if (pixels > 0 && (smallest == 0 || pixels < smallest))
            smallest = pixels;
    }
    if (smallest == 0)
        return;
    for (QLabel *label : labels) {
        if (label->font().pixelSize() > smallest) {
            QFont font = label->font();
            font.setPixelSize(smallest);
            label->setFont(font);
        }
    }
}

} // namespace huedora
