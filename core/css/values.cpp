#include "core/css/values.h"

#include "core/color.h"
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

// The arguments of a function token at i.
ComponentList arguments(const Tokens &t, std::size_t i)
{
    return Components(t, i + 1, t.closer(i));
}

bool isMathFunction(std::string_view name)
{
    return IsOneOf(name,
        {"calc", "-webkit-calc", "min", "max", "clamp", "round", "mod", "rem", "sin", "cos", "tan",
            "asin", "acos", "atan", "atan2", "pow", "sqrt", "hypot", "log", "exp", "abs", "sign",
            "progress", "sibling-index", "sibling-count", "random"});
}

// Functions whose value depends on the page's environment or its elements'
// attributes.
bool isOtherSubstitution(std::string_view name)
{
    return IsOneOf(name, {"env", "attr", "if", "inherit"});
}

// Valid colours this reading does not compute.
bool isOtherColorFunction(std::string_view name)
{
    return IsOneOf(
        name, {"lab", "lch", "oklab", "oklch", "color-mix", "light-dark", "contrast-color"});
}

// #RGB, #RGBA, #RRGGBB, #RRGGBBAA.
std::optional<Rgba> hexColor(std::string_view digits)
{
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    std::array<int, 8> v {};
    for (std::size_t i = 0; i < n; ++i) {
        v[i] = HexDigitValue(digits[i]);
        if (v[i] < 0)
            return std::nullopt;
    }
    const bool shortForm = n <= 4;
    const auto channel = [&](std::size_t k) {
        return shortForm ? v[k] * 17 : v[2 * k] * 16 + v[2 * k + 1];
    };
    Rgba c {double(channel(0)), double(channel(1)), double(channel(2)), 1.0};
    if (n == 4 || n == 8)
        c.a = channel(3) / 255.0;
    return c;
}

struct SystemColor {
    std::string_view name;
    std::string_view value; // empty: depends on the platform or the user
};

// The system colours as a browser shows them in its light scheme.
constexpr std::array<SystemColor, 42> systemColors = {{
    {"accentcolor", ""},
    {"accentcolortext", ""},
    {"activeborder", "000000"},
    {"activecaption", "FFFFFF"},
    {"activetext", "FF0000"},
    {"appworkspace", "FFFFFF"},
    {"background", "FFFFFF"},
    {"buttonborder", "000000"},
    {"buttonface", "EFEFEF"},
    {"buttonhighlight", "EFEFEF"},
    {"buttonshadow", "EFEFEF"},
    {"buttontext", "000000"},
    {"canvas", "FFFFFF"},
    {"canvastext", "000000"},
    {"captiontext", "000000"},
    {"field", "FFFFFF"},
    {"fieldtext", "000000"},
    {"graytext", "808080"},
    {"highlight", ""},
    {"highlighttext", ""},
    {"inactiveborder", "000000"},
    {"inactivecaption", "FFFFFF"},
    {"inactivecaptiontext", "808080"},
    {"infobackground", "FFFFFF"},
    {"infotext", "000000"},
    {"linktext", "0000EE"},
    {"mark", "FFFF00"},
    {"marktext", "000000"},
    {"menu", "FFFFFF"},
    {"menutext", "000000"},
    {"scrollbar", "FFFFFF"},
    {"selecteditem", ""},
    {"selecteditemtext", ""},
    {"threeddarkshadow", "000000"},
    {"threedface", "EFEFEF"},
    {"threedhighlight", "000000"},
    {"threedlightshadow", "000000"},
    {"threedshadow", "000000"},
    {"visitedtext", "551A8B"},
    {"window", "FFFFFF"},
    {"windowframe", "000000"},
    {"windowtext", "000000"},
}};

Value colorValue(Rgba c)
{
    return {ValueKind::Color, c};
}

