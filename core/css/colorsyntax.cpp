/*
 * Reads one CSS colour value from a token list into a SpaceColor, with a kind that says whether
 * the value is known, depends on the element or depends on the desktop. ParseColor starts a
 * ColorParser at depth 0; parse() picks a reader by token type, and readers that hold other
 * colours call parse() again one level deeper. A channel function passes through channels(), which
 * splits the arguments, argValue(), which types each one, and channelValues(), which checks them
 * against the space's table row. An empty result means no colour, and one from a nested colour
 * makes the whole value fail.
 */
#include "core/css/colorsyntax.h"

#include "core/color.h"
#include "core/css/calc.h"
#include "core/css/common.h"
#include "core/scheme.h"
#include "core/text.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

namespace huedora::css {

namespace {

// Deeper than any real colour nests.
constexpr int maxDepth = 32;

// System colours and the browser's own: the reader's desktop and the
// browser decide them, so they tell nothing of the page's scheme.
bool isSystemColor(std::string_view name)
{
    return IsOneOf(name,
        {"accentcolor", "accentcolortext", "activeborder", "activecaption", "activetext",
            "appworkspace", "background", "buttonborder", "buttonface", "buttonhighlight",
            "buttonshadow", "buttontext", "canvas", "canvastext", "captiontext", "field",
            "fieldtext", "graytext", "highlight", "highlighttext", "inactiveborder",
            "inactivecaption", "inactivecaptiontext", "infobackground", "infotext", "linktext",
            "mark", "marktext", "menu", "menutext", "scrollbar", "selecteditem", "selecteditemtext",
            "threeddarkshadow", "threedface", "threedhighlight", "threedlightshadow",
            "threedshadow", "visitedtext", "window", "windowframe", "windowtext", "-webkit-link",
            "-webkit-activelink", "-webkit-focus-ring-color"});
}

// How the parts of a colour combine: one that needs the element makes the
// whole need it; one the desktop decides makes it unknown.
ColorKind combined(ColorKind a, ColorKind b)
{
    // Contextual is tested first, so it wins over Unknown: an unresolved currentcolor mixed with
    // canvas is Contextual.
    if (a == ColorKind::Contextual || b == ColorKind::Contextual)
        return ColorKind::Contextual;
    if (a == ColorKind::Unknown || b == ColorKind::Unknown)
        return ColorKind::Unknown;
    return ColorKind::Color;
}

// Unsupported is kept apart from Invalid: a math function that the evaluator cannot work out can
// leave a colour standing with kind Unknown, while an Invalid argument makes it no colour.
enum class Arg : std::uint8_t { Number, Percentage, Angle, None, Unsupported, Invalid };

// The default kind is Invalid, so a bare {} is a refusal. A percentage is held as written, 50 for
// 50%, and its reader divides by 100.
struct ArgValue {
    Arg kind = Arg::Invalid;
    double value = 0; // an angle in degrees
};

// The components of a function's arguments: three channels and an alpha,
// in the space-separated syntax ("a b c / alpha") or, where allowed, the
// legacy one ("a, b, c, alpha").
struct Channels {
    std::array<ArgValue, 3> channel;
    // Empty when no alpha was written, which differs from a written "none": only the first lets a
    // relative colour take its origin's alpha.
    std::optional<ArgValue> alpha;
    // Set when the arguments came with commas; it selects legacyMax for clamping and rules out
    // "none".
    bool legacy = false;
};

// Holds references to the tokens and the context, so both must outlive it. It keeps no other
// state: the nesting depth travels as an argument.
class ColorParser {
public:
    ColorParser(const Tokens &tokens, const ColorContext &context)
        : m_tokens(tokens), m_context(context)
    {
    }

    // Reads only the colour that starts at token i, a function with its arguments included, and
    // does not look at what follows it. Depth 0 must mean the outermost colour, since keyword()
    // treats currentcolor differently there.
    std::optional<ParsedColor> parse(std::size_t i, int depth)
    {
        // Bounds the recursion on nested colours: depth 32 is still read, 33 is no colour.
        if (depth > maxDepth)
            return std::nullopt;
        switch (m_tokens.type(i)) {
        case TokenType::Hash:
            if (const auto c = HexColor(m_tokens.value(i)))
                return ParsedColor {ColorKind::Color, *c};
            return std::nullopt;
        case TokenType::Ident:
            return keyword(m_tokens.value(i), depth);
        case TokenType::Function:
            return function(i, depth);
        default:
            return std::nullopt;
        }
    }

private:
    const Tokens &m_tokens;
    const ColorContext &m_context;

