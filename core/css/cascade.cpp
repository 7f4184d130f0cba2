#include "core/css/cascade.h"

#include "core/color.h"
#include "core/css/common.h"
#include "core/css/htmlscan.h"
#include "core/css/tokenizer.h"
#include "core/css/values.h"
#include "core/scheme.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace huedora {

namespace {

using namespace css;

// The elements whose colours make the scheme, and the one between the body
// and its links that links inherit from: an element no type selector names,
// so that "p a" is passed over and ":not(p) a" applies.
enum Node : std::uint8_t { HtmlNode, BodyNode, MidNode, LinkNode, VisitedNode };
constexpr int nodeCount = 5;
using NodeMask = std::uint8_t;
constexpr NodeMask bit(Node n)
{
    return static_cast<NodeMask>(1u << n);
}
constexpr NodeMask allNodes = 0x1F;
constexpr NodeMask linkNodes = bit(LinkNode) | bit(VisitedNode);
constexpr std::array<int, nodeCount> parentOf = {-1, HtmlNode, BodyNode, MidNode, MidNode};

// Specificity (ids, classes, types), each part saturating, packed so that
// comparing the numbers compares them.
using Specificity = std::uint64_t;
constexpr unsigned specificityBits = 21;
constexpr Specificity specificityMax = (Specificity(1) << specificityBits) - 1;
constexpr Specificity idSpecificity = Specificity(1) << (2 * specificityBits);
constexpr Specificity classSpecificity = Specificity(1) << specificityBits;
constexpr Specificity typeSpecificity = 1;

Specificity addSpecificity(Specificity x, Specificity y)
{
    Specificity out = 0;
    for (unsigned shift = 0; shift < 3 * specificityBits; shift += specificityBits) {
        const Specificity part = ((x >> shift) & specificityMax) + ((y >> shift) & specificityMax);
        out |= std::min(part, specificityMax) << shift;
    }
    return out;
}

// What a selector list matches: the nodes, the specificity it has at each,
// and its specificity as a nesting parent ("&" is :is() of the list).
struct Matched {
    NodeMask mask = 0;
    // Some selector in it needs what the model does not know.
    bool uncertain = false;
    std::array<Specificity, nodeCount> specificity {};
    Specificity amp = 0;
};

// The pseudo-classes a current browser knows; any other makes a selector,
// and so its whole list, invalid.
bool knownPseudoClass(std::string_view name)
{
    return IsOneOf(name,
        {"active", "active-view-transition", "any-link", "autofill", "checked", "default",
            "defined", "disabled", "empty", "enabled", "first-child", "first-of-type", "focus",
            "focus-visible", "focus-within", "fullscreen", "future", "hover", "in-range",
            "indeterminate", "interest-source", "interest-target", "invalid", "last-child",
            "last-of-type", "link", "modal", "only-child", "only-of-type", "open", "optional",
            "out-of-range", "past", "picture-in-picture", "placeholder-shown", "popover-open",
            "read-only", "read-write", "required", "root", "scope", "target", "target-after",
            "target-before", "target-current", "user-invalid", "user-valid", "valid", "visited",
            "xr-overlay", "-webkit-any-link", "-webkit-autofill", "-webkit-drag",
            "-webkit-full-page-media", "-webkit-full-screen", "-webkit-full-screen-ancestor",
            "horizontal", "vertical", "decrement", "increment", "start", "end", "double-button",
            "single-button", "no-button", "corner-present", "window-inactive"});
}

bool knownFunctionalPseudoClass(std::string_view name)
{
    return IsOneOf(name,
        {"not", "is", "where", "has", "nth-child", "nth-last-child", "nth-of-type",
            "nth-last-of-type", "lang", "dir", "host", "host-context", "state", "-webkit-any",
            "active-view-transition-type"});
}

bool knownPseudoElement(std::string_view name)
{
    if (name.size() > 8 && EqualsIgnoringAsciiCase(name.substr(0, 8), "-webkit-"))
        return true;
    return IsOneOf(name,
        {"after", "before", "first-letter", "first-line", "marker", "placeholder", "selection",
            "backdrop", "file-selector-button", "cue", "grammar-error", "spelling-error",
            "target-text", "view-transition", "details-content", "scroll-marker",
            "scroll-marker-group", "checkmark", "picker-icon", "search-text", "column"});
}

bool knownFunctionalPseudoElement(std::string_view name)
{
    return IsOneOf(name,
        {"highlight", "part", "slotted", "cue", "view-transition-group",
            "view-transition-image-pair", "view-transition-old", "view-transition-new", "picker",
            "scroll-button"});
}

// The nodes a pseudo-class matches on the resting page; uncertain for those
// the model cannot answer (a node's position among its siblings, its
// language, what it contains), which :not() must not turn into a match.
struct PseudoClassMatch {
    NodeMask mask;
    bool uncertain;
};

PseudoClassMatch pseudoClassNodes(std::string_view name)
{
    if (EqualsIgnoringAsciiCase(name, "link"))
        return {bit(LinkNode), false};
    if (EqualsIgnoringAsciiCase(name, "visited"))
        return {bit(VisitedNode), false};
    if (IsOneOf(name, {"any-link", "-webkit-any-link"}))
        return {linkNodes, false};
    if (IsOneOf(name, {"root", "scope"}))
        return {bit(HtmlNode), false};
    if (IsOneOf(name, {"defined", "read-only"}))
        return {allNodes, false};
    // States the resting page is not in, and form states its elements
    // never have.
    if (IsOneOf(name,
            {"active", "hover", "focus", "focus-visible", "focus-within", "target",
                "target-current", "checked", "indeterminate", "default", "disabled", "enabled",
                "autofill", "-webkit-autofill", "fullscreen", "-webkit-full-screen", "modal",
                "open", "popover-open", "placeholder-shown", "picture-in-picture",
                "interest-source", "interest-target", "target-before", "target-after",
                "active-view-transition", "user-invalid", "user-valid", "invalid", "valid",
                "required", "optional", "in-range", "out-of-range", "read-write", "empty",
                "xr-overlay", "-webkit-drag"}))
        return {0, false};
    return {0, true};
}

NodeMask typeNodes(std::string_view name)
{
    if (EqualsIgnoringAsciiCase(name, "html"))
        return bit(HtmlNode);
    if (EqualsIgnoringAsciiCase(name, "body"))
        return bit(BodyNode);
    if (EqualsIgnoringAsciiCase(name, "a"))
        return linkNodes;
    return 0;
}

enum class Combinator { Descendant, Child, Sibling };

// HTML attributes whose values selectors match ignoring ASCII case.
bool caseInsensitiveValue(std::string_view name)
{
    return IsOneOf(name,
        {"accept", "accept-charset", "align", "alink", "axis", "bgcolor", "charset", "checked",
            "clear", "codetype", "color", "compact", "declare", "defer", "dir", "direction",
            "disabled", "enctype", "face", "frame", "hreflang", "http-equiv", "lang", "language",
            "link", "media", "method", "multiple", "nohref", "noresize", "noshade", "nowrap",
            "readonly", "rel", "rev", "rules", "scope", "scrolling", "selected", "shape", "target",
            "text", "type", "valign", "valuetype", "vlink"});
}

bool equalText(std::string_view a, std::string_view b, bool ignoreCase)
{
    if (!ignoreCase)
        return a == b;
    return EqualsIgnoringAsciiCase(a, b);
}

// Whether a space-separated list (a class attribute) holds the word.
bool listHolds(std::string_view list, std::string_view word, bool ignoreCase)
{
    std::size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && IsAsciiWhitespace(list[i]))
            ++i;
        const std::size_t start = i;
        while (i < list.size() && !IsAsciiWhitespace(list[i]))
            ++i;
        if (i > start && equalText(list.substr(start, i - start), word, ignoreCase))
            return true;
    }
    return false;
}

