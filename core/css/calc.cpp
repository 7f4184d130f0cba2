/*
 * Works out CSS math functions to a single typed number by recursive descent over a token list.
 * evaluate() hands the token to function(), which splits the arguments at commas, has sum() and
 * term() reduce each to a CalcValue, and passes the results to apply() for the arithmetic. term()
 * goes back into function() or sum() for nested functions and parentheses, with a depth count that
 * bounds the recursion. An empty optional at one level makes the levels above it give up too.
 * Angles and lengths become degrees and pixels as they are read, so later steps compare types and
 * never units.
 */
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

// Scales to the one unit kept for each type, so 0.5turn becomes 180 and 72pt becomes 96. An
// unknown unit gives nothing, which makes the whole calculation invalid.
std::optional<CalcValue> dimension(double value, std::string_view unit)
{
    struct Unit {
        std::string_view name;
        CalcType type;
        double factor;
    };
    // Each quotient needs a floating-point operand: 96 / 72 in integers would make a point 1 pixel
    // instead of 1.333.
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

// False for an empty list, so a caller that got true may read front() or args[0].
bool sameType(const std::vector<CalcValue> &values)
{
    for (const CalcValue &v : values) {
        if (v.type != values.front().type)
            return false;
    }
    return !values.empty();
}

// Rounds a to a multiple of b by rounding the quotient. With "nearest", 7 and 2 give 3.5 steps,
// floor(4.0) = 4 and so 8; -7 and 2 give floor(-3.0) = -3 and so -6, as ties go up.
double roundTo(std::string_view strategy, double a, double b)
{
    if (b == 0 || std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(b))
        return std::isinf(a) ? std::numeric_limits<double>::quiet_NaN() : (a < 0 ? -0.0 : 0.0);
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

// A function of one or more arguments of one type: nothing when the types
// do not fit it.
std::optional<CalcValue> apply(std::string_view name, const std::vector<CalcValue> &args,
    std::optional<std::string_view> strategy)
{
    const auto number = [](double v) { return CalcValue {CalcType::Number, v}; };
    const std::size_t n = args.size();
    // sameType() has to come first, since front() on an empty list is undefined.
    const bool allNumbers = sameType(args) && args.front().type == CalcType::Number;
    if (IsOneOf(name, {"calc", "-webkit-calc"}))
        return n == 1 ? std::optional(args[0]) : std::nullopt;
    if (!sameType(args))
        return std::nullopt;
    const CalcType type = args.front().type;
    // fmin and fmax skip a NaN operand, so the scan after the loop puts it back: one NaN argument
    // makes the result NaN.
    if (IsOneOf(name, {"min", "max"})) {
        double v = args[0].value;
        for (const CalcValue &a : args)
            v = EqualsIgnoringAsciiCase(name, "min") ? std::fmin(v, a.value)
                                                     : std::fmax(v, a.value);
        if (std::any_of(
                args.begin(), args.end(), [](const CalcValue &a) { return std::isnan(a.value); }))
            v = std::numeric_limits<double>::quiet_NaN();
        return CalcValue {type, v};
    }
    // The lower bound is applied last and so wins when the bounds cross: clamp(10, 5, 3) takes
    // fmin(5, 3) = 3, then fmax(10, 3) = 10.
    if (EqualsIgnoringAsciiCase(name, "clamp") && n == 3)
        return CalcValue {type, std::fmax(args[0].value, std::fmin(args[1].value, args[2].value))};
    // The step may be left out only for plain numbers, where it is 1; a length or an angle has no
    // natural step and must name one.
    if (EqualsIgnoringAsciiCase(name, "round") && (n == 2 || (n == 1 && allNumbers)))
        return CalcValue {
            type, roundTo(strategy.value_or("nearest"), args[0].value, n == 2 ? args[1].value : 1)};
    // The result takes the divisor's sign: for -7 and 3, fmod gives -1, the signs differ, and
    // adding 3 gives 2.
    if (EqualsIgnoringAsciiCase(name, "mod") && n == 2) {
        const double r = std::fmod(args[0].value, args[1].value);
        return CalcValue {type, r != 0 && (r < 0) != (args[1].value < 0) ? r + args[1].value : r};
    }
    // Unlike mod, this keeps the sign of the dividend: -7 and 3 give -1.
    if (EqualsIgnoringAsciiCase(name, "rem") && n == 2)
        return CalcValue {type, std::fmod(args[0].value, args[1].value)};
    if (EqualsIgnoringAsciiCase(name, "abs") && n == 1)
        return CalcValue {type, std::fabs(args[0].value)};
    // The result is a plain number whatever the argument's type. Zero and NaN pass through as they
    // are, so a negative zero keeps its sign.
    if (EqualsIgnoringAsciiCase(name, "sign") && n == 1) {
        const double v = args[0].value;
        return number(v > 0 ? 1 : (v < 0 ? -1 : v));
    }
    // Folding from 0 takes any number of arguments: 3 and 4 go through hypot(0, 3) = 3 to 5, and a
    // single argument gives its absolute value.
    if (EqualsIgnoringAsciiCase(name, "hypot")) {
        double v = 0;
        for (const CalcValue &a : args)
            v = std::hypot(v, a.value);
        return CalcValue {type, v};
    }
    if (IsOneOf(name, {"sin", "cos", "tan"}) && n == 1 &&
        (type == CalcType::Number || type == CalcType::Angle)) {
        // Angles are held in degrees and must be converted for the library, while a plain number
        // already counts as radians: 90deg becomes 1.5708.
        const double rad = type == CalcType::Angle ? args[0].value / radian : args[0].value;
        if (EqualsIgnoringAsciiCase(name, "sin"))
            return number(std::sin(rad));
        if (EqualsIgnoringAsciiCase(name, "cos"))
            return number(std::cos(rad));
        return number(std::tan(rad));
    }
    // Stands before the check for plain numbers because two lengths will do as well: only their
    // ratio and signs matter. Arguments 1 and 1 give 45 degrees.
    if (EqualsIgnoringAsciiCase(name, "atan2") && n == 2)
        return CalcValue {CalcType::Angle, std::atan2(args[0].value, args[1].value) * radian};
    // The functions below take plain numbers only.
    if (!allNumbers)
        return std::nullopt;
    const double a = args[0].value;
    if (IsOneOf(name, {"asin", "acos", "atan"}) && n == 1) {
        const double rad = EqualsIgnoringAsciiCase(name, "asin")
            ? std::asin(a)
            : (EqualsIgnoringAsciiCase(name, "acos") ? std::acos(a) : std::atan(a));
        return CalcValue {CalcType::Angle, rad * radian};
    }
    if (EqualsIgnoringAsciiCase(name, "pow") && n == 2)
        return number(std::pow(a, args[1].value));
    if (EqualsIgnoringAsciiCase(name, "sqrt") && n == 1)
        return number(std::sqrt(a));
    if (EqualsIgnoringAsciiCase(name, "exp") && n == 1)
        return number(std::exp(a));
    // The optional second argument is the base: 8 and 2 give ln 8 / ln 2 = 3.
    if (EqualsIgnoringAsciiCase(name, "log") && (n == 1 || n == 2))
        return number(n == 1 ? std::log(a) : std::log(a) / std::log(args[1].value));
    // A known name with the wrong number of arguments ends here too.
    return std::nullopt;
}

// Keep this list in step with apply(): a name found only here would come out as invalid without
// unsupported() being set.
bool isComputed(std::string_view name)
{
    return IsOneOf(name,
        {"calc", "-webkit-calc", "min", "max", "clamp", "round", "mod", "rem", "sin", "cos", "tan",
            "asin", "acos", "atan", "atan2", "pow", "sqrt", "hypot", "log", "exp", "abs", "sign"});
}

} // namespace

bool IsMathFunction(std::string_view name)
{
    // The extra names are recognised but not evaluated; function() uses this difference to tell an
    // unsupported function from an unknown one.
    return isComputed(name) ||
        IsOneOf(name, {"progress", "sibling-index", "sibling-count", "random"});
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
    const std::string_view name = m_tokens.value(i);
    if (!isComputed(name)) {
        // Once set, the flag stays set for the life of the evaluator, also across further calls of
        // evaluate().
        m_unsupported = m_unsupported || IsMathFunction(name);
        return std::nullopt;
    }
    if (depth >= maxDepth)
        return std::nullopt;
    // round() may start with its rounding strategy.
    std::optional<std::string_view> strategy;
    std::size_t first = m_tokens.skipWhitespace(i + 1);
    const std::size_t close = m_tokens.closer(i);
    // For round(up, 7px, 2px) this moves first past the comma, leaving 7px and 2px as arguments.
    // Any other identifier is left to be read as an operand.
    if (EqualsIgnoringAsciiCase(name, "round") && first < close &&
        m_tokens.type(first) == TokenType::Ident &&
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
    // Runs one step past the last part so that the end closes the final argument as a comma would.
    // An empty argument, as in min(1,,2), reaches sum() as an empty range and is refused.
    for (std::size_t k = 0; k <= parts.size(); ++k) {
        if (k < parts.size() && m_tokens.type(parts[k]) != TokenType::Comma)
            continue;
        const auto v = sum(parts, start, k, depth);
        if (!v)
            return std::nullopt;
        args.push_back(*v);
        start = k + 1;
    }
    return apply(name, args, strategy);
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
