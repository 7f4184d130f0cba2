#include "core/pastecolor.h"

#include "core/css/common.h"
#include "core/css/tokenizer.h"
#include "core/declarations.h"
#include "core/scheme.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace huedora {

namespace {

bool dropFinalSemicolon(std::string_view &text)
{
    if (text.empty() || text.back() != ';')
        return false;
    text = TrimmedAsciiWhitespace(text.substr(0, text.size() - 1));
    return true;
}

bool dropQuotes(std::string_view &text)
{
    if (text.size() < 2 || (text.front() != '"' && text.front() != '\'') ||
        text.back() != text.front())
        return false;
    text = TrimmedAsciiWhitespace(text.substr(1, text.size() - 2));
    return true;
}

// The colour's own text: blanks, one pair of quotes and one final ";" off,
// in either order ("'#abc';" and "'#abc;'").
std::string_view colorPart(std::string_view text)
{
    text = TrimmedAsciiWhitespace(text);
    const bool semicolon = dropFinalSemicolon(text);
    if (dropQuotes(text) && !semicolon)
        dropFinalSemicolon(text);
    return text;
}

bool bareHex(std::string_view text)
{
    return (text.size() == 3 || text.size() == 6) &&
        std::all_of(text.begin(), text.end(), [](char c) { return IsAsciiHexDigit(c); });
}

int channel(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
}

bool isColorFunction(std::string_view name)
{
    return css::ChannelFunctionSpace(name) ||
        css::IsOneOf(name, {"color", "color-mix", "light-dark", "contrast-color"});
}

// Deeper than quotes in a text nest.
constexpr int maxQuoteDepth = 2;

// The colours in the text as CSS reads its tokens: each colour counts once
// (a color-mix() of two is one), a function that is no colour of its own is
// looked into, and so is the text of a quoted string (an attribute's value,
// a word in quotes, the rest of a line after an apostrophe).
std::size_t colorsIn(std::string_view text, int depth)
{
    const css::Tokens t(text);
    const css::ColorContext context;
    std::size_t count = 0;
    const std::size_t eof = t.size() - 1;
    for (std::size_t i = 0; i < eof;) {
        const css::TokenType type = t.type(i);
        if (type == css::TokenType::Ident) {
            // A word is a colour by its name alone (most of a text's words
            // are none, and are told so at once).
            const std::string_view word = t.value(i);
            if (NamedColorValue(word) || EqualsIgnoringAsciiCase(word, "transparent"))
                ++count;
        } else if (type == css::TokenType::Hash || type == css::TokenType::Function) {
            const auto color = css::ParseColor(t, i, context);
            if (color && color->kind == css::ColorKind::Color) {
                ++count;
                i = t.next(i);
                continue;
            }
            // A colour function that is no colour is passed over whole, so
            // that each of a deep nest of them is not read again.
            if (!color && type == css::TokenType::Function && isColorFunction(t.value(i))) {
                i = t.next(i);
                continue;
            }
        } else if (depth < maxQuoteDepth && type == css::TokenType::String) {
            count += colorsIn(t.value(i), depth + 1);
        } else if (depth < maxQuoteDepth && type == css::TokenType::BadString) {
            count += colorsIn(t.source(i, i + 1).substr(1), depth + 1);
        }
        ++i;
    }
    return count;
}

} // namespace

std::optional<css::SpaceColor> PastedColor(std::string_view clipboardText)
{
    // The blanks around are ASCII, one character a byte, and the colour text
    // is at most MaxText characters of at most four bytes: a longer text is
    // known at once to be longer than the paste reads.
    if (clipboardText.size() > MaxPasteText + 3 * MaxText)
        return std::nullopt;
    const std::string_view rest = TrimmedAsciiWhitespace(clipboardText);
    // Longer than any text the program handles: not a colour a tool copies.
    if (rest.empty() || rest.size() > 4 * MaxText)
        return std::nullopt;
    const std::size_t characters = CharacterPrefix(rest, MaxText + 1).characters;
    // The text's length in characters: its blanks' and the rest's.
    if (characters > MaxText || clipboardText.size() - rest.size() + characters > MaxPasteText)
        return std::nullopt;
    const std::string_view part = colorPart(rest);
    if (part.empty())
        return std::nullopt;
    // Bare hex digits read as the hex colour they write, as the colour tools
    // mean them (the style sheets' hashless quirk would read "123" as
    // #000123).
    const std::string text = bareHex(part) ? "#" + std::string(part) : std::string(part);
    const css::Tokens tokens(text);
    const std::optional<css::Value> value =
        css::ParseValue(css::Property::Color, tokens, 0, tokens.size() - 1, false);
    if (value && value->kind == css::ValueKind::Color)
        return value->color;
    // One declaration of one colour, as DevTools copies it.
    if (const auto copied = ReadCopiedDeclarations(part); copied && copied->count == 1)
        return copied->color;
    return std::nullopt;
}

std::size_t ColorCount(std::string_view clipboardText)
{
    const std::string_view text = FirstCharacters(clipboardText, MaxPasteText);
    return colorsIn(text, 0);
}

TColor OverColor(const css::SpaceColor &color, TColor under)
{
    const Channels below = ChannelsOf(under);
    const css::PaintedColor painted = css::Painted(css::BlendOver(
        css::Painted(color), {double(below.red), double(below.green), double(below.blue), 1}));
    return SliderColor(channel(painted.r), channel(painted.g), channel(painted.b));
}

} // namespace huedora
