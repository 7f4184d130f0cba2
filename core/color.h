#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace huedora {

// Red in bits 0-7, green in 8-15, blue in 16-23: written as six hex digits
// it reads BBGGRR.
using TColor = std::int32_t;

// Every text the program handles is cut to this many characters.
inline constexpr std::size_t MaxText = 255;

// The first MaxText characters of a UTF-8 text.
std::string CutText(std::string_view text);

TColor SliderColor(int red, int green, int blue);

// The three 8-bit channels of a colour; bits 24-31 are not read.
struct Channels {
    int red;
    int green;
    int blue;
};
constexpr Channels ChannelsOf(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    return {static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
        static_cast<int>((bits >> 16) & 0xFFu)};
}

// The value as an unsigned 32-bit number in upper-case hex, padded with "0"
// to minDigits and never cut (-1 gives "FFFFFFFF").
std::string HexText(std::int64_t value, int minDigits);

std::string DecText(std::int64_t value);

// The value of a hex digit of either case, or -1 for any other character.
int HexDigitValue(char c);
// The value of a digit in base 10 or 16 (hex digits of either case), or -1
// for any other character.
int DigitValue(char c, int base);

// An integer literal: optional sign, then decimal digits or "$" and hex
// digits (either case). Anything else, or a value outside 32 bits, throws
// ConvertError naming the whole text.
std::int32_t StrToInt(std::string_view text);

// Characters 5, 6, 3, 4, 1, 2 of the text, as CodePointAt (text.h) counts them:
// BBGGRR <-> RRGGBB. Positions past the end of a short text yield "?", so such
// a text never converts.
std::string ReorderHex(std::string_view text);

// RRGGBB value text of a colour, and back ("$" + reordered text, converted).
std::string ValueText(TColor color);
TColor ValueTextColor(std::string_view valueText);

} // namespace huedora
