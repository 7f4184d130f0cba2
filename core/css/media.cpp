/*
 * Answers @media query lists at once and turns @container preludes into data that is answered
 * later. MediaQueryListMatches splits its tokens at commas and lets MediaReader parse and evaluate
 * each query in one pass, against the constant features table and the caller's colour scheme.
 * ReadContainerQueries has ContainerReader append terms to a flat vector in each ContainerQuery,
 * children before parents, and ContainerQuery::matches later walks that vector from its last term
 * with the sizes and style test it is given. Both readers take numbers, lengths and comparison
 * signs from QueryValues. Answers are three-valued until the very end, where only True counts as a
 * match.
 */
#include "core/css/media.h"

#include "core/css/calc.h"
#include "core/css/common.h"
#include "core/text.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace huedora::css {

namespace {

// Deeper than any real query nests its conditions.
constexpr int maxDepth = 32;

// The window and screen the queries are asked of.
constexpr double viewportWidth = ViewportWidth;
constexpr double viewportHeight = ViewportHeight;

// Three-valued, as Media Queries 4 evaluates: a feature this reading does
// not know is unknown, and a query that comes out unknown does not match.
enum class Tri { False, True, Unknown };

Tri tri(bool b)
{
    return b ? Tri::True : Tri::False;
}
// Unknown stays unknown when negated, so neither "(foo)" nor "not (foo)" matches for a feature
// that is not known.
Tri negate(Tri t)
{
    return t == Tri::Unknown ? t : tri(t == Tri::False);
}
// False wins over Unknown: a false operand settles an "and" whatever the unknown one would have
// been, and negating that result then gives True, not Unknown.
Tri both(Tri a, Tri b)
{
    if (a == Tri::False || b == Tri::False)
        return Tri::False;
    return a == Tri::True && b == Tri::True ? Tri::True : Tri::Unknown;
}
// The mirror of both(): True wins over Unknown, so "(width) or (foo)" still matches in a window of
// nonzero width.
Tri either(Tri a, Tri b)
{
    if (a == Tri::True || b == Tri::True)
        return Tri::True;
    return a == Tri::False && b == Tri::False ? Tri::False : Tri::Unknown;
}

// Chooses how QueryValues::value reads the feature's value. Discrete features must be handled
// before value() is called, since it reads any type it has no case for as a length.
enum class FeatureType { Length, Ratio, Resolution, Integer, Number, Discrete };

struct Feature {
    std::string_view name;
    FeatureType type;
    double value; // range features
    // Discrete features: the values it may have, the first being this
    // window's; and whether that value is true in a boolean context.
    std::array<std::string_view, 4> values;
    // The answer to "(name)" with no value. It is written by hand in the table, so a changed value
    // must be matched here: color-index is 0 and therefore false.
    bool boolean;
};

// Chromium's features, with this window's values.
constexpr std::array<Feature, 33> features = {{
    {"width", FeatureType::Length, viewportWidth, {}, true},
    {"height", FeatureType::Length, viewportHeight, {}, true},
    {"device-width", FeatureType::Length, viewportWidth, {}, true},
    {"device-height", FeatureType::Length, viewportHeight, {}, true},
    {"aspect-ratio", FeatureType::Ratio, viewportWidth / viewportHeight, {}, true},
    {"device-aspect-ratio", FeatureType::Ratio, viewportWidth / viewportHeight, {}, true},
    {"resolution", FeatureType::Resolution, 1, {}, true},
    {"-webkit-device-pixel-ratio", FeatureType::Number, 1, {}, true},
    {"color", FeatureType::Integer, 8, {}, true},
    {"color-index", FeatureType::Integer, 0, {}, false},
    {"monochrome", FeatureType::Integer, 0, {}, false},
    {"grid", FeatureType::Integer, 0, {}, false},
    {"orientation", FeatureType::Discrete, 0, {"landscape", "portrait"}, true},
    {"hover", FeatureType::Discrete, 0, {"hover", "none"}, true},
    {"any-hover", FeatureType::Discrete, 0, {"hover", "none"}, true},
    {"pointer", FeatureType::Discrete, 0, {"fine", "coarse", "none"}, true},
    {"any-pointer", FeatureType::Discrete, 0, {"fine", "coarse", "none"}, true},
    {"prefers-reduced-motion", FeatureType::Discrete, 0, {"no-preference", "reduce"}, false},
    {"prefers-contrast", FeatureType::Discrete, 0, {"no-preference", "more", "less", "custom"},
        false},
    {"prefers-reduced-transparency", FeatureType::Discrete, 0, {"no-preference", "reduce"}, false},
    {"forced-colors", FeatureType::Discrete, 0, {"none", "active"}, false},
    {"scripting", FeatureType::Discrete, 0, {"enabled", "initial-only", "none"}, true},
    {"update", FeatureType::Discrete, 0, {"fast", "slow", "none"}, true},
    {"display-mode", FeatureType::Discrete, 0,
        {"browser", "fullscreen", "standalone", "minimal-ui"}, true},
    {"dynamic-range", FeatureType::Discrete, 0, {"standard", "high"}, true},
    {"color-gamut", FeatureType::Discrete, 0, {"srgb", "p3", "rec2020"}, true},
    {"overflow-block", FeatureType::Discrete, 0, {"scroll", "none", "paged"}, true},
    {"overflow-inline", FeatureType::Discrete, 0, {"scroll", "none"}, true},
    // The colour scheme's value is the reader's: see schemeFeature.
    {"prefers-color-scheme", FeatureType::Discrete, 0, {"light", "dark"}, true},
    {"-webkit-transform-3d", FeatureType::Integer, 1, {}, true},
    {"transform-3d", FeatureType::Integer, 1, {}, true},
    {"inverted-colors", FeatureType::Discrete, 0, {}, false},
    {"video-dynamic-range", FeatureType::Discrete, 0, {}, false},
}};

// Features Chromium does not know (it answers them as unknown).
bool unknownFeature(const Feature &f)
{
    // The type has to be tested too, because range features also leave their values empty. An
    // entry of this kind is found by name but gives Unknown whatever value is asked for.
    return f.type == FeatureType::Discrete && f.values[0].empty();
}

// Matches whole names, so a min- or max- prefix must be taken off first. The pointer leads into
// the constant table and stays valid; null means no such feature.
const Feature *findFeature(std::string_view name)
{
    for (const Feature &f : features) {
        if (EqualsIgnoringAsciiCase(name, f.name))
            return &f;
    }
    return nullptr;
}

// a op b.
Tri compare(double a, char op, double b)
{
    // The operators are single characters: 'l' stands for <= and 'g' for >=, as comparison()
    // returns them. Whatever is left is '=', an exact comparison of doubles.
    switch (op) {
    case '<':
        return tri(a < b);
    case '>':
        return tri(a > b);
    case 'l':
        return tri(a <= b);
    case 'g':
        return tri(a >= b);
    default:
        return tri(a == b);
    }
}

// The values and comparisons of media and container features.
class QueryValues {
protected:
    // Keeps a reference, so the tokens must outlive the reader.
    explicit QueryValues(const Tokens &tokens) : m_tokens(tokens) { }

