#pragma once

#include <cstddef>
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

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Characters of UTF-8 text. A byte that does not start a well-formed
// sequence (a stray continuation byte, an overlong form, a sequence cut
// short) is one character of its own, as a decoder shows it: U+FFFD.
inline constexpr char32_t InvalidCodePoint = 0xFFFD;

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
