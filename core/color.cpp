/*
 * Converts colours between their packed number and their RRGGBB text, and integers to and from
 * text. Writing goes from HexText, which puts blue first, through ReorderHex, which puts red
 * first; reading goes back through the same ReorderHex, its own inverse for six characters, and
 * then StrToInt. ReorderHex does not judge the characters it moves: a bad or absent digit comes to
 * light in StrToInt, which throws ConvertError. The functions share no state.
 */
#include "core/color.h"

#include "core/errors.h"
#include "core/text.h"

#include <array>

namespace huedora {

std::string CutText(std::string_view text)
{
    return std::string(text.substr(0, CharacterPrefix(text, MaxText).bytes));
}

// Expects each channel in 0 to 255; a larger value would run into the next one. SliderColor(255,
// 128, 0) is 128 * 256 + 255 = 33023, or 0x0080FF.
TColor SliderColor(int red, int green, int blue)
{
    return blue * 65536 + green * 256 + red;
}

std::string HexText(std::int64_t value, int minDigits)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    auto bits = static_cast<std::uint32_t>(value);
    std::string out;
    // The body runs at least once, so that 0 gives "0" and not an empty text.
    do {
        out.insert(out.begin(), digits[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (out.size() < static_cast<std::size_t>(minDigits))
        out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
    return out;
}

std::string DecText(std::int64_t value)
{
    return std::to_string(value);
}

int HexDigitValue(char c)
{
    if (IsAsciiDigit(c))
        return c - '0';
    if (!IsAsciiHexDigit(c))
        return -1;
    return AsciiUpper(c) - 'A' + 10;
}

int DigitValue(char c, int base)
{
    if (base == 16)
        return HexDigitValue(c);
    return IsAsciiDigit(c) ? c - '0' : -1;
}

std::int32_t StrToInt(std::string_view text)
{
    std::string_view rest = text;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const bool hex = !rest.empty() && rest.front() == '$';
    if (hex)
        rest.remove_prefix(1);
    if (rest.empty())
        throw ConvertError(std::string(text));

    // Hex literals cover the full unsigned 32-bit range ("$FFFFFFFF" is -1);
    // decimal ones the signed range.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (char c : rest) {
        const int digit = DigitValue(c, hex ? 16 : 10);
        if (digit < 0)
            throw ConvertError(std::string(text));
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Checked at each digit, so value fits 32 bits before the next multiplication and the
        // 64-bit sum cannot overflow.
        if (value > limit)
            throw ConvertError(std::string(text));
    }
    auto bits = static_cast<std::uint32_t>(value);
    // Negating unsigned bits is defined even for "-2147483648", where 0x80000000 stays as it is.
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

std::string ReorderHex(std::string_view text)
{
    // By characters, so that a quoted text in an error message never splits
    // a UTF-8 sequence.
    std::array<std::string_view, 6> characters;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < characters.size() && pos < text.size(); ++i) {
        const std::size_t length = CodePointAt(text, pos).length;
        characters[i] = text.substr(pos, length);
        pos += length;
    }
    static constexpr std::size_t order[] = {4, 5, 2, 3, 0, 1};
    std::string out;
    for (const std::size_t i : order)
        out += characters[i].empty() ? std::string_view("?") : characters[i];
    return out;
}

std::string ValueText(TColor color)
{
    return ReorderHex(HexText(color, 6));
}

// "FF8000" is read as "$0080FF", which is 33023.
TColor ValueTextColor(std::string_view valueText)
{
    return StrToInt("$" + ReorderHex(valueText));
}

} // namespace huedora
