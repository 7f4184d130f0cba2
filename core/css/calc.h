#pragma once

// The math functions of CSS Values (calc(), min(), clamp(), round(), sin()
// and the rest) on numbers, percentages, angles and lengths, as colour
// channels and media features use them.

#include "core/css/tokenizer.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace huedora::css {

enum class CalcType : std::uint8_t { Number, Percentage, Angle, Length };

// An angle in degrees, a length in CSS pixels.
struct CalcValue {
    CalcType type = CalcType::Number;
    double value = 0;
};

// A keyword that stands for a number inside the functions: a relative
// colour's channel ("r", "l", "alpha").
struct CalcKeyword {
    std::string_view name;
    double value;
};

// A dimension's value: an angle in degrees, a length in CSS pixels (16 to
// the em, the 1280 x 800 window's viewport units); nothing for a unit this
// reading does not know.
std::optional<CalcValue> DimensionValue(double value, std::string_view unit);

// Whether the function is a math function this reading knows (computed or
// not).
bool IsMathFunction(std::string_view name);

// Evaluates math functions over a text's tokens. Deeply nested functions
// are refused (invalid), never a deep recursion.
class MathEvaluator {
public:
    MathEvaluator(const Tokens &tokens, const std::vector<CalcKeyword> &keywords)
        : m_tokens(tokens), m_keywords(keywords)
    {
    }

    // The value of the math function at token i; nothing when it is invalid
    // or one this reading does not compute (then unsupported() is true). A
    // result that is NaN becomes 0 and an infinite one the largest finite
    // number of its sign, as at the top of a calculation.
    std::optional<CalcValue> evaluate(std::size_t i);

    bool unsupported() const { return m_unsupported; }

private:
    const Tokens &m_tokens;
    const std::vector<CalcKeyword> &m_keywords;
    bool m_unsupported = false;

    std::optional<CalcValue> function(std::size_t i, int depth);
    std::optional<CalcValue> sum(
        const std::vector<std::size_t> &parts, std::size_t begin, std::size_t end, int depth);
    std::optional<CalcValue> term(std::size_t i, int depth);
};

} // namespace huedora::css
