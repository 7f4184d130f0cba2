#pragma once

#include "storage/CustomColors.h"

#include <QRgb>

#include <array>

namespace huedora {

// What the colour dialog shows in its sixteen custom slots, as AARRGGBB
// values.
using DialogSlotColors = std::array<QRgb, SlotCount>;

// The dialog cannot show an empty slot, nor any value that is not a colour
// 0..0xFFFFFF: such a slot is shown as white.
DialogSlotColors SlotsToDialog(const SlotColors &colors);

// The slots to write back after the dialog closed: a slot shown as white in
// place of its value that comes back white keeps that value (an empty slot
// stays empty); any other slot takes the colour the dialog returns (alpha
// ignored), so a colour the user turned white comes back as 0xFFFFFF.
SlotColors SlotsFromDialog(const SlotColors &before, const DialogSlotColors &shown);

} // namespace huedora
