#include "core/css/selectors.h"

#include "core/css/common.h"
#include "core/text.h"

#include <algorithm>
#include <optional>

namespace huedora::css {

namespace {

// Ids, classes and types have 21 bits each.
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
            "read-only", "read-write", "required", "root", "scope", "host", "target",
            "target-after", "target-before", "target-current", "user-invalid", "user-valid",
            "valid", "visited", "xr-overlay", "-webkit-any-link", "-webkit-autofill",
            "-webkit-drag", "-webkit-full-page-media", "-webkit-full-screen",
            "-webkit-full-screen-ancestor", "horizontal", "vertical", "decrement", "increment",
            "start", "end", "double-button", "single-button", "no-button", "corner-present",
            "window-inactive"});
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
        return {NodeBit(LinkNode), false};
    if (EqualsIgnoringAsciiCase(name, "visited"))
        return {NodeBit(VisitedNode), false};
    if (IsOneOf(name, {"any-link", "-webkit-any-link"}))
        return {LinkNodes, false};
    if (IsOneOf(name, {"root", "scope"}))
        return {NodeBit(HtmlNode), false};
    if (IsOneOf(name, {"defined", "read-only"}))
        return {AllNodes, false};
    // A shadow tree's host: no element of the page itself.
    if (EqualsIgnoringAsciiCase(name, "host"))
        return {0, false};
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
        return NodeBit(HtmlNode);
    if (EqualsIgnoringAsciiCase(name, "body"))
        return NodeBit(BodyNode);
    if (EqualsIgnoringAsciiCase(name, "a"))
        return LinkNodes;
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

// An attribute selector: [name] alone, or [name op "wanted" flag].
struct AttributeSelector {
    std::string name; // lower-case
    // False for a namespace prefix other than "*": no attribute of the
    // page's elements has one.
    bool anyNamespace = true;
    char op = 0; // 0 for [name]; '=', '~', '|', '^', '$' or '*'
    std::string_view wanted;
    bool ignoreCase = false;
};