// What the copied HTML says of its HTML and BODY elements, for the
// selectors that name their classes, ids and attributes. In quirks mode
// classes and ids match ignoring ASCII case.
struct PageElements {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    PageElements() = default;
    PageElements(const Attributes &html, const Attributes &body, bool quirksMode)
        : quirks(quirksMode)
    {
        for (const auto &[name, value] : html)
            byName[HtmlNode].emplace(name, &value);
        for (const auto &[name, value] : body)
            byName[BodyNode].emplace(name, &value);
    }

    bool quirks = false;

    // The value of a (lower-case) attribute of a node, if it has it.
    const std::string *attribute(int node, std::string_view name) const
    {
        if (node != HtmlNode && node != BodyNode)
            return nullptr;
        const auto &names = byName[static_cast<std::size_t>(node)];
        const auto it = names.find(name);
        return it == names.end() ? nullptr : it->second;
    }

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
    std::array<std::unordered_map<std::string_view, const std::string *>, 2> byName;
};

// Parses selector lists in a range of tokens and matches them against the
// nodes. A parent gives the nested rule's "&"; without one "&" is the root.
// The resting page is the model: its links and body have no class, no id,
// no attribute but href, and are not hovered or focused, so :not() of such
// a selector matches them.
class SelectorReader {
public:
    // A nested rule's own selectors are relative to the parent; those
    // inside :is(), :where() and :not() are not.
    SelectorReader(const Tokens &tokens, const PageElements &pageElements,
        const Matched *parentRule, int nestingDepth = 0, bool relativeSelectors = true)
        : t(tokens), page(pageElements), parent(parentRule), depth(nestingDepth),
          relative(relativeSelectors && parentRule)
    {
    }

    // Nothing when the list is invalid; a forgiving list (as in :is())
    // drops its invalid selectors instead.
    std::optional<Matched> list(std::size_t begin, std::size_t end, bool forgiving = false)
    {
        Matched out;
        bool first = true;
        std::size_t start = begin;
        for (std::size_t i = begin;; i = t.next(i)) {
            if (i < end && t.type(i) != TokenType::Comma)
                continue;
            const auto complex = complexSelector(start, std::min(i, end));
            if (!complex && !forgiving)
                return std::nullopt;
            if (complex) {
                out.mask |= complex->mask;
                out.uncertain = out.uncertain || complex->uncertain;
                for (int n = 0; n < nodeCount; ++n) {
                    if (complex->mask & (1u << n))
                        out.specificity[n] = std::max(out.specificity[n], complex->specificity);
                }
                out.amp = first ? complex->specificity : std::max(out.amp, complex->specificity);
                first = false;
            }
            if (i >= end)
                break;
            start = i + 1;
        }
        return out;
    }

    // Whether a "&" occurred, also inside :is() and the like.
    bool nestingUsed = false;

private:
    const Tokens &t;
    const PageElements &page;
    const Matched *parent;
    int depth;
    bool relative;

    struct Compound {
        NodeMask mask = allNodes;
        Specificity specificity = 0;
        bool uncertain = false;
    };
    struct Complex {
        NodeMask mask = 0;
        Specificity specificity = 0;
        bool uncertain = false;
    };

    NodeMask ampNodes() const { return parent ? parent->mask : bit(HtmlNode); }
    Specificity ampSpecificity() const { return parent ? parent->amp : 0; }

    bool isCombinator(std::size_t i) const
    {
        return t.isDelim(i, '>') || t.isDelim(i, '+') || t.isDelim(i, '~');
    }
    Combinator combinatorAt(std::size_t i) const
    {
        return t.isDelim(i, '>') ? Combinator::Child : Combinator::Sibling;
    }

    std::optional<Complex> complexSelector(std::size_t begin, std::size_t end)
    {
        const bool nestingBefore = nestingUsed;
        nestingUsed = false;
        auto result = complexSelectorBody(begin, end);
        nestingUsed = nestingBefore || nestingUsed;
        return result;
    }

    // The nodes a compound matches given the nodes the selector so far
    // matched and the combinator between them.
    static NodeMask step(NodeMask before, Combinator combinator, NodeMask compound)
    {
        NodeMask out = 0;
        for (int n = 0; n < nodeCount; ++n) {
            if (!(compound & (1u << n)))
                continue;
            bool reached = false;
            if (combinator == Combinator::Child) {
                reached = parentOf[n] >= 0 && (before & (1u << parentOf[n]));
            } else if (combinator == Combinator::Descendant) {
                for (int a = parentOf[n]; a >= 0 && !reached; a = parentOf[a])
                    reached = before & (1u << a);
            }
            if (reached)
                out |= static_cast<NodeMask>(1u << n);
        }
        return out;
    }

    // Matched from left to right as it is read: once as written and once
    // after the parent's "&", as a nested selector without "&" is read.
    std::optional<Complex> complexSelectorBody(std::size_t begin, std::size_t end)
    {
        Complex out;
        std::size_t i = t.skipWhitespace(begin);
        if (i >= end)
            return std::nullopt;
        std::optional<Combinator> leading;
        if (isCombinator(i)) {
            if (!relative)
                return std::nullopt;
            leading = combinatorAt(i);
            i = t.skipWhitespace(i + 1);
        }
        NodeMask asWritten = 0;
        NodeMask afterParent = 0;
        Specificity specificity = 0;
        bool first = true;
        Combinator combinator = leading.value_or(Combinator::Descendant);
        for (;;) {
            const auto compound = compoundSelector(i, end);
            if (!compound)
                return std::nullopt;
            out.uncertain = out.uncertain || compound->uncertain;
            afterParent = step(first ? ampNodes() : afterParent, combinator, compound->mask);
            asWritten = first ? compound->mask : step(asWritten, combinator, compound->mask);
            specificity = addSpecificity(specificity, compound->specificity);
            first = false;
            std::size_t j = i;
            bool blank = false;
            while (j < end && t.type(j) == TokenType::Whitespace) {
                blank = true;
                ++j;
            }
            if (j >= end)
                break;
            if (isCombinator(j)) {
                combinator = combinatorAt(j);
                // The model knows no siblings: :not() of one is no answer.
                out.uncertain = out.uncertain || combinator == Combinator::Sibling;
                j = t.skipWhitespace(j + 1);
                if (j >= end)
                    return std::nullopt;
            } else if (blank) {
                combinator = Combinator::Descendant;
            } else {
                return std::nullopt;
            }
            i = j;
        }
        // A nested selector without "&" is relative to its parent.
        if (relative && (leading || !nestingUsed)) {
            out.mask = afterParent;
            out.specificity = addSpecificity(ampSpecificity(), specificity);
        } else {
            out.mask = asWritten;
            out.specificity = specificity;
        }
        return out;
    }

