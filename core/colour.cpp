/*
 * Cuts UTF-8 text by characters and converts colours between a packed number and RRGGBB text.
 * CharacterLength decides how many bytes make one character, and FirstCharacters and ReorderHex
 * step through a text by it, while CutText counts by itself. A colour goes out through HexText and
 * ReorderHex and comes back through ReorderHex and StrToInt, where malformed text ends in a
 * ConvertError.
 */
#include "colour.h"

#include "errors.h"

#include <array>

namespace huedora {

std::string CutText(std::string_view text)
{
    // Counts characters of UTF-8 text: a cut never splits a sequence.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        // The cut falls on the first byte of character 256. Continuation bytes are not counted, so
        // those of character 255 all stay.
        if (!continuation && characters++ == MaxText)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

// pos must lie inside the text, as its byte is read at once. Returns 1 for a byte that starts no
// complete, well-formed sequence, so a loop stepping by the result always advances: E2 82 AC gives
// 3, but the surrogate ED A0 80 gives 1, as A0 is above the 9F allowed there.
std::size_t CharacterLength(std::string_view text, std::size_t pos)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    std::size_t length = 1;
    // Bounds of the second byte: they exclude overlong forms, surrogates and
    // values above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    }
    if (length == 1 || text.size() - pos < length)
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(pos + i);
        if (next < low || next > high)
            return 1;
        // Only the second byte has special bounds; those after it may be anything from 80 to BF.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t bytes = 0;
    // The text may end before count is reached; then all of it is returned.
    for (std::size_t i = 0; i < count && bytes < text.size(); ++i)
        bytes += CharacterLength(text, bytes);
    return text.substr(0, bytes);
}

TColor SliderColor(int red, int green, int blue)
{
    return blue * 65536 + green * 256 + red;
}

std::string HexText(std::int64_t value, int minDigits)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    auto bits = static_cast<std::uint32_t>(value);
    std::string out;
    do {
        // The digits come lowest first, so each goes in at the front.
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
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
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
        const int digit = hex ? HexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            throw ConvertError(std::string(text));
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // The limit holds before each multiplication, so the 64-bit value cannot overflow however
        // many digits follow.
        if (value > limit)
            throw ConvertError(std::string(text));
    }
    auto bits = static_cast<std::uint32_t>(value);
    // "-$1" gives 0xFFFFFFFF here, which is -1.
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

std::string ReorderHex(std::string_view text)
{
    // By characters, not bytes: a value text may hold any, and a message
    // quoting the result must not split one.
    std::array<std::string_view, 6> characters {};
    std::size_t pos = 0;
    for (std::string_view &character : characters) {
        if (pos == text.size())
            break;
        character = text.substr(pos, CharacterLength(text, pos));
        pos += character.size();
    }
    static constexpr std::size_t order[] = {4, 5, 2, 3, 0, 1};
    std::string out;
    for (const std::size_t i : order)
        out += characters[i].empty() ? "?" : characters[i];
    return out;
}

std::string ValueText(TColor color)
{
    return ReorderHex(HexText(color, 6));
}

TColor ValueTextColor(std::string_view valueText)
{
    return StrToInt("$" + ReorderHex(valueText));
}

} // namespace huedora