    const Tokens &m_tokens;

    // "<", "<=", ">", ">=" or "=" at c[k] (leaving k after it).
    std::optional<char> comparison(const ComponentList &c, std::size_t &k) const
    {
        // k is moved only once an operator is certain, so a failed call leaves it where it was.
        if (k >= c.size() || m_tokens.type(c[k]) != TokenType::Delim)
            return std::nullopt;
        const char op = m_tokens[c[k]].delim;
        if (op != '<' && op != '>' && op != '=')
            return std::nullopt;
        ++k;
        // "<=" arrives as two delimiters. They are joined only when they are neighbours in the
        // token list itself, not merely in the component list; otherwise '<' is returned alone,
        // the '=' is left for value(), and that refuses it.
        if (op != '=' && k < c.size() && m_tokens.isDelim(c[k], '=') && c[k] == c[k - 1] + 1) {
            ++k;
            return op == '<' ? 'l' : 'g';
        }
        return op;
    }

    // A value of the feature's type at c[k] (leaving k after it).
    std::optional<double> value(const Feature &f, const ComponentList &c, std::size_t &k) const
    {
        if (k >= c.size())
            return std::nullopt;
        // k moves on even when the value turns out unreadable, so callers must give up on an empty
        // result and not try again from k.
        const std::size_t i = c[k++];
        if (f.type == FeatureType::Ratio) {
            const auto first = number(i);
            if (!first)
                return std::nullopt;
            // "16/9" gives 1.78 and leaves k after three components; a lone "2" is the ratio 2. A
            // slash with no number after it spoils the value instead of falling back to the first
            // number.
            if (k < c.size() && m_tokens.isDelim(c[k], '/')) {
                const auto second = k + 1 < c.size() ? number(c[k + 1]) : std::nullopt;
                if (!second)
                    return std::nullopt;
                k += 2;
                return *first / *second;
            }
            return *first;
        }
        if (f.type == FeatureType::Integer || f.type == FeatureType::Number) {
            const auto n = number(i);
            // An integer feature also needs the token's integer flag, so a fractional number does
            // not read as a value for color or grid.
            if (!n ||
                (f.type == FeatureType::Integer &&
                    !(m_tokens.type(i) == TokenType::Number && m_tokens[i].integer)))
                return std::nullopt;
            return n;
        }
        if (f.type == FeatureType::Resolution)
            return resolution(i);
        return length(i);
    }

    // Negative numbers are refused here, which covers ratios, integers and plain numbers. Lengths
    // do not come through here: a negative length is read and compared like any other.
    std::optional<double> number(std::size_t i) const
    {
        if (m_tokens.type(i) == TokenType::Number && m_tokens.number(i) >= 0)
            return m_tokens.number(i);
        return std::nullopt;
    }