    // A type selector with its namespace prefix at i: the nodes it allows,
    // or nothing when there is none there.
    std::optional<NodeMask> typeSelector(
        std::size_t &i, std::size_t end, Specificity &specificity) const
    {
        const auto isName = [&](std::size_t k) {
            return k < end && (t.type(k) == TokenType::Ident || t.isDelim(k, '*'));
        };
        bool anyNamespace = true;
        if (isName(i) && i + 1 < end && t.isDelim(i + 1, '|') && isName(i + 2)) {
            anyNamespace = t.isDelim(i, '*');
            i += 2;
        } else if (i < end && t.isDelim(i, '|') && isName(i + 1)) {
            anyNamespace = false;
            i += 1;
        }
        if (!isName(i))
            return std::nullopt;
        NodeMask mask = allNodes;
        if (t.type(i) == TokenType::Ident) {
            mask = typeNodes(t.value(i));
            specificity = addSpecificity(specificity, typeSpecificity);
        }
        ++i;
        return anyNamespace ? mask : NodeMask(0);
    }

    // The attribute selector in the [ block at i: the nodes it allows, or
    // nothing when it is malformed. Links have href, of a value unknown.
    std::optional<PseudoClassMatch> attributeSelector(std::size_t i) const
    {
        const std::size_t end = t.closer(i);
        std::size_t k = t.skipWhitespace(i + 1);
        bool anyNamespace = true;
        if (k + 2 <= end && (t.type(k) == TokenType::Ident || t.isDelim(k, '*')) &&
            t.isDelim(k + 1, '|') && t.type(k + 2) == TokenType::Ident) {
            anyNamespace = t.isDelim(k, '*');
            k += 2;
        } else if (t.isDelim(k, '|') && k + 1 < end && t.type(k + 1) == TokenType::Ident) {
            ++k;
        }
        if (k >= end || t.type(k) != TokenType::Ident)
            return std::nullopt;
        std::string name(t.value(k));
        for (char &c : name)
            c = AsciiLower(c);
        const bool href = name == "href";
        k = t.skipWhitespace(k + 1);
        if (k >= end) {
            if (!anyNamespace)
                return PseudoClassMatch {0, false};
            const NodeMask elements =
                page.elementsWhere(name, [](const std::string &) { return true; });
            return PseudoClassMatch {
                static_cast<NodeMask>(elements | (href ? linkNodes : 0)), false};
        }
        char op = '=';
        if (t.isDelim(k, '=')) {
            ++k;
        } else if (k + 1 < end && t.type(k) == TokenType::Delim && t[k].delim != 0 &&
            std::string_view("~|^$*").find(t[k].delim) != std::string_view::npos &&
            t.isDelim(k + 1, '=')) {
            op = t[k].delim;
            k += 2;
        } else {
            return std::nullopt;
        }
        k = t.skipWhitespace(k);
        if (k >= end || (t.type(k) != TokenType::Ident && t.type(k) != TokenType::String))
            return std::nullopt;
        const std::string_view wanted = t.value(k);
        k = t.skipWhitespace(k + 1);
        bool ignoreCase = caseInsensitiveValue(name);
        if (k < end && t.type(k) == TokenType::Ident && IsOneOf(t.value(k), {"i", "s"})) {
            ignoreCase = EqualsIgnoringAsciiCase(t.value(k), "i");
            k = t.skipWhitespace(k + 1);
        }
        if (k < end)
            return std::nullopt;
        if (!anyNamespace)
            return PseudoClassMatch {0, false};
        const auto matches = [&](const std::string &value) {
            const std::string_view v = value;
            const auto part = [&](std::size_t at, std::size_t n) {
                return at <= v.size() && n <= v.size() - at &&
                    equalText(v.substr(at, n), wanted, ignoreCase);
            };
            switch (op) {
            case '~':
                return !wanted.empty() &&
                    std::none_of(wanted.begin(), wanted.end(), IsAsciiWhitespace<char>) &&
                    listHolds(v, wanted, ignoreCase);
            case '|':
                return equalText(v, wanted, ignoreCase) ||
                    (v.size() > wanted.size() && v[wanted.size()] == '-' && part(0, wanted.size()));
            case '^':
                return !wanted.empty() && part(0, wanted.size());
            case '$':
                return !wanted.empty() && v.size() >= wanted.size() &&
                    part(v.size() - wanted.size(), wanted.size());
            case '*':
                if (wanted.empty())
                    return false;
                for (std::size_t at = 0; at + wanted.size() <= v.size(); ++at) {
                    if (part(at, wanted.size()))
                        return true;
                }
                return false;
            default:
                return equalText(v, wanted, ignoreCase);
            }
        };
        return PseudoClassMatch {page.elementsWhere(name, matches), href};
    }

    // :is(), :where() and :not() match by their arguments; the other
    // functional pseudo-classes (:has(), :nth-child() and the like) need
    // more of the page than the model holds. False when invalid.
    bool logicalPseudoClass(std::size_t function, Compound &c)
    {
        const std::string_view name = t.value(function);
        const bool isNot = EqualsIgnoringAsciiCase(name, "not");
        const bool isWhere = EqualsIgnoringAsciiCase(name, "where");
        if (!isNot && !isWhere && !EqualsIgnoringAsciiCase(name, "is")) {
            c.mask = 0;
            c.uncertain = true;
            c.specificity = addSpecificity(c.specificity, classSpecificity);
            return true;
        }
        // Deeper than any real selector: not worth the stack.
        constexpr int maxDepth = 16;
        if (depth >= maxDepth)
            return false;
        SelectorReader inner(t, page, parent, depth + 1, false);
        const auto matched = inner.list(function + 1, t.closer(function), !isNot);
        if (!matched)
            return false;
        nestingUsed = nestingUsed || inner.nestingUsed;
        if (isNot && matched->uncertain)
            c.mask = 0;
        else
            c.mask &= isNot ? static_cast<NodeMask>(allNodes & ~matched->mask) : matched->mask;
        c.uncertain = c.uncertain || matched->uncertain;
        if (!isWhere)
            c.specificity = addSpecificity(c.specificity, matched->amp);
        return true;
    }

