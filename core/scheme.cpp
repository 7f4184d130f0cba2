#include "core/scheme.h"

#include "core/color.h"
#include "core/text.h"

#include <cstdint>

namespace huedora {

namespace {

std::size_t skipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsAsciiBlank(text[pos]))
        ++pos;
    return pos;
}

// The up to six characters of a value text after its "#".
std::string sixCharacters(std::string_view afterHash)
{
    return std::string(afterHash.substr(0, CharacterPrefix(afterHash, 6).bytes));
}

// The value of an attribute, from just after its "=": quoted up to the
// matching quote or the end of the text, unquoted up to a blank or ">".
std::string_view attributeValue(std::string_view afterEquals)
{
    const std::size_t start = skipBlanks(afterEquals, 0);
    if (start == afterEquals.size())
        return {};
    const char first = afterEquals[start];
    if (first == '"' || first == '\'') {
        const std::size_t close = afterEquals.find(first, start + 1);
        const std::size_t end = close == std::string_view::npos ? afterEquals.size() : close;
        return afterEquals.substr(start + 1, end - start - 1);
    }
    std::size_t end = start;
    while (end < afterEquals.size() && !IsAsciiBlank(afterEquals[end]) && afterEquals[end] != '>')
        ++end;
    return afterEquals.substr(start, end - start);
}

// The value text an attribute value gives: a "#" and exactly six characters
// are taken as they stand (so a bad one still reaches the conversion and its
// error), anything else is read as a browser reads it.
std::optional<std::string> attributeValueText(std::string_view value)
{
    if (value.empty())
        return std::nullopt;
    if (value.front() == '#') {
        const std::string_view digits = value.substr(1);
        // Counting to seven tells exactly six from more.
        if (CharacterPrefix(digits, 7).characters == 6)
            return std::string(digits);
    }
    return LegacyColorValue(value);
}

// "#RGB", each digit doubled. Four characters of which the last three are
// ASCII hex digits are exactly four bytes.
std::optional<std::string> threeDigitHex(std::string_view input)
{
    if (input.size() != 4 || input[0] != '#' || !IsAsciiHexDigit(input[1]) ||
        !IsAsciiHexDigit(input[2]) || !IsAsciiHexDigit(input[3]))
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < 4; ++i) {
        const char upper = AsciiUpper(input[i]);
        out += upper;
        out += upper;
    }
    return out;
}

// Characters above U+FFFF count as "00", the text is cut to 128 characters,
// a leading "#" goes, and every other character that is no hex digit
// becomes "0"; then "0"s up to a multiple of three. Input past the cut is
// never looked at.
std::string legacyDigits(std::string_view input)
{
    constexpr std::size_t maxDigits = 128;
    std::string digits;
    digits.reserve(maxDigits + 1);
    for (std::size_t pos = 0; pos < input.size() && digits.size() < maxDigits;) {
        const CodePoint cp = CodePointAt(input, pos);
        pos += cp.length;
        if (cp.value > 0xFFFF)
            digits += "00";
        else if (cp.length == 1 && (IsAsciiHexDigit(input[pos - 1]) || input[pos - 1] == '#'))
            digits += input[pos - 1];
        else
            digits += '0';
    }
    if (digits.size() > maxDigits)
        digits.resize(maxDigits);
    if (!digits.empty() && digits.front() == '#')
        digits.erase(0, 1);
    for (char &c : digits) {
        if (c == '#')
            c = '0';
    }
    while (digits.empty() || digits.size() % 3 != 0)
        digits += '0';
    return digits;
}

// Three equal components of the digits; of each the last eight digits, then
// leading zeros common to all three while more than two remain, then the
// first two.
std::string legacyComponents(const std::string &digits)
{
    const std::size_t componentLength = digits.size() / 3;
    std::size_t offset = componentLength > 8 ? componentLength - 8 : 0;
    std::size_t length = componentLength - offset;
    const auto leadingZeroInAll = [&] {
        for (std::size_t c = 0; c < 3; ++c) {
            if (digits[c * componentLength + offset] != '0')
                return false;
        }
        return true;
    };
    while (length > 2 && leadingZeroInAll()) {
        ++offset;
        --length;
    }
    if (length > 2)
        length = 2;

    std::string out;
    for (std::size_t c = 0; c < 3; ++c) {
        int component = 0;
        for (std::size_t i = 0; i < length; ++i)
            component = component * 16 + HexDigitValue(digits[c * componentLength + offset + i]);
        out += HexText(component, 2);
    }
    return out;
}

