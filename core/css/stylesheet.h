#pragma once

// The style sheet reader: the rules, at-rules and declarations of a page's
// style sheets and style attributes, read as a browser's CSS parser reads
// them (@media for a screen, @supports, cascade layers, nesting, @scope),
// into the declarations that reach the scheme's elements, with the
// @container rules they stand in (answered in the cascade) and the
// @property registrations.

#include "core/css/htmlscan.h"
#include "core/css/media.h"
#include "core/css/selectors.h"
#include "core/css/values.h"
#include "core/schemetypes.h"

#include <cstdint>
#include <deque>
#include <optional>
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
    // The property and its value's text: for a Pending or Contextual value
    // to substitute into or to compute for the element, for a shorthand to
    // take its sides from.
    Property property;
    std::string_view text;
    // The innermost @container rule it is in (into
    // Declarations::containers), -1 outside any: it applies to the nodes
    // whose containers that rule's queries match.
    int container = -1;
};

// A custom property's declaration: its value as text, or a CSS-wide
// keyword (Inherit, Initial, Unset, Revert, RevertLayer; Colour for none).
struct CustomCandidate {
    Node node;
    CascadeRank rank;
    std::string name;
    std::string_view text;
    ValueKind keyword;
    int container = -1; // as Candidate::container
};

// An @container rule: its queries (any one matching will do) and the
// @container rule it is nested in, which must match too (-1 for none).
struct ContainerRule {
    std::vector<ContainerQuery> queries;
    int parent = -1;
};

// A valid @property rule: the custom property it registers, how its values
// are read and what it is where nothing sets it.
struct Registration {
    std::string name;
    PropertySyntax syntax;
    bool inherits = true;
    // Nothing for a universal syntax without one: then the guaranteed-invalid
    // value, as for a property not registered. A <color> one is computed
    // once, as Chromium computes it, with no element: light-dark() gives
    // its light colour.
    std::optional<std::string> initialValue;
    // Of several rules for one name, the one in the later layer wins, then
    // the later one.
    int layer = 0;
    std::uint32_t order = 0;
};

// What the style sheets and style attributes of one clipboard text say of
// the elements. Texts of the declarations point into the page.
struct Declarations {
    // A long text has thousands: a deque grows in blocks of its own, never
    // copying them or asking for one large block (and a new one per
    // paste) as a vector would.
    std::deque<Candidate> candidates;
    std::vector<CustomCandidate> customCandidates;
    // By a CascadeRank's layer: its place in the cascade, later beating
    // earlier.
    std::vector<int> layerRanks;
    std::vector<Registration> registrations; // in the order they came
    std::vector<ContainerRule> containers;
};

// The page's style elements in order, then the style attributes of its
// HTML and BODY tags; media queries answered in the preferred scheme.
Declarations ReadDeclarations(const PageText &page, PreferredScheme scheme);

} // namespace huedora::css
