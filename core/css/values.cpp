#include "core/css/values.h"

#include "core/color.h"
#include "core/css/calc.h"
#include "core/css/common.h"
#include "core/scheme.h"
#include "core/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace huedora::css {

namespace {

bool isMathFunction(std::string_view name)
{
    return IsMathFunction(name);
}

// Functions whose value depends on the page's environment or its elements'
// attributes.
bool isOtherSubstitution(std::string_view name)
{
    return IsOneOf(name, {"env", "attr", "if", "inherit"});
}

Value colorValue(const SpaceColor &c)
{
    return {ValueKind::Color, c, 0};
}

// The hashless hex colour quirk: 333 is #000333, 00ff00 (a number and a
// unit) is #00FF00, abc is #ABC.
std::optional<Value> quirkyColor(const Tokens &t, std::size_t i)
{
    const Token &token = t[i];
    std::string digits;
    if (token.type == TokenType::Number || token.type == TokenType::Dimension) {
        const double number = t.number(i);
        if (!token.integer || number < 0 || number >= 1e6)
            return std::nullopt;
        digits = std::to_string(static_cast<long long>(number));
        if (token.type == TokenType::Dimension)
            digits += t.value(i);
        if (digits.size() < 6)
            digits.insert(0, 6 - digits.size(), '0');
    } else if (token.type == TokenType::Ident) {
        digits = t.value(i);
    } else {
        return std::nullopt;
    }
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    if (const auto c = HexColor(digits))
        return colorValue(*c);
    return std::nullopt;
}

// One component value as a <color>.
std::optional<Value> color(const Tokens &t, std::size_t i, bool quirky, const ColorContext &context)
{
    if (const auto c = ParseColor(t, i, context)) {
        switch (c->kind) {
        case ColorKind::Color:
            return colorValue(c->color);
        case ColorKind::CurrentColor:
            return Value {ValueKind::CurrentColor, {}, 0};
        case ColorKind::Contextual:
            return Value {ValueKind::Contextual, {}, 0};
        case ColorKind::Unknown:
            return Value {ValueKind::Unknown, {}, 0};
        }
    }
    if (quirky)
        return quirkyColor(t, i);
    return std::nullopt;
}

std::optional<Value> cssWideKeyword(const Tokens &t, std::size_t i)
{
    if (t.type(i) != TokenType::Ident)
        return std::nullopt;
    if (const auto kind = CssWideKeyword(t.value(i)))
        return Value {*kind, {}};
    return std::nullopt;
}

enum class Substitution { None, Var, Other, Invalid };

// What the value's functions leave to be substituted. A var() must name a
// custom property first.
Substitution substitutions(const Tokens &t, std::size_t begin, std::size_t end)
{
    Substitution found = Substitution::None;
    for (std::size_t i = begin; i < end; ++i) {
        if (t.type(i) != TokenType::Function)
            continue;
        if (EqualsIgnoringAsciiCase(t.value(i), "var")) {
            if (!ReadVar(t, i))
                return Substitution::Invalid;
            if (found == Substitution::None)
                found = Substitution::Var;
        } else if (isOtherSubstitution(t.value(i))) {
            found = Substitution::Other;
        }
    }
    return found;
}

// The pieces of one layer of the background shorthand.
class BackgroundLayer {
public:
    BackgroundLayer(const Tokens &tokens, const ComponentList &parts, const ColorContext &context)
        : m_tokens(tokens), m_parts(parts), m_context(context)
    {
    }

    // Whether the layer is valid; its colour, if it names one, in namedColor().
    bool read(bool finalLayer)
    {
        if (m_parts.empty())
            return false;
        while (m_next < m_parts.size()) {
            const std::size_t i = m_parts[m_next];
            if (isPosition(i)) {
                if (!once(m_seenPosition) || !readPositionAndSize())
                    return false;
                continue;
            }
            if (isImage(i)) {
                if (!once(m_seenImage))
                    return false;
                ++m_next;
                continue;
            }
            const Part word = keyword(i);
            if (word == Part::Invalid)
                return false;
            if (word == Part::Read)
                continue;
            if (!finalLayer || m_colorValue)
                return false;
            m_colorValue = color(m_tokens, i, false, m_context);
            if (!m_colorValue)
                return false;
            ++m_next;
        }
        return true;
    }