// Whether an attribute's value meets the selector's operator and value.
bool attributeValueMatches(std::string_view v, const AttributeSelector &a)
{
    const std::string_view wanted = a.wanted;
    const bool ignoreCase = a.ignoreCase;
    const auto part = [&](std::size_t at, std::size_t n) {
        return at <= v.size() && n <= v.size() - at &&
            equalText(v.substr(at, n), wanted, ignoreCase);
    };
    switch (a.op) {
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
}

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
        const Matched *parentRule, const ScopeContext *scope, int nestingDepth = 0,
        bool relativeSelectors = true)
        : m_tokens(tokens), m_page(pageElements), m_parent(parentRule), m_scope(scope),
          m_depth(nestingDepth), m_relative(relativeSelectors && parentRule)
    {
    }

    // The argument of :has() for one element it may apply to: relative
    // selectors, each matched from that element.
    struct Anchored { };
    SelectorReader(const Tokens &tokens, const PageElements &pageElements,
        const Matched *parentRule, const ScopeContext *scope, int nestingDepth, int anchor,
        Anchored)
        : m_tokens(tokens), m_page(pageElements), m_parent(parentRule), m_scope(scope),
          m_depth(nestingDepth), m_relative(true), m_anchor(anchor), m_inHas(true)
    {
    }

    // Nothing when the list is invalid; a forgiving list (as in :is())
    // drops its invalid selectors instead.
    std::optional<Matched> list(std::size_t begin, std::size_t end, bool forgiving = false)
    {
        Matched out;
        bool first = true;
        std::size_t start = begin;
        for (std::size_t i = begin;; i = m_tokens.next(i)) {
            if (i < end && m_tokens.type(i) != TokenType::Comma)
                continue;
            const auto complex = complexSelector(start, std::min(i, end));
            if (!complex && !forgiving)
                return std::nullopt;
            if (complex) {
                out.mask |= complex->mask;
                out.uncertain = out.uncertain || complex->uncertain;
                for (int n = 0; n < NodeCount; ++n) {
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
    bool nestingUsed() const { return m_nestingUsed; }

private:
    const Tokens &m_tokens;
    const PageElements &m_page;
    const Matched *m_parent;
    const ScopeContext *m_scope;
    int m_depth;
    bool m_relative;
    // In :has(): the element its selectors are relative to.
    std::optional<int> m_anchor;
    // Inside :has(), where neither :has() nor pseudo-elements may stand.
    bool m_inHas = false;
    bool m_nestingUsed = false;

    struct Compound {
        NodeMask mask = AllNodes;
        Specificity specificity = 0;
        bool uncertain = false;
        NodeMask types = AllNodes; // what its type selector allows
    };
    struct Complex {
        NodeMask mask = 0;
        Specificity specificity = 0;
        bool uncertain = false;
        // The nodes the last compound's type selector allows.
        NodeMask subjectTypes = AllNodes;
    };

    NodeMask ampNodes() const { return m_parent ? m_parent->mask : NodeBit(HtmlNode); }
    Specificity ampSpecificity() const { return m_parent ? m_parent->amp : 0; }

    bool isCombinator(std::size_t i) const
    {
        return m_tokens.isDelim(i, '>') || m_tokens.isDelim(i, '+') || m_tokens.isDelim(i, '~');
    }
    Combinator combinatorAt(std::size_t i) const
    {
        return m_tokens.isDelim(i, '>') ? Combinator::Child : Combinator::Sibling;
    }

    std::optional<Complex> complexSelector(std::size_t begin, std::size_t end)
    {
        const bool nestingBefore = m_nestingUsed;
        m_nestingUsed = false;
        auto result = complexSelectorBody(begin, end);
        m_nestingUsed = nestingBefore || m_nestingUsed;
        return result;
    }

    // The nodes a compound matches given the nodes the selector so far
    // matched and the combinator between them.
    static NodeMask step(NodeMask before, Combinator combinator, NodeMask compound)
    {
        NodeMask out = 0;
        for (int n = 0; n < NodeCount; ++n) {
            if (!(compound & (1u << n)))
                continue;
            bool reached = false;
            if (combinator == Combinator::Child) {
                reached = ParentOf[n] >= 0 && (before & (1u << ParentOf[n]));
            } else if (combinator == Combinator::Descendant) {
                for (int a = ParentOf[n]; a >= 0 && !reached; a = ParentOf[a])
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
        std::size_t i = m_tokens.skipWhitespace(begin);
        if (i >= end)
            return std::nullopt;
        std::optional<Combinator> leading;
        if (isCombinator(i)) {
            if (!m_relative)
                return std::nullopt;
            leading = combinatorAt(i);
            out.uncertain = *leading == Combinator::Sibling;
            i = m_tokens.skipWhitespace(i + 1);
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
            const NodeMask from = m_anchor ? NodeBit(Node(*m_anchor)) : ampNodes();
            afterParent = step(first ? from : afterParent, combinator, compound->mask);
            out.subjectTypes = compound->types;
            asWritten = first ? compound->mask : step(asWritten, combinator, compound->mask);
            specificity = addSpecificity(specificity, compound->specificity);
            first = false;
            std::size_t j = i;
            bool blank = false;
            while (j < end && m_tokens.type(j) == TokenType::Whitespace) {
                blank = true;
                ++j;
            }
            if (j >= end)
                break;
            if (isCombinator(j)) {
                combinator = combinatorAt(j);
                // The model knows no siblings: :not() of one is no answer.
                out.uncertain = out.uncertain || combinator == Combinator::Sibling;
                j = m_tokens.skipWhitespace(j + 1);
                if (j >= end)
                    return std::nullopt;
            } else if (blank) {
                combinator = Combinator::Descendant;
            } else {
                return std::nullopt;
            }
            i = j;
        }
        // A nested selector without "&" is relative to its parent; one in
        // :has() always to its element.
        if (m_anchor) {
            out.mask = afterParent;
            out.specificity = specificity;
        } else if (m_relative && (leading || !m_nestingUsed)) {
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
            return k < end && (m_tokens.type(k) == TokenType::Ident || m_tokens.isDelim(k, '*'));
        };
        bool anyNamespace = true;
        if (isName(i) && i + 1 < end && m_tokens.isDelim(i + 1, '|') && isName(i + 2)) {
            anyNamespace = m_tokens.isDelim(i, '*');
            i += 2;
        } else if (i < end && m_tokens.isDelim(i, '|') && isName(i + 1)) {
            anyNamespace = false;
            i += 1;
        }
        if (!isName(i))
            return std::nullopt;
        NodeMask mask = AllNodes;
        if (m_tokens.type(i) == TokenType::Ident) {
            mask = typeNodes(m_tokens.value(i));
            specificity = addSpecificity(specificity, typeSpecificity);
        }
        ++i;
        return anyNamespace ? mask : NodeMask(0);
    }

    // The attribute selector in the [ block at i: the nodes it allows, or
    // nothing when it is malformed. Links have href, of a value unknown.
    std::optional<PseudoClassMatch> attributeSelector(std::size_t i) const
    {
        const auto a = readAttributeSelector(i);
        if (!a)
            return std::nullopt;
        if (!a->anyNamespace)
            return PseudoClassMatch {0, false};
        const bool href = a->name == "href";
        if (a->op == 0) {
            const NodeMask elements =
                m_page.elementsWhere(a->name, [](const std::string &) { return true; });
            return PseudoClassMatch {
                static_cast<NodeMask>(elements | (href ? LinkNodes : 0)), false};
        }
        const auto matches = [&](const std::string &value) {
            return attributeValueMatches(value, *a);
        };
        return PseudoClassMatch {m_page.elementsWhere(a->name, matches), href};
    }

    // The parts of the attribute selector in the [ block at i, or nothing
    // when it is malformed.
    std::optional<AttributeSelector> readAttributeSelector(std::size_t i) const
    {
        const std::size_t end = m_tokens.closer(i);
        AttributeSelector a;
        std::size_t k = m_tokens.skipWhitespace(i + 1);
        if (!attributeName(k, end, a))
            return std::nullopt;
        k = m_tokens.skipWhitespace(k + 1);
        if (k >= end)
            return a;
        const auto op = attributeOperator(k, end);
        if (!op)
            return std::nullopt;
        a.op = *op;
        k = m_tokens.skipWhitespace(k);
        if (k >= end ||
            (m_tokens.type(k) != TokenType::Ident && m_tokens.type(k) != TokenType::String))
            return std::nullopt;
        a.wanted = m_tokens.value(k);
        k = m_tokens.skipWhitespace(k + 1);
        a.ignoreCase = caseInsensitiveValue(a.name);
        if (k < end && m_tokens.type(k) == TokenType::Ident &&
            IsOneOf(m_tokens.value(k), {"i", "s"})) {
            a.ignoreCase = EqualsIgnoringAsciiCase(m_tokens.value(k), "i");
            k = m_tokens.skipWhitespace(k + 1);
        }
        if (k < end)
            return std::nullopt;
        return a;
    }

    // The attribute's name at k after its namespace prefix, if any; k is
    // left at the name. False when there is no name.
    bool attributeName(std::size_t &k, std::size_t end, AttributeSelector &a) const
    {
        if (k + 2 <= end && (m_tokens.type(k) == TokenType::Ident || m_tokens.isDelim(k, '*')) &&
            m_tokens.isDelim(k + 1, '|') && m_tokens.type(k + 2) == TokenType::Ident) {
            a.anyNamespace = m_tokens.isDelim(k, '*');
            k += 2;
        } else if (m_tokens.isDelim(k, '|') && k + 1 < end &&
            m_tokens.type(k + 1) == TokenType::Ident) {
            ++k;
        }
        if (k >= end || m_tokens.type(k) != TokenType::Ident)
            return false;
        a.name = m_tokens.value(k);
        for (char &c : a.name)
            c = AsciiLower(c);
        return true;
    }

    // "=", "~=", "|=", "^=", "$=" or "*=" at k (leaving k after it) as its
    // first character.
    std::optional<char> attributeOperator(std::size_t &k, std::size_t end) const
    {
        if (m_tokens.isDelim(k, '=')) {
            ++k;
            return '=';
        }
        if (k + 1 < end && m_tokens.type(k) == TokenType::Delim && m_tokens[k].delim != 0 &&
            std::string_view("~|^$*").find(m_tokens[k].delim) != std::string_view::npos &&
            m_tokens.isDelim(k + 1, '=')) {
            const char op = m_tokens[k].delim;
            k += 2;
            return op;
        }
        return std::nullopt;
    }

    // :is(), :where() and :not() match by their arguments, :has() by its
    // relative ones; the other functional pseudo-classes (:nth-child() and
    // the like) need more of the page than the model holds. False when
    // invalid.
    bool logicalPseudoClass(std::size_t function, Compound &c)
    {
        const std::string_view name = m_tokens.value(function);
        const bool isNot = EqualsIgnoringAsciiCase(name, "not");
        const bool isWhere = EqualsIgnoringAsciiCase(name, "where");
        if (EqualsIgnoringAsciiCase(name, "has"))
            return hasPseudoClass(function, c);
        if (!isNot && !isWhere && !EqualsIgnoringAsciiCase(name, "is")) {
            const auto m = otherPseudoClass(function);
            if (!m)
                return false;
            c.mask &= m->mask;
            c.uncertain = c.uncertain || m->uncertain;
            c.specificity = addSpecificity(c.specificity, classSpecificity);
            return true;
        }
        // Deeper than any real selector: not worth the stack.
        constexpr int maxDepth = 16;
        if (m_depth >= maxDepth)
            return false;
        SelectorReader inner(m_tokens, m_page, m_parent, m_scope, m_depth + 1, false);
        inner.m_inHas = m_inHas;
        const auto matched = inner.list(function + 1, m_tokens.closer(function), !isNot);
        if (!matched)
            return false;
        m_nestingUsed = m_nestingUsed || inner.nestingUsed();
        if (isNot && matched->uncertain)
            c.mask = 0;
        else
            c.mask &= isNot ? static_cast<NodeMask>(AllNodes & ~matched->mask) : matched->mask;
        c.uncertain = c.uncertain || matched->uncertain;
        if (!isWhere)
            c.specificity = addSpecificity(c.specificity, matched->amp);
        return true;
    }

    // :has(): the nodes with a node (below them, or as the combinator
    // says) that one of its relative selectors matches, in the copied
    // structure: html, body, an element between, and the links, which
    // count as unvisited there (no :visited matches inside :has(), as in
    // Chromium). A match is certain; where none is found, one is known
    // absent only for html and body, whose tags the text holds: the page
    // may hold any other element. Its list is unforgiving, and it takes
    // neither :has() nor pseudo-elements. Its specificity is its most
    // specific argument's.
    bool hasPseudoClass(std::size_t function, Compound &c)
    {
        constexpr int maxDepth = 16;
        if (m_inHas || m_depth >= maxDepth)
            return false;
        const std::size_t begin = function + 1;
        const std::size_t end = m_tokens.closer(function);
        NodeMask matched = 0;
        bool uncertain = false;
        Specificity specificity = 0;
        for (int n = 0; n < NodeCount; ++n) {
            SelectorReader inner(m_tokens, m_page, m_parent, m_scope, m_depth + 1, n, Anchored {});
            const auto list = inner.relativeList(begin, end);
            if (!list)
                return false;
            m_nestingUsed = m_nestingUsed || inner.nestingUsed();
            specificity = list->specificity;
            if (list->mask)
                matched |= NodeBit(Node(n));
            else
                uncertain = uncertain || list->uncertain;
        }
        c.mask &= matched;
        c.uncertain = c.uncertain || uncertain;
        c.specificity = addSpecificity(c.specificity, specificity);
        return true;
    }

    // A :has() argument's relative selectors from the anchor: whether any
    // matches there, whether a miss may be wrong, and the most specific
    // one's specificity. Nothing when one is invalid.
    struct RelativeMatch {
        NodeMask mask = 0;
        bool uncertain = false;
        Specificity specificity = 0;
    };
    std::optional<RelativeMatch> relativeList(std::size_t begin, std::size_t end)
    {
        RelativeMatch out;
        std::size_t start = begin;
        for (std::size_t i = begin;; i = m_tokens.next(i)) {
            if (i < end && m_tokens.type(i) != TokenType::Comma)
                continue;
            const auto complex = complexSelector(start, std::min(i, end));
            if (!complex)
                return std::nullopt;
            const NodeMask found = complex->mask & static_cast<NodeMask>(~NodeBit(VisitedNode));
            out.mask |= found;
            const NodeMask pageElements = NodeBit(HtmlNode) | NodeBit(BodyNode);
            if (!found && (complex->uncertain || (complex->subjectTypes & ~pageElements)))
                out.uncertain = true;
            out.specificity = std::max(out.specificity, complex->specificity);
            if (i >= end)
                break;
            start = i + 1;
        }
        return out;
    }

    // The functional pseudo-classes but :is(), :where() and :not(): :lang()
    // and :dir() by the html and body tags' attributes (links and the
    // elements between take the body's), :host() and :host-context() never
    // (the page is no shadow tree's host), the others (:nth-child() and the
    // like) need more of the page than the model holds. Nothing when the
    // argument is invalid.
    std::optional<PseudoClassMatch> otherPseudoClass(std::size_t function) const
    {
        const std::string_view name = m_tokens.value(function);
        const bool lang = EqualsIgnoringAsciiCase(name, "lang");
        if (!lang && !EqualsIgnoringAsciiCase(name, "dir")) {
            if (IsOneOf(name, {"host", "host-context"}))
                return PseudoClassMatch {0, false};
            return PseudoClassMatch {0, true};
        }
        // One identifier, as Chromium takes them: no list, no string.
        const ComponentList args = Components(m_tokens, function + 1, m_tokens.closer(function));
        if (args.size() != 1 || m_tokens.type(args[0]) != TokenType::Ident)
            return std::nullopt;
        const std::string_view wanted = m_tokens.value(args[0]);
        NodeMask mask = 0;
        bool uncertain = false;
        for (int n = 0; n < NodeCount; ++n) {
            if (lang) {
                const std::string *value =
                    inherited(n, "lang", [](const std::string &) { return true; });
                // "en" matches "en" and "en-US".
                if (value && !value->empty() &&
                    (EqualsIgnoringAsciiCase(*value, wanted) ||
                        (value->size() > wanted.size() && (*value)[wanted.size()] == '-' &&
                            EqualsIgnoringAsciiCase(
                                std::string_view(*value).substr(0, wanted.size()), wanted))))
                    mask |= static_cast<NodeMask>(1u << n);
                continue;
            }
            const std::string *value = inherited(n, "dir", [](const std::string &v) {
                return IsOneOf(v, {"ltr", "rtl", "auto"});
            });
            if (value && EqualsIgnoringAsciiCase(*value, "auto")) {
                // The text decides: unknown here.
                uncertain = true;
                continue;
            }
            const std::string_view direction = value ? std::string_view(*value) : "ltr";
            if (EqualsIgnoringAsciiCase(direction, wanted))
                mask |= static_cast<NodeMask>(1u << n);
        }
        return PseudoClassMatch {mask, uncertain};
    }

    // The value of an attribute that the node has, or its nearest ancestor
    // among html and body, where the value passes the test.
    template<class Test>
    const std::string *inherited(int node, std::string_view name, const Test &test) const
    {
        for (int n = node; n >= 0; n = ParentOf[static_cast<std::size_t>(n)]) {
            const std::string *value = m_page.attribute(n, name);
            if (value && test(*value))
                return value;
        }
        return nullptr;
    }

    // One compound selector from i (leaving i after it).
    std::optional<Compound> compoundSelector(std::size_t &i, std::size_t end)
    {
        Compound c;
        bool any = false;
        while (i < end && m_tokens.isDelim(i, '&')) {
            addNesting(c);
            any = true;
            ++i;
        }
        if (const auto type = typeSelector(i, end, c.specificity)) {
            c.mask &= *type;
            c.types = *type;
            any = true;
        }
        bool pseudoElement = false;
        while (i < end) {
            const Simple simple = simpleSelector(i, end, c, pseudoElement);
            if (simple == Simple::Invalid)
                return std::nullopt;
            if (simple == Simple::None)
                break;
            any = true;
        }
        if (!any)
            return std::nullopt;
        if (pseudoElement)
            c.mask = 0;
        return c;
    }

    // What reading one simple selector gave.
    enum class Simple { Read, None, Invalid };

    // The simple selector at i after the type selector, applied to the
    // compound (leaving i after it). After a pseudo-element only
    // pseudo-classes and pseudo-elements may follow.
    Simple simpleSelector(std::size_t &i, std::size_t end, Compound &c, bool &pseudoElement)
    {
        const TokenType type = m_tokens.type(i);
        if (type == TokenType::Colon)
            return pseudoSelector(i, end, c, pseudoElement);
        if (pseudoElement)
            return Simple::None;
        if (m_tokens.isDelim(i, '&')) {
            addNesting(c);
            ++i;
            return Simple::Read;
        }
        if (type == TokenType::Hash)
            return idSelector(i, c);
        if (m_tokens.isDelim(i, '.'))
            return classSelector(i, end, c);
        if (type != TokenType::OpenSquare)
            return Simple::None;
        const auto nodes = attributeSelector(i);
        if (!nodes)
            return Simple::Invalid;
        c.mask &= nodes->mask;
        c.uncertain = c.uncertain || nodes->uncertain;
        c.specificity = addSpecificity(c.specificity, classSpecificity);
        i = m_tokens.next(i);
        return Simple::Read;
    }

    // "&": the parent's nodes, at the parent's specificity.
    void addNesting(Compound &c)
    {
        c.mask &= ampNodes();
        c.specificity = addSpecificity(c.specificity, ampSpecificity());
        m_nestingUsed = true;
    }

    Simple idSelector(std::size_t &i, Compound &c) const
    {
        if (!m_tokens[i].idHash)
            return Simple::Invalid;
        const std::string_view id = m_tokens.value(i);
        c.mask &= m_page.elementsWhere(
            "id", [&](const std::string &v) { return equalText(v, id, m_page.quirks()); });
        c.specificity = addSpecificity(c.specificity, idSpecificity);
        ++i;
        return Simple::Read;
    }

    Simple classSelector(std::size_t &i, std::size_t end, Compound &c) const
    {
        if (i + 1 >= end || m_tokens.type(i + 1) != TokenType::Ident)
            return Simple::Invalid;
        const std::string_view name = m_tokens.value(i + 1);
        c.mask &= m_page.elementsWhere(
            "class", [&](const std::string &v) { return listHolds(v, name, m_page.quirks()); });
        c.specificity = addSpecificity(c.specificity, classSpecificity);
        i += 2;
        return Simple::Read;
    }

    // The pseudo-class or pseudo-element at the colon at i. One the browser
    // does not know makes the selector invalid.
    Simple pseudoSelector(std::size_t &i, std::size_t end, Compound &c, bool &pseudoElement)
    {
        if (i + 1 >= end)
            return Simple::Invalid;
        const bool element = m_tokens.type(i + 1) == TokenType::Colon;
        const std::size_t n = element ? i + 2 : i + 1;
        if (n >= end)
            return Simple::Invalid;
        const TokenType nameType = m_tokens.type(n);
        if (nameType != TokenType::Ident && nameType != TokenType::Function)
            return Simple::Invalid;
        const std::string_view name = m_tokens.value(n);
        const bool function = nameType == TokenType::Function;
        const bool legacyElement = !element && !function &&
            IsOneOf(name, {"before", "after", "first-line", "first-letter"});
        bool valid = false;
        if (element || legacyElement) {
            valid = !m_inHas &&
                (function ? knownFunctionalPseudoElement(name) : knownPseudoElement(name));
            pseudoElement = true;
            c.specificity = addSpecificity(c.specificity, typeSpecificity);
        } else if (function) {
            valid = knownFunctionalPseudoClass(name) && logicalPseudoClass(n, c);
        } else if (m_scope && EqualsIgnoringAsciiCase(name, "scope")) {
            // A scoped selector that names :scope is not relative to it.
            valid = true;
            c.mask &= m_scope->roots;
            c.specificity = addSpecificity(c.specificity, classSpecificity);
            m_nestingUsed = true;
        } else if (knownPseudoClass(name)) {
            valid = true;
            const PseudoClassMatch m = pseudoClassNodes(name);
            c.mask &= m.mask;
            c.uncertain = c.uncertain || m.uncertain;
            c.specificity = addSpecificity(c.specificity, classSpecificity);
        }
        if (!valid)
            return Simple::Invalid;
        i = m_tokens.next(n);
        return Simple::Read;
    }
};

} // namespace

std::optional<Matched> MatchSelectorList(const Tokens &t, std::size_t begin, std::size_t end,
    const PageElements &page, const Matched *parent, const ScopeContext *scope)
{
    return SelectorReader(t, page, parent, scope).list(begin, end);
}

} // namespace huedora::css