    std::optional<ParsedColor> keyword(std::string_view name, int depth) const
    {
        // On its own, currentcolor stays a keyword for the caller to handle. Inside another colour
        // its value is needed: without an element it is Contextual, with one whose colour is not
        // known it is Unknown, and otherwise it is that colour.
        if (EqualsIgnoringAsciiCase(name, "currentcolor")) {
            if (depth == 0)
                return ParsedColor {ColorKind::CurrentColor, {}};
            if (!m_context.resolving)
                return ParsedColor {ColorKind::Contextual, {}};
            if (!m_context.currentColorKnown)
                return ParsedColor {ColorKind::Unknown, {}};
            return ParsedColor {ColorKind::Color, m_context.currentColor};
        }
        // Black at alpha 0. As mix() weights channels by alpha, the black adds nothing: half
        // transparent and half red in srgb gives red 0.5 / 0.5 = 1 at alpha 0.5.
        if (EqualsIgnoringAsciiCase(name, "transparent"))
            return ParsedColor {ColorKind::Color, SrgbColor(0, 0, 0, 0)};
        // The dereference relies on the table of names holding well-formed hex digits for each
        // name.
        if (const auto named = NamedColorValue(name))
            return ParsedColor {ColorKind::Color, *HexColor(*named)};
        // A valid colour without a value here, so it must be Unknown; falling through would make
        // it no colour and fail any function around it.
        if (isSystemColor(name))
            return ParsedColor {ColorKind::Unknown, {}};
        return std::nullopt;
    }

    std::optional<ParsedColor> function(std::size_t i, int depth)
    {
        const std::string_view name = m_tokens.value(i);
        if (const auto space = ChannelFunctionSpace(name))
            return channelFunction(i, SpaceInfo(*space), depth);
        if (EqualsIgnoringAsciiCase(name, "color"))
            return colorFunction(i, depth);
        if (EqualsIgnoringAsciiCase(name, "color-mix"))
            return colorMix(i, depth);
        if (EqualsIgnoringAsciiCase(name, "light-dark"))
            return lightDark(i, depth);
        if (EqualsIgnoringAsciiCase(name, "contrast-color"))
            return contrastColor(i, depth);
        return std::nullopt;
    }

    ComponentList arguments(std::size_t i) const
    {
        // The values between the function's token and its closer. channels() counts on a nested
        // function being one entry, and on commas and slashes being entries of their own.
        return Components(m_tokens, i + 1, m_tokens.closer(i));
    }

    // The component values split at top-level commas.
    static std::vector<ComponentList> groups(const Tokens &t, const ComponentList &args)
    {
        // Starts with one group, so parts[0] exists even for empty arguments. Empty groups are
        // kept, as in "a,,b", so that callers can refuse them.
        std::vector<ComponentList> out(1);
        for (const std::size_t a : args) {
            if (t.type(a) == TokenType::Comma)
                out.emplace_back();
            else
                out.back().push_back(a);
        }
        return out;
    }

    // Types one argument. The keywords are a relative colour's channel names, matched both as bare
    // words and inside math functions; other callers pass an empty list.
    ArgValue argValue(std::size_t i, const std::vector<CalcKeyword> &keywords) const
    {
        switch (m_tokens.type(i)) {
        case TokenType::Number:
            return {Arg::Number, m_tokens.number(i)};
        case TokenType::Percentage:
            return {Arg::Percentage, m_tokens.number(i)};
        case TokenType::Dimension: {
            const std::string_view unit = m_tokens.value(i);
            const double v = m_tokens.number(i);
            if (EqualsIgnoringAsciiCase(unit, "deg"))
                return {Arg::Angle, v};
            if (EqualsIgnoringAsciiCase(unit, "grad"))
                return {Arg::Angle, v * 0.9};
            // 400 grad make a turn, so 100grad is 90 degrees.
            if (EqualsIgnoringAsciiCase(unit, "rad"))
                return {Arg::Angle, v * 180.0 / 3.14159265358979323846};
            if (EqualsIgnoringAsciiCase(unit, "turn"))
                return {Arg::Angle, v * 360.0};
            return {};
        }
        case TokenType::Ident: {
            const std::string_view word = m_tokens.value(i);
            if (EqualsIgnoringAsciiCase(word, "none"))
                return {Arg::None, 0};
            for (const CalcKeyword &k : keywords) {
                // The value already carries the function's scale, so r in rgb(from red r g b) is
                // the number 255.
                if (EqualsIgnoringAsciiCase(word, k.name))
                    return {Arg::Number, k.value};
            }
            return {};
        }
        case TokenType::Function: {
            MathEvaluator math(m_tokens, keywords);
            const auto v = math.evaluate(i);
            // The evaluator must be asked after evaluate() fails: only then does unsupported()
            // tell a function it cannot work out from a malformed one.
            if (!v)
                return {math.unsupported() ? Arg::Unsupported : Arg::Invalid, 0};
            // Indexed by the evaluator's result type, so the order here must follow that enum's
            // numbering. The fourth type is one no channel takes.
            constexpr std::array<Arg, 4> kinds = {
                Arg::Number, Arg::Percentage, Arg::Angle, Arg::Invalid};
            return {kinds[static_cast<std::size_t>(v->type)], v->value};
        }
        default:
            return {};
        }
    }