// What one occurrence of the keyword turns out to be.
enum class Occurrence {
    InsideWord, // LINK in VLINK or ALINK, TEXT in CONTEXT
    NotAnAttribute, // followed by neither "#" nor "=": an element name, running text
    Attribute, // this occurrence decides the result
};

struct Reading {
    Occurrence kind;
    std::optional<std::string> value; // for Attribute only
};

Reading readOccurrence(std::string_view text, std::size_t at, std::size_t keywordLength)
{
    const std::size_t end = at + keywordLength;
    // The compact text runs each value straight into the next keyword
    // ("...FFFFFALINK#..."), so a "#" right after the keyword overrides the
    // word test.
    const bool hashFollows = end < text.size() && text[end] == '#';
    if (at > 0 && IsAsciiLetter(text[at - 1]) && !hashFollows)
        return {Occurrence::InsideWord, std::nullopt};

    const std::size_t next = skipBlanks(text, end);
    if (next == text.size())
        return {Occurrence::NotAnAttribute, std::nullopt};
    if (text[next] == '#')
        return {Occurrence::Attribute, sixCharacters(text.substr(next + 1))};
    if (text[next] == '=')
        return {Occurrence::Attribute, attributeValueText(attributeValue(text.substr(next + 1)))};
    return {Occurrence::NotAnAttribute, std::nullopt};
}

// Whether the search goes on past an occurrence of the given kind. The first
// attribute decides even when its value gives nothing (browsers ignore a
// repeated attribute); anything else is passed over, so that a
// <LINK REL=...> in a page's head does not hide the BODY's LINK.
bool keepSearchingAfter(Occurrence kind)
{
    return kind != Occurrence::Attribute;
}

} // namespace

std::string WholeSchemeText(const std::array<std::string, 4> &values)
{
    std::string text;
    for (const SchemeProp prop : SchemeProps) {
        if (!text.empty())
            text += ' ';
        text += PropertyText(prop, values[static_cast<std::size_t>(prop)]);
    }
    return CutText(text);
}

std::string PropertyText(SchemeProp prop, std::string_view value)
{
    std::string text(PropKeyword(prop));
    text += "=\"#";
    text += value;
    text += '"';
    return CutText(text);
}

std::string CssSchemeText(const std::array<std::string, 4> &values)
{
    return "body { background-color: #" + values[0] + "; color: #" + values[1] + "; }\n" +
        "a:link { color: #" + values[2] + "; }\n" + "a:visited { color: #" + values[3] + "; }";
}

std::string SchemeSearchText(std::string_view clipboardText)
{
    std::string text(clipboardText.substr(0, CharacterPrefix(clipboardText, MaxPasteText).bytes));
    for (char &c : text)
        c = AsciiUpper(c);
    return text;
}

std::optional<std::string> FindSchemeValue(std::string_view text, std::string_view keyword)
{
    if (keyword.empty())
        return std::nullopt;
    // Each step resumes just after the occurrence it passed over, and the
    // blanks skipped after one occurrence end before the next one starts, so
    // the whole search stays linear in the text's length.
    for (std::size_t at = text.find(keyword); at != std::string_view::npos;
         at = text.find(keyword, at + 1)) {
        Reading reading = readOccurrence(text, at, keyword.size());
        if (!keepSearchingAfter(reading.kind))
            return std::move(reading.value);
    }
    return std::nullopt;
}

std::optional<std::string> AttributeValueText(std::string_view value)
{
    auto text = attributeValueText(value);
    if (text) {
        for (char &c : *text)
            c = AsciiUpper(c);
    }
    return text;
}

std::optional<std::string> LegacyColorValue(std::string_view value)
{
    if (value.empty())
        return std::nullopt;

    std::string_view input = value;
    while (!input.empty() && IsAsciiWhitespace(input.front()))
        input.remove_prefix(1);
    while (!input.empty() && IsAsciiWhitespace(input.back()))
        input.remove_suffix(1);

    if (EqualsIgnoringAsciiCase(input, "transparent"))
        return std::nullopt;
    if (const auto named = NamedColorValue(input))
        return std::string(*named);
    if (const auto shortHex = threeDigitHex(input))
        return shortHex;
    return legacyComponents(legacyDigits(input));
}

} // namespace huedora
