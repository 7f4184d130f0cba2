#pragma once

// The few elements of a page whose colours make the scheme, and the
// selectors that match them: which of those elements a selector list
// matches, at what specificity.

#include "core/css/htmlscan.h"
#include "core/css/tokenizer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace huedora::css {

// The elements whose colours make the scheme, and the one between the body
// and its links that links inherit from: an element no type selector names,
// so that "p a" is passed over and ":not(p) a" applies.
enum Node : std::uint8_t { HtmlNode, BodyNode, MidNode, LinkNode, VisitedNode };
inline constexpr int NodeCount = 5;
using NodeMask = std::uint8_t;
constexpr NodeMask NodeBit(Node n)
{
    return static_cast<NodeMask>(1u << n);
}
inline constexpr NodeMask AllNodes = 0x1F;
inline constexpr NodeMask LinkNodes = NodeBit(LinkNode) | NodeBit(VisitedNode);
inline constexpr std::array<int, NodeCount> ParentOf = {-1, HtmlNode, BodyNode, MidNode, MidNode};

// Specificity (ids, classes, types), each part saturating, packed so that
// comparing the numbers compares them.
using Specificity = std::uint64_t;

// What a selector list matches: the nodes, the specificity it has at each,
// and its specificity as a nesting parent ("&" is :is() of the list).
struct Matched {
    NodeMask mask = 0;
    // Some selector in it needs what the model does not know.
    bool uncertain = false;
    std::array<Specificity, NodeCount> specificity {};
    Specificity amp = 0;
    // Generations from the node up to the root of the @scope the rule is
    // in (NoScope outside any): the nearer wins a tie of specificity.
    std::array<std::uint8_t, NodeCount> proximity {NoScope, NoScope, NoScope, NoScope, NoScope};
    static constexpr std::uint8_t NoScope = 255;
};

// Generations from html down to the node.
inline constexpr std::array<int, NodeCount> DepthOf = {0, 1, 2, 3, 3};

// The nodes at or below a node.
constexpr NodeMask SubtreeOf(int node)
{
    NodeMask out = 0;
    for (int n = 0; n < NodeCount; ++n) {
        for (int a = n; a >= 0; a = ParentOf[static_cast<std::size_t>(a)]) {
            if (a == node)
                out |= static_cast<NodeMask>(1u << n);
        }
    }
    return out;
}

// An @scope's rules: their :scope, and the nodes in the scope (its roots
// and what lies below them, short of its limits).
struct ScopeContext {
    NodeMask roots = 0;
    NodeMask inScope = 0;
};

// What the copied HTML says of its HTML and BODY elements, for the
// selectors that name their classes, ids and attributes. In quirks mode
// classes and ids match ignoring ASCII case.
class PageElements {
public:
    PageElements(const Attributes &html, const Attributes &body, bool quirks) : m_quirks(quirks)
    {
        for (const auto &[name, value] : html)
            m_byName[HtmlNode].emplace(name, &value);
        for (const auto &[name, value] : body)
            m_byName[BodyNode].emplace(name, &value);
    }

    bool quirks() const { return m_quirks; }

    // The value of a (lower-case) attribute of a node, if it has it.
    const std::string *attribute(int node, std::string_view name) const
    {
        if (node != HtmlNode && node != BodyNode)
            return nullptr;
        const auto &names = m_byName[static_cast<std::size_t>(node)];
        const auto it = names.find(name);
        return it == names.end() ? nullptr : it->second;
    }

    // The HTML and BODY elements with the attribute, where its value passes
    // the test.
    template<class Test>
    NodeMask elementsWhere(std::string_view name, const Test &test) const
    {
        NodeMask out = 0;
        for (const int node : {int(HtmlNode), int(BodyNode)}) {
            const std::string *value = attribute(node, name);
            if (value && test(*value))
                out |= static_cast<NodeMask>(1u << node);
        }
        return out;
    }

private:
    bool m_quirks = false;
    // Views of the attribute lists the page holds.
    std::array<std::unordered_map<std::string_view, const std::string *>, 2> m_byName;
};

// The selector list in the tokens [begin, end) (a rule's prelude, the
// argument of selector()), or nothing when it is invalid. A nested rule's
// list builds on its parent's: "&" is the parent, and a selector without
// one (or, in an @scope, without :scope) is relative to it; without a
// parent "&" is the root. In an @scope :scope is its roots; elsewhere the
// root.
std::optional<Matched> MatchSelectorList(const Tokens &t, std::size_t begin, std::size_t end,
    const PageElements &page, const Matched *parent, const ScopeContext *scope = nullptr);

} // namespace huedora::css
