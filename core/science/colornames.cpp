/*
 * Answers exact and nearest name lookups by scanning one shared table, filled on first use with
 * each named colour's Oklab form, so a lookup converts at most its own colour.
 */
#include "core/science/colornames.h"

#include "core/scheme.h"
#include "core/science/oklab.h"

#include <array>

namespace huedora {

namespace {

struct Named {
    std::string_view name;
    TColor color;
    Oklab lab;
};

// The named colours as colours, built once.
const std::vector<Named> &named()
{
    static const std::vector<Named> table = [] {
        std::vector<Named> out;
        for (const NamedColor &entry : NamedColors()) {
            const TColor color = ValueTextColor(entry.value);
            out.push_back({entry.name, color, ToOklab(color)});
        }
        return out;
    }();
    return table;
}

} // namespace

std::vector<std::string_view> ExactColorNames(TColor color)
{
    std::vector<std::string_view> names;
    for (const Named &entry : named()) {
        // Bits above 23 are dropped first, so 0x02FFFFFF is looked up as 0xFFFFFF.
        if (entry.color == (color & 0xFFFFFF))
            names.push_back(entry.name);
    }
    return names;
}

NearestName NearestColorName(TColor color)
{
    const Oklab lab = ToOklab(color);
    // A negative distance means no entry has been taken yet.
    NearestName nearest {{}, -1};
    for (const Named &entry : named()) {
        const double distance = DeltaEOK(lab, entry.lab);
        // Strictly less, so a tie keeps the earlier name: 00FFFF gives "aqua", not "cyan".
        if (nearest.distance < 0 || distance < nearest.distance)
            nearest = {entry.name, distance};
    }
    return nearest;
}

} // namespace huedora