    const std::optional<Value> &namedColor() const { return m_colorValue; }

private:
    const Tokens &m_tokens;
    const ComponentList &m_parts;
    const ColorContext &m_context;
    std::size_t m_next = 0;
    bool m_seenImage = false;
    bool m_seenPosition = false;
    bool m_seenRepeat = false;
    bool m_seenAttachment = false;
    int m_boxes = 0;
    std::optional<Value> m_colorValue;

    enum class Part { Read, NotKeyword, Invalid };

    // A part of the layer that may come only once.
    static bool once(bool &seen)
    {
        if (seen)
            return false;
        seen = true;
        return true;
    }

    // A repeat style, an attachment or a box at c[k] (leaving k after it).
    Part keyword(std::size_t i)
    {
        if (m_tokens.type(i) != TokenType::Ident)
            return Part::NotKeyword;
        const std::string_view v = m_tokens.value(i);
        if (IsOneOf(v, {"repeat-x", "repeat-y"})) {
            ++m_next;
            return once(m_seenRepeat) ? Part::Read : Part::Invalid;
        }
        if (isRepeatWord(i)) {
            ++m_next;
            if (m_next < m_parts.size() && isRepeatWord(m_parts[m_next]))
                ++m_next;
            return once(m_seenRepeat) ? Part::Read : Part::Invalid;
        }
        if (IsOneOf(v, {"scroll", "fixed", "local"})) {
            ++m_next;
            return once(m_seenAttachment) ? Part::Read : Part::Invalid;
        }
        if (IsOneOf(v, {"border-box", "padding-box", "content-box"})) {
            ++m_next;
            return ++m_boxes <= 2 ? Part::Read : Part::Invalid;
        }
        return Part::NotKeyword;
    }

    bool isRepeatWord(std::size_t i) const
    {
        return m_tokens.type(i) == TokenType::Ident &&
            IsOneOf(m_tokens.value(i), {"repeat", "space", "round", "no-repeat"});
    }

    bool isImage(std::size_t i) const
    {
        const TokenType type = m_tokens.type(i);
        if (type == TokenType::Url)
            return true;
        if (type == TokenType::Ident)
            return EqualsIgnoringAsciiCase(m_tokens.value(i), "none");
        if (type != TokenType::Function)
            return false;
        const std::string_view name = m_tokens.value(i);
        return IsOneOf(name,
            {"url", "linear-gradient", "radial-gradient", "conic-gradient",
                "repeating-linear-gradient", "repeating-radial-gradient",
                "repeating-conic-gradient", "-webkit-linear-gradient", "-webkit-radial-gradient",
                "-webkit-repeating-linear-gradient", "-webkit-repeating-radial-gradient",
                "-webkit-gradient", "image-set", "-webkit-image-set", "cross-fade",
                "-webkit-cross-fade", "paint"});
    }

    bool isLength(std::size_t i) const
    {
        const Token &token = m_tokens[i];
        if (token.type == TokenType::Number)
            return m_tokens.number(i) == 0;
        if (token.type == TokenType::Percentage)
            return true;
        if (token.type == TokenType::Function)
            return isMathFunction(m_tokens.value(i));
        if (token.type != TokenType::Dimension)
            return false;
        return IsOneOf(m_tokens.value(i),
            {"px", "em", "rem", "ex", "rex", "ch", "rch", "ic", "ric", "cap", "rcap", "lh", "rlh",
                "vw", "vh", "vi", "vb", "vmin", "vmax", "svw", "svh", "svi", "svb", "svmin",
                "svmax", "lvw", "lvh", "lvi", "lvb", "lvmin", "lvmax", "dvw", "dvh", "dvi", "dvb",
                "dvmin", "dvmax", "cqw", "cqh", "cqi", "cqb", "cqmin", "cqmax", "cm", "mm", "q",
                "in", "pt", "pc"});
    }

    enum class Pos { Horizontal, Vertical, Center, Length, NotPosition };

    Pos positionKind(std::size_t i) const
    {
        if (isLength(i))
            return Pos::Length;
        if (m_tokens.type(i) != TokenType::Ident)
            return Pos::NotPosition;
        const std::string_view v = m_tokens.value(i);
        if (IsOneOf(v, {"left", "right"}))
            return Pos::Horizontal;
        if (IsOneOf(v, {"top", "bottom"}))
            return Pos::Vertical;
        if (EqualsIgnoringAsciiCase(v, "center"))
            return Pos::Center;
        return Pos::NotPosition;
    }

    bool isPosition(std::size_t i) const { return positionKind(i) != Pos::NotPosition; }

