/*
 * Converts the custom colour slots to the dialog's QRgb values and back. The way back needs the
 * slots as they were before, since white alone does not tell an empty slot from a white one.
 */
#include "widgets/DialogSlots.h"

namespace huedora {

namespace {

bool isColor(TColor value)
{
    return value >= 0 && value <= 0xFFFFFF;
}

constexpr QRgb White = qRgb(255, 255, 255);

} // namespace

DialogSlotColors SlotsToDialog(const SlotColors &colors)
{
    DialogSlotColors shown;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const TColor c = colors[slot];
        if (isColor(c)) {
            const Channels rgb = ChannelsOf(c);
            shown[slot] = qRgb(rgb.red, rgb.green, rgb.blue);
        } else {
            shown[slot] = White;
        }
    }
    return shown;
}

SlotColors SlotsFromDialog(const SlotColors &before, const DialogSlotColors &shown)
{
    SlotColors colors;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QRgb rgb = shown[slot];
        const bool stillWhite = (rgb & 0xFFFFFF) == (White & 0xFFFFFF);
        // With -1 before, white back keeps -1; with 0x0000FF before, white back is stored as
        // 0xFFFFFF.
        if (!isColor(before[slot]) && stillWhite)
            colors[slot] = before[slot];
        else
            colors[slot] = SliderColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    return colors;
}

} // namespace huedora