    // One compound selector from i (leaving i after it).
    std::optional<Compound> compoundSelector(std::size_t &i, std::size_t end)
    {
        Compound c;
        bool any = false;
        bool pseudoElement = false;
        while (i < end && t.isDelim(i, '&')) {
            c.mask &= ampNodes();
            c.specificity = addSpecificity(c.specificity, ampSpecificity());
            nestingUsed = true;
            any = true;
            ++i;
        }
        if (const auto type = typeSelector(i, end, c.specificity)) {
            c.mask &= *type;
            any = true;
        }
        while (i < end) {
            const TokenType type = t.type(i);
            if (t.isDelim(i, '&') && !pseudoElement) {
                c.mask &= ampNodes();
                c.specificity = addSpecificity(c.specificity, ampSpecificity());
                nestingUsed = true;
                ++i;
            } else if (type == TokenType::Hash && !pseudoElement) {
                if (!t[i].idHash)
                    return std::nullopt;
                const std::string_view id = t.value(i);
                c.mask &= page.elementsWhere(
                    "id", [&](const std::string &v) { return equalText(v, id, page.quirks); });
                c.specificity = addSpecificity(c.specificity, idSpecificity);
                ++i;
            } else if (t.isDelim(i, '.') && !pseudoElement) {
                if (i + 1 >= end || t.type(i + 1) != TokenType::Ident)
                    return std::nullopt;
                const std::string_view name = t.value(i + 1);
                c.mask &= page.elementsWhere(
                    "class", [&](const std::string &v) { return listHolds(v, name, page.quirks); });
                c.specificity = addSpecificity(c.specificity, classSpecificity);
                i += 2;
            } else if (type == TokenType::OpenSquare && !pseudoElement) {
                const auto nodes = attributeSelector(i);
                if (!nodes)
                    return std::nullopt;
                c.mask &= nodes->mask;
                c.uncertain = c.uncertain || nodes->uncertain;
                c.specificity = addSpecificity(c.specificity, classSpecificity);
                i = t.next(i);
            } else if (type == TokenType::Colon) {
                if (i + 1 >= end)
                    return std::nullopt;
                const bool element = t.type(i + 1) == TokenType::Colon;
                const std::size_t n = element ? i + 2 : i + 1;
                if (n >= end)
                    return std::nullopt;
                const TokenType nameType = t.type(n);
                if (nameType != TokenType::Ident && nameType != TokenType::Function)
                    return std::nullopt;
                const std::string_view name = t.value(n);
                const bool function = nameType == TokenType::Function;
                const bool legacyElement = !element && !function &&
                    IsOneOf(name, {"before", "after", "first-line", "first-letter"});
                if (element || legacyElement) {
                    if (function ? !knownFunctionalPseudoElement(name) : !knownPseudoElement(name))
                        return std::nullopt;
                    pseudoElement = true;
                    c.specificity = addSpecificity(c.specificity, typeSpecificity);
                } else if (function) {
                    if (!knownFunctionalPseudoClass(name))
                        return std::nullopt;
                    if (!logicalPseudoClass(n, c))
                        return std::nullopt;
                } else {
                    if (!knownPseudoClass(name))
                        return std::nullopt;
                    const PseudoClassMatch m = pseudoClassNodes(name);
                    c.mask &= m.mask;
                    c.uncertain = c.uncertain || m.uncertain;
                    c.specificity = addSpecificity(c.specificity, classSpecificity);
                }
                i = t.next(n);
            } else {
                break;
            }
            any = true;
        }
        if (!any)
            return std::nullopt;
        if (pseudoElement)
            c.mask = 0;
        return c;
    }
};

// A media query list as a screen of unknown size answers it: "all" and
// "screen" match, other types do not, and a query with a feature test
// is passed over, negated or not.
bool mediaMatches(const Tokens &t, std::size_t begin, std::size_t end)
{
    const ComponentList all = Components(t, begin, end);
    if (all.empty())
        return true;
    std::vector<std::size_t> query;
    for (std::size_t k = 0; k <= all.size(); ++k) {
        if (k < all.size() && t.type(all[k]) != TokenType::Comma) {
            query.push_back(all[k]);
            continue;
        }
        bool valid = !query.empty();
        for (const std::size_t q : query)
            valid = valid && t.type(q) == TokenType::Ident;
        if (valid) {
            std::size_t at = 0;
            bool negate = false;
            if (t.is(query[0], TokenType::Ident, "not")) {
                negate = true;
                at = 1;
            } else if (t.is(query[0], TokenType::Ident, "only")) {
                at = 1;
            }
            if (at + 1 == query.size()) {
                const std::string_view type = t.value(query[at]);
                if (!IsOneOf(type, {"only", "not", "and", "or", "layer"})) {
                    const bool screen = IsOneOf(type, {"all", "screen"});
                    if (screen != negate)
                        return true;
                }
            }
        }
        query.clear();
    }
    return false;
}

struct Layers {
    struct Layer {
        std::vector<int> children; // in the order they were first named
    };
    std::vector<Layer> layers {Layer {}}; // 0: the unlayered styles
    // Keyed by the parent's number and the name.
    std::unordered_map<std::string, int> byName;

    int child(int parent, std::string_view name)
    {
        std::string key = std::to_string(parent);
        key += '.';
        key += name;
        const auto [it, added] = byName.try_emplace(std::move(key), 0);
        if (added)
            it->second = anonymous(parent);
        return it->second;
    }
    int anonymous(int parent)
    {
        const int id = static_cast<int>(layers.size());
        layers.emplace_back();
        layers[static_cast<std::size_t>(parent)].children.push_back(id);
        return id;
    }
    // Each layer's place in the cascade: sublayers before their parent,
    // earlier before later; the unlayered styles come last.
    std::vector<int> ranks() const
    {
        std::vector<int> rank(layers.size(), 0);
        std::vector<std::pair<int, std::size_t>> stack {{0, 0}};
        int next = 0;
        while (!stack.empty()) {
            auto &[id, child] = stack.back();
            const auto &children = layers[static_cast<std::size_t>(id)].children;
            if (child < children.size()) {
                const int c = children[child++];
                stack.emplace_back(c, 0);
                continue;
            }
            rank[static_cast<std::size_t>(id)] = next++;
            stack.pop_back();
        }
        return rank;
    }
};

enum class Prop : std::uint8_t { Color, Background };

// Where a declaration stands in the cascade.
struct CascadeRank {
    bool important;
    bool inlineStyle;
    int layer;
    Specificity specificity;
    std::uint32_t order;
};

struct Candidate {
    Node node;
    Prop prop;
    CascadeRank rank;
    Value value;
    // For a Pending value: the property and the text to substitute into.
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

// Reads the style sheets and style attributes of one clipboard text into
// the declarations that reach the nodes.
class Reader {
public:
    explicit Reader(const PageText &page)
        : quirks(page.quirks), elements(page.htmlAttributes, page.bodyAttributes, page.quirks)
    {
    }

    std::vector<Candidate> candidates;
    std::vector<CustomCandidate> customCandidates;
    Layers layers;

    void styleSheet(std::string_view text, const std::string &media)
    {
        if (!media.empty()) {
            const Tokens mediaTokens(media);
            if (!mediaMatches(mediaTokens, 0, mediaTokens.size() - 1))
                return;
        }
        const Tokens t(text);
        rules.clear();
        std::vector<Frame> stack {{0, t.size() - 1, FrameKind::RuleList, true, -1, 0}};
        while (!stack.empty())
            step(t, stack);
    }