std::optional<Value> keywordColor(std::string_view ident)
{
    if (EqualsIgnoringAsciiCase(ident, "currentcolor"))
        return Value {ValueKind::CurrentColor, {}};
    if (EqualsIgnoringAsciiCase(ident, "transparent"))
        return colorValue({0, 0, 0, 0});
    if (const auto named = NamedColorValue(ident))
        return colorValue(*hexColor(*named));
    for (const SystemColor &s : systemColors) {
        if (EqualsIgnoringAsciiCase(ident, s.name))
            return s.value.empty() ? Value {ValueKind::Unknown, {}}
                                   : colorValue(*hexColor(s.value));
    }
    return std::nullopt;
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
    if (const auto c = hexColor(digits))
        return colorValue(*c);
    return std::nullopt;
}

enum class Arg { Number, Percentage, Angle, None, Other };

struct ArgValue {
    Arg kind = Arg::Other;
    double value = 0; // an angle in degrees
};

ArgValue argValue(const Tokens &t, std::size_t i)
{
    const Token &token = t[i];
    switch (token.type) {
    case TokenType::Number:
        return {Arg::Number, t.number(i)};
    case TokenType::Percentage:
        return {Arg::Percentage, t.number(i)};
    case TokenType::Dimension: {
        const std::string_view unit = t.value(i);
        if (EqualsIgnoringAsciiCase(unit, "deg"))
            return {Arg::Angle, t.number(i)};
        if (EqualsIgnoringAsciiCase(unit, "grad"))
            return {Arg::Angle, t.number(i) * 0.9};
        if (EqualsIgnoringAsciiCase(unit, "rad"))
            return {Arg::Angle, t.number(i) * 180.0 / 3.14159265358979323846};
        if (EqualsIgnoringAsciiCase(unit, "turn"))
            return {Arg::Angle, t.number(i) * 360.0};
        return {};
    }
    case TokenType::Ident:
        if (EqualsIgnoringAsciiCase(t.value(i), "none"))
            return {Arg::None, 0};
        return {};
    default:
        return {};
    }
}

// The channels and alpha of a colour function in one of its two syntaxes:
// "a, b, c[, alpha]" (legacy) or "a b c[ / alpha]".
struct ColorArgs {
    std::array<ArgValue, 3> channel;
    std::optional<ArgValue> alpha;
    bool legacy = false;
};

std::optional<ColorArgs> splitArguments(const Tokens &t, const ComponentList &args)
{
    ColorArgs out;
    const auto isComma = [&](std::size_t k) { return t.type(args[k]) == TokenType::Comma; };
    if ((args.size() == 5 || args.size() == 7) && isComma(1)) {
        if (!isComma(3) || (args.size() == 7 && !isComma(5)))
            return std::nullopt;
        out.legacy = true;
        for (std::size_t k = 0; k < 3; ++k)
            out.channel[k] = argValue(t, args[2 * k]);
        if (args.size() == 7)
            out.alpha = argValue(t, args[6]);
        return out;
    }
    if (args.size() != 3 && !(args.size() == 5 && t.isDelim(args[3], '/')))
        return std::nullopt;
    for (std::size_t k = 0; k < 3; ++k)
        out.channel[k] = argValue(t, args[k]);
    if (args.size() == 5)
        out.alpha = argValue(t, args[4]);
    return out;
}

bool isNumberOrPercentage(const ArgValue &v)
{
    return v.kind == Arg::Number || v.kind == Arg::Percentage;
}

// The alpha argument, or nothing when it is not one (legacy syntax has no
// "none").
std::optional<double> alphaOf(const ColorArgs &args)
{
    if (!args.alpha)
        return 1.0;
    const ArgValue &v = *args.alpha;
    if (v.kind == Arg::None && !args.legacy)
        return 0.0;
    if (v.kind == Arg::Number)
        return std::clamp(v.value, 0.0, 1.0);
    if (v.kind == Arg::Percentage)
        return std::clamp(v.value / 100.0, 0.0, 1.0);
    return std::nullopt;
}

