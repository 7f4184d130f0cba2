#include "storage/CustomColors.h"

#include "core/errors.h"
#include "core/text.h"

namespace huedora {

namespace {

constexpr qsizetype NotFound = -1;
constexpr TColor EmptySlot = -1;
constexpr QLatin1StringView NamePrefix("Color");
constexpr qsizetype NameLength = 6; // "Color" and one letter

// The slot whose name the text before the line's first "=" is, or -1. Names
// are ASCII, so only ASCII letters match regardless of case: a character
// that folds to an ASCII letter elsewhere in Unicode (the Kelvin sign) names
// no slot.
int lineSlot(const QString &line)
{
    if (line.indexOf(u'=') != NameLength)
        return -1;
    for (qsizetype i = 0; i < NamePrefix.size(); ++i) {
        if (AsciiUpper(line.at(i).unicode()) != AsciiUpper(NamePrefix.at(i).unicode()))
            return -1;
    }
    const char16_t letter = AsciiUpper(line.at(NameLength - 1).unicode());
    if (letter < u'A' || letter >= u'A' + SlotCount)
        return -1;
    return letter - u'A';
}

// Index of each slot's line in the list (the first that names it), or NotFound.
std::array<qsizetype, SlotCount> slotLines(const QStringList &list)
{
    std::array<qsizetype, SlotCount> found;
    found.fill(NotFound);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const int slot = lineSlot(list.at(i));
        if (slot >= 0 && found[slot] == NotFound)
            found[slot] = i;
    }
    return found;
}

} // namespace

QString SlotName(int slot)
{
    return QString(NamePrefix) + QChar(static_cast<char16_t>(u'A' + slot));
}

QStringList DesignColorList()
{
    return {QStringLiteral("$FFFFFF"), QStringLiteral("$FF00FF"), QStringLiteral("$00FF00")};
}

SlotColors ReadSlots(const QStringList &list)
{
    const auto found = slotLines(list);
    SlotColors colors;
    for (int slot = 0; slot < SlotCount; ++slot) {
        colors[slot] = EmptySlot;
        if (found[slot] == NotFound)
            continue;
        const QString value = list.at(found[slot]).mid(NameLength + 1);
        if (!value.isEmpty())
            colors[slot] = StrToInt("$" + value.toStdString());
    }
    return colors;
}

void WriteSlots(QStringList &list, const SlotColors &colors)
{
    const auto found = slotLines(list);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const QString line =
            SlotName(slot) + u'=' + QString::fromStdString(HexText(colors[slot], 0));
        if (found[slot] == NotFound)
            list.append(line);
        else
            list[found[slot]] = line;
    }
}

} // namespace huedora