    // A style attribute: a list of declarations, read as browsers read
    // them (a "}" is no more than part of a value, rules are not nested).
    void styleAttribute(const std::string &text, Node node)
    {
        const Tokens t(text);
        const std::size_t end = t.size() - 1;
        for (std::size_t i = 0; i < end;) {
            const TokenType type = t.type(i);
            if (type == TokenType::Whitespace || type == TokenType::Semicolon) {
                ++i;
                continue;
            }
            if (type == TokenType::AtKeyword) {
                std::size_t p = i + 1;
                while (p < end && t.type(p) != TokenType::Semicolon &&
                    t.type(p) != TokenType::OpenCurly)
                    p = t.next(p);
                i = p < end ? t.next(p) : end;
                continue;
            }
            std::size_t p = i;
            std::size_t last = end;
            std::size_t beforeLast = end;
            while (p < end && t.type(p) != TokenType::Semicolon) {
                if (t.type(p) != TokenType::Whitespace) {
                    beforeLast = last;
                    last = p;
                }
                p = t.next(p);
            }
            if (type == TokenType::Ident) {
                const std::size_t colon = t.skipWhitespace(i + 1);
                if (colon < p && t.type(colon) == TokenType::Colon)
                    declaration(t, i, colon + 1, p, beforeLast, last, bit(node), nullptr, 0, true);
            }
            i = p;
        }
    }

private:
    enum class FrameKind : std::uint8_t {
        RuleList, // a style sheet, or an at-rule's block among rules
        Block, // a style rule's block: declarations and nested rules
    };
    struct Frame {
        std::size_t pos;
        std::size_t end;
        FrameKind kind;
        bool top;
        int rule; // into rules, -1 outside style rules
        int layer;
    };

    bool quirks;
    PageElements elements;
    std::uint32_t order = 0;
    std::vector<Matched> rules;

    void step(const Tokens &t, std::vector<Frame> &stack)
    {
        const Frame f = stack.back();
        std::size_t &pos = stack.back().pos;
        const std::size_t i = f.pos;
        if (i >= f.end) {
            stack.pop_back();
            return;
        }
        const TokenType type = t.type(i);
        if (type == TokenType::Whitespace ||
            (f.top && (type == TokenType::Cdo || type == TokenType::Cdc)) ||
            (f.kind == FrameKind::Block && type == TokenType::Semicolon)) {
            pos = i + 1;
            return;
        }
        if (type == TokenType::AtKeyword) {
            atRule(t, stack, i);
            return;
        }
        if (f.kind == FrameKind::RuleList) {
            // A rule's prelude runs to its block; text before a rule that
            // is not one joins its prelude and drops it.
            std::size_t p = i;
            while (p < f.end && t.type(p) != TokenType::OpenCurly)
                p = t.next(p);
            pos = p < f.end ? t.next(p) : f.end;
            if (p < f.end)
                styleRule(t, stack, i, p);
            return;
        }
        if (tryDeclaration(t, f, pos))
            return;
        // A nested rule; one that meets ";" first is dropped up to there.
        std::size_t p = i;
        while (p < f.end && t.type(p) != TokenType::OpenCurly && t.type(p) != TokenType::Semicolon)
            p = t.next(p);
        if (p >= f.end || t.type(p) == TokenType::Semicolon) {
            pos = p;
            return;
        }
        pos = t.next(p);
        styleRule(t, stack, i, p);
    }

    // A declaration in a style rule's block at f.pos. False when the text
    // there is not one (then it is read as a nested rule); looks no further
    // than it has to, so that trying costs no more than the rule it is.
    bool tryDeclaration(const Tokens &t, const Frame &f, std::size_t &pos)
    {
        const std::size_t i = f.pos;
        if (t.type(i) != TokenType::Ident)
            return false;
        const std::size_t colon = t.skipWhitespace(i + 1);
        if (colon >= f.end || t.type(colon) != TokenType::Colon)
            return false;
        const bool custom = IsCustomPropertyName(t.value(i));
        std::size_t last = f.end;
        std::size_t beforeLast = f.end;
        bool other = false;
        bool block = false;
        std::size_t p = colon + 1;
        for (; p < f.end && t.type(p) != TokenType::Semicolon; p = t.next(p)) {
            const TokenType type = t.type(p);
            if (type == TokenType::Whitespace)
                continue;
            if (!custom) {
                // A {} block may be a value only on its own (or with
                // !important after it).
                if (type == TokenType::OpenCurly) {
                    if (other || block)
                        return false;
                    block = true;
                } else if (block) {
                    const std::size_t word = t.skipWhitespace(p + 1);
                    const std::size_t after = word < f.end ? t.skipWhitespace(word + 1) : f.end;
                    if (!t.isDelim(p, '!') || word >= f.end ||
                        !t.is(word, TokenType::Ident, "important") ||
                        !(after >= f.end || t.type(after) == TokenType::Semicolon))
                        return false;
                    beforeLast = p;
                    last = word;
                    p = after;
                    break;
                } else {
                    other = true;
                }
            }
            beforeLast = last;
            last = p;
        }
        pos = p;
        if (f.rule >= 0 && !block) {
            const Matched &m = rules[static_cast<std::size_t>(f.rule)];
            declaration(t, i, colon + 1, p, beforeLast, last, m.mask, &m, f.layer, false);
        }
        return true;
    }

    // The declaration named at i, its value [begin, end) and its last two
    // non-blank components (for "!important").
    void declaration(const Tokens &t, std::size_t name, std::size_t begin, std::size_t end,
        std::size_t beforeLast, std::size_t last, NodeMask nodes, const Matched *rule, int layer,
        bool inlineStyle)
    {
        const std::string_view n = t.value(name);
        const bool important = last < end && beforeLast < end && t.isDelim(beforeLast, '!') &&
            t.is(last, TokenType::Ident, "important");
        const std::size_t valueEnd = important ? beforeLast : end;
        const auto rankAt = [&](int k) {
            const Specificity specificity =
                rule ? rule->specificity[static_cast<std::size_t>(k)] : 0;
            return CascadeRank {important, inlineStyle, layer, specificity, order};
        };
        if (IsCustomPropertyName(n)) {
            customDeclaration(t, n, begin, valueEnd, nodes, rankAt);
            ++order;
            return;
        }
        Property property;
        if (EqualsIgnoringAsciiCase(n, "color"))
            property = Property::Color;
        else if (EqualsIgnoringAsciiCase(n, "background-color"))
            property = Property::BackgroundColor;
        else if (EqualsIgnoringAsciiCase(n, "background"))
            property = Property::Background;
        else if (EqualsIgnoringAsciiCase(n, "all"))
            property = Property::All;
        else
            return;
        const auto value = ParseValue(property, t, begin, valueEnd, quirks);
        if (!value)
            return;
        const std::string_view text =
            value->kind == ValueKind::Pending ? t.source(begin, valueEnd) : std::string_view();
        const auto add = [&](Prop prop, NodeMask allowed) {
            for (int k = 0; k < nodeCount; ++k) {
                if (nodes & allowed & (1u << k))
                    candidates.push_back({Node(k), prop, rankAt(k), *value, property, text});
            }
        };
        ++order;
        const NodeMask backgrounds = bit(HtmlNode) | bit(BodyNode);
        if (property == Property::Color || property == Property::All)
            add(Prop::Color, allNodes);
        if (property != Property::Color)
            add(Prop::Background, backgrounds);
    }