    // Splits the arguments from index "from" on into three channels and an optional alpha,
    // checking only their count and separators; whether each kind fits its channel is left to the
    // caller.
    std::optional<Channels> channels(const ComponentList &args, std::size_t from,
        bool legacyAllowed, const std::vector<CalcKeyword> &keywords) const
    {
        Channels out;
        // Unsigned, so "from" must not exceed args.size(). Both callers check the size before they
        // skip the arguments ahead of the channels.
        const std::size_t n = args.size() - from;
        const auto at = [&](std::size_t k) { return args[from + k]; };
        const auto isComma = [&](std::size_t k) {
            return m_tokens.type(at(k)) == TokenType::Comma;
        };
        // Commas are entries, so "a, b, c" has five and "a, b, c, d" seven, with the values at the
        // even places. The shorter "a, b" has three and passes the count below, but its comma is
        // typed Invalid and channelValues() refuses it.
        if (legacyAllowed && n >= 5 && isComma(1)) {
            if ((n != 5 && n != 7) || !isComma(3) || (n == 7 && !isComma(5)))
                return std::nullopt;
            out.legacy = true;
            for (std::size_t k = 0; k < 3; ++k)
                out.channel[k] = argValue(at(2 * k), keywords);
            if (n == 7)
                out.alpha = argValue(at(6), keywords);
            return out;
        }
        // Either three values, or five entries of which the fourth is the slash before alpha.
        if (n != 3 && !(n == 5 && m_tokens.isDelim(at(3), '/')))
            return std::nullopt;
        for (std::size_t k = 0; k < 3; ++k)
            out.channel[k] = argValue(at(k), keywords);
        if (n == 5)
            out.alpha = argValue(at(4), keywords);
        return out;
    }

    // The keywords of a relative colour's origin in the space (each
    // component times scale), and that origin; nothing when the origin is
    // no colour.
    struct Origin {
        // When this is not Color, the colour below is only a placeholder. The relative colour is
        // still worked out from it, so that bad syntax is refused, and the kind is passed on to
        // the result.
        ColorKind kind = ColorKind::Color;
        SpaceColor color; // in the function's space
        std::vector<CalcKeyword> keywords;
    };

    // Reads the colour after "from" and converts it to the function's space before naming its
    // components, so red gives 0, 100 and 50 as h, s and l in hsl().
    std::optional<Origin> origin(std::size_t i, ColorSpace space, double scale, int depth)
    {
        // One level deeper, so currentcolor as an origin comes back resolved, Contextual or
        // Unknown, and never as the bare keyword.
        const auto parsed = parse(i, depth + 1);
        if (!parsed)
            return std::nullopt;
        Origin out;
        out.kind = parsed->kind;
        out.color = ConvertColor(parsed->color, space);
        // In the channel keywords a missing component is 0.
        const std::array<std::string_view, 3> &names = SpaceInfo(space).channels;
        for (std::size_t k = 0; k < 3; ++k) {
            const double v = out.color.isMissing(static_cast<int>(k)) ? 0 : out.color.c[k];
            out.keywords.push_back({names[k], v * scale});
        }
        // Alpha is not scaled: it stays 0-1 even in rgb(), where the channels run to 255.
        out.keywords.push_back({"alpha", out.color.isMissing(3) ? 0 : out.color.alpha});
        return out;
    }

    // alpha from its argument: nothing when it is not one.
    static std::optional<double> alphaOf(const ArgValue &v, bool legacy, std::uint8_t &missing)
    {
        // "none" counts as 0 and sets the missing bit, but only outside the legacy syntax; there
        // it falls through and is refused.
        if (v.kind == Arg::None && !legacy) {
            missing |= AlphaMissing;
            return 0.0;
        }
        if (v.kind == Arg::Number)
            return std::clamp(v.value, 0.0, 1.0);
        // Out-of-range alphas are clamped, not refused: 150% becomes 1 and -20% becomes 0.
        if (v.kind == Arg::Percentage)
            return std::clamp(v.value / 100.0, 0.0, 1.0);
        return std::nullopt;
    }