    // One to four values of background-position.
    static bool validPosition(const std::vector<Pos> &p)
    {
        const auto horizontalish = [](Pos x) {
            return x == Pos::Horizontal || x == Pos::Center || x == Pos::Length;
        };
        const auto verticalish = [](Pos x) {
            return x == Pos::Vertical || x == Pos::Center || x == Pos::Length;
        };
        const auto keyword = [](Pos x) { return x != Pos::Length; };
        switch (p.size()) {
        case 1:
            return true;
        case 2:
            return (horizontalish(p[0]) && verticalish(p[1])) ||
                ((p[0] == Pos::Vertical || p[0] == Pos::Center) &&
                    (p[1] == Pos::Horizontal || p[1] == Pos::Center));
        case 3:
        case 4: {
            // Two keywords, each but center followed by at most one
            // offset; one of each axis.
            std::vector<Pos> keywords;
            std::size_t offsets = 0;
            for (std::size_t m_next = 0; m_next < p.size(); ++m_next) {
                if (keyword(p[m_next])) {
                    keywords.push_back(p[m_next]);
                    continue;
                }
                if (m_next == 0 || !keyword(p[m_next - 1]) || p[m_next - 1] == Pos::Center)
                    return false;
                ++offsets;
            }
            // No offset follows center, so two centres never get here
            // with an offset; two keywords of one axis are invalid.
            return keywords.size() == 2 && offsets == p.size() - 2 && keywords[0] != keywords[1];
        }
        default:
            return false;
        }
    }

    bool readPositionAndSize()
    {
        std::vector<Pos> run;
        for (std::size_t j = m_next; j < m_parts.size() && run.size() < 4; ++j) {
            const Pos p = positionKind(m_parts[j]);
            if (p == Pos::NotPosition)
                break;
            run.push_back(p);
        }
        while (!run.empty() && !validPosition(run))
            run.pop_back();
        if (run.empty())
            return false;
        m_next += run.size();
        if (m_next < m_parts.size() && m_tokens.isDelim(m_parts[m_next], '/')) {
            ++m_next;
            if (m_next < m_parts.size() && m_tokens.type(m_parts[m_next]) == TokenType::Ident &&
                IsOneOf(m_tokens.value(m_parts[m_next]), {"cover", "contain"})) {
                ++m_next;
                return true;
            }
            int sizes = 0;
            while (sizes < 2 && m_next < m_parts.size() && isSize(m_parts[m_next])) {
                ++sizes;
                ++m_next;
            }
            return sizes > 0;
        }
        return true;
    }

    bool isSize(std::size_t i) const
    {
        if (m_tokens.type(i) == TokenType::Ident)
            return EqualsIgnoringAsciiCase(m_tokens.value(i), "auto");
        return isLength(i) && !(m_tokens.type(i) != TokenType::Function && m_tokens.number(i) < 0);
    }
};

std::optional<Value> backgroundShorthand(
    const Tokens &t, const ComponentList &parts, const ColorContext &context)
{
    std::vector<ComponentList> layers(1);
    for (const std::size_t i : parts) {
        if (t.type(i) == TokenType::Comma)
            layers.emplace_back();
        else
            layers.back().push_back(i);
    }
    std::optional<Value> result;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        BackgroundLayer layer(t, layers[l], context);
        const bool finalLayer = l + 1 == layers.size();
        if (!layer.read(finalLayer))
            return std::nullopt;
        if (finalLayer)
            result = layer.namedColor();
    }
    // Naming no colour, the shorthand sets it to transparent.
    return result ? result : colorValue(SrgbColor(0, 0, 0, 0));
}

// The grammars of the properties' values past the CSS-wide keywords and
// var(), by Property.
using Grammar = std::optional<Value> (*)(const Tokens &t, std::size_t begin, std::size_t end,
    const ComponentList &parts, bool quirks, const ColorContext &context);

std::optional<Value> oneColor(const Tokens &t, std::size_t, std::size_t, const ComponentList &parts,
    bool quirks, const ColorContext &context)
{
    if (parts.size() != 1)
        return std::nullopt;
    return color(t, parts[0], quirks, context);
}

std::optional<Value> background(const Tokens &t, std::size_t, std::size_t,
    const ComponentList &parts, bool, const ColorContext &context)
{
    return backgroundShorthand(t, parts, context);
}