    // A custom property: inherited by every node, its value kept as text
    // (without the blanks around it) for var() to substitute.
    template<class RankAt>
    void customDeclaration(const Tokens &t, std::string_view name, std::size_t begin,
        std::size_t end, NodeMask nodes, const RankAt &rankAt)
    {
        std::string_view text = t.source(begin, end);
        while (!text.empty() && IsAsciiWhitespace(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && IsAsciiWhitespace(text.back()))
            text.remove_suffix(1);
        ValueKind keyword = ValueKind::Color;
        const std::size_t first = t.skipWhitespace(begin);
        if (first < end && t.type(first) == TokenType::Ident && t.skipWhitespace(first + 1) >= end)
            keyword = CssWideKeyword(t.value(first)).value_or(ValueKind::Color);
        for (int k = 0; k < nodeCount; ++k) {
            if (nodes & (1u << k))
                customCandidates.push_back({Node(k), rankAt(k), std::string(name), text, keyword});
        }
    }

    void styleRule(
        const Tokens &t, std::vector<Frame> &stack, std::size_t prelude, std::size_t block)
    {
        const Frame f = stack.back();
        const Matched *parent = f.rule >= 0 ? &rules[static_cast<std::size_t>(f.rule)] : nullptr;
        const auto matched = SelectorReader(t, elements, parent).list(prelude, block);
        // A rule that matches none of the nodes cannot hold a nested rule
        // that does: every nested selector builds on its parent.
        if (!matched || matched->mask == 0)
            return;
        rules.push_back(*matched);
        stack.push_back({block + 1, t.closer(block), FrameKind::Block, false,
            static_cast<int>(rules.size() - 1), f.layer});
    }

    void atRule(const Tokens &t, std::vector<Frame> &stack, std::size_t i)
    {
        const Frame f = stack.back();
        const bool nested = f.kind == FrameKind::Block;
        std::size_t p = i + 1;
        while (p < f.end && t.type(p) != TokenType::Semicolon &&
            t.type(p) != TokenType::OpenCurly && !(nested && t.type(p) == TokenType::CloseCurly))
            p = t.next(p);
        const bool hasBlock = p < f.end && t.type(p) == TokenType::OpenCurly;
        if (hasBlock)
            stack.back().pos = t.next(p);
        else
            stack.back().pos = p < f.end && t.type(p) == TokenType::Semicolon ? p + 1 : p;

        const std::string_view name = t.value(i);
        const FrameKind kind = f.kind;
        const auto enter = [&](int layer) {
            stack.push_back({p + 1, t.closer(p), kind, false, f.rule, layer});
        };
        if (EqualsIgnoringAsciiCase(name, "media")) {
            if (hasBlock && mediaMatches(t, i + 1, p))
                enter(f.layer);
        } else if (EqualsIgnoringAsciiCase(name, "supports")) {
            if (hasBlock) {
                const auto result = supportsCondition(t, i + 1, p, 0);
                if (result && *result)
                    enter(f.layer);
            }
        } else if (EqualsIgnoringAsciiCase(name, "layer")) {
            layerRule(t, i + 1, p, hasBlock, f.layer, enter);
        }
    }

    template<class Enter>
    void layerRule(const Tokens &t, std::size_t begin, std::size_t end, bool hasBlock, int current,
        const Enter &enter)
    {
        const ComponentList parts = Components(t, begin, end);
        if (hasBlock && parts.empty()) {
            enter(layers.anonymous(current));
            return;
        }
        // Names: a.b.c, joined without blanks; statements list several.
        std::vector<std::vector<std::string_view>> names(1);
        bool expectName = true;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const std::size_t at = parts[k];
            if (expectName) {
                if (t.type(at) != TokenType::Ident)
                    return;
                names.back().emplace_back(t.value(at));
                expectName = false;
            } else if (t.isDelim(at, '.') && parts[k - 1] + 1 == at && k + 1 < parts.size() &&
                parts[k + 1] == at + 1) {
                expectName = true;
            } else if (t.type(at) == TokenType::Comma && !hasBlock) {
                names.emplace_back();
                expectName = true;
            } else {
                return;
            }
        }
        if (expectName || (hasBlock && names.size() != 1))
            return;
        int layer = current;
        for (const auto &name : names) {
            layer = current;
            for (const std::string_view part : name)
                layer = layers.child(layer, part);
        }
        if (hasBlock)
            enter(layer);
    }

    // An @supports condition: nothing when it does not parse (the rule is
    // dropped). A declaration of a property other than the colours is taken
    // as supported: a current browser supports what authors test for.
    std::optional<bool> supportsCondition(
        const Tokens &t, std::size_t begin, std::size_t end, int depth)
    {
        const ComponentList c = Components(t, begin, end);
        if (c.empty())
            return std::nullopt;
        if (t.is(c[0], TokenType::Ident, "not")) {
            if (c.size() != 2)
                return std::nullopt;
            const auto inner = supportsInParens(t, c[1], depth);
            return inner ? std::optional<bool>(!*inner) : std::nullopt;
        }
        auto result = supportsInParens(t, c[0], depth);
        if (!result || c.size() == 1)
            return result;
        if (c.size() % 2 == 0 || t.type(c[1]) != TokenType::Ident)
            return std::nullopt;
        const bool isAnd = t.is(c[1], TokenType::Ident, "and");
        if (!isAnd && !t.is(c[1], TokenType::Ident, "or"))
            return std::nullopt;
        for (std::size_t k = 1; k < c.size(); k += 2) {
            if (!t.is(c[k], TokenType::Ident, isAnd ? "and" : "or"))
                return std::nullopt;
            const auto next = supportsInParens(t, c[k + 1], depth);
            if (!next)
                return std::nullopt;
            result = isAnd ? (*result && *next) : (*result || *next);
        }
        return result;
    }

