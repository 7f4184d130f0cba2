/*
 * Folds a box's text into a number digit by digit, after a length check that keeps the sum small.
 */
#include "core/channeltext.h"

#include "core/color.h"

namespace huedora {

std::optional<int> ChannelValue(std::string_view text, ChannelBase base)
{
    const bool hex = base == ChannelBase::Hex;
    if (text.empty() || text.size() > (hex ? 2u : 3u))
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        const int digit = DigitValue(c, static_cast<int>(base));
        if (digit < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + digit;
    }
    // Only decimal text can fail here: two hex digits end at FF.
    if (value > 255)
        return std::nullopt;
    return value;
}

} // namespace huedora