    // Reads rgb(), hsl(), lab() and the like, plain or relative. What differs between them comes
    // from the space's table row, so a new function of this shape needs a row and no code here.
    std::optional<ParsedColor> channelFunction(
        std::size_t i, const ColorSpaceInfo &space, int depth)
    {
        const ComponentList args = arguments(i);
        std::optional<Origin> from;
        std::size_t first = 0;
        if (!args.empty() && m_tokens.is(args[0], TokenType::Ident, "from")) {
            if (args.size() < 2)
                return std::nullopt;
            from = origin(args[1], space.space, space.functionScale, depth);
            if (!from)
                return std::nullopt;
            // Skips "from" and the origin colour; the channels start at the third argument.
            first = 2;
        }
        static const std::vector<CalcKeyword> none;
        // A relative colour has no comma syntax. rgb(from red r, g, b) leaves five entries whose
        // fourth is a comma and not a slash, so channels() refuses it.
        const bool legacyAllowed = !from && space.legacy != LegacySyntax::None;
        const auto split = channels(args, first, legacyAllowed, from ? from->keywords : none);
        if (!split)
            return std::nullopt;
        auto c = channelValues(*split, space, from.has_value());
        if (!c)
            return std::nullopt;
        // An alpha left out is the origin's, its missing bit included. The test is on whether one
        // was written, so an unsupported alpha does not take the origin's.
        if (from && !split->alpha) {
            c->alpha = from->color.alpha;
            c->missing =
                static_cast<std::uint8_t>(c->missing | (from->color.missing & AlphaMissing));
        }
        ColorKind kind = from ? from->kind : ColorKind::Color;
        // The syntax is good but a number is not known, so the components just worked out must not
        // be taken as the colour. A Contextual origin stays Contextual.
        if (hasUnsupported(*split))
            kind = combined(kind, ColorKind::Unknown);
        return ParsedColor {kind, *c};
    }

    static bool hasUnsupported(const Channels &split)
    {
        return std::any_of(split.channel.begin(), split.channel.end(),
                   [](const ArgValue &v) { return v.kind == Arg::Unsupported; }) ||
            (split.alpha && split.alpha->kind == Arg::Unsupported);
    }

    // Whether channel k of the legacy syntax has a kind the space takes
    // there.
    static bool legacyKindFits(LegacySyntax legacy, std::size_t k, Arg kind, Arg first)
    {
        switch (legacy) {
        case LegacySyntax::SameKind:
            // Each channel must have the kind of the first: rgb(10%, 20%, 30%) passes and rgb(10%,
            // 20, 30) does not. "none" fails here too.
            return kind == first && (kind == Arg::Number || kind == Arg::Percentage);
        case LegacySyntax::HueThenPercentages:
            // The hue may be a bare number of degrees or an angle: hsl(120, 50%, 50%) and
            // hsl(120deg, 50%, 50%) both pass.
            return k == 0 ? kind == Arg::Number || kind == Arg::Angle : kind == Arg::Percentage;
        case LegacySyntax::None:
            break;
        }
        return false;
    }