std::optional<Rgba> rgbFunction(const ColorArgs &args)
{
    if (args.legacy) {
        const Arg kind = args.channel[0].kind;
        if (!isNumberOrPercentage(args.channel[0]))
            return std::nullopt;
        for (const ArgValue &v : args.channel) {
            if (v.kind != kind)
                return std::nullopt;
        }
    }
    std::array<double, 3> c {};
    for (std::size_t k = 0; k < 3; ++k) {
        const ArgValue &v = args.channel[k];
        if (v.kind == Arg::Number)
            c[k] = std::clamp(v.value, 0.0, 255.0);
        else if (v.kind == Arg::Percentage)
            c[k] = std::clamp(v.value * 255.0 / 100.0, 0.0, 255.0);
        else if (v.kind != Arg::None)
            return std::nullopt;
    }
    const auto alpha = alphaOf(args);
    if (!alpha)
        return std::nullopt;
    return Rgba {c[0], c[1], c[2], *alpha};
}

// The hue in degrees, or nothing.
std::optional<double> hueOf(const ArgValue &v, bool legacy)
{
    if (v.kind == Arg::Number || v.kind == Arg::Angle)
        return v.value;
    if (v.kind == Arg::None && !legacy)
        return 0.0;
    return std::nullopt;
}

// Saturation, lightness, whiteness, blackness: a percentage, or in the
// space-separated syntax also a number or none. Clamped to 0-100.
std::optional<double> percentOf(const ArgValue &v, bool legacy)
{
    if (v.kind == Arg::Percentage || (!legacy && v.kind == Arg::Number))
        return std::clamp(v.value, 0.0, 100.0);
    if (v.kind == Arg::None && !legacy)
        return 0.0;
    return std::nullopt;
}

std::array<double, 3> hslToRgb(double hue, double saturation, double lightness)
{
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360.0;
    const double s = saturation / 100.0;
    const double l = lightness / 100.0;
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        const double a = s * std::min(l, 1.0 - l);
        return l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {f(0) * 255.0, f(8) * 255.0, f(4) * 255.0};
}

std::optional<Rgba> hslFunction(const ColorArgs &args)
{
    const auto hue = hueOf(args.channel[0], args.legacy);
    const auto s = percentOf(args.channel[1], args.legacy);
    const auto l = percentOf(args.channel[2], args.legacy);
    const auto alpha = alphaOf(args);
    if (!hue || !s || !l || !alpha || !std::isfinite(*hue))
        return std::nullopt;
    const auto c = hslToRgb(*hue, *s, *l);
    return Rgba {c[0], c[1], c[2], *alpha};
}

std::optional<Rgba> hwbFunction(const ColorArgs &args)
{
    if (args.legacy)
        return std::nullopt;
    const auto hue = hueOf(args.channel[0], false);
    const auto white = percentOf(args.channel[1], false);
    const auto black = percentOf(args.channel[2], false);
    const auto alpha = alphaOf(args);
    if (!hue || !white || !black || !alpha || !std::isfinite(*hue))
        return std::nullopt;
    const double w = *white / 100.0;
    const double b = *black / 100.0;
    if (w + b >= 1.0) {
        const double grey = w / (w + b) * 255.0;
        return Rgba {grey, grey, grey, *alpha};
    }
    auto c = hslToRgb(*hue, 100.0, 50.0);
    for (double &channel : c)
        channel = channel * (1.0 - w - b) + w * 255.0;
    return Rgba {c[0], c[1], c[2], *alpha};
}

// color(srgb r g b [/ alpha]); other colour spaces are valid but not
// computed here.
std::optional<Value> colorFunction(const Tokens &t, const ComponentList &args)
{
    if (args.empty() || t.type(args[0]) != TokenType::Ident)
        return std::nullopt;
    const std::string_view space = t.value(args[0]);
    const bool srgb = EqualsIgnoringAsciiCase(space, "srgb");
    if (!srgb &&
        !IsOneOf(space,
            {"srgb-linear", "display-p3", "display-p3-linear", "a98-rgb", "prophoto-rgb", "rec2020",
                "xyz", "xyz-d50", "xyz-d65"}))
        return std::nullopt;
    const ComponentList rest(args.begin() + 1, args.end());
    const auto split = splitArguments(t, rest);
    if (!split || split->legacy)
        return std::nullopt;
    std::array<double, 3> c {};
    for (std::size_t k = 0; k < 3; ++k) {
        const ArgValue &v = split->channel[k];
        if (v.kind == Arg::Number)
            c[k] = v.value;
        else if (v.kind == Arg::Percentage)
            c[k] = v.value / 100.0;
        else if (v.kind != Arg::None)
            return std::nullopt;
    }
    const auto alpha = alphaOf(*split);
    if (!alpha)
        return std::nullopt;
    if (!srgb)
        return Value {ValueKind::Unknown, {}};
    // Outside the sRGB gamut the screen shows the nearest colour it can.
    for (double &channel : c)
        channel = std::clamp(channel, 0.0, 1.0) * 255.0;
    return colorValue({c[0], c[1], c[2], *alpha});
}