    std::optional<bool> supportsInParens(const Tokens &t, std::size_t i, int depth)
    {
        // Deeper than any real condition: not worth the stack.
        constexpr int maxDepth = 32;
        if (depth >= maxDepth)
            return std::nullopt;
        if (t.type(i) == TokenType::Function) {
            const std::string_view name = t.value(i);
            if (EqualsIgnoringAsciiCase(name, "selector"))
                return SelectorReader(t, elements, nullptr).list(i + 1, t.closer(i)).has_value();
            return IsOneOf(name, {"font-tech", "font-format"});
        }
        if (t.type(i) != TokenType::OpenParen)
            return std::nullopt;
        const std::size_t end = t.closer(i);
        if (const auto inner = supportsCondition(t, i + 1, end, depth + 1))
            return inner;
        const std::size_t name = t.skipWhitespace(i + 1);
        const std::size_t colon = name < end ? t.skipWhitespace(name + 1) : end;
        if (name >= end || t.type(name) != TokenType::Ident || colon >= end ||
            t.type(colon) != TokenType::Colon)
            return false; // any other text in parentheses is false
        const ComponentList value = Components(t, colon + 1, end);
        std::size_t valueEnd = end;
        if (value.size() >= 2 && t.isDelim(value[value.size() - 2], '!') &&
            t.is(value.back(), TokenType::Ident, "important"))
            valueEnd = value[value.size() - 2];
        if (Components(t, colon + 1, valueEnd).empty())
            return false;
        const std::string_view n = t.value(name);
        if (EqualsIgnoringAsciiCase(n, "color"))
            return ParseValue(Property::Color, t, colon + 1, valueEnd, false).has_value();
        if (EqualsIgnoringAsciiCase(n, "background-color"))
            return ParseValue(Property::BackgroundColor, t, colon + 1, valueEnd, false).has_value();
        if (EqualsIgnoringAsciiCase(n, "background"))
            return ParseValue(Property::Background, t, colon + 1, valueEnd, false).has_value();
        return true;
    }
};

bool beats(const CascadeRank &a, const CascadeRank &b, const std::vector<int> &rank)
{
    if (a.important != b.important)
        return a.important;
    if (a.inlineStyle != b.inlineStyle)
        return a.inlineStyle;
    if (!a.inlineStyle) {
        const int ra = rank[static_cast<std::size_t>(a.layer)];
        const int rb = rank[static_cast<std::size_t>(b.layer)];
        // Important declarations reverse the order of layers.
        if (ra != rb)
            return a.important ? ra < rb : ra > rb;
    }
    if (a.specificity != b.specificity)
        return a.specificity > b.specificity;
    return a.order > b.order;
}

struct Shown {
    bool known = true;
    Rgba color;
    bool fromCss = false; // a CSS declaration decided it
};

const Rgba black {0, 0, 0, 1};
const Rgba white {255, 255, 255, 1};
const Rgba transparent {0, 0, 0, 0};
// The browser's own link colours.
const Rgba linkDefault {0, 0, 0xEE, 1};
const Rgba visitedDefault {0x55, 0x1A, 0x8B, 1};

Shown over(const Shown &top, const Shown &under)
{
    if (!top.known)
        return top;
    if (top.color.a >= 1)
        return top;
    if (!under.known)
        return {false, {}, top.fromCss};
    const double a = top.color.a;
    const double rest = 1.0 - a;
    return {true,
        {top.color.r * a + under.color.r * rest, top.color.g * a + under.color.g * rest,
            top.color.b * a + under.color.b * rest, 1.0},
        top.fromCss};
}

// What the BODY tag's attributes give, read as the paste reads them and
// then as a browser reads such a value.
std::array<std::optional<Rgba>, 4> attributeHints(const std::string &searchText)
{
    std::array<std::optional<Rgba>, 4> hints;
    for (const SchemeProp prop : SchemeProps) {
        const auto value = FindSchemeValue(searchText, PropKeyword(prop));
        if (!value)
            continue;
        const auto legacy = LegacyColorValue("#" + *value);
        if (!legacy)
            continue;
        Rgba c;
        c.r = HexDigitValue((*legacy)[0]) * 16 + HexDigitValue((*legacy)[1]);
        c.g = HexDigitValue((*legacy)[2]) * 16 + HexDigitValue((*legacy)[3]);
        c.b = HexDigitValue((*legacy)[4]) * 16 + HexDigitValue((*legacy)[5]);
        hints[static_cast<std::size_t>(prop)] = c;
    }
    return hints;
}

// The scheme as the cascade leaves it.
class Scheme {
public:
    // The BODY attributes are searched only if the CSS leaves a property
    // to them.
    Scheme(const Reader &reader, const std::vector<int> &rank, std::string_view clipboardText,
        bool quirksMode)
        : clipboard(clipboardText), quirks(quirksMode)
    {
        for (const Candidate &c : reader.candidates) {
            const Candidate *&best = winner[c.node][static_cast<std::size_t>(c.prop)];
            if (!best || beats(c.rank, best->rank, rank))
                best = &c;
        }
        for (const CustomCandidate &c : reader.customCandidates) {
            const CustomCandidate *&best = customWinner[c.node][c.name];
            if (!best || beats(c.rank, best->rank, rank))
                best = &c;
        }
    }

    std::array<std::optional<std::string>, 4> values() const
    {
        const Shown bodyBackground = background(BodyNode);
        const Shown htmlBackground = background(HtmlNode);
        Shown page {true, white, false};
        Shown bg;
        bool bgFromCss = false;
        if (bodyBackground.fromCss) {
            bg = over(bodyBackground, over(htmlBackground, page));
            bgFromCss = true;
        } else if (hint(SchemeProp::BGColor)) {
            bg = bodyBackground;
        } else if (htmlBackground.fromCss) {
            bg = over(htmlBackground, page);
            bgFromCss = true;
        } else {
            bg = page;
        }

        const Shown text = color(BodyNode);
        const Shown link = color(LinkNode);
        Shown visited = color(VisitedNode);
        if (visited.known && link.known)
            visited.color.a = link.color.a;
        else
            visited.known = false;

        std::array<std::optional<std::string>, 4> out;
        if (bgFromCss)
            out[0] = valueText(bg);
        const std::array<const Shown *, 3> fore = {&text, &link, &visited};
        for (std::size_t k = 0; k < fore.size(); ++k) {
            if (fore[k]->fromCss)
                out[k + 1] = valueText(over(*fore[k], bg));
        }
        return out;
    }

private:
    std::array<std::array<const Candidate *, 2>, nodeCount> winner {};
    std::array<std::map<std::string_view, const CustomCandidate *>, nodeCount> customWinner;
    std::string_view clipboard;
    bool quirks;
    mutable std::optional<std::array<std::optional<Rgba>, 4>> hints;

    // A custom property's value on a node: its text with every var() in it
    // substituted, or nothing when it is invalid (unset, in a cycle, too
    // deep or too long).
    struct CustomValue {
        bool done = false; // false while it is being worked out
        bool inCycle = false; // refers to itself, directly or not
        std::optional<std::string> text;
    };
    mutable std::array<std::map<std::string, CustomValue, std::less<>>, nodeCount> customValues;
    // The values being worked out, innermost last.
    mutable std::vector<CustomValue *> working;

    // Beyond these a substitution is taken as invalid: no real style sheet
    // nests var() this deep (each var() naming a property whose value holds
    // the next) or grows a value this long.
    static constexpr int maxDepth = 64;
    static constexpr std::size_t maxLength = 65536;

