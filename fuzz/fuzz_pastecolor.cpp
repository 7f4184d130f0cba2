// The one-colour reading on arbitrary bytes, as any clipboard text may hold
// them: it never crashes or hangs; a colour it gives has channels 0-255 and
// an alpha 0-1, and composites to a colour of 24 bits; blanks around a text
// change nothing. The count of the colours in it ends, and is no more than
// its bytes.
#include "core/pastecolor.h"
#include "core/scheme.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool inRange(double value, double top)
{
    return std::isfinite(value) && value >= 0 && value <= top;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace huedora;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const auto color = PastedColor(input);
    if (color) {
        const css::PaintedColor painted = css::Painted(*color);
        if (!inRange(painted.r, 255) || !inRange(painted.g, 255) || !inRange(painted.b, 255) ||
            !inRange(painted.a, 1))
            std::abort();
        for (const TColor under : {TColor(0), TColor(0xFFFFFF), TColor(0x123456)}) {
            if (OverColor(*color, under) & ~0xFFFFFF)
                std::abort();
        }
    }
    const std::size_t count = ColorCount(input);
    if (count > size)
        std::abort();
    if (size + 2 <= MaxPasteText) {
        const auto padded = PastedColor(" " + std::string(input) + "\n");
        if (padded.has_value() != color.has_value() || (color && !(*padded == *color)))
            std::abort();
    }
    return 0;
}