    // The colour of the channel values, or nothing when one is not valid
    // for its channel. A relative colour's values are clamped only where
    // the rule says.
    static std::optional<SpaceColor> channelValues(
        const Channels &split, const ColorSpaceInfo &space, bool relative)
    {
        SpaceColor out;
        out.space = space.space;
        if (split.legacy) {
            for (std::size_t k = 0; k < 3; ++k) {
                if (!legacyKindFits(space.legacy, k, split.channel[k].kind, split.channel[0].kind))
                    return std::nullopt;
            }
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const ArgValue &v = split.channel[k];
            const ChannelRule &rule = space.rules[k];
            // Leaves the component at 0; the caller marks the colour Unknown, so this 0 is never
            // its value.
            if (v.kind == Arg::Unsupported)
                continue;
            if (v.kind == Arg::None) {
                // Bit k marks component k, as isMissing() reads it, and the value stays 0.
                out.missing |= static_cast<std::uint8_t>(1u << k);
                continue;
            }
            // Worked out in the function's own units first. With hundredPercent 255 and
            // functionScale 255, 50% is 127.5 here and 0.5 once divided. A plain number fits any
            // channel, an angle only a hue, a percentage anything but a hue.
            double value = 0;
            if (v.kind == Arg::Number)
                value = v.value;
            else if (v.kind == Arg::Angle && rule.hue)
                value = v.value;
            else if (v.kind == Arg::Percentage && !rule.hue)
                value = v.value * rule.hundredPercent / 100;
            else
                return std::nullopt;
            // Clamped before the division by functionScale, because the rules are in the
            // function's units. rgb(300 0 0) is held to 255 and becomes 1, while a relative
            // colour's 300 stays and becomes about 1.18.
            if (!relative)
                value = std::clamp(value, rule.min, split.legacy ? rule.legacyMax : rule.max);
            else if (rule.relativeClamped)
                value = std::clamp(value, rule.min, rule.max);
            value /= space.functionScale;
            // An infinite hue (calc(infinity) comes out as the largest
            // number) is 0, as Chromium paints hsl(calc(infinity) 100% 50%)
            // red.
            if (rule.hue && (!std::isfinite(value) || std::abs(value) >= DBL_MAX))
                value = 0;
            out.c[k] = value;
        }
        if (split.alpha) {
            // Alpha stays at its default of 1; the caller sets the kind to Unknown.
            if (split.alpha->kind == Arg::Unsupported)
                return out;
            const auto alpha = alphaOf(*split.alpha, split.legacy, out.missing);
            if (!alpha)
                return std::nullopt;
            out.alpha = *alpha;
        }
        return out;
    }

    // color(space c1 c2 c3 [/ alpha]), also relative.
    std::optional<ParsedColor> colorFunction(std::size_t i, int depth)
    {
        const ComponentList args = arguments(i);
        std::size_t at = 0;
        std::optional<std::size_t> fromAt;
        if (!args.empty() && m_tokens.is(args[0], TokenType::Ident, "from")) {
            // A relative color() needs at least "from", the origin and the space's name.
            if (args.size() < 3)
                return std::nullopt;
            // Only the place is noted: the origin can be read once the space is known, and the
            // space's name comes after it.
            fromAt = args[1];
            at = 2;
        }
        if (at >= args.size() || m_tokens.type(args[at]) != TokenType::Ident)
            return std::nullopt;
        const auto space = ColorFunctionSpace(m_tokens.value(args[at]));
        if (!space)
            return std::nullopt;
        std::optional<Origin> from;
        if (fromAt) {
            // Scale 1, as color() writes components as they are: r of red is 1 here, not 255.
            from = origin(*fromAt, *space, 1, depth);
            if (!from)
                return std::nullopt;
        }
        static const std::vector<CalcKeyword> none;
        const auto split = channels(args, at + 1, false, from ? from->keywords : none);
        if (!split)
            return std::nullopt;
        SpaceColor out;
        out.space = *space;
        // No table rules and no clamping: color(srgb 1.2 0 0) keeps 1.2, outside the gamut. A
        // percentage is a hundredth in each of the spaces, and an angle ends in the refusal below.
        for (std::size_t k = 0; k < 3; ++k) {
            const ArgValue &v = split->channel[k];
            if (v.kind == Arg::Number)
                out.c[k] = v.value;
            else if (v.kind == Arg::Percentage)
                out.c[k] = v.value / 100.0;
            else if (v.kind == Arg::None)
                out.missing |= static_cast<std::uint8_t>(1u << k);
            else if (v.kind != Arg::Unsupported)
                return std::nullopt;
        }
        // Three cases: an alpha that can be read is used, one left out comes from the origin, and
        // an unsupported one leaves 1 under an Unknown kind.
        if (split->alpha && split->alpha->kind != Arg::Unsupported) {
            const auto alpha = alphaOf(*split->alpha, false, out.missing);
            if (!alpha)
                return std::nullopt;
            out.alpha = *alpha;
        } else if (from && !split->alpha) {
            out.alpha = from->color.alpha;
            out.missing =
                static_cast<std::uint8_t>(out.missing | (from->color.missing & AlphaMissing));
        }
        ColorKind kind = from ? from->kind : ColorKind::Color;
        if (hasUnsupported(*split))
            kind = combined(kind, ColorKind::Unknown);
        return ParsedColor {kind, out};
    }

    // One colour argument of color-mix(): a colour and, before or after it,
    // an optional percentage 0-100%.
    struct MixPart {
        ParsedColor color;
        std::optional<double> percent;
    };

