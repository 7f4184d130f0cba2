#include "core/css/calc.h"

#include "core/css/common.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace huedora::css {

namespace {

// Deeper than any real style sheet nests its functions.
constexpr int maxDepth = 32;

// Degrees in one radian, about 57.2958: multiply to turn radians into degrees, divide to go back.
constexpr double radian = 180.0 / std::numbers::pi;

std::optional<CalcValue> dimension(double value, std::string_view unit)
{
    struct Unit {
        std::string_view name;
        CalcType type;
        double factor;
    };
    static constexpr Unit units[] = {
        {"deg", CalcType::Angle, 1},
        {"grad", CalcType::Angle, 0.9},
        {"rad", CalcType::Angle, radian},
        {"turn", CalcType::Angle, 360},
        {"px", CalcType::Length, 1},
        // The initial font is 16 pixels.
        {"em", CalcType::Length, 16},
        {"rem", CalcType::Length, 16},
        {"in", CalcType::Length, 96},
        {"cm", CalcType::Length, 96 / 2.54},
        {"mm", CalcType::Length, 96 / 25.4},
        {"q", CalcType::Length, 96 / 101.6},
        {"pt", CalcType::Length, 96.0 / 72},
        {"pc", CalcType::Length, 16},
        // The 1280 x 800 window's: small, large and dynamic are the same.
        {"vw", CalcType::Length, 12.8},
        {"vh", CalcType::Length, 8},
        {"vi", CalcType::Length, 12.8},
        {"vb", CalcType::Length, 8},
        {"vmin", CalcType::Length, 8},
        {"vmax", CalcType::Length, 12.8},
        {"svw", CalcType::Length, 12.8},
        {"svh", CalcType::Length, 8},
        {"lvw", CalcType::Length, 12.8},
        {"lvh", CalcType::Length, 8},
        {"dvw", CalcType::Length, 12.8},
        {"dvh", CalcType::Length, 8},
    };
    for (const Unit &u : units) {
        if (EqualsIgnoringAsciiCase(unit, u.name))
            return CalcValue {u.type, value * u.factor};
    }
    return std::nullopt;
}

// The names are matched whole, sign included: "-infinity" arrives as one identifier, not as a
// minus before "infinity".
std::optional<double> constant(std::string_view name)
{
    if (EqualsIgnoringAsciiCase(name, "e"))
        return std::numbers::e;
    if (EqualsIgnoringAsciiCase(name, "pi"))
        return std::numbers::pi;
    if (EqualsIgnoringAsciiCase(name, "infinity"))
        return std::numeric_limits<double>::infinity();
    if (EqualsIgnoringAsciiCase(name, "-infinity"))
        return -std::numeric_limits<double>::infinity();
    if (EqualsIgnoringAsciiCase(name, "nan"))
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

double roundTo(std::string_view strategy, double a, double b)
{
    if (b == 0 || std::isnan(a) || std::isnan(b))
        return nan;
    if (std::isinf(b))
        return std::isinf(a) ? nan : (a < 0 ? -0.0 : 0.0);
    const double steps = a / b;
    double n = 0;
    if (EqualsIgnoringAsciiCase(strategy, "up"))
        n = std::ceil(steps);
    else if (EqualsIgnoringAsciiCase(strategy, "down"))
        n = std::floor(steps);
    else if (EqualsIgnoringAsciiCase(strategy, "to-zero"))
        n = std::trunc(steps);
    else
        n = std::floor(steps + 0.5);
    return n * b;
}

// A function's arguments: at least one, all of one type by the time its
// rule runs.
using Args = std::vector<CalcValue>;

CalcValue number(double v)
{
    return {CalcType::Number, v};
}
CalcValue angle(double radians)
{
    return {CalcType::Angle, radians * radian};
}
// A number, or an angle in radians.
double radians(const CalcValue &v)
{
    return v.type == CalcType::Angle ? v.value / radian : v.value;
}

// The rules, given the arguments and round()'s rounding strategy. Each gives
// its value, or nothing where the arguments do not fit it beyond their count
// and types (round() of one argument needs a number).
using Rule = std::optional<CalcValue> (*)(const Args &, std::string_view strategy);

std::optional<CalcValue> calc(const Args &a, std::string_view)
{
    return a[0];
}
// min() and max(): NaN in any argument makes the result NaN.
template<double (*pick)(double, double)>
std::optional<CalcValue> extreme(const Args &a, std::string_view)
{
    double v = a[0].value;
    for (const CalcValue &x : a)
        v = pick(v, x.value);
    if (std::any_of(a.begin(), a.end(), [](const CalcValue &x) { return std::isnan(x.value); }))
        v = nan;
    return CalcValue {a[0].type, v};
}
std::optional<CalcValue> clamp(const Args &a, std::string_view)
{
    return CalcValue {a[0].type, std::fmax(a[0].value, std::fmin(a[1].value, a[2].value))};
}
std::optional<CalcValue> round(const Args &a, std::string_view strategy)
{
    if (a.size() == 1 && a[0].type != CalcType::Number)
        return std::nullopt;
    return CalcValue {a[0].type, roundTo(strategy, a[0].value, a.size() == 2 ? a[1].value : 1)};
}
std::optional<CalcValue> mod(const Args &a, std::string_view)
{
    const double r = std::fmod(a[0].value, a[1].value);
    return CalcValue {a[0].type, r != 0 && (r < 0) != (a[1].value < 0) ? r + a[1].value : r};
}
std::optional<CalcValue> rem(const Args &a, std::string_view)
{
    return CalcValue {a[0].type, std::fmod(a[0].value, a[1].value)};
}
std::optional<CalcValue> abs(const Args &a, std::string_view)
{
    return CalcValue {a[0].type, std::fabs(a[0].value)};
}
std::optional<CalcValue> sign(const Args &a, std::string_view)
{
    const double v = a[0].value;
    return number(v > 0 ? 1 : (v < 0 ? -1 : v));
}
std::optional<CalcValue> hypot(const Args &a, std::string_view)
{
    double v = 0;
    for (const CalcValue &x : a)
        v = std::hypot(v, x.value);
    return CalcValue {a[0].type, v};
}
template<double (*f)(double)>
std::optional<CalcValue> trigonometric(const Args &a, std::string_view)
{
    return number(f(radians(a[0])));
}
template<double (*f)(double)>
std::optional<CalcValue> inverse(const Args &a, std::string_view)
{
    return angle(f(a[0].value));
}
std::optional<CalcValue> atan2(const Args &a, std::string_view)
{
    return angle(std::atan2(a[0].value, a[1].value));
}
std::optional<CalcValue> pow(const Args &a, std::string_view)
{
    return number(std::pow(a[0].value, a[1].value));
}
template<double (*f)(double)>
std::optional<CalcValue> ofNumber(const Args &a, std::string_view)
{
    return number(f(a[0].value));
}
std::optional<CalcValue> log(const Args &a, std::string_view)
{
    const double v = std::log(a[0].value);
    return number(a.size() == 1 ? v : v / std::log(a[1].value));
}

// The types a function takes (all its arguments of one of them).
enum class Takes : std::uint8_t { Any, NumberOrAngle, Number };

// A math function: its name, how many arguments it takes (most 0: any
// number), of what type, and its rule; a function this reading knows but
// does not compute has none, and leaves its value unknown.
struct MathFunction {
    std::string_view name;
    std::size_t least;
    std::size_t most;
    Takes takes;
    Rule rule;
    bool takesStrategy = false; // round(): a rounding strategy may come first
};

// The library's functions, as rules take them (the standard ones may not be
// named by address).
double minOf(double a, double b)
{
    return std::fmin(a, b);
}
double maxOf(double a, double b)
{
    return std::fmax(a, b);
}
double sinOf(double v)
{
    return std::sin(v);
}
double cosOf(double v)
{
    return std::cos(v);
}
double tanOf(double v)
{
    return std::tan(v);
}
double asinOf(double v)
{
    return std::asin(v);
}
double acosOf(double v)
{
    return std::acos(v);
}
double atanOf(double v)
{
    return std::atan(v);
}
double sqrtOf(double v)
{
    return std::sqrt(v);
}
double expOf(double v)
{
    return std::exp(v);
}

constexpr MathFunction mathFunctions[] = {
    {"calc", 1, 1, Takes::Any, calc},
    {"-webkit-calc", 1, 1, Takes::Any, calc},
    {"min", 1, 0, Takes::Any, extreme<minOf>},
    {"max", 1, 0, Takes::Any, extreme<maxOf>},
    {"clamp", 3, 3, Takes::Any, clamp},
    {"round", 1, 2, Takes::Any, round, true},
    {"mod", 2, 2, Takes::Any, mod},
    {"rem", 2, 2, Takes::Any, rem},
    {"sin", 1, 1, Takes::NumberOrAngle, trigonometric<sinOf>},
    {"cos", 1, 1, Takes::NumberOrAngle, trigonometric<cosOf>},
    {"tan", 1, 1, Takes::NumberOrAngle, trigonometric<tanOf>},
    {"asin", 1, 1, Takes::Number, inverse<asinOf>},
    {"acos", 1, 1, Takes::Number, inverse<acosOf>},
    {"atan", 1, 1, Takes::Number, inverse<atanOf>},
    {"atan2", 2, 2, Takes::Any, atan2},
    {"pow", 2, 2, Takes::Number, pow},
    {"sqrt", 1, 1, Takes::Number, ofNumber<sqrtOf>},
    {"hypot", 1, 0, Takes::Any, hypot},
    {"log", 1, 2, Takes::Number, log},
    {"exp", 1, 1, Takes::Number, ofNumber<expOf>},
    {"abs", 1, 1, Takes::Any, abs},
    {"sign", 1, 1, Takes::Any, sign},
    // Valid, but not computed here: their value stays unknown.
    {"progress", 0, 0, Takes::Any, nullptr},
    {"sibling-index", 0, 0, Takes::Any, nullptr},
    {"sibling-count", 0, 0, Takes::Any, nullptr},
    {"random", 0, 0, Takes::Any, nullptr},
};

const MathFunction *mathFunction(std::string_view name)
{
    for (const MathFunction &f : mathFunctions) {
        if (EqualsIgnoringAsciiCase(name, f.name))
            return &f;
    }
    return nullptr;
}

bool typesFit(const MathFunction &f, const Args &args)
{
    const CalcType type = args.front().type;
    if (std::any_of(args.begin(), args.end(), [&](const CalcValue &a) { return a.type != type; }))
        return false;
    switch (f.takes) {
    case Takes::Any:
        return true;
    case Takes::NumberOrAngle:
        return type == CalcType::Number || type == CalcType::Angle;
    case Takes::Number:
        return type == CalcType::Number;
    }
    return false;
}

// The function's value, or nothing when its arguments do not fit it.
std::optional<CalcValue> apply(
    const MathFunction &f, const Args &args, std::optional<std::string_view> strategy)
{
    if (args.size() < f.least || (f.most != 0 && args.size() > f.most) || !typesFit(f, args))
        return std::nullopt;
    return f.rule(args, strategy.value_or("nearest"));
}

} // namespace

std::optional<CalcValue> DimensionValue(double value, std::string_view unit)
{
    return dimension(value, unit);
}

bool IsMathFunction(std::string_view name)
{
    return mathFunction(name) != nullptr;
}

std::optional<CalcValue> MathEvaluator::evaluate(std::size_t i)
{
    auto v = function(i, 0);
    if (!v)
        return std::nullopt;
    // Done only on the final result, so that NaN and infinity keep their meaning inside: min(5, 1
    // / 0) is still 5, while calc(1 / 0) ends as the largest double.
    if (std::isnan(v->value))
        v->value = 0;
    else if (std::isinf(v->value))
        v->value = std::copysign(std::numeric_limits<double>::max(), v->value);
    return v;
}

std::optional<CalcValue> MathEvaluator::function(std::size_t i, int depth)
{
    const MathFunction *f = mathFunction(m_tokens.value(i));
    if (!f || !f->rule) {
        m_unsupported = m_unsupported || f;
        return std::nullopt;
    }
    if (depth >= maxDepth)
        return std::nullopt;
    std::optional<std::string_view> strategy;
    std::size_t first = m_tokens.skipWhitespace(i + 1);
    const std::size_t close = m_tokens.closer(i);
    if (f->takesStrategy && first < close && m_tokens.type(first) == TokenType::Ident &&
        IsOneOf(m_tokens.value(first), {"nearest", "up", "down", "to-zero"})) {
        strategy = m_tokens.value(first);
        const std::size_t comma = m_tokens.skipWhitespace(first + 1);
        if (comma >= close || m_tokens.type(comma) != TokenType::Comma)
            return std::nullopt;
        first = comma + 1;
    }
    const ComponentList parts = Components(m_tokens, first, close);
    std::vector<CalcValue> args;
    std::size_t start = 0;
    for (std::size_t k = 0; k <= parts.size(); ++k) {
        if (k < parts.size() && m_tokens.type(parts[k]) != TokenType::Comma)
            continue;
        const auto v = sum(parts, start, k, depth);
        if (!v)
            return std::nullopt;
        args.push_back(*v);
        start = k + 1;
    }
    return apply(*f, args, strategy);
}

// The sum of products in parts [begin, end). "+" and "-" need blanks on
// both sides.
std::optional<CalcValue> MathEvaluator::sum(
    const std::vector<std::size_t> &parts, std::size_t begin, std::size_t end, int depth)
{
    if (begin >= end)
        return std::nullopt;
    std::optional<CalcValue> total;
    double sign = 1;
    // k is below end at the start of each round: the check above ensures it for the first, the
    // operator check at the bottom for the rest.
    for (std::size_t k = begin;;) {
        auto product = term(parts[k++], depth);
        if (!product)
            return std::nullopt;
        // Takes in the whole product before any addition, from left to right: 12 / 2 * 3 is 18.
        while (k < end && (m_tokens.isDelim(parts[k], '*') || m_tokens.isDelim(parts[k], '/'))) {
            const bool divide = m_tokens.isDelim(parts[k], '/');
            if (++k >= end)
                return std::nullopt;
            const auto rhs = term(parts[k++], depth);
            if (!rhs)
                return std::nullopt;
            if (divide) {
                // A divisor must be a plain number, so 10px / 2px gives nothing. Dividing by zero
                // is allowed and yields infinity or NaN.
                if (rhs->type != CalcType::Number)
                    return std::nullopt;
                product->value /= rhs->value;
            } else if (rhs->type == CalcType::Number) {
                product->value *= rhs->value;
            } else if (product->type == CalcType::Number) {
                // In 2 * 3px the type comes from the right-hand side. Two operands that both carry
                // a type cannot be multiplied.
                product = CalcValue {rhs->type, product->value * rhs->value};
            } else {
                return std::nullopt;
            }
        }
        // The first product fixes the type of the sum, so 1px + 2 is refused. In 10px - 2px * 3
        // the second product, 6, is added with sign -1 and leaves 4.
        if (!total)
            total = CalcValue {product->type, sign * product->value};
        else if (total->type != product->type)
            return std::nullopt;
        else
            total->value += sign * product->value;
        if (k >= end)
            return total;
        const std::size_t op = parts[k];
        const bool plus = m_tokens.isDelim(op, '+');
        // The blanks are looked up in the token list itself, next to the operator, as parts holds
        // none. The increment must stay last: it steps to the next operand and refuses an operator
        // with nothing after it.
        if ((!plus && !m_tokens.isDelim(op, '-')) ||
            m_tokens.type(op - 1) != TokenType::Whitespace ||
            m_tokens.type(op + 1) != TokenType::Whitespace || ++k >= end)
            return std::nullopt;
        sign = plus ? 1 : -1;
    }
}

std::optional<CalcValue> MathEvaluator::term(std::size_t i, int depth)
{
    switch (m_tokens.type(i)) {
    case TokenType::Number:
        return CalcValue {CalcType::Number, m_tokens.number(i)};
    case TokenType::Percentage:
        return CalcValue {CalcType::Percentage, m_tokens.number(i)};
    case TokenType::Dimension:
        return dimension(m_tokens.number(i), m_tokens.value(i));
    case TokenType::Ident: {
        const std::string_view name = m_tokens.value(i);
        // Keywords are tried before the constants, so a keyword named like a constant would win.
        for (const CalcKeyword &k : m_keywords) {
            if (EqualsIgnoringAsciiCase(name, k.name))
                return CalcValue {CalcType::Number, k.value};
        }
        if (const auto c = constant(name))
            return CalcValue {CalcType::Number, *c};
        return std::nullopt;
    }
    case TokenType::OpenParen: {
        // Parentheses go straight to sum() and miss the check in function(), so the limit is
        // tested here as well; both kinds of nesting share one count.
        if (depth + 1 >= maxDepth)
            return std::nullopt;
        const ComponentList inner = Components(m_tokens, i + 1, m_tokens.closer(i));
        return sum(inner, 0, inner.size(), depth + 1);
    }
    case TokenType::Function:
        return function(i, depth + 1);
    default:
        return std::nullopt;
    }
}

} // namespace huedora::css