    // Gives CSS pixels. Without a unit only zero is a length, so "width: 600" is not readable
    // while "width: 0" is.
    std::optional<double> length(std::size_t i) const
    {
        const TokenType type = m_tokens.type(i);
        if (type == TokenType::Number && m_tokens.number(i) == 0)
            return 0.0;
        if (type == TokenType::Function) {
            static const std::vector<CalcKeyword> none;
            MathEvaluator math(m_tokens, none);
            // A math function counts only when its result is a length; a result of any other type
            // is refused.
            const auto v = math.evaluate(i);
            if (v && v->type == CalcType::Length)
                return v->value;
            return std::nullopt;
        }
        if (type != TokenType::Dimension)
            return std::nullopt;
        const std::string_view unit = m_tokens.value(i);
        const double n = m_tokens.number(i);
        // The viewport's units, and the initial font's ex and ch taken as
        // half its 16 pixels.
        if (EqualsIgnoringAsciiCase(unit, "vw"))
            return n * viewportWidth / 100;
        if (EqualsIgnoringAsciiCase(unit, "vh"))
            return n * viewportHeight / 100;
        // vmin takes the height and vmax the width without comparing them. This requires a window
        // at least as wide as it is tall, in keeping with "landscape" as the table's orientation;
        // a taller window would need both lines changed.
        if (EqualsIgnoringAsciiCase(unit, "vmin"))
            return n * viewportHeight / 100;
        if (EqualsIgnoringAsciiCase(unit, "vmax"))
            return n * viewportWidth / 100;
        if (IsOneOf(unit, {"ex", "ch"}))
            return n * 8;
        struct Unit {
            std::string_view name;
            double px;
        };
        // Pixels per unit, at 96 to the inch: 12pt is 12 * 96 / 72 = 16 pixels, and 2.54cm is 96.
        // Both em and rem use the initial font size of 16, since a media query does not see the
        // page's own fonts.
        static constexpr Unit units[] = {{"px", 1}, {"em", 16}, {"rem", 16}, {"in", 96},
            {"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"q", 96 / 101.6}, {"pt", 96.0 / 72}, {"pc", 16}};
        for (const Unit &u : units) {
            if (EqualsIgnoringAsciiCase(unit, u.name))
                return n * u.px;
        }
        return std::nullopt;
    }

    // Everything is brought to dots per pixel, the unit of the table's value 1: 192dpi gives 192 /
    // 96 = 2. A bare number or a math function is not read as a resolution.
    std::optional<double> resolution(std::size_t i) const
    {
        if (m_tokens.type(i) != TokenType::Dimension)
            return std::nullopt;
        const std::string_view unit = m_tokens.value(i);
        const double n = m_tokens.number(i);
        if (IsOneOf(unit, {"dppx", "x"}))
            return n;
        if (EqualsIgnoringAsciiCase(unit, "dpi"))
            return n / 96;
        if (EqualsIgnoringAsciiCase(unit, "dpcm"))
            return n * 2.54 / 96;
        return std::nullopt;
    }
};

// Evaluates while it parses and keeps no tree. Its private methods return nothing for a malformed
// piece and Unknown for one that is well formed but cannot be answered; inParens turns the first
// into the second.
class MediaReader : QueryValues {
public:
    MediaReader(const Tokens &tokens, PreferredScheme scheme)
        : QueryValues(tokens), m_scheme(scheme)
    {
    }

    // A query; false when it is malformed (a malformed query is "not all").
    bool query(const ComponentList &c) const
    {
        if (c.empty())
            return false;
        // A query without a media type is a condition alone, and here "or" is allowed at the top
        // level. "not (hover)" takes this way too, so the "not" handled further down is always the
        // one before a media type.
        if (startsCondition(c, 0)) {
            const auto result = condition(c, 0, c.size(), true, 0);
            return result && *result == Tri::True;
        }
        std::size_t k = 0;
        bool negated = false;
        // "only" changes nothing in the result, while "not" negates the whole query, the condition
        // after the type included.
        if (m_tokens.is(c[0], TokenType::Ident, "not") ||
            m_tokens.is(c[0], TokenType::Ident, "only")) {
            negated = m_tokens.is(c[0], TokenType::Ident, "not");
            k = 1;
        }
        if (k >= c.size() || m_tokens.type(c[k]) != TokenType::Ident)
            return false;
        const std::string_view type = m_tokens.value(c[k]);
        // These words cannot be media types. Without this test "not and (width)" would pass as a
        // query for an unheard-of type and match by negation.
        if (IsOneOf(type, {"only", "not", "and", "or", "layer"}))
            return false;
        // Any other type, print or an invented one, is False and not Unknown, so "not print"
        // matches.
        Tri result = tri(IsOneOf(type, {"all", "screen"}));
        if (++k < c.size()) {
            // After a media type comes "and" with something behind it, or nothing at all. The
            // condition is read without "or", so "screen and (hover) or (color)" is malformed.
            if (!m_tokens.is(c[k], TokenType::Ident, "and") || k + 1 >= c.size())
                return false;
            const auto rest = condition(c, k + 1, c.size(), false, 0);
            if (!rest)
                return false;
            // For "not print and (foo)" the type is False and the condition Unknown; both() gives
            // False, and the negation below makes the query match.
            result = both(result, *rest);
        }
        return (negated ? negate(result) : result) == Tri::True;
    }

private:
    PreferredScheme m_scheme;

    // Looks past a "not" to the next component: a parenthesis or function there means a condition,
    // an identifier means a media type, as in "not screen". k must be a valid position in c.
    bool startsCondition(const ComponentList &c, std::size_t k) const
    {
        const TokenType type = m_tokens.type(c[k]);
        return type == TokenType::OpenParen || type == TokenType::Function ||
            (m_tokens.is(c[k], TokenType::Ident, "not") && k + 1 < c.size() &&
                (m_tokens.type(c[k + 1]) == TokenType::OpenParen ||
                    m_tokens.type(c[k + 1]) == TokenType::Function));
    }

    // A condition in c [begin, end): "not" one, or one or more joined by
    // "and" (or by "or" where allowed). Nothing when malformed.
    std::optional<Tri> condition(
        const ComponentList &c, std::size_t begin, std::size_t end, bool orAllowed, int depth) const
    {
        // The depth limit bounds the recursion between condition() and inParens(). A condition
        // nested too deeply counts as malformed, which the enclosing parentheses turn into
        // Unknown.
        if (begin >= end || depth > maxDepth)
            return std::nullopt;
        if (m_tokens.is(c[begin], TokenType::Ident, "not")) {
            // "not" takes one operand and cannot be joined to others at the same level: "not (a)
            // and (b)" has four components and is refused, while "(not (a)) and (b)" is accepted.
            if (end - begin != 2)
                return std::nullopt;
            const auto inner = inParens(c[begin + 1], depth);
            return inner ? std::optional(negate(*inner)) : std::nullopt;
        }
        auto result = inParens(c[begin], depth);
        if (!result)
            return std::nullopt;
        // Set by the first joining word; a different one after it is malformed, since "and" and
        // "or" may be mixed only with parentheses.
        std::optional<bool> isAnd;
        for (std::size_t k = begin + 1; k < end; k += 2) {
            const bool a = m_tokens.is(c[k], TokenType::Ident, "and");
            const bool o = m_tokens.is(c[k], TokenType::Ident, "or");
            // Operands stand at every second component, so a joining word must be followed by one.
            // The loop goes on even when the result is settled, as a malformed operand later on
            // still spoils the whole condition.
            if ((!a && !o) || (o && !orAllowed) || (isAnd && *isAnd != a) || k + 1 >= end)
                return std::nullopt;
            isAnd = a;
            const auto next = inParens(c[k + 1], depth);
            if (!next)
                return std::nullopt;
            result = a ? both(*result, *next) : either(*result, *next);
        }
        return result;
    }

    // "( condition )", "( feature )", or anything else in parentheses or a
    // function (unknown). Nothing when it is neither.
    std::optional<Tri> inParens(std::size_t i, int depth) const
    {
        if (m_tokens.type(i) == TokenType::Function)
            return Tri::Unknown;
        if (m_tokens.type(i) != TokenType::OpenParen)
            return std::nullopt;
        const ComponentList inner = Components(m_tokens, i + 1, m_tokens.closer(i));
        if (inner.empty())
            return Tri::Unknown;
        if (startsCondition(inner, 0)) {
            // An error inside parentheses stays there as Unknown and does not make the query
            // malformed: in "(width) or (foo bar)" the second part cannot be read, yet the first
            // lets the query match.
            const auto c = condition(inner, 0, inner.size(), true, depth + 1);
            return c ? *c : Tri::Unknown;
        }
        return feature(inner).value_or(Tri::Unknown);
    }

    // Chooses by shape: a lone name, a name followed by a colon, or else a range. c must not be
    // empty, which inParens has checked.
    std::optional<Tri> feature(const ComponentList &c) const
    {
        if (m_tokens.type(c[0]) == TokenType::Ident) {
            std::string_view name = m_tokens.value(c[0]);
            if (c.size() == 1)
                return booleanFeature(name);
            if (m_tokens.type(c[1]) == TokenType::Colon)
                return plainFeature(name, c, 2);
        }
        return rangeFeature(c);
    }

    // Names with min- or max- are not in the table, so "(min-width)" without a value finds nothing
    // and ends up Unknown.
    std::optional<Tri> booleanFeature(std::string_view name) const
    {
        const Feature *f = findFeature(name);
        if (!f)
            return std::nullopt;
        if (unknownFeature(*f))
            return Tri::Unknown;
        // Both light and dark are true in a boolean context, so the reader's scheme is not
        // consulted.
        if (f->type == FeatureType::Discrete && f->name == "prefers-color-scheme")
            return Tri::True;
        return tri(f->boolean);
    }

    // "name: value", also min- and max- of a range feature.
    std::optional<Tri> plainFeature(
        std::string_view name, const ComponentList &c, std::size_t at) const
    {
        int bound = 0; // -1 max, 1 min
        // The length test leaves at least one character after the prefix for the lookup below.
        if (name.size() > 4 && EqualsIgnoringAsciiCase(name.substr(0, 4), "min-")) {
            bound = 1;
        } else if (name.size() > 4 && EqualsIgnoringAsciiCase(name.substr(0, 4), "max-")) {
            bound = -1;
        }
        const Feature *f = findFeature(bound ? name.substr(4) : name);
        // In these two names the min or max stands after "-webkit-", so the prefix test above
        // misses them and the lookup fails. They are mapped by hand to the unprefixed feature and
        // its bound.
        if (!f) {
            // -webkit-min-device-pixel-ratio and -webkit-max-...
            for (const int b : {1, -1}) {
                if (EqualsIgnoringAsciiCase(name,
                        b > 0 ? "-webkit-min-device-pixel-ratio"
                              : "-webkit-max-device-pixel-ratio")) {
                    bound = b;
                    f = findFeature("-webkit-device-pixel-ratio");
                }
            }
        }
        if (!f || at >= c.size())
            return std::nullopt;
        if (unknownFeature(*f))
            return Tri::Unknown;
        if (f->type == FeatureType::Discrete) {
            // A discrete feature has no order, so min- and max- make no sense for it, and its
            // value is exactly one word.
            if (bound || at + 1 != c.size() || m_tokens.type(c[at]) != TokenType::Ident)
                return std::nullopt;
            return discrete(*f, m_tokens.value(c[at]));
        }
        std::size_t k = at;
        const auto v = value(*f, c, k);
        // The value must use up all the components; anything left over makes the feature
        // unreadable.
        if (!v || k != c.size())
            return std::nullopt;
        // "min-width: 600px" asks whether the window's width is at least 600, so the feature's
        // value stands on the left.
        if (bound > 0)
            return tri(f->value >= *v);
        if (bound < 0)
            return tri(f->value <= *v);
        return tri(f->value == *v);
    }

    std::optional<Tri> discrete(const Feature &f, std::string_view word) const
    {
        std::string_view current = f.values[0];
        if (f.name == "prefers-color-scheme")
            current = m_scheme == PreferredScheme::Dark ? "dark" : "light";
        for (const std::string_view v : f.values) {
            // The comparison with the current value uses the table's spelling, not the query's, so
            // "LANDSCAPE" works. A word that is not in the list gives nothing, which becomes
            // Unknown and not False: "not (hover: foo)" does not match either.
            if (!v.empty() && EqualsIgnoringAsciiCase(word, v))
                return tri(v == current);
        }
        return std::nullopt;
    }

    // "name < value", "value <= name", "value < name < value" and the like.
    std::optional<Tri> rangeFeature(const ComponentList &c) const
    {
        // Find the feature's name.
        std::size_t nameAt = c.size();
        // The first identifier the table knows is taken as the name. Values before it are numbers,
        // dimensions or functions, so they are not mistaken for one.
        for (std::size_t k = 0; k < c.size(); ++k) {
            if (m_tokens.type(c[k]) == TokenType::Ident && findFeature(m_tokens.value(c[k]))) {
                nameAt = k;
                break;
            }
        }
        if (nameAt == c.size())
            return std::nullopt;
        // Cannot be null, as the loop above found the same name.
        const Feature &f = *findFeature(m_tokens.value(c[nameAt]));
        if (f.type == FeatureType::Discrete)
            return std::nullopt;
        Tri result = Tri::True;
        std::size_t k = 0;
        int comparisons = 0;
        std::optional<double> left;
        if (nameAt > 0) {
            // In "400px < width <= 700px" the name is at 2: value() moves k to 1 and comparison()
            // to 2, which must be the name's place. The second half then starts at 3, where "<="
            // takes two components and 700px the last. Both comparisons have to hold.
            left = value(f, c, k);
            if (!left)
                return std::nullopt;
            const auto op = comparison(c, k);
            if (!op || k != nameAt)
                return std::nullopt;
            result = both(result, compare(*left, *op, f.value));
            ++comparisons;
        }
        k = nameAt + 1;
        if (k < c.size()) {
            const auto op = comparison(c, k);
            if (!op)
                return std::nullopt;
            const auto right = value(f, c, k);
            if (!right || k != c.size())
                return std::nullopt;
            result = both(result, compare(f.value, *op, *right));
            ++comparisons;
        }
        if (comparisons == 0)
            return std::nullopt;
        return result;
    }
};

// The size features of containers, by name.
struct ContainerFeatureName {
    std::string_view name;
    ContainerQuery::Feature feature;
    FeatureType type;
};
// The logical names share the feature of the physical ones, inline-size with width and block-size
// with height, so the container's writing mode plays no part.
constexpr std::array<ContainerFeatureName, 6> containerFeatures = {{
    {"width", ContainerQuery::Feature::Width, FeatureType::Length},
    {"inline-size", ContainerQuery::Feature::Width, FeatureType::Length},
    {"height", ContainerQuery::Feature::Height, FeatureType::Length},
    {"block-size", ContainerQuery::Feature::Height, FeatureType::Length},
    {"aspect-ratio", ContainerQuery::Feature::AspectRatio, FeatureType::Ratio},
    {"orientation", ContainerQuery::Feature::Orientation, FeatureType::Discrete},
}};

const ContainerFeatureName *findContainerFeature(std::string_view name)
{
    for (const ContainerFeatureName &f : containerFeatures) {
        if (EqualsIgnoringAsciiCase(name, f.name))
            return &f;
    }
    return nullptr;
}

// The op turned round, for "value op feature".
char reversed(char op)
{
    switch (op) {
    case '<':
        return '>';
    case '>':
        return '<';
    case 'l':
        return 'g';
    case 'g':
        return 'l';
    default:
        return op;
    }
}

using Term = ContainerQuery::Term;

// Reads one query of an @container prelude into its terms.
class ContainerReader : QueryValues {
public:
    // Writes into the caller's query as it reads. When read() fails, the name and some terms may
    // already be there, so the query must then be thrown away.
    ContainerReader(const Tokens &tokens, ContainerQuery &query)
        : QueryValues(tokens), m_query(query)
    {
    }

    // Unlike in MediaReader, a malformed part at any depth makes the whole query fail. Returns
    // false for an empty list too.
    bool read(const ComponentList &c)
    {
        std::size_t k = 0;
        // A leading identifier is the container's name, except "not", which starts a condition:
        // "card (width > 400px)" has the name card and its condition from component 1.
        if (!c.empty() && m_tokens.type(c[0]) == TokenType::Ident &&
            !m_tokens.is(c[0], TokenType::Ident, "not")) {
            const std::string_view name = m_tokens.value(c[0]);
            // Words that have a meaning of their own in a prelude or as CSS-wide keywords cannot
            // name a container.
            if (IsOneOf(name,
                    {"none", "and", "or", "default", "inherit", "initial", "unset", "revert",
                        "revert-layer"}))
                return false;
            m_query.name = name;
            k = 1;
        }
        // A name alone asks only for a container of that name.
        if (k == c.size())
            return k == 1;
        return condition(c, k, c.size(), 0, false).has_value();
    }

private:
    ContainerQuery &m_query;

    // Terms refer to each other by index, since pointers would break when the vector grows. A term
    // is added after its children, so the last one is the root from which matches() starts.
    std::size_t add(Term term)
    {
        m_query.terms.push_back(std::move(term));
        return m_query.terms.size() - 1;
    }

    // Looser than MediaReader's test: there is no media type here, so a "not" followed by anything
    // counts as a condition, and inParens refuses a bad operand.
    bool startsCondition(const ComponentList &c, std::size_t k) const
    {
        const TokenType type = m_tokens.type(c[k]);
        return type == TokenType::OpenParen || type == TokenType::Function ||
            (m_tokens.is(c[k], TokenType::Ident, "not") && k + 1 < c.size());
    }

    // "not" one, or one or more joined by "and" or by "or": the term's
    // index, or nothing when malformed. Inside style() the features are
    // style features.
    std::optional<std::size_t> condition(
        const ComponentList &c, std::size_t begin, std::size_t end, int depth, bool style)
    {
        if (begin >= end || depth > maxDepth)
            return std::nullopt;
        if (m_tokens.is(c[begin], TokenType::Ident, "not")) {
            if (end - begin != 2)
                return std::nullopt;
            const auto inner = inParens(c[begin + 1], depth, style);
            if (!inner)
                return std::nullopt;
            Term t;
            t.kind = Term::Kind::Not;
            t.children = {*inner};
            return add(std::move(t));
        }
        const auto first = inParens(c[begin], depth, style);
        if (!first)
            return std::nullopt;
        // A single operand needs no term around it; its own index is the result and it is still
        // the last one added.
        if (end - begin == 1)
            return first;
        Term t;
        t.children = {*first};
        // Any word but "and" is taken for "or" at first. The loop starts at this same component
        // and refuses it if it is neither, and also refuses a change of word later.
        const bool isAnd = m_tokens.is(c[begin + 1], TokenType::Ident, "and");
        t.kind = isAnd ? Term::Kind::And : Term::Kind::Or;
        for (std::size_t k = begin + 1; k < end; k += 2) {
            if (!m_tokens.is(c[k], TokenType::Ident, isAnd ? "and" : "or") || k + 1 >= end)
                return std::nullopt;
            const auto next = inParens(c[k + 1], depth, style);
            if (!next)
                return std::nullopt;
            t.children.push_back(*next);
        }
        return add(std::move(t));
    }

    // "( condition )", "( feature )", style( ... ) or scroll-state( ... ).
    std::optional<std::size_t> inParens(std::size_t i, int depth, bool style)
    {
        const ComponentList inner = Components(m_tokens, i + 1, m_tokens.closer(i));
        if (m_tokens.type(i) == TokenType::Function) {
            // Inside style() no function is accepted, so neither style() nor scroll-state() can be
            // nested in it; plain parentheses can.
            if (!style && m_tokens.is(i, TokenType::Function, "style")) {
                if (inner.empty())
                    return std::nullopt;
                if (startsCondition(inner, 0))
                    return condition(inner, 0, inner.size(), depth + 1, true);
                return styleFeature(inner, i);
            }
            // What scroll-state() asks is not read: a default term stands in its place, so the
            // rest of the query stays usable.
            if (!style && m_tokens.is(i, TokenType::Function, "scroll-state"))
                return add(Term {});
            return std::nullopt;
        }
        // Empty parentheses are malformed here, while in a media query they are Unknown.
        if (m_tokens.type(i) != TokenType::OpenParen || inner.empty())
            return std::nullopt;
        if (startsCondition(inner, 0))
            return condition(inner, 0, inner.size(), depth + 1, style);
        return style ? styleFeature(inner, i) : sizeFeature(inner);
    }

    // "--name: value" or "--name" (the opener at i holds them). Chromium
    // answers style() of custom properties only.
    std::optional<std::size_t> styleFeature(const ComponentList &c, std::size_t opener)
    {
        if (m_tokens.type(c[0]) != TokenType::Ident)
            return std::nullopt;
        const std::string_view name = m_tokens.value(c[0]);
        if (c.size() > 1 && m_tokens.type(c[1]) != TokenType::Colon)
            return std::nullopt;
        Term t;
        // An ordinary property is no syntax error: it gets a default term with neither name nor
        // value, and the query around it remains valid.
        if (name.substr(0, 2) != "--")
            return add(std::move(t));
        t.kind = Term::Kind::Style;
        t.property = name;
        if (c.size() > 1) {
            // The value is kept as source text, from its first component up to the closing
            // parenthesis, because a custom property may hold any tokens. "--x:" stores an empty
            // value, whereas "--x" stores none, and evaluateTerm passes that difference on to the
            // style test.
            std::string_view value =
                c.size() > 2 ? m_tokens.source(c[2], m_tokens.closer(opener)) : std::string_view();
            while (!value.empty() && IsAsciiWhitespace(value.back()))
                value.remove_suffix(1);
            t.value = std::string(value);
        }
        return add(std::move(t));
    }

    // "name", "name: value" (min- and max- too) or a range.
    std::optional<std::size_t> sizeFeature(const ComponentList &c)
    {
        Term t;
        t.kind = Term::Kind::Size;
        if (m_tokens.type(c[0]) == TokenType::Ident &&
            (c.size() == 1 || m_tokens.type(c[1]) == TokenType::Colon)) {
            std::string_view name = m_tokens.value(c[0]);
            char op = '=';
            // The prefix becomes an operator with the feature on its left: "min-width: 400px" is
            // stored as the bound 'g' 400, just like "width >= 400px".
            if (name.size() > 4 && IsOneOf(name.substr(0, 4), {"min-", "max-"})) {
                op = EqualsIgnoringAsciiCase(name.substr(0, 4), "min-") ? 'g' : 'l';
                name.remove_prefix(4);
            }
            const ContainerFeatureName *f = findContainerFeature(name);
            // A prefix needs a value to go with it and a feature that can be ordered, so
            // "(min-width)" and "min-orientation" are refused.
            if (!f || (op != '=' && (c.size() == 1 || f->type == FeatureType::Discrete)))
                return std::nullopt;
            t.feature = f->feature;
            // With boundCount left at zero, sizeTerm answers the feature in a boolean context.
            if (c.size() == 1)
                return addSize(std::move(t));
            if (f->type == FeatureType::Discrete) {
                if (c.size() != 3 || m_tokens.type(c[2]) != TokenType::Ident ||
                    !IsOneOf(m_tokens.value(c[2]), {"portrait", "landscape"}))
                    return std::nullopt;
                t.portrait = EqualsIgnoringAsciiCase(m_tokens.value(c[2]), "portrait");
                // No bound is stored for an orientation. The count only tells sizeTerm that a
                // value was given and that portrait is to be compared.
                t.boundCount = 1;
                return addSize(std::move(t));
            }
            std::size_t k = 2;
            const auto v = featureValue(*f, c, k);
            if (!v || k != c.size())
                return std::nullopt;
            t.bounds[0] = {op, *v};
            t.boundCount = 1;
            return addSize(std::move(t));
        }
        return rangeFeature(c, std::move(t));
    }

    std::optional<double> featureValue(
        const ContainerFeatureName &f, const ComponentList &c, std::size_t &k) const
    {
        // Wraps the container feature so that the media features' value() can read it. That looks
        // at the type alone; the other members are filler.
        const Feature asMedia {f.name, f.type, 0, {}, true};
        return value(asMedia, c, k);
    }

    // "name op value", "value op name" and "value op name op value".
    std::optional<std::size_t> rangeFeature(const ComponentList &c, Term t)
    {
        std::size_t nameAt = c.size();
        for (std::size_t k = 0; k < c.size() && nameAt == c.size(); ++k) {
            if (m_tokens.type(c[k]) == TokenType::Ident &&
                findContainerFeature(m_tokens.value(c[k])))
                nameAt = k;
        }
        if (nameAt == c.size())
            return std::nullopt;
        const ContainerFeatureName &f = *findContainerFeature(m_tokens.value(c[nameAt]));
        if (f.type == FeatureType::Discrete)
            return std::nullopt;
        t.feature = f.feature;
        std::size_t k = 0;
        if (nameAt > 0) {
            const auto left = featureValue(f, c, k);
            // The value comes before its operator and both move k, so the order matters; without a
            // value no operator is looked for.
            const auto op = left ? comparison(c, k) : std::nullopt;
            if (!op || k != nameAt)
                return std::nullopt;
            // Bounds are stored with the feature on the left, so an operator that came after a
            // value is turned round: "400px <= width < 700px" becomes 'g' 400 and '<' 700.
            t.bounds[t.boundCount++] = {reversed(*op), *left};
        }
        k = nameAt + 1;
        if (k < c.size()) {
            const auto op = comparison(c, k);
            const auto right = op ? featureValue(f, c, k) : std::nullopt;
            if (!right || k != c.size())
                return std::nullopt;
            t.bounds[t.boundCount++] = {*op, *right};
        }
        if (t.boundCount == 0)
            return std::nullopt;
        return addSize(std::move(t));
    }

    // All size terms go through here so that the query records which sizes it needs. The width is
    // asked for even by a height feature, in line with sizeTerm, which answers nothing without it;
    // anything but width needs the height as well.
    std::size_t addSize(Term t)
    {
        m_query.needsInlineSize = true;
        if (t.feature != ContainerQuery::Feature::Width)
            m_query.needsBlockSize = true;
        return add(std::move(t));
    }
};

Tri sizeTerm(const Term &t, const ContainerSize &size)
{
    using F = ContainerQuery::Feature;
    const bool needsHeight = t.feature != F::Width;
    // A size the container does not supply makes the term Unknown, so negating it does not produce
    // a match.
    if (!size.width || (needsHeight && !size.height))
        return Tri::Unknown;
    const double w = *size.width;
    const double h = needsHeight ? *size.height : 0;
    // A square counts as portrait: for 300 by 300, h >= w holds, so "orientation: portrait" is
    // True and "landscape" False. Without a value there is always some orientation, hence True.
    if (t.feature == F::Orientation)
        return t.boundCount == 0 ? Tri::True : tri((h >= w) == t.portrait);
    double v = w;
    if (t.feature == F::Height)
        v = h;
    else if (t.feature == F::AspectRatio) {
        // A container without height has no ratio; Unknown avoids dividing by zero.
        if (h == 0)
            return Tri::Unknown;
        v = w / h;
    }
    // In a boolean context a size is true unless it is zero.
    if (t.boundCount == 0)
        return tri(v != 0);
    Tri result = Tri::True;
    for (std::size_t k = 0; k < t.boundCount; ++k) {
        const ContainerQuery::Bound &b = t.bounds[k];
        result = both(result, compare(v, b.op, b.value));
    }
    return result;
}

// Recurses through child indices, which are lower than the parent's own because of the order in
// which add() is called. The reader's depth limit bounds this recursion as well.
Tri evaluateTerm(const std::vector<Term> &terms, std::size_t at, const ContainerSize &size,
    const StyleFeatureTest &style)
{
    const Term &t = terms[at];
    switch (t.kind) {
    case Term::Kind::And:
    case Term::Kind::Or: {
        const bool isAnd = t.kind == Term::Kind::And;
        // Starts from the value that changes nothing: True for "and", False for "or". All children
        // are evaluated, even once the result is settled, so the style test may be called for each
        // style term.
        Tri result = isAnd ? Tri::True : Tri::False;
        for (const std::size_t child : t.children) {
            const Tri v = evaluateTerm(terms, child, size, style);
            result = isAnd ? both(result, v) : either(result, v);
        }
        return result;
    }
    case Term::Kind::Not:
        return negate(evaluateTerm(terms, t.children[0], size, style));
    case Term::Kind::Size:
        return sizeTerm(t, size);
    case Term::Kind::Style:
        // The style test answers yes or no, so a style term is never Unknown. It receives no value
        // when the query named just the property.
        return tri(
            style(t.property, t.value ? std::optional<std::string_view>(*t.value) : std::nullopt));
    case Term::Kind::Unknown:
        break;
    }
    return Tri::Unknown;
}

} // namespace

// An empty list matches everything, but an empty entry between commas does not match, since
// query() refuses it.
bool MediaQueryListMatches(
    const Tokens &t, std::size_t begin, std::size_t end, PreferredScheme scheme)
{
    const ComponentList all = Components(t, begin, end);
    if (all.empty())
        return true;
    const MediaReader reader(t, scheme);
    ComponentList query;
    // Runs one step past the end so that the last query, which has no comma after it, is evaluated
    // too. Commas within parentheses do not split, because a block is a single component here.
    for (std::size_t k = 0; k <= all.size(); ++k) {
        if (k < all.size() && t.type(all[k]) != TokenType::Comma) {
            query.push_back(all[k]);
            continue;
        }
        // One match is enough, and a malformed query merely fails to match: the others in the list
        // still count.
        if (reader.query(query))
            return true;
        query.clear();
    }
    return false;
}

bool ContainerQuery::matches(const ContainerSize &size, const StyleFeatureTest &style) const
{
    // No terms means that the query was a name alone, which any size satisfies. The name is not
    // checked here; choosing a container that bears it is up to the caller.
    return terms.empty() || evaluateTerm(terms, terms.size() - 1, size, style) == Tri::True;
}

// One malformed query voids the whole prelude, unlike in a media query list. An empty prelude
// gives nothing as well: the loop still runs once, and read() refuses the empty query.
std::optional<std::vector<ContainerQuery>> ReadContainerQueries(
    const Tokens &t, std::size_t begin, std::size_t end)
{
    const ComponentList all = Components(t, begin, end);
    std::vector<ContainerQuery> queries;
    ComponentList one;
    for (std::size_t k = 0; k <= all.size(); ++k) {
        if (k < all.size() && t.type(all[k]) != TokenType::Comma) {
            one.push_back(all[k]);
            continue;
        }
        // A fresh query for each entry, so that names, terms and the needed sizes do not carry
        // over from the one before.
        ContainerQuery query;
        if (!ContainerReader(t, query).read(one))
            return std::nullopt;
        queries.push_back(std::move(query));
        one.clear();
    }
    return queries;
}

} // namespace huedora::css
