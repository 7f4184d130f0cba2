#pragma once

// Media queries (Media Queries 5) as a desktop browser window answers them:
// 1280 x 800 CSS pixels on a 1280 x 800 sRGB screen at 1 device pixel per
// CSS pixel, with a mouse (hover: hover, pointer: fine), no preference for
// reduced motion, contrast or transparency, no forced colours, scripting
// on, in the reader's preferred colour scheme. Print and unknown features
// do not match.

#include "core/css/tokenizer.h"
#include "core/schemetypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huedora::css {

// The window the page is read in, in CSS pixels.
inline constexpr double ViewportWidth = 1280;
inline constexpr double ViewportHeight = 800;

// Whether the media query list in the tokens [begin, end) matches; an
// empty list matches.
bool MediaQueryListMatches(
    const Tokens &t, std::size_t begin, std::size_t end, PreferredScheme scheme);

// The content box of a query container, in CSS pixels; nothing where it is
// not known.
struct ContainerSize {
    std::optional<double> width;
    std::optional<double> height; // a container of container-type: size only
};

// Answers a style feature of the container: whether its custom property of
// that name has the value given (as written in the query), or, with none
// given, whether it has any value but its initial one.
using StyleFeatureTest =
    std::function<bool(std::string_view name, std::optional<std::string_view> value)>;

// One query of an @container rule (CSS Conditional 5): the name of the
// container it asks (empty for any) and its condition of size features
// (width, height, inline-size, block-size, aspect-ratio, orientation) and
// style() features, read once and answered for each element's container.
// What Chromium does not answer (scroll-state(), style() of a property that
// is no custom property) is unknown, and an unknown query does not match.
struct ContainerQuery {
    enum class Feature : std::uint8_t { Width, Height, AspectRatio, Orientation };
    struct Bound {
        char op; // '<', '>', '=', 'l' (<=), 'g' (>=): feature op value
        double value;
    };
    struct Term {
        enum class Kind : std::uint8_t { And, Or, Not, Size, Style, Unknown };
        Kind kind = Kind::Unknown;
        std::vector<std::size_t> children; // And, Or, Not: into terms
        Feature feature = Feature::Width;
        std::array<Bound, 2> bounds {};
        std::size_t boundCount = 0; // 0: in a boolean context
        bool portrait = false; // Orientation
        std::string property; // Style
        std::optional<std::string> value;
    };

    std::string name;
    std::vector<Term> terms; // the condition last; none for a name alone
    // Whether it asks a size container (container-type: inline-size or
    // size), and whether one of the block axis too (size).
    bool needsInlineSize = false;
    bool needsBlockSize = false;

    bool matches(const ContainerSize &size, const StyleFeatureTest &style) const;
};

// The queries of an @container rule's prelude in the tokens [begin, end),
// joined by commas (any of them matching matches), or nothing when it is
// invalid: then the rule is dropped.
std::optional<std::vector<ContainerQuery>> ReadContainerQueries(
    const Tokens &t, std::size_t begin, std::size_t end);

} // namespace huedora::css