// all takes nothing but the CSS-wide keywords.
std::optional<Value> nothing(
    const Tokens &, std::size_t, std::size_t, const ComponentList &, bool, const ColorContext &)
{
    return std::nullopt;
}

std::optional<Value> colorScheme(const Tokens &t, std::size_t begin, std::size_t end,
    const ComponentList &, bool, const ColorContext &)
{
    if (const auto schemes = ColorSchemeValue(t, begin, end))
        return Value {ValueKind::Color, {}, *schemes};
    return std::nullopt;
}

// The properties, in the order of Property, each with its grammar. Quirks
// mode's hashless colours are read by oneColor alone: in color and
// background-color, not in the shorthand.
struct PropertyRow {
    PropertyInfo info;
    Grammar grammar;
};
constexpr PropertyRow properties[] = {
    {{Property::Color, "color", {true, false, false}, true}, oneColor},
    {{Property::BackgroundColor, "background-color", {false, true, false}, true}, oneColor},
    {{Property::Background, "background", {false, true, false}, true}, background},
    {{Property::All, "all", {true, true, true}, false}, nothing},
    {{Property::ColorScheme, "color-scheme", {false, false, true}, false}, colorScheme},
};

constexpr bool propertiesInPlace()
{
    for (std::size_t k = 0; k < std::size(properties); ++k) {
        if (static_cast<std::size_t>(properties[k].info.property) != k)
            return false;
    }
    return true;
}
static_assert(std::size(properties) == PropertyCount, "one row for each property");
static_assert(propertiesInPlace(), "each property's row in its place");

} // namespace

const PropertyInfo *FindProperty(std::string_view name)
{
    for (const PropertyRow &row : properties) {
        if (EqualsIgnoringAsciiCase(name, row.info.name))
            return &row.info;
    }
    return nullptr;
}

std::optional<ValueKind> CssWideKeyword(std::string_view word)
{
    static constexpr std::array<std::pair<std::string_view, ValueKind>, 5> keywords = {{
        {"inherit", ValueKind::Inherit},
        {"initial", ValueKind::Initial},
        {"unset", ValueKind::Unset},
        {"revert", ValueKind::Revert},
        {"revert-layer", ValueKind::Revert},
    }};
    for (const auto &[name, kind] : keywords) {
        if (EqualsIgnoringAsciiCase(word, name))
            return kind;
    }
    return std::nullopt;
}

std::optional<std::uint8_t> ColorSchemeValue(
    const Tokens &tokens, std::size_t begin, std::size_t end)
{
    const ComponentList parts = Components(tokens, begin, end);
    if (parts.empty())
        return std::nullopt;
    for (const std::size_t i : parts) {
        if (tokens.type(i) != TokenType::Ident)
            return std::nullopt;
    }
    if (parts.size() == 1 && tokens.is(parts[0], TokenType::Ident, "normal"))
        return std::uint8_t(0);
    std::uint8_t schemes = 0;
    std::size_t names = 0;
    bool only = false;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string_view word = tokens.value(parts[k]);
        if (EqualsIgnoringAsciiCase(word, "only")) {
            // Once, first or last.
            if (only || (k != 0 && k + 1 != parts.size()))
                return std::nullopt;
            only = true;
            continue;
        }
        if (IsOneOf(word, {"normal", "none", "default"}) || CssWideKeyword(word))
            return std::nullopt;
        ++names;
        if (EqualsIgnoringAsciiCase(word, "light"))
            schemes |= LightScheme;
        else if (EqualsIgnoringAsciiCase(word, "dark"))
            schemes |= DarkScheme;
    }
    if (names == 0)
        return std::nullopt;
    return schemes;
}

std::optional<Value> ParseValue(Property property, const Tokens &tokens, std::size_t begin,
    std::size_t end, bool quirks, const ColorContext &context)
{
    const ComponentList parts = Components(tokens, begin, end);
    if (parts.empty())
        return std::nullopt;
    if (parts.size() == 1) {
        if (const auto keyword = cssWideKeyword(tokens, parts[0]))
            return keyword;
    }
    switch (substitutions(tokens, begin, end)) {
    case Substitution::None:
        break;
    case Substitution::Var:
        return Value {ValueKind::Pending, {}};
    case Substitution::Other:
        return Value {ValueKind::Unknown, {}};
    case Substitution::Invalid:
        return std::nullopt;
    }
    return properties[static_cast<std::size_t>(property)].grammar(
        tokens, begin, end, parts, quirks, context);
}

} // namespace huedora::css