    // Takes the colour and its percentage in either order. Of "10% 20%" the second falls into the
    // colour's place, where parse() refuses it.
    std::optional<MixPart> mixPart(const ComponentList &group, int depth)
    {
        if (group.empty() || group.size() > 2)
            return std::nullopt;
        MixPart part;
        std::optional<std::size_t> colorAt;
        for (const std::size_t a : group) {
            static const std::vector<CalcKeyword> none;
            // Only percentages and math functions are typed here. Other functions may be colours
            // and go to parse(), as does a math function that does not give a percentage, which
            // parse() then refuses.
            const ArgValue v = m_tokens.type(a) == TokenType::Percentage ||
                    (m_tokens.type(a) == TokenType::Function && IsMathFunction(m_tokens.value(a)))
                ? argValue(a, none)
                : ArgValue {};
            if (v.kind == Arg::Percentage && !part.percent) {
                // Refused, not clamped, unlike an alpha or a channel.
                if (v.value < 0 || v.value > 100)
                    return std::nullopt;
                part.percent = v.value;
            } else if (!colorAt) {
                colorAt = a;
            } else {
                return std::nullopt;
            }
        }
        if (!colorAt)
            return std::nullopt;
        const auto c = parse(*colorAt, depth + 1);
        if (!c)
            return std::nullopt;
        part.color = *c;
        return part;
    }

    enum class HueMethod { Shorter, Longer, Increasing, Decreasing };

    // "in <space> [<method> hue]", or nothing when malformed.
    std::optional<std::pair<ColorSpace, HueMethod>> mixMethod(const ComponentList &group) const
    {
        if (group.size() < 2 || !m_tokens.is(group[0], TokenType::Ident, "in") ||
            m_tokens.type(group[1]) != TokenType::Ident)
            return std::nullopt;
        const auto space = InterpolationSpace(m_tokens.value(group[1]));
        if (!space)
            return std::nullopt;
        // A space alone means the shorter way round; in a space without a hue the method is simply
        // not used.
        if (group.size() == 2)
            return std::pair {*space, HueMethod::Shorter};
        // The long form has exactly four words, as in "in hsl longer hue", and needs a space with
        // a hue.
        if (group.size() != 4 || !IsPolar(*space) ||
            !m_tokens.is(group[3], TokenType::Ident, "hue") ||
            m_tokens.type(group[2]) != TokenType::Ident)
            return std::nullopt;
        const std::string_view method = m_tokens.value(group[2]);
        constexpr std::array<std::pair<std::string_view, HueMethod>, 4> methods = {{
            {"shorter", HueMethod::Shorter},
            {"longer", HueMethod::Longer},
            {"increasing", HueMethod::Increasing},
            {"decreasing", HueMethod::Decreasing},
        }};
        for (const auto &[word, m] : methods) {
            if (EqualsIgnoringAsciiCase(method, word))
                return std::pair {*space, m};
        }
        return std::nullopt;
    }

    std::optional<ParsedColor> colorMix(std::size_t i, int depth)
    {
        const std::vector<ComponentList> parts = groups(m_tokens, arguments(i));
        // Without "in" the colours mix in Oklab.
        std::pair<ColorSpace, HueMethod> method {ColorSpace::Oklab, HueMethod::Shorter};
        std::size_t first = 0;
        if (!parts[0].empty() && m_tokens.is(parts[0][0], TokenType::Ident, "in")) {
            const auto m = mixMethod(parts[0]);
            if (!m)
                return std::nullopt;
            method = *m;
            first = 1;
        }
        if (parts.size() != first + 2)
            return std::nullopt;
        const auto a = mixPart(parts[first], depth);
        const auto b = a ? mixPart(parts[first + 1], depth) : std::nullopt;
        if (!a || !b)
            return std::nullopt;
        // One percentage left out is what the other leaves of 100: a lone 30% on the second gives
        // 70 and 30, and none at all gives 50 and 50.
        double p1 = a->percent.value_or(b->percent ? 100 - *b->percent : 50);
        double p2 = b->percent.value_or(100 - p1);
        const double total = p1 + p2;
        // Percentages that sum to 0% make the function invalid; Chromium
        // paints it transparent instead.
        if (total <= 0)
            return std::nullopt;
        // Comes after all the syntax checks, so a malformed mix is no colour even when one of its
        // parts is Unknown or Contextual.
        const ColorKind kind = combined(a->color.kind, b->color.kind);
        if (kind != ColorKind::Color)
            return ParsedColor {kind, {}};
        // The share passed on is the second colour's, scaled to the sum: 20% and 60% give 60 / 80
        // = 0.75.
        SpaceColor mixed =
            mix(a->color.color, b->color.color, p2 / total, method.first, method.second);
        // A sum under 100% makes the mix more transparent: 20% and 20% mix half and half, then
        // alpha is multiplied by 0.4. A sum over 100% only sets the ratio.
        if (total < 100)
            mixed.alpha *= total / 100;
        return ParsedColor {ColorKind::Color, mixed};
    }