std::optional<Value> functionColor(const Tokens &t, std::size_t i)
{
    const std::string_view name = t.value(i);
    const ComponentList args = arguments(t, i);
    if (isOtherColorFunction(name))
        return Value {ValueKind::Unknown, {}};
    const bool rgb = IsOneOf(name, {"rgb", "rgba"});
    const bool hsl = IsOneOf(name, {"hsl", "hsla"});
    const bool hwb = EqualsIgnoringAsciiCase(name, "hwb");
    const bool color = EqualsIgnoringAsciiCase(name, "color");
    if (!rgb && !hsl && !hwb && !color)
        return std::nullopt;
    // Relative colours ("rgb(from red r g b)") and math functions in the
    // arguments need a computation this reading does not make.
    if (!args.empty() && t.is(args[0], TokenType::Ident, "from"))
        return Value {ValueKind::Unknown, {}};
    for (const std::size_t a : args) {
        if (t.type(a) == TokenType::Function) {
            if (isMathFunction(t.value(a)))
                return Value {ValueKind::Unknown, {}};
            return std::nullopt;
        }
    }
    if (color)
        return colorFunction(t, args);
    const auto split = splitArguments(t, args);
    if (!split)
        return std::nullopt;
    std::optional<Rgba> c =
        rgb ? rgbFunction(*split) : (hsl ? hslFunction(*split) : hwbFunction(*split));
    if (!c)
        return std::nullopt;
    // These older forms keep whole channel values, as browsers store them.
    c->r = std::round(c->r);
    c->g = std::round(c->g);
    c->b = std::round(c->b);
    return colorValue(*c);
}

// One component value as a <color>.
std::optional<Value> color(const Tokens &t, std::size_t i, bool quirky)
{
    switch (t.type(i)) {
    case TokenType::Hash:
        if (const auto c = hexColor(t.value(i)))
            return colorValue(*c);
        break;
    case TokenType::Ident:
        if (const auto v = keywordColor(t.value(i)))
            return v;
        break;
    case TokenType::Function:
        return functionColor(t, i);
    default:
        break;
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
    BackgroundLayer(const Tokens &tokens, const ComponentList &parts)
        : m_tokens(tokens), m_parts(parts)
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
            m_colorValue = color(m_tokens, i, false);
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

std::optional<Value> backgroundShorthand(const Tokens &t, const ComponentList &parts)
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
        BackgroundLayer layer(t, layers[l]);
        const bool finalLayer = l + 1 == layers.size();
        if (!layer.read(finalLayer))
            return std::nullopt;
        if (finalLayer)
            result = layer.namedColor();
    }
    // Naming no colour, the shorthand sets it to transparent.
    return result ? result : colorValue({0, 0, 0, 0});
}

} // namespace

std::optional<Value> ParseValue(
    Property property, const Tokens &tokens, std::size_t begin, std::size_t end, bool quirks)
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
    switch (property) {
    case Property::Color:
    case Property::BackgroundColor:
        if (parts.size() != 1)
            return std::nullopt;
        return color(tokens, parts[0], quirks);
    case Property::Background:
        return backgroundShorthand(tokens, parts);
    case Property::All:
        break;
    }
    // all takes nothing but the CSS-wide keywords.
    return std::nullopt;
}

} // namespace huedora::css
