/*
 * Converts between code points and UTF-8 bytes, and measures how many bytes a given number of
 * characters takes. Encoding does no validation, while decoding is strict and reports malformed
 * input as a one-byte InvalidCodePoint. Prefix measuring steps through the text with the decoder,
 * so both agree on where characters begin.
 */
#include "core/text.h"

#include <cstdint>

namespace huedora {

void AppendUtf8(std::string &out, char32_t codePoint)
{
    const char32_t cp = codePoint;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits go in the lead, then two groups of 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

CodePoint CodePointAt(std::string_view text, std::size_t pos)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byteAt(pos);
    if (lead < 0x80)
        return {lead, 1};

    std::size_t length = 0;
    char32_t value = 0;
    // Bounds of the second byte; they exclude overlong forms, surrogates and
    // values above U+10FFFF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return {InvalidCodePoint, 1};
    }
    // Subtracting cannot wrap because pos < text.size().
    if (text.size() - pos < length)
        return {InvalidCodePoint, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byteAt(pos + i);
        if (next < low || next > high)
            return {InvalidCodePoint, 1};
        // Only the second byte has narrowed bounds; later ones take the full continuation range.
        low = 0x80;
        high = 0xBF;
        value = (value << 6) | (next & 0x3Fu);
    }
    return {value, length};
}

TextPrefix CharacterPrefix(std::string_view text, std::size_t maxCharacters)
{
    TextPrefix prefix {0, 0};
    while (prefix.characters < maxCharacters && prefix.bytes < text.size()) {
        // Length is at least 1, even for malformed bytes, so the loop always advances.
        prefix.bytes += CodePointAt(text, prefix.bytes).length;
        ++prefix.characters;
    }
    return prefix;
}

} // namespace huedora