    const std::optional<std::string> *customValue(Node node, std::string_view name, int depth) const
    {
        static const std::optional<std::string> invalid;
        auto &values = customValues[node];
        if (const auto it = values.find(name); it != values.end()) {
            if (it->second.done)
                return &it->second.text;
            // A cycle: every value in it is invalid, whatever fallbacks it
            // holds.
            const auto at = std::find(working.begin(), working.end(), &it->second);
            for (auto k = at; k != working.end(); ++k)
                (*k)->inCycle = true;
            return &invalid;
        }
        if (depth > maxDepth)
            return &invalid;
        CustomValue &entry = values[std::string(name)];
        working.push_back(&entry);
        const int parent = parentOf[node];
        const auto inherited = [&] {
            return parent >= 0 ? *customValue(Node(parent), name, depth) : std::nullopt;
        };
        std::optional<std::string> result;
        const auto w = customWinner[node].find(name);
        if (w == customWinner[node].end()) {
            result = inherited();
        } else {
            switch (w->second->keyword) {
            case ValueKind::Inherit:
            case ValueKind::Unset:
            case ValueKind::Revert:
                result = inherited();
                break;
            case ValueKind::Initial:
                break;
            default:
                result = substitute(w->second->text, node, depth);
                break;
            }
        }
        working.pop_back();
        if (!entry.inCycle)
            entry.text = std::move(result);
        entry.done = true;
        return &entry.text;
    }

    // The text with each var() in it replaced by its custom property's value
    // (or its fallback), kept apart from what surrounds it by empty comments
    // so that no two tokens run together.
    std::optional<std::string> substitute(std::string_view text, Node node, int depth) const
    {
        if (depth > maxDepth)
            return std::nullopt;
        const Tokens t(text);
        const std::size_t eof = t.size() - 1;
        std::string out;
        std::size_t copied = 0;
        for (std::size_t i = 0; i < eof; ++i) {
            if (!t.is(i, TokenType::Function, "var"))
                continue;
            const auto var = ReadVar(t, i);
            if (!var)
                return std::nullopt;
            const std::optional<std::string> *value =
                customValue(node, t.value(var->name), depth + 1);
            std::optional<std::string> fallback;
            if (!*value) {
                if (!var->comma)
                    return std::nullopt;
                fallback = substitute(t.source(*var->comma + 1, t.closer(i)), node, depth + 1);
                if (!fallback)
                    return std::nullopt;
                value = &fallback;
            }
            const std::size_t before = t.source(0, i).size();
            out.append(text.substr(copied, before - copied));
            out += "/**/";
            out += **value;
            out += "/**/";
            copied = t.source(0, t.next(i)).size();
            i = t.next(i) - 1;
            if (out.size() > maxLength)
                return std::nullopt;
        }
        out.append(text.substr(copied));
        return out;
    }

    // The value a declaration has on a node: a Pending one with its var()
    // substituted, and unset when that fails ("invalid at computed-value
    // time": the declaration still wins the cascade).
    Value effective(const Candidate &c, Node node) const
    {
        if (c.value.kind != ValueKind::Pending)
            return c.value;
        const auto text = substitute(c.text, node, 0);
        if (!text)
            return {ValueKind::Unset, {}};
        const Tokens t(*text);
        const auto value = ParseValue(c.property, t, 0, t.size() - 1, quirks);
        if (!value || value->kind == ValueKind::Pending)
            return {ValueKind::Unset, {}};
        return *value;
    }

    const std::optional<Rgba> &hint(SchemeProp prop) const
    {
        if (!hints)
            hints = attributeHints(SchemeSearchText(clipboard));
        return (*hints)[static_cast<std::size_t>(prop)];
    }

    static std::optional<std::string> valueText(const Shown &s)
    {
        if (!s.known)
            return std::nullopt;
        std::string text;
        for (const double channel : {s.color.r, s.color.g, s.color.b})
            text += HexText(std::lround(std::clamp(channel, 0.0, 255.0)), 2);
        return text;
    }

    // The color property of a node: what it is where no CSS sets it, and
    // what each value gives.
    Shown color(Node node) const
    {
        const int parent = parentOf[node];
        const auto inherited = [&](bool fromCss) {
            Shown s = parent >= 0 ? color(Node(parent)) : Shown {true, black, false};
            s.fromCss = fromCss || s.fromCss;
            return s;
        };
        // The LINK and VLINK attributes set the browser's own link colours
        // (so "revert" keeps them); TEXT is a presentational hint like any.
        const auto browserDefault = [&](bool fromCss) {
            if (node == LinkNode)
                return Shown {true, hint(SchemeProp::Link).value_or(linkDefault), fromCss};
            if (node == VisitedNode)
                return Shown {true, hint(SchemeProp::VLink).value_or(visitedDefault), fromCss};
            return inherited(fromCss);
        };
        const Candidate *w = winner[node][static_cast<std::size_t>(Prop::Color)];
        if (!w) {
            if (node == BodyNode && hint(SchemeProp::Text))
                return {true, *hint(SchemeProp::Text), false};
            return browserDefault(false);
        }
        const Value value = effective(*w, node);
        switch (value.kind) {
        case ValueKind::Color:
            return {true, value.color, true};
        case ValueKind::CurrentColor:
        case ValueKind::Inherit:
        case ValueKind::Unset:
            return parent >= 0 ? inherited(true) : Shown {true, black, true};
        case ValueKind::Initial:
            return {true, black, true};
        case ValueKind::Revert:
            return browserDefault(true);
        case ValueKind::Pending:
        case ValueKind::Unknown:
            break;
        }
        return {false, {}, true};
    }

    Shown background(Node node) const
    {
        const Candidate *w = winner[node][static_cast<std::size_t>(Prop::Background)];
        if (!w) {
            if (node == BodyNode && hint(SchemeProp::BGColor))
                return {true, *hint(SchemeProp::BGColor), false};
            return {true, transparent, false};
        }
        const Value value = effective(*w, node);
        switch (value.kind) {
        case ValueKind::Color:
            return {true, value.color, true};
        case ValueKind::CurrentColor: {
            Shown s = color(node);
            s.fromCss = true;
            return s;
        }
        case ValueKind::Inherit:
            if (node == BodyNode) {
                Shown s = background(HtmlNode);
                s.fromCss = true;
                return s;
            }
            return {true, transparent, true};
        case ValueKind::Initial:
        case ValueKind::Unset:
        case ValueKind::Revert:
            return {true, transparent, true};
        case ValueKind::Pending:
        case ValueKind::Unknown:
            break;
        }
        return {false, {}, true};
    }
};

} // namespace

std::array<std::optional<std::string>, 4> CssSchemeValues(std::string_view clipboardText)
{
    // The paste's cut: at most MaxPasteText characters, which a text of no
    // more bytes than that always is.
    std::string_view text = clipboardText;
    if (text.size() > MaxPasteText)
        text = text.substr(0, SchemeSearchText(text).size());

    const PageText page = ScanPage(text);
    Reader reader(page);
    for (const StyleSheetText &sheet : page.sheets)
        reader.styleSheet(sheet.text, sheet.media);
    if (page.htmlStyle)
        reader.styleAttribute(*page.htmlStyle, HtmlNode);
    if (page.bodyStyle)
        reader.styleAttribute(*page.bodyStyle, BodyNode);
    if (reader.candidates.empty())
        return {};

    const std::vector<int> rank = reader.layers.ranks();
    return Scheme(reader, rank, text, page.quirks).values();
}

} // namespace huedora
