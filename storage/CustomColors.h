#pragma once

#include "core/color.h"

#include <QString>
#include <QStringList>

#include <array>

namespace huedora {

// The colour dialog's sixteen custom slots and the custom colour list that
// keeps them between uses: slot 1 is the list line "ColorA=<hex>", slot 16
// "ColorP=<hex>". Other lines are kept and play no part.

inline constexpr int SlotCount = 16;

// A slot's colour as a TColor; -1 is an empty slot.
using SlotColors = std::array<TColor, SlotCount>;

// "ColorA" .. "ColorP".
QString SlotName(int slot);

// The list as the program starts with it: three lines that name no slot.
QStringList DesignColorList();

// The slot colours the list holds. A slot's line is the first whose text
// before its first "=" is the slot's name, in any case; the value after the
// "=" is taken as it stands (not trimmed) and read as hex. A slot with no
// line or an empty value is -1. Throws ConvertError for a value that is not
// hex ("ColorA=XYZ": "'$XYZ' is not a valid integer value").
SlotColors ReadSlots(const QStringList &list);

// Writes the slot colours back, "ColorA" first: a slot's line is replaced in
// place by name "=" upper-case hex without padding; a slot with no line gets
// one at the end.
void WriteSlots(QStringList &list, const SlotColors &colors);

} // namespace huedora