    // Mixes in the given space, p being the share of "to". The order matters: missing components
    // are filled in first, then the hues are set for the method, and only then are the values
    // weighted.
    static SpaceColor mix(
        const SpaceColor &from, const SpaceColor &to, double p, ColorSpace space, HueMethod method)
    {
        SpaceColor x = carried(from, space);
        SpaceColor y = carried(to, space);
        SpaceColor out;
        out.space = space;
        // A component missing on one side takes the other's value.
        for (int k = 0; k < 4; ++k) {
            const bool mx = x.isMissing(k);
            const bool my = y.isMissing(k);
            // References into x and y, with index 3 standing for alpha, so the assignments below
            // fill the gap in the colour itself.
            double &vx = k < 3 ? x.c[static_cast<std::size_t>(k)] : x.alpha;
            double &vy = k < 3 ? y.c[static_cast<std::size_t>(k)] : y.alpha;
            if (mx && my)
                out.missing |= static_cast<std::uint8_t>(1u << k);
            else if (mx)
                vx = vy;
            else if (my)
                vy = vx;
        }
        // Skipped when both hues are missing, as there is no arc to choose.
        const int hue = HueIndex(space);
        if (hue >= 0 && !out.isMissing(hue))
            fixHues(x.c[static_cast<std::size_t>(hue)], y.c[static_cast<std::size_t>(hue)], method);
        const double alpha = x.alpha * (1 - p) + y.alpha * p;
        const ColorSpaceInfo &info = SpaceInfo(space);
        for (int k = 0; k < 3; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            // A hue is an angle, not an amount of light, so it is mixed without the alpha
            // weighting.
            if (k == hue) {
                out.c[kk] = x.c[kk] * (1 - p) + y.c[kk] * p;
                continue;
            }
            // Premultiplied by alpha, then divided by the result's. The
            // premultiplied value keeps the space's lightness and chroma
            // ranges, as a relative colour does: Chromium makes every
            // lab-like colour so, before it divides.
            double v = x.c[kk] * x.alpha * (1 - p) + y.c[kk] * y.alpha * p;
            const ChannelRule &rule = info.rules[kk];
            // The rule's range is in the channel function's units and the components are not,
            // hence the division by functionScale.
            if (rule.relativeClamped)
                v = std::clamp(v, rule.min / info.functionScale, rule.max / info.functionScale);
            // At alpha 0 there is nothing to divide by, and the value is kept as it is.
            out.c[kk] = alpha != 0 ? v / alpha : v;
        }
        out.alpha = alpha;
        // fixHues() may have lifted a hue past 360, so the result is brought back: 350 and 370 mix
        // to 360, which becomes 0.
        if (hue >= 0)
            out.c[static_cast<std::size_t>(hue)] =
                std::fmod(std::fmod(out.c[static_cast<std::size_t>(hue)], 360) + 360, 360);
        return out;
    }

    // Both hues into [0, 360) first, then each method as CSS Color 4 gives
    // it, so that a hue a conversion leaves negative (an oklab() colour's
    // atan2) turns the way the method says.
    static void fixHues(double &h1, double &h2, HueMethod method)
    {
        // fmod keeps the sign of its first argument, so 360 is added and the remainder taken
        // again: -30 gives 330, and 390 gives 30.
        h1 = std::fmod(std::fmod(h1, 360) + 360, 360);
        h2 = std::fmod(std::fmod(h2, 360) + 360, 360);
        const double d = h2 - h1;
        switch (method) {
        case HueMethod::Shorter:
            // For 10 and 350 the difference is 340, so 10 becomes 370 and the mix runs through 360
            // and not through 180.
            if (d > 180)
                h1 += 360;
            else if (d < -180)
                h2 += 360;
            break;
        case HueMethod::Longer:
            // Equal hues go a full turn: 40 and 40 become 40 and 400, with 220 halfway.
            if (d > 0 && d < 180)
                h1 += 360;
            else if (d > -180 && d <= 0)
                h2 += 360;
            break;
        case HueMethod::Increasing:
            // From 350 to 10 the second becomes 370, so the hue only rises.
            if (d < 0)
                h2 += 360;
            break;
        case HueMethod::Decreasing:
            // From 10 to 350 the first becomes 370, so the hue only falls.
            if (d > 0)
                h1 += 360;
            break;
        }
    }

