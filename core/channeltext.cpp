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
        const int digit = hex ? HexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + digit;
    }
    if (value > 255)
        return std::nullopt;
    return value;
}

} // namespace huedora
