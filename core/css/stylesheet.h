#pragma once

// The style sheet reader: the rules, at-rules and declarations of a page's
// style sheets and style attributes, read as a browser's CSS parser reads
// them (@media for a screen, @supports, cascade layers, nesting), into the
// declarations that reach the scheme's elements.

#include "core/css/htmlscan.h"
#include "core/css/selectors.h"
#include "core/css/values.h"
#include "core/schemetypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace huedora::css {

// Where a declaration stands in the cascade.
struct CascadeRank {
    bool important;
    bool inlineStyle;
    int layer;
    Specificity specificity;
    std::uint8_t proximity; // to its @scope's root, Matched::NoScope outside
    std::uint32_t order;
};

struct Candidate {
    Node node;
    Prop prop;
    CascadeRank rank;
    Value value;
    // For a Pending or Contextual value: the property and the text to
    // substitute into or to compute for the element.
    Property property;
    std::string_view text;
};

// A custom property's declaration: its value as text, or a CSS-wide
// keyword (Inherit, Initial, Unset, Revert; Colour for none).
struct CustomCandidate {
    Node node;
    CascadeRank rank;
    std::string name;
    std::string_view text;
    ValueKind keyword;
};

// What the style sheets and style attributes of one clipboard text say of
// the elements. Texts of the declarations point into the page.
struct Declarations {
    std::vector<Candidate> candidates;
    std::vector<CustomCandidate> customCandidates;
    // By a CascadeRank's layer: its place in the cascade, later beating
    // earlier.
    std::vector<int> layerRanks;
};

// The page's style elements in order, then the style attributes of its
// HTML and BODY tags; media queries answered in the preferred scheme.
Declarations ReadDeclarations(const PageText &page, PreferredScheme scheme);

} // namespace huedora::css
