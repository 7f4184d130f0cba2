/*
 * Checks and reads CSS property values held as token ranges. ParseValue splits a range into
 * component values, settles CSS-wide keywords and var()-like functions first, and hands what
 * remains to a grammar found by indexing a table with the Property. The colour grammars return
 * what they read, while those for the box and container properties only report that the value is
 * valid. PropComponents then picks a longhand's share out of the same tokens, and BoxLength turns
 * one component into a length. Separately, PropertySyntax reads a registered property's syntax
 * string into components and matches token ranges against them, using a table of type checks.
 */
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
    // Works by rebuilding the digits as text and passing them to HexColor, whichever kind of token
    // the tokenizer made of them.
    const Token &token = t[i];
    std::string digits;
    if (token.type == TokenType::Number || token.type == TokenType::Dimension) {
        const double number = t.number(i);
        // The upper bound keeps the number to six digits, and with the lower one it keeps the cast
        // to long long in range.
        if (!token.integer || number < 0 || number >= 1e6)
            return std::nullopt;
        digits = std::to_string(static_cast<long long>(number));
        if (token.type == TokenType::Dimension)
            digits += t.value(i);
        // A number has lost its leading zeros, so they are put back. 00ff00 arrives as 0 with the
        // unit ff00, gives 0ff00, and gets one zero in front. Text already longer than six, such
        // as 12 with the unit abcdef, is left alone and fails the length test below.
        if (digits.size() < 6)
            digits.insert(0, 6 - digits.size(), '0');
    } else if (token.type == TokenType::Ident) {
        // An identifier is taken as written and gets no padding, so it must itself be three or six
        // characters long.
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
    // ParseColor goes first, so whatever it accepts keeps its meaning in quirks mode and the
    // hashless reading is just the fallback.
    if (const auto c = ParseColor(t, i, context)) {
        switch (c->kind) {
        case ColorKind::Color:
            return colorValue(c->color);
        case ColorKind::CurrentColor:
            return Value {ValueKind::CurrentColor, {}, 0};
        case ColorKind::Contextual:
            return Value {ValueKind::Contextual, {}, 0};
        case ColorKind::Unknown:
            // Alone, it is a system colour.
            return Value {ValueKind::Unknown, {}, 0, t.type(i) == TokenType::Ident};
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

// The outcomes ParseValue tells apart: nothing to substitute, var() alone, some other substituting
// function (with or without var()), or a malformed var().
enum class Substitution { None, Var, Other, Invalid };

// What the value's functions leave to be substituted. A var() must name a
// custom property first.
Substitution substitutions(const Tokens &t, std::size_t begin, std::size_t end)
{
    // The scan goes token by token, not component by component, so a var() nested inside calc() or
    // a gradient is found too.
    Substitution found = Substitution::None;
    for (std::size_t i = begin; i < end; ++i) {
        if (t.type(i) != TokenType::Function)
            continue;
        if (EqualsIgnoringAsciiCase(t.value(i), "var")) {
            if (!ReadVar(t, i))
                return Substitution::Invalid;
            // Var is set only over None, so Other wins in either order: both "env(x) var(--a)" and
            // "var(--a) env(x)" end as Other.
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
    // The layer keeps references, so the tokens, the component list and the context must outlive
    // it. One object serves one call of read(), because the cursor and the seen flags are not
    // reset.
    BackgroundLayer(const Tokens &tokens, const ComponentList &parts, const ColorContext &context)
        : m_tokens(tokens), m_parts(parts), m_context(context)
    {
    }

    // Whether the layer is valid; its colour, if it names one, in namedColor().
    bool read(bool finalLayer)
    {
        // A leading, trailing or doubled comma leaves a layer without components, and that makes
        // the whole shorthand invalid.
        if (m_parts.empty())
            return false;
        // Each turn classifies the component at m_next and moves past what it used. The order of
        // the components is free; the seen flags are what stop a part from coming twice.
        while (m_next < m_parts.size()) {
            const std::size_t i = m_parts[m_next];
            if (isPosition(i)) {
                // once() runs before the read, so a second position group is refused without being
                // looked at. On success readPositionAndSize() has already moved m_next, hence no
                // increment here.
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
            // Whatever is not a position, an image or a keyword has to be the colour. CSS allows
            // one colour, and in the last layer alone, so "red, none" fails here at its first
            // layer.
            if (!finalLayer || m_colorValue)
                return false;
            // The quirky flag is false because hashless colours are not read in the shorthand, not
            // even in quirks mode.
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
    // The cursor, an index into m_parts. The entries of m_parts are token indices, and those are
    // what the helpers with a parameter i expect; mixing up the two would read the wrong token.
    std::size_t m_next = 0;
    bool m_seenImage = false;
    bool m_seenPosition = false;
    bool m_seenRepeat = false;
    bool m_seenAttachment = false;
    int m_boxes = 0;
    std::optional<Value> m_colorValue;

    // What keyword() made of a component. Read and Invalid come back with m_next already moved;
    // NotKeyword leaves it in place so that read() can try the same component as a colour.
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
        // These two words are a complete repeat style by themselves. In "repeat-x no-repeat" the
        // second word therefore counts as a second repeat style and makes the layer invalid.
        if (IsOneOf(v, {"repeat-x", "repeat-y"})) {
            ++m_next;
            return once(m_seenRepeat) ? Part::Read : Part::Invalid;
        }
        if (isRepeatWord(i)) {
            ++m_next;
            // Up to two of these words form one style, so "repeat space" is consumed as a pair and
            // sets the seen flag once. A third word would start a second style and fail.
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
            // Two boxes may be given, and they need not be adjacent. The count reaches 3 at the
            // third, which is Invalid.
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
        // An unquoted url(...) is a single Url token, while url("...") is a function token, so the
        // name url appears in the list below as well.
        if (type == TokenType::Url)
            return true;
        // The keyword none fills the image slot, so "none url(a)" is refused as having two images.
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

    // Wider than the free function isLength further down: percentages count here, and a math
    // function is taken by its name. A number without a unit has to be zero.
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

    // The role a component can play in a position. Length also stands for percentages and math
    // functions, and Center fits either axis.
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
        // The two "ish" tests say what may fill the horizontal and the vertical slot when values
        // come in the order x, y.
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
            // The first half takes x then y, such as "left 10px". The second lets the axes be
            // swapped, but just for keywords: "top left" passes, while "top 10px" and "10px left"
            // fail because a length has to stand in the slot for its own axis.
            return (horizontalish(p[0]) && verticalish(p[1])) ||
                ((p[0] == Pos::Vertical || p[0] == Pos::Center) &&
                    (p[1] == Pos::Horizontal || p[1] == Pos::Center));
        case 3:
        case 4: {
            // Two keywords, each but center followed by at most one
            // offset; one of each axis.
            std::vector<Pos> keywords;
            std::size_t offsets = 0;
            // This m_next is a local index into p. The function is static and does not touch the
            // layer's cursor of the same name.
            for (std::size_t m_next = 0; m_next < p.size(); ++m_next) {
                if (keyword(p[m_next])) {
                    keywords.push_back(p[m_next]);
                    continue;
                }
                // An offset needs an edge to measure from, so the value before it must be a
                // keyword other than center. "left 10px 20px" fails at its third value, which
                // follows a length.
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
        // Takes the longest run of up to four position values, then shortens it from the end until
        // it is valid. "left 10px 20px" fails as three values and is cut to "left 10px". The value
        // cut off is still a position, so read() meets a second position group on its next turn
        // and refuses the layer.
        std::vector<Pos> run;
        for (std::size_t j = m_next; j < m_parts.size() && run.size() < 4; ++j) {
            const Pos p = positionKind(m_parts[j]);
            if (p == Pos::NotPosition)
                break;
            run.push_back(p);
        }
        while (!run.empty() && !validPosition(run))
            run.pop_back();
        // A single value is valid by itself, so the run is empty only if no position stood at
        // m_next.
        if (run.empty())
            return false;
        m_next += run.size();
        // A size is accepted nowhere but here, after a position and a slash. A slash elsewhere
        // reaches the colour step in read() and fails there.
        if (m_next < m_parts.size() && m_tokens.isDelim(m_parts[m_next], '/')) {
            ++m_next;
            // cover and contain are a whole size alone and do not pair with a second value.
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
            // A slash with no size after it is an error. With three sizes, as in "/ 1px 2px 3px",
            // the last one stays unread and read() refuses it as a second position.
            return sizes > 0;
        }
        return true;
    }

    bool isSize(std::size_t i) const
    {
        if (m_tokens.type(i) == TokenType::Ident)
            return EqualsIgnoringAsciiCase(m_tokens.value(i), "auto");
        // Negative sizes are refused where the sign can be seen in the token. A function token has
        // no number to look at, so it passes on the strength of isLength.
        return isLength(i) && !(m_tokens.type(i) != TokenType::Function && m_tokens.number(i) < 0);
    }
};

std::optional<Value> backgroundShorthand(
    const Tokens &t, const ComponentList &parts, const ColorContext &context)
{
    // Starts with one empty layer and adds another at each comma, so n commas give n + 1 layers
    // and a stray comma shows up as an empty one.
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
        // Every layer is checked, though nothing but the last one's colour is kept: a mistake in
        // an earlier layer still voids the declaration.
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
    // Exactly one component is allowed, so "red blue" is invalid, not read as its first colour.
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
    // The kind Color with an empty colour serves as a plain "valid" marker here. The result proper
    // is the scheme bits in the third field.
    if (const auto schemes = ColorSchemeValue(t, begin, end))
        return Value {ValueKind::Color, {}, *schemes};
    return std::nullopt;
}

// The data types of a registered property's syntax: a value of each is one
// component value. An initial value must need nothing of the element.
using TypeCheck = bool (*)(const Tokens &t, std::size_t i, bool initialValue);

// Length units: those the element decides (its font, its container) may
// not stand in an initial value; the viewport's may.
constexpr std::string_view absoluteUnits[] = {"px", "cm", "mm", "q", "in", "pt", "pc", "vw", "vh",
    "vi", "vb", "vmin", "vmax", "svw", "svh", "svi", "svb", "svmin", "svmax", "lvw", "lvh", "lvi",
    "lvb", "lvmin", "lvmax", "dvw", "dvh", "dvi", "dvb", "dvmin", "dvmax"};
// Together with absoluteUnits this holds the same units as the list in BackgroundLayer::isLength,
// so a new length unit has to be added there too.
constexpr std::string_view relativeUnits[] = {"em", "rem", "ex", "rex", "ch", "rch", "ic", "ric",
    "cap", "rcap", "lh", "rlh", "cqw", "cqh", "cqi", "cqb", "cqmin", "cqmax"};

bool unitIn(std::string_view unit, const std::string_view *begin, const std::string_view *end)
{
    return std::any_of(
        begin, end, [&](std::string_view u) { return EqualsIgnoringAsciiCase(unit, u); });
}

bool isLengthUnit(std::string_view unit, bool initialValue)
{
    return unitIn(unit, std::begin(absoluteUnits), std::end(absoluteUnits)) ||
        (!initialValue && unitIn(unit, std::begin(relativeUnits), std::end(relativeUnits)));
}

// A math function whose dimensions are all of one kind of unit (which the
// test says), and whose percentages are allowed: its type is then that
// kind's, or a number.
template<class UnitTest>
bool mathOf(const Tokens &t, std::size_t i, bool percentages, const UnitTest &unitTest)
{
    // The test looks at the tokens inside the parentheses, nested ones included, and does not
    // calculate anything.
    if (t.type(i) != TokenType::Function || !IsMathFunction(t.value(i)))
        return false;
    bool typed = false;
    for (std::size_t k = i + 1; k < t.closer(i); ++k) {
        if (t.type(k) == TokenType::Dimension) {
            if (!unitTest(t.value(k)))
                return false;
            // At least one dimension or percentage is needed for a match. With a length test,
            // calc(2px * 3) sets this and passes, while calc(2 * 3) leaves it false and is
            // refused.
            typed = true;
        } else if (t.type(k) == TokenType::Percentage) {
            if (!percentages)
                return false;
            typed = true;
        } else if (t.type(k) == TokenType::Function && EqualsIgnoringAsciiCase(t.value(k), "var")) {
            return false;
        }
    }
    return typed;
}

bool isLength(const Tokens &t, std::size_t i, bool initialValue)
{
    // Zero is the one number that may go without a unit as a length.
    if (t.type(i) == TokenType::Number)
        return t.number(i) == 0;
    if (t.type(i) == TokenType::Dimension)
        return isLengthUnit(t.value(i), initialValue);
    return mathOf(
        t, i, false, [&](std::string_view unit) { return isLengthUnit(unit, initialValue); });
}

bool isLengthPercentage(const Tokens &t, std::size_t i, bool initialValue)
{
    if (t.type(i) == TokenType::Percentage || isLength(t, i, initialValue))
        return true;
    // isLength has already refused functions that contain a percentage, so this second pass is
    // what admits a mix such as calc(10px + 5%).
    return mathOf(
        t, i, true, [&](std::string_view unit) { return isLengthUnit(unit, initialValue); });
}

// A number, or a math function of numbers alone.
bool isNumber(const Tokens &t, std::size_t i, bool)
{
    if (t.type(i) == TokenType::Number)
        return true;
    if (t.type(i) != TokenType::Function || !IsMathFunction(t.value(i)))
        return false;
    // The evaluator takes a list of keywords with values; there are none here. Unlike the other
    // math checks this one evaluates the function, because the type of the result is what decides.
    static const std::vector<CalcKeyword> none;
    MathEvaluator math(t, none);
    const auto v = math.evaluate(i);
    return v && v->type == CalcType::Number;
}

bool isInteger(const Tokens &t, std::size_t i, bool initialValue)
{
    if (t.type(i) == TokenType::Number)
        return t[i].integer;
    // A calculation rounds to an integer.
    return t.type(i) == TokenType::Function && isNumber(t, i, initialValue);
}

bool isPercentage(const Tokens &t, std::size_t i, bool)
{
    if (t.type(i) == TokenType::Percentage)
        return true;
    // The unit test refuses every unit, so one dimension anywhere in the function rules it out and
    // percentages are all that can make it typed.
    return mathOf(t, i, true, [](std::string_view) { return false; });
}

template<std::size_t N>
bool isDimensionOf(const Tokens &t, std::size_t i, const std::array<std::string_view, N> &units)
{
    // A bare 0 does not pass for these types, as it does for isLength: it is neither a dimension
    // nor a math function, so an angle, time or resolution needs its unit.
    const auto of = [&](std::string_view unit) {
        return unitIn(unit, units.data(), units.data() + units.size());
    };
    if (t.type(i) == TokenType::Dimension)
        return of(t.value(i));
    return mathOf(t, i, false, of);
}

bool isAngle(const Tokens &t, std::size_t i, bool)
{
    return isDimensionOf(t, i, std::array<std::string_view, 4> {"deg", "grad", "rad", "turn"});
}

bool isTime(const Tokens &t, std::size_t i, bool)
{
    return isDimensionOf(t, i, std::array<std::string_view, 2> {"s", "ms"});
}

bool isResolution(const Tokens &t, std::size_t i, bool)
{
    return isDimensionOf(t, i, std::array<std::string_view, 4> {"dppx", "x", "dpi", "dpcm"});
}

bool isColor(const Tokens &t, std::size_t i, bool)
{
    // Whatever ParseColor recognises counts, whichever kind it reports, so the current colour
    // passes as well as a fixed one. The context is empty because type checks are not given one.
    return ParseColor(t, i, {}).has_value();
}

bool isUrl(const Tokens &t, std::size_t i, bool)
{
    return t.type(i) == TokenType::Url ||
        (t.type(i) == TokenType::Function && IsOneOf(t.value(i), {"url", "src"}));
}

// Differs from BackgroundLayer::isImage in refusing the keyword none and in also taking image()
// and src().
bool isImage(const Tokens &t, std::size_t i, bool initialValue)
{
    if (isUrl(t, i, initialValue))
        return true;
    return t.type(i) == TokenType::Function &&
        IsOneOf(t.value(i),
            {"linear-gradient", "radial-gradient", "conic-gradient", "repeating-linear-gradient",
                "repeating-radial-gradient", "repeating-conic-gradient", "image-set",
                "-webkit-image-set", "cross-fade", "-webkit-cross-fade", "paint", "image",
                "-webkit-linear-gradient", "-webkit-radial-gradient",
                "-webkit-repeating-linear-gradient", "-webkit-repeating-radial-gradient",
                "-webkit-gradient"});
}

bool isTransformFunction(const Tokens &t, std::size_t i, bool)
{
    return t.type(i) == TokenType::Function &&
        IsOneOf(t.value(i),
            {"matrix", "matrix3d", "translate", "translate3d", "translatex", "translatey",
                "translatez", "scale", "scale3d", "scalex", "scaley", "scalez", "rotate",
                "rotate3d", "rotatex", "rotatey", "rotatez", "skew", "skewx", "skewy",
                "perspective"});
}

// Keywords no syntax and no custom-ident may be.
bool reservedWord(std::string_view word)
{
    return CssWideKeyword(word).has_value() || EqualsIgnoringAsciiCase(word, "default");
}

bool isCustomIdent(const Tokens &t, std::size_t i, bool)
{
    return t.type(i) == TokenType::Ident && !reservedWord(t.value(i));
}

bool isString(const Tokens &t, std::size_t i, bool)
{
    return t.type(i) == TokenType::String;
}

// A row ties the name written between < and > to its enumerator and its test. PropertySyntax::Read
// searches by name, componentMatches by enumerator, so a new type needs its row here before either
// knows it.
struct DataType {
    std::string_view name;
    PropertySyntax::Type type;
    TypeCheck check;
    bool repeatable; // may take "+" or "#"
};
constexpr DataType dataTypes[] = {
    {"length", PropertySyntax::Type::Length, isLength, true},
    {"number", PropertySyntax::Type::Number, isNumber, true},
    {"percentage", PropertySyntax::Type::Percentage, isPercentage, true},
    {"length-percentage", PropertySyntax::Type::LengthPercentage, isLengthPercentage, true},
    {"color", PropertySyntax::Type::Color, isColor, true},
    {"image", PropertySyntax::Type::Image, isImage, true},
    {"url", PropertySyntax::Type::Url, isUrl, true},
    {"integer", PropertySyntax::Type::Integer, isInteger, true},
    {"angle", PropertySyntax::Type::Angle, isAngle, true},
    {"time", PropertySyntax::Type::Time, isTime, true},
    {"resolution", PropertySyntax::Type::Resolution, isResolution, true},
    {"transform-function", PropertySyntax::Type::TransformFunction, isTransformFunction, true},
    // A list already: one or more functions with blanks between.
    {"transform-list", PropertySyntax::Type::TransformList, isTransformFunction, false},
    {"custom-ident", PropertySyntax::Type::CustomIdent, isCustomIdent, true},
    {"string", PropertySyntax::Type::String, isString, true},
};

// Keyword has no row and gives null. componentMatches uses the result without a test, which holds
// because it deals with Keyword first and Read takes all other types from this same table.
const DataType *dataType(PropertySyntax::Type type)
{
    for (const DataType &d : dataTypes) {
        if (d.type == type)
            return &d;
    }
    return nullptr;
}

bool isSyntaxBlank(char c)
{
    return IsAsciiWhitespace(c);
}

std::string_view trimmedSyntax(std::string_view s)
{
    while (!s.empty() && isSyntaxBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSyntaxBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A keyword of a syntax: an identifier as CSS writes one, without escapes.
bool isSyntaxIdent(std::string_view word)
{
    // Refuses the forms that would not tokenize as an identifier: an empty word, a lone hyphen,
    // and a digit at the start or right after a leading hyphen. "--x" passes.
    if (word.empty() || word == "-" || IsAsciiDigit(word[0]) ||
        (word[0] == '-' && word.size() > 1 && IsAsciiDigit(word[1])))
        return false;
    return std::all_of(word.begin(), word.end(), [](char c) {
        // Bytes from 0x80 up belong to non-ASCII characters in UTF-8, and CSS allows those in
        // identifiers. The cast matters because char may be signed, and such bytes would then
        // compare as negative.
        return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' ||
            static_cast<unsigned char>(c) >= 0x80;
    });
}

// The grammars of the box properties a container query needs. Quirks mode
// takes a number as pixels in them.
bool isBoxLength(const Tokens &t, std::size_t i, bool quirks, bool negative)
{
    // In quirks mode this comes before the general check, which would refuse a number other than
    // zero.
    if (quirks && t.type(i) == TokenType::Number)
        return negative || t.number(i) >= 0;
    if (!isLengthPercentage(t, i, false))
        return false;
    // With negative false, -5px is refused by its token. A function has no sign to see at this
    // point, so calc(-5px) is let through.
    return negative || t.type(i) == TokenType::Function || t.number(i) >= 0;
}

bool isSizingKeyword(const Tokens &t, std::size_t i)
{
    // fit-content is both a keyword and a function; the function is recognised by its name,
    // without a look at its argument.
    if (t.type(i) == TokenType::Function)
        return EqualsIgnoringAsciiCase(t.value(i), "fit-content");
    return t.type(i) == TokenType::Ident &&
        IsOneOf(t.value(i),
            {"min-content", "max-content", "fit-content", "stretch", "-webkit-fill-available",
                "-webkit-min-content", "-webkit-max-content", "-webkit-fit-content"});
}

// From one to most values, each as the test takes it.
template<class Test>
std::optional<Value> sides(const ComponentList &parts, std::size_t most, const Test &test)
{
    // The test for an empty list is needed because all_of is true on one.
    if (parts.empty() || parts.size() > most ||
        !std::all_of(parts.begin(), parts.end(), [&](std::size_t i) { return test(i); }))
        return std::nullopt;
    // Stands for "valid" and carries no measurement. The sides stay in the tokens, where
    // PropComponents can pick them out.
    return Value {ValueKind::Color, {}, 0};
}

template<std::size_t Most>
std::optional<Value> margins(const Tokens &t, std::size_t, std::size_t, const ComponentList &parts,
    bool quirks, const ColorContext &)
{
    // Margins take auto and negative lengths, which paddings and sizes do not. Most is 4 for the
    // shorthand, 2 for an inline pair and 1 for a single side.
    return sides(parts, Most, [&](std::size_t i) {
        return t.is(i, TokenType::Ident, "auto") || isBoxLength(t, i, quirks, true);
    });
}

template<std::size_t Most>
std::optional<Value> paddings(const Tokens &t, std::size_t, std::size_t, const ComponentList &parts,
    bool quirks, const ColorContext &)
{
    return sides(parts, Most, [&](std::size_t i) { return isBoxLength(t, i, quirks, false); });
}

// width and height (auto), their min- (auto) and max- (none).
template<bool Max>
std::optional<Value> size(const Tokens &t, std::size_t, std::size_t, const ComponentList &parts,
    bool quirks, const ColorContext &)
{
    return sides(parts, 1, [&](std::size_t i) {
        // Max swaps the one keyword that differs: "max-width: auto" and "min-width: none" are both
        // invalid.
        return t.is(i, TokenType::Ident, Max ? "none" : "auto") || isSizingKeyword(t, i) ||
            isBoxLength(t, i, quirks, false);
    });
}

std::optional<Value> boxSizing(const Tokens &t, std::size_t, std::size_t,
    const ComponentList &parts, bool, const ColorContext &)
{
    return sides(parts, 1, [&](std::size_t i) {
        return t.type(i) == TokenType::Ident && IsOneOf(t.value(i), {"content-box", "border-box"});
    });
}

// A container's name may be none of these.
bool containerNameWord(const Tokens &t, std::size_t i)
{
    return t.type(i) == TokenType::Ident &&
        !IsOneOf(t.value(i), {"none", "and", "or", "not", "default"}) &&
        !CssWideKeyword(t.value(i));
}

bool validContainerName(const Tokens &t, const ComponentList &parts)
{
    // none is valid only as the sole word. In "none a" it reaches the check below, which refuses
    // it as a name.
    if (parts.size() == 1 && t.is(parts[0], TokenType::Ident, "none"))
        return true;
    // Several names in a row are allowed, each checked by itself; the order does not matter here.
    return !parts.empty() && std::all_of(parts.begin(), parts.end(), [&](std::size_t i) {
        return containerNameWord(t, i);
    });
}

std::optional<Value> containerType(const Tokens &t, std::size_t, std::size_t,
    const ComponentList &parts, bool, const ColorContext &)
{
    if (!ContainerTypeValue(parts, t))
        return std::nullopt;
    return Value {ValueKind::Color, {}, 0};
}

std::optional<Value> containerName(const Tokens &t, std::size_t, std::size_t,
    const ComponentList &parts, bool, const ColorContext &)
{
    if (!validContainerName(t, parts))
        return std::nullopt;
    return Value {ValueKind::Color, {}, 0};
}

// The parts of "container: name [/ type]" before and after the "/".
std::pair<ComponentList, ComponentList> containerParts(const Tokens &t, const ComponentList &parts)
{
    // Splits at the first slash. A second slash stays among the type's components, where
    // ContainerTypeValue refuses it.
    const auto slash =
        std::find_if(parts.begin(), parts.end(), [&](std::size_t i) { return t.isDelim(i, '/'); });
    ComponentList name(parts.begin(), slash);
    ComponentList type;
    if (slash != parts.end())
        type.assign(slash + 1, parts.end());
    return {std::move(name), std::move(type)};
}

std::optional<Value> container(const Tokens &t, std::size_t, std::size_t,
    const ComponentList &parts, bool, const ColorContext &)
{
    // Remembered separately because "a" and "a /" both give an empty type list. The first is fine;
    // the second is refused, since ContainerTypeValue takes no empty list.
    const bool slash =
        std::any_of(parts.begin(), parts.end(), [&](std::size_t i) { return t.isDelim(i, '/'); });
    const auto [name, type] = containerParts(t, parts);
    if (!validContainerName(t, name) || (slash && !ContainerTypeValue(type, t)))
        return std::nullopt;
    return Value {ValueKind::Color, {}, 0};
}

// The properties, in the order of Property, each with its grammar. Quirks
// mode's hashless colours are read by oneColor alone: in color and
// background-color, not in the shorthand.
struct PropertyRow {
    // What FindProperty hands out: the property, its name, and the mask of the Props that a
    // declaration of it sets.
    PropertyInfo info;
    Grammar grammar;
};
// Masks for shorthands that set several sides. The margin shorthand uses marginsX, so its top and
// bottom values are checked by the grammar but set no Prop, while padding covers all four sides.
constexpr PropMask marginsX = PropBit(Prop::MarginLeft) | PropBit(Prop::MarginRight);
constexpr PropMask paddingsX = PropBit(Prop::PaddingLeft) | PropBit(Prop::PaddingRight);
constexpr PropMask paddingsY = PropBit(Prop::PaddingTop) | PropBit(Prop::PaddingBottom);
// Several properties may share a bit: background and background-color both set Prop::Background,
// and inline-size sets the same Prop as width. The logical names are mapped to fixed sides, start
// to left or top and end to right or bottom.
constexpr PropertyRow properties[] = {
    {{Property::Color, "color", PropBit(Prop::Color), true}, oneColor},
    {{Property::BackgroundColor, "background-color", PropBit(Prop::Background), true}, oneColor},
    {{Property::Background, "background", PropBit(Prop::Background), true}, background},
    {{Property::All, "all", AllProps, false}, nothing},
    {{Property::ColorScheme, "color-scheme", PropBit(Prop::ColorScheme), false}, colorScheme},
    {{Property::ContainerType, "container-type", PropBit(Prop::ContainerType), false},
        containerType},
    {{Property::ContainerName, "container-name", PropBit(Prop::ContainerName), false},
        containerName},
    {{Property::Container, "container", PropBit(Prop::ContainerType) | PropBit(Prop::ContainerName),
         false},
        container},
    {{Property::BoxSizing, "box-sizing", PropBit(Prop::BoxSizing), false}, boxSizing},
    {{Property::Margin, "margin", marginsX, false}, margins<4>},
    {{Property::MarginLeft, "margin-left", PropBit(Prop::MarginLeft), false}, margins<1>},
    {{Property::MarginRight, "margin-right", PropBit(Prop::MarginRight), false}, margins<1>},
    {{Property::MarginInline, "margin-inline", marginsX, false}, margins<2>},
    {{Property::MarginInlineStart, "margin-inline-start", PropBit(Prop::MarginLeft), false},
        margins<1>},
    {{Property::MarginInlineEnd, "margin-inline-end", PropBit(Prop::MarginRight), false},
        margins<1>},
    {{Property::Padding, "padding", paddingsX | paddingsY, false}, paddings<4>},
    {{Property::PaddingLeft, "padding-left", PropBit(Prop::PaddingLeft), false}, paddings<1>},
    {{Property::PaddingRight, "padding-right", PropBit(Prop::PaddingRight), false}, paddings<1>},
    {{Property::PaddingTop, "padding-top", PropBit(Prop::PaddingTop), false}, paddings<1>},
    {{Property::PaddingBottom, "padding-bottom", PropBit(Prop::PaddingBottom), false}, paddings<1>},
    {{Property::PaddingInline, "padding-inline", paddingsX, false}, paddings<2>},
    {{Property::PaddingInlineStart, "padding-inline-start", PropBit(Prop::PaddingLeft), false},
        paddings<1>},
    {{Property::PaddingInlineEnd, "padding-inline-end", PropBit(Prop::PaddingRight), false},
        paddings<1>},
    {{Property::PaddingBlock, "padding-block", paddingsY, false}, paddings<2>},
    {{Property::PaddingBlockStart, "padding-block-start", PropBit(Prop::PaddingTop), false},
        paddings<1>},
    {{Property::PaddingBlockEnd, "padding-block-end", PropBit(Prop::PaddingBottom), false},
        paddings<1>},
    {{Property::Width, "width", PropBit(Prop::Width), false}, size<false>},
    {{Property::MinWidth, "min-width", PropBit(Prop::MinWidth), false}, size<false>},
    {{Property::MaxWidth, "max-width", PropBit(Prop::MaxWidth), false}, size<true>},
    {{Property::Height, "height", PropBit(Prop::Height), false}, size<false>},
    {{Property::MinHeight, "min-height", PropBit(Prop::MinHeight), false}, size<false>},
    {{Property::MaxHeight, "max-height", PropBit(Prop::MaxHeight), false}, size<true>},
    {{Property::InlineSize, "inline-size", PropBit(Prop::Width), false}, size<false>},
    {{Property::MinInlineSize, "min-inline-size", PropBit(Prop::MinWidth), false}, size<false>},
    {{Property::MaxInlineSize, "max-inline-size", PropBit(Prop::MaxWidth), false}, size<true>},
    {{Property::BlockSize, "block-size", PropBit(Prop::Height), false}, size<false>},
    {{Property::MinBlockSize, "min-block-size", PropBit(Prop::MinHeight), false}, size<false>},
    {{Property::MaxBlockSize, "max-block-size", PropBit(Prop::MaxHeight), false}, size<true>},
};

// Proves at compile time that row k belongs to the enumerator with value k. ParseValue indexes the
// table with the enumerator and no search, so a row out of place would run another property's
// grammar.
constexpr bool propertiesInPlace()
{
    for (std::size_t k = 0; k < std::size(properties); ++k) {
        if (static_cast<std::size_t>(properties[k].info.property) != k)
            return false;
    }
    return true;
}
// Catches a property added to the enumeration without a row, which would otherwise let ParseValue
// index past the end of the table.
static_assert(std::size(properties) == PropertyCount, "one row for each property");
static_assert(propertiesInPlace(), "each property's row in its place");

} // namespace

// A linear search that ignores ASCII case. The pointer leads into the static table, so it stays
// valid for the life of the program and must not be freed; an unknown name gives null.
const PropertyInfo *FindProperty(std::string_view name)
{
    for (const PropertyRow &row : properties) {
        if (EqualsIgnoringAsciiCase(name, row.info.name))
            return &row.info;
    }
    return nullptr;
}

// Besides recognising these values, this serves as a list of forbidden words: syntax keywords,
// custom identifiers, container names and colour schemes all consult it. A keyword added here is
// thereby refused in those places as well.
std::optional<ValueKind> CssWideKeyword(std::string_view word)
{
    static constexpr std::array<std::pair<std::string_view, ValueKind>, 5> keywords = {{
        {"inherit", ValueKind::Inherit},
        {"initial", ValueKind::Initial},
        {"unset", ValueKind::Unset},
        {"revert", ValueKind::Revert},
        {"revert-layer", ValueKind::RevertLayer},
    }};
    for (const auto &[name, kind] : keywords) {
        if (EqualsIgnoringAsciiCase(word, name))
            return kind;
    }
    return std::nullopt;
}

std::optional<PropertySyntax> PropertySyntax::Read(std::string_view text)
{
    const std::string_view whole = trimmedSyntax(text);
    PropertySyntax syntax;
    // The universal syntax is returned with no components at all. It counts only as the whole
    // string; inside an alternative the star is no identifier and fails.
    if (whole == "*")
        return syntax;
    if (whole.empty())
        return std::nullopt;
    std::size_t from = 0;
    for (;;) {
        // Each turn handles one alternative between bars. For "<length># | auto" the first part is
        // "<length>#", which becomes the type length with the multiplier #, and the second becomes
        // the keyword auto.
        const std::size_t bar = whole.find('|', from);
        std::string_view part =
            trimmedSyntax(whole.substr(from, bar == std::string_view::npos ? bar : bar - from));
        if (part.empty())
            return std::nullopt;
        Component c {Type::Keyword, {}, 0};
        // The multiplier comes off before the brackets are looked at, and just one does:
        // "<length>++" keeps a plus, so it no longer ends in > and fails as a keyword. "<length>
        // +" fails likewise, because of the blank left at its end.
        if (part.back() == '+' || part.back() == '#') {
            c.multiplier = part.back();
            part.remove_suffix(1);
        }
        if (part.size() > 2 && part.front() == '<' && part.back() == '>') {
            // Type names as written, in lower case.
            const std::string_view name = part.substr(1, part.size() - 2);
            const auto d = std::find_if(std::begin(dataTypes), std::end(dataTypes),
                [&](const DataType &t) { return t.name == name; });
            // The multiplier test refuses "<transform-list>+", as that type is a list already.
            if (d == std::end(dataTypes) || (c.multiplier && !d->repeatable))
                return std::nullopt;
            c.type = d->type;
        } else {
            if (!isSyntaxIdent(part) || reservedWord(part))
                return std::nullopt;
            c.keyword = part;
        }
        syntax.m_components.push_back(std::move(c));
        if (bar == std::string_view::npos)
            break;
        from = bar + 1;
    }
    return syntax;
}

bool PropertySyntax::isColor() const
{
    // True for the syntax "<color>" alone. Lists of colours and alternatives that include a colour
    // do not count.
    return m_components.size() == 1 && m_components[0].type == Type::Color &&
        m_components[0].multiplier == 0;
}

bool PropertySyntax::componentMatches(
    const Component &c, const Tokens &t, const ComponentList &parts, bool initialValue) const
{
    const auto one = [&](std::size_t i) {
        // Keywords are compared exactly, upper and lower case included, unlike the CSS-wide
        // keywords, which ignore ASCII case.
        if (c.type == Type::Keyword)
            return t.type(i) == TokenType::Ident && t.value(i) == c.keyword;
        return dataType(c.type)->check(t, i, initialValue);
    };
    if (c.multiplier == '#') {
        // One value between each two commas.
        std::size_t inGroup = 0;
        // inGroup counts the values since the last comma. "1px, 2px" goes 1, 0, 1 and matches;
        // "1px 2px" reaches 2 and fails; "1px," ends at 0 and fails, as does an empty value.
        for (const std::size_t i : parts) {
            if (t.type(i) == TokenType::Comma) {
                if (inGroup != 1)
                    return false;
                inGroup = 0;
            } else if (++inGroup > 1 || !one(i)) {
                return false;
            }
        }
        return inGroup == 1;
    }
    // One or more values with no commas between them. A comma is a component too and fails the
    // type check.
    if (c.multiplier == '+' || c.type == Type::TransformList)
        return !parts.empty() && std::all_of(parts.begin(), parts.end(), one);
    return parts.size() == 1 && one(parts[0]);
}

bool PropertySyntax::matches(
    const Tokens &t, std::size_t begin, std::size_t end, bool initialValue) const
{
    const ComponentList parts = Components(t, begin, end);
    // A CSS-wide keyword is no value of any type.
    if (parts.size() == 1 && t.type(parts[0]) == TokenType::Ident &&
        CssWideKeyword(t.value(parts[0])))
        return false;
    // Matching is meant for values with nothing left to substitute. The scan covers nested tokens
    // and comes before the universal test, so even * refuses a value that still holds a var().
    for (std::size_t i = begin; i < end; ++i) {
        if (t.is(i, TokenType::Function, "var"))
            return false;
    }
    if (universal())
        return true;
    // The alternatives are tried in the order written and one match is enough; which one matched
    // is not reported.
    return std::any_of(m_components.begin(), m_components.end(),
        [&](const Component &c) { return componentMatches(c, t, parts, initialValue); });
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
    // normal is valid only alone and gives no bits. Within a longer list the loop below refuses
    // it.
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
        // Unknown names are valid and counted but add no bit: "light foo" gives LightScheme, and
        // "foo" gives 0, the same result as normal.
        ++names;
        if (EqualsIgnoringAsciiCase(word, "light"))
            schemes |= LightScheme;
        else if (EqualsIgnoringAsciiCase(word, "dark"))
            schemes |= DarkScheme;
    }
    // Reached with no names when the value is only by itself, which needs a scheme beside it.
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
    // A CSS-wide keyword counts only as the whole value, and it is settled here for every
    // property, so the grammars need not know about it.
    if (parts.size() == 1) {
        if (const auto keyword = cssWideKeyword(tokens, parts[0]))
            return keyword;
    }
    // This has to come before the grammar, which would judge tokens that are still to be replaced.
    // For that reason "foo var(--a)" is accepted as Pending for a property such as width, although
    // foo alone would be refused.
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
    // No bounds check is needed for the enumerators, as the static assertions tie the table to
    // them row by row.
    return properties[static_cast<std::size_t>(property)].grammar(
        tokens, begin, end, parts, quirks, context);
}

// Picks from tokens that are expected to have passed the property's grammar; the count and the
// types are not checked again. The result holds token indices, like the list from Components.
ComponentList PropComponents(
    Property property, Prop prop, const Tokens &tokens, std::size_t begin, std::size_t end)
{
    ComponentList parts = Components(tokens, begin, end);
    const auto pick = [&](std::size_t k) { return ComponentList {parts[k]}; };
    const std::size_t n = parts.size();
    if (n == 0)
        return parts;
    switch (property) {
    case Property::Margin:
    case Property::Padding:
        // top, right, bottom, left; a side left out takes its opposite's.
        if (prop == Prop::MarginLeft || prop == Prop::PaddingLeft)
            return pick(n == 4 ? 3 : (n >= 2 ? 1 : 0));
        if (prop == Prop::MarginRight || prop == Prop::PaddingRight)
            return pick(n >= 2 ? 1 : 0);
        if (prop == Prop::PaddingTop)
            return pick(0);
        // The bottom side is what remains: it has its own value from three values on and otherwise
        // repeats the top.
        return pick(n >= 3 ? 2 : 0);
    case Property::MarginInline:
    case Property::PaddingInline:
    case Property::PaddingBlock:
        // start, end.
        if (prop == Prop::MarginLeft || prop == Prop::PaddingLeft || prop == Prop::PaddingTop)
            return pick(0);
        // The end side. With a single value, both start and end take it.
        return pick(n == 2 ? 1 : 0);
    case Property::Container: {
        auto [name, type] = containerParts(tokens, parts);
        // Without a slash the type list is empty, a list for which ContainerTypeValue returns
        // nothing.
        return prop == Prop::ContainerName ? name : type;
    }
    default:
        return parts;
    }
}

std::optional<ContainerKind> ContainerTypeValue(const ComponentList &parts, const Tokens &tokens)
{
    // normal must stand alone; next to another word it falls into the refusing branch of the loop.
    if (parts.size() == 1 && tokens.is(parts[0], TokenType::Ident, "normal"))
        return ContainerKind::None;
    ContainerKind kind = ContainerKind::None;
    bool sized = false;
    bool scrollState = false;
    // Takes scroll-state and one of the two size words, in either order and each once.
    // "scroll-state size" gives Size, "size inline-size" fails at its second word, and
    // scroll-state alone leaves the kind at None.
    for (const std::size_t i : parts) {
        if (tokens.is(i, TokenType::Ident, "scroll-state") && !scrollState) {
            scrollState = true;
        } else if ((tokens.is(i, TokenType::Ident, "size") ||
                       tokens.is(i, TokenType::Ident, "inline-size")) &&
            !sized) {
            sized = true;
            kind = tokens.is(i, TokenType::Ident, "size") ? ContainerKind::Size
                                                          : ContainerKind::InlineSize;
        } else {
            return std::nullopt;
        }
    }
    if (parts.empty())
        return std::nullopt;
    return kind;
}

std::optional<double> BoxLength(
    const Tokens &tokens, std::size_t i, std::optional<double> percentBase, bool quirks)
{
    std::optional<CalcValue> v;
    switch (tokens.type(i)) {
    case TokenType::Number:
        // Zero needs no unit in either mode. Other plain numbers count just in quirks mode, which
        // reads them as pixels.
        if (tokens.number(i) == 0 || quirks)
            return tokens.number(i);
        return std::nullopt;
    case TokenType::Percentage:
        if (!percentBase)
            return std::nullopt;
        // 50% of a base of 400 is 50 / 100 * 400 = 200. Without a base a percentage has no length,
        // which is why the case above returns nothing.
        return tokens.number(i) / 100 * *percentBase;
    case TokenType::Dimension:
        // ex and ch: the initial font's, taken as half its 16 pixels.
        if (IsOneOf(tokens.value(i), {"ex", "ch"}))
            return tokens.number(i) * 8;
        v = DimensionValue(tokens.number(i), tokens.value(i));
        break;
    case TokenType::Function: {
        static const std::vector<CalcKeyword> none;
        // No percentage base is passed to the evaluator, so percentBase has no part in the result
        // of a function.
        v = MathEvaluator(tokens, none).evaluate(i);
        break;
    }
    default:
        return std::nullopt;
    }
    // A dimension or function of another type, such as an angle or a plain number, is no box
    // length. Keywords like auto have already left through the default case.
    if (v && v->type == CalcType::Length)
        return v->value;
    return std::nullopt;
}

} // namespace huedora::css