    // The colour in the interpolation space, a missing component carried to
    // its analogue there and to nothing else: lightness to lightness, but
    // lab's a and b never to a chroma or hue, nor these to a and b.
    static SpaceColor carried(const SpaceColor &c, ColorSpace space)
    {
        // A hue that the conversion itself leaves undefined, as for a grey, is already marked
        // missing here and stays so; the loop only adds marks.
        SpaceColor out = ConvertColor(c, space);
        // Looked up by the colour's own space, because its missing bits follow that order. A
        // missing hue is bit 0 in hsl and becomes bit 2 in oklch.
        const std::array<Analogue, 3> &from = SpaceInfo(c.space).analogues;
        const std::array<Analogue, 3> &to = SpaceInfo(space).analogues;
        for (std::size_t k = 0; k < 3; ++k) {
            // Components without an analogue are skipped, or None would match None in the other
            // space.
            if (!c.isMissing(static_cast<int>(k)) || from[k] == Analogue::None)
                continue;
            for (std::size_t j = 0; j < 3; ++j) {
                if (to[j] == from[k])
                    out.missing |= static_cast<std::uint8_t>(1u << j);
            }
        }
        return out;
    }

    std::optional<ParsedColor> lightDark(std::size_t i, int depth)
    {
        const std::vector<ComponentList> parts = groups(m_tokens, arguments(i));
        if (parts.size() != 2 || parts[0].size() != 1 || parts[1].size() != 1)
            return std::nullopt;
        const auto light = parse(parts[0][0], depth + 1);
        // Both colours are read though only one is used, so a bad one on either side makes the
        // whole no colour.
        const auto dark = light ? parse(parts[1][0], depth + 1) : std::nullopt;
        if (!light || !dark)
            return std::nullopt;
        // Which side applies is the element's to say, so without one even two equal colours are
        // Contextual.
        if (!m_context.resolving)
            return ParsedColor {ColorKind::Contextual, {}};
        // The chosen side keeps its own kind, so a system colour there is still Unknown.
        return m_context.dark ? dark : light;
    }

    // White or black, whichever stands out more against the colour (white
    // on a tie).
    std::optional<ParsedColor> contrastColor(std::size_t i, int depth)
    {
        const ComponentList args = arguments(i);
        if (args.size() != 1)
            return std::nullopt;
        const auto c = parse(args[0], depth + 1);
        if (!c)
            return std::nullopt;
        // Without a known colour there is nothing to compare, so the kind is handed on.
        if (c->kind != ColorKind::Color)
            return ParsedColor {c->kind, {}};
        // The luminance weights below apply to linear light, not to gamma-encoded channels. Alpha
        // plays no part in the choice.
        const SpaceColor linear = ConvertColor(c->color, ColorSpace::SrgbLinear);
        // A colour from a wider space can fall outside 0-1 in sRGB; clamping keeps the luminance
        // within 0-1.
        const auto channel = [&](std::size_t k) { return std::clamp(linear.c[k], 0.0, 1.0); };
        const double y = 0.2126 * channel(0) + 0.7152 * channel(1) + 0.0722 * channel(2);
        // The contrast ratio with white against the one with black. Red has luminance 0.2126,
        // giving 1.05 / 0.2626 = 4.0 for white and 0.2626 / 0.05 = 5.3 for black, so black is
        // chosen.
        const bool white = 1.05 / (y + 0.05) >= (y + 0.05) / 0.05;
        const double v = white ? 255 : 0;
        return ParsedColor {ColorKind::Color, SrgbColor(v, v, v)};
    }
};

} // namespace

// Takes the digits without the "#": three or six for a colour, four or eight with alpha. Other
// lengths, or a character that is no hex digit, give nothing.
std::optional<SpaceColor> HexColor(std::string_view digits)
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
        // Times 17 doubles a digit: 8 becomes 136, the same as 88 in the long form.
        return shortForm ? v[k] * 17 : v[2 * k] * 16 + v[2 * k + 1];
    };
    SpaceColor c = SrgbColor(channel(0), channel(1), channel(2));
    // The fourth channel is read only when its digits are there. Alpha is 0-1, so 80 gives 128 /
    // 255, about 0.502.
    if (n == 4 || n == 8)
        c.alpha = channel(3) / 255.0;
    return c;
}

// Reads the colour at token i alone; whether anything may follow it is for the caller to check.
// The parser lives only for this call, so its references to the tokens and context stay valid.
std::optional<ParsedColor> ParseColor(const Tokens &t, std::size_t i, const ColorContext &context)
{
    return ColorParser(t, context).parse(i, 0);
}

} // namespace huedora::css
