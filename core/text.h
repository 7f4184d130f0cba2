#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace huedora {

// ASCII case folding: only the 26 letters change, every other code unit
// (bytes of UTF-8 sequences, non-ASCII UTF-16 units) stays as it is.
template<class Char>
constexpr Char AsciiLower(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

template<class Char>
constexpr Char AsciiUpper(Char c)
{
    return c >= Char('a') && c <= Char('z') ? static_cast<Char>(c - Char('a') + Char('A')) : c;
}

// Equal but for the case of ASCII letters. With a lower-case word on one side
// this is how CSS and HTML match their keywords.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

// Character classes of the ASCII range. Each takes a code unit of any width
// (char, char16_t, an int that may be -1 for the end of a text); a byte of a
// UTF-8 sequence or any other unit outside ASCII belongs to none of them.

// "0" to "9".
template<class Char>
constexpr bool IsAsciiDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

// "A" to "Z" and "a" to "z".
template<class Char>
constexpr bool IsAsciiLetter(Char c)
{
    return (c >= Char('A') && c <= Char('Z')) || (c >= Char('a') && c <= Char('z'));
}

// The digits, "A" to "F" and "a" to "f".
template<class Char>
constexpr bool IsAsciiHexDigit(Char c)
{
    return IsAsciiDigit(c) || (c >= Char('A') && c <= Char('F')) ||
        (c >= Char('a') && c <= Char('f'));
}

// Space and tab: the blanks a settings line trims around its names and
// values.
template<class Char>
constexpr bool IsSpaceOrTab(Char c)
{
    return c == Char(' ') || c == Char('\t');
}

// Space, tab, CR and LF: the blanks the scheme search passes over around "="
// and "#" in an attribute text. Form feed is not one (see IsAsciiWhitespace).
template<class Char>
constexpr bool IsAsciiBlank(Char c)
{
    return IsSpaceOrTab(c) || c == Char('\r') || c == Char('\n');
}

// ASCII whitespace as HTML defines it, which is also CSS's whitespace before
// its newlines are normalised: space, tab, LF, form feed and CR. Vertical tab
// is not one.
template<class Char>
constexpr bool IsAsciiWhitespace(Char c)
{
    return IsAsciiBlank(c) || c == Char('\f');
}

// The text without the ASCII whitespace at its ends.
constexpr std::string_view TrimmedAsciiWhitespace(std::string_view text)
{
    while (!text.empty() && IsAsciiWhitespace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhitespace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Characters of UTF-8 text. A byte that does not start a well-formed
// sequence (a stray continuation byte, an overlong form, a sequence cut
// short) is one character of its own, as a decoder shows it: U+FFFD.
inline constexpr char32_t InvalidCodePoint = 0xFFFD;

// The character a numeric escape or character reference names: NUL, a
// surrogate (U+D800 to U+DFFF) and anything above U+10FFFF stand for
// InvalidCodePoint, as CSS and HTML decode them; every other value for
// itself.
constexpr char32_t UsableCodePoint(char32_t value)
{
    return value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF ? InvalidCodePoint
                                                                                  : value;
}

// Appends the UTF-8 form of a code point up to U+10FFFF.
void AppendUtf8(std::string &out, char32_t codePoint);

struct CodePoint {
    char32_t value;
    std::size_t length; // in bytes, at least 1
};

// The character starting at text[pos] (pos < text.size()). Never reads past
// the end.
CodePoint CodePointAt(std::string_view text, std::size_t pos);

struct TextPrefix {
    std::size_t bytes;
    std::size_t characters;
};

// The longest start of the text holding at most maxCharacters characters.
TextPrefix CharacterPrefix(std::string_view text, std::size_t maxCharacters);

inline std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    return text.substr(0, CharacterPrefix(text, count).bytes);
}

} // namespace huedora
