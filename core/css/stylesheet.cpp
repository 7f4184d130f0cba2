#include "core/css/stylesheet.h"

#include "core/css/common.h"
#include "core/css/media.h"
#include "core/css/tokenizer.h"
#include "core/text.h"

#include <array>
#include <unordered_map>

namespace huedora::css {

namespace {

// The nodes that have each property of the cascade (by Prop): only html and
// body paint a background of the page's, and a container query asks only
// the boxes of html and body (the element between may be a container of a
// size unknown).
constexpr NodeMask pageBoxes = NodeBit(HtmlNode) | NodeBit(BodyNode);
constexpr NodeMask containers = pageBoxes | NodeBit(MidNode);
constexpr std::array<NodeMask, PropCount> propNodes = {AllNodes, pageBoxes, AllNodes, containers,
    containers, pageBoxes, pageBoxes, pageBoxes, pageBoxes, pageBoxes, pageBoxes, pageBoxes,
    pageBoxes, pageBoxes, pageBoxes, pageBoxes, pageBoxes, pageBoxes};

// The box sizes of html and body, which only a container query asks for.
constexpr PropMask boxProps = AllProps &
    ~(PropBit(Prop::Color) | PropBit(Prop::Background) | PropBit(Prop::ColorScheme) |
        PropBit(Prop::ContainerType) | PropBit(Prop::ContainerName));

// Whether a style sheet of the page may hold a container query: an
// @container at-keyword, in any case.
bool asksContainerSizes(const PageText &page)
{
    constexpr std::string_view keyword = "@container";
    for (const StyleSheetText &sheet : page.sheets) {
        const std::string_view text = sheet.text;
        for (std::size_t at = text.find('@'); at != std::string_view::npos;
             at = text.find('@', at + 1)) {
            if (EqualsIgnoringAsciiCase(text.substr(at, keyword.size()), keyword))
                return true;
        }
    }
    return false;
}

// The cascade layers named so far, as a tree.
class Layers {
public:
    struct Layer {
        std::vector<int> children; // in the order they were first named
    };
    // The same name under the same parent gives the same layer, so "@layer base, theme;" followed
    // by "@layer base {...}" fills the layer the statement placed first. The key for "base" at the
    // top is "0.base"; as the number holds no dot, the first dot ends it and different parents
    // cannot share a key.
    int child(int parent, std::string_view name)
    {
        std::string key = std::to_string(parent);
        key += '.';
        key += name;
        const auto [it, added] = m_byName.try_emplace(std::move(key), 0);
        // The 0 was a placeholder. anonymous() leaves m_byName alone, so the iterator still holds
        // while the real number is stored.
        if (added)
            it->second = anonymous(parent);
        return it->second;
    }
    // Makes a new layer at every call, so two "@layer {...}" blocks never share one. The number is
    // the index the layer is about to take.
    int anonymous(int parent)
    {
        const int id = static_cast<int>(m_layers.size());
        m_layers.emplace_back();
        // The parent is looked up after emplace_back, which may have moved the vector's elements.
        m_layers[static_cast<std::size_t>(parent)].children.push_back(id);
        return id;
    }
    // Each layer's place in the cascade: sublayers before their parent,
    // earlier before later; the unlayered styles come last.
    std::vector<int> ranks() const
    {
        // A walk that numbers a layer once its children are done. With "@layer a, b;" and then
        // "@layer a.x {...}" the numbers are a=1, b=2, a.x=3, and the ranks a.x=0, a=1, b=2,
        // unlayered=3.
        std::vector<int> rank(m_layers.size(), 0);
        std::vector<std::pair<int, std::size_t>> stack {{0, 0}};
        int next = 0;
        while (!stack.empty()) {
            auto &[id, child] = stack.back();
            const auto &children = m_layers[static_cast<std::size_t>(id)].children;
            if (child < children.size()) {
                // The child index is raised before the push, because emplace_back may move the
                // stack and leave the references id and child dangling. The continue then fetches
                // them anew.
                const int c = children[child++];
                stack.emplace_back(c, 0);
                continue;
            }
            rank[static_cast<std::size_t>(id)] = next++;
            stack.pop_back();
        }
        return rank;
    }

private:
    std::vector<Layer> m_layers {Layer {}}; // 0: the unlayered styles
    // Keyed by the parent's number and the name.
    std::unordered_map<std::string, int> m_byName;
};

// Reads the style sheets and style attributes of one clipboard text into
// the declarations that reach the nodes.
class StyleSheetReader {
public:
    StyleSheetReader(const PageText &page, PreferredScheme scheme)
        : m_quirks(page.quirks), m_scheme(scheme), m_boxes(asksContainerSizes(page)),
          m_elements(page.htmlAttributes, page.bodyAttributes, page.quirks)
    {
    }

    // What the style sheets and attributes read so far say; leaves the
    // reader empty.
    Declarations take()
    {
        return {std::move(m_candidates), std::move(m_customCandidates), m_layers.ranks(),
            std::move(m_registrations), std::move(m_containers)};
    }

    void styleSheet(const StyleSheetText &sheet)
    {
        if (!sheet.media.empty()) {
            const Tokens mediaTokens(sheet.media);
            if (!MediaQueryListMatches(mediaTokens, 0, mediaTokens.size() - 1, m_scheme))
                return;
        }
        const Tokens t(sheet.text);
        m_rules.clear();
        m_scopes.clear();
        m_sheetInBody = sheet.inBody;
        std::vector<Frame> stack {{0, t.size() - 1, FrameKind::RuleList, true, -1, 0, -1, -1}};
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
                    declaration(
                        t, i, colon + 1, p, beforeLast, last, NodeBit(node), nullptr, 0, true, -1);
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
        int scope; // into scopes, -1 outside @scope
        int container; // into Declarations::containers, -1 outside @container
    };

    bool m_quirks;
    PreferredScheme m_scheme;
    // Whether the box sizes are read: only a container query asks for
    // them, and most pages set margins and padding often.
    bool m_boxes;
    bool m_sheetInBody = false;
    PageElements m_elements;
    std::deque<Candidate> m_candidates;
    std::vector<CustomCandidate> m_customCandidates;
    std::vector<Registration> m_registrations;
    std::vector<ContainerRule> m_containers;
    Layers m_layers;
    std::uint32_t m_order = 0; // of the declarations, as they appear
    std::vector<Matched> m_rules; // of the style sheet being read
    std::vector<ScopeContext> m_scopes; // of the style sheet being read

    // Handles one item of the innermost frame: skips a token, reads a declaration, opens a block
    // or pops the finished frame. Each path either moves pos on or pops, which is what ends the
    // loop in styleSheet.
    void step(const Tokens &t, std::vector<Frame> &stack)
    {
        const Frame f = stack.back();
        // A reference into the stack, so it has to be written before anything pushes a frame; f is
        // a copy and stays valid after that.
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
            // The position goes past the whole block before styleRule may push a frame for its
            // inside. When that frame is popped, reading resumes after the block, and if the rule
            // is dropped, the block is skipped with it. Without a "{" the rest of the frame is
            // dropped.
            pos = p < f.end ? t.next(p) : f.end;
            if (p < f.end)
                styleRule(t, stack, i, p);
            return;
        }
        // Declarations are tried first, as "a:hover {...}" also starts with a name and a colon.
        // There "hover" sets other, the "{" then makes the try fail, and the text is read as a
        // nested rule from the same place.
        if (tryDeclaration(t, f, pos))
            return;
        // A nested rule; one that meets ";" first is dropped up to there.
        std::size_t p = i;
        while (p < f.end && t.type(p) != TokenType::OpenCurly && t.type(p) != TokenType::Semicolon)
            p = t.next(p);
        if (p >= f.end || t.type(p) == TokenType::Semicolon) {
            // Stays on the ";", which the next step skips as an empty item.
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
            const Matched &m = m_rules[static_cast<std::size_t>(f.rule)];
            declaration(
                t, i, colon + 1, p, beforeLast, last, m.mask, &m, f.layer, false, f.container);
        }
        return true;
    }

    // The declaration named at i, its value [begin, end) and its last two
    // non-blank components (for "!important").
    void declaration(const Tokens &t, std::size_t name, std::size_t begin, std::size_t end,
        std::size_t beforeLast, std::size_t last, NodeMask nodes, const Matched *rule, int layer,
        bool inlineStyle, int container)
    {
        const std::string_view n = t.value(name);
        const bool important = last < end && beforeLast < end && t.isDelim(beforeLast, '!') &&
            t.is(last, TokenType::Ident, "important");
        const std::size_t valueEnd = important ? beforeLast : end;
        const auto rankAt = [&](int k) {
            const auto at = static_cast<std::size_t>(k);
            const Specificity specificity = rule ? rule->specificity[at] : 0;
            const std::uint8_t proximity = rule ? rule->proximity[at] : Matched::NoScope;
            return CascadeRank {important, inlineStyle, layer, specificity, proximity, m_order};
        };
        if (IsCustomPropertyName(n)) {
            customDeclaration(t, n, begin, valueEnd, nodes, rankAt, container);
            ++m_order;
            return;
        }
        const PropertyInfo *known = FindProperty(n);
        if (!known)
            return;
        const auto value = ParseValue(known->property, t, begin, valueEnd, m_quirks);
        if (!value)
            return;
        const std::string_view text = t.source(begin, valueEnd);
        ++m_order;
        const PropMask sets = m_boxes ? known->sets : known->sets & ~boxProps;
        for (std::size_t prop = 0; prop < PropCount; ++prop) {
            if (!(sets & PropBit(Prop(prop))))
                continue;
            for (int k = 0; k < NodeCount; ++k) {
                if (nodes & propNodes[prop] & (1u << k))
                    m_candidates.push_back(
                        {Node(k), Prop(prop), rankAt(k), *value, known->property, text, container});
            }
        }
    }

    // A custom property: inherited by every node, its value kept as text
    // (without the blanks around it) for var() to substitute.
    template<class RankAt>
    void customDeclaration(const Tokens &t, std::string_view name, std::size_t begin,
        std::size_t end, NodeMask nodes, const RankAt &rankAt, int container)
    {
        const std::string_view text = TrimmedAsciiWhitespace(t.source(begin, end));
        ValueKind keyword = ValueKind::Color;
        const std::size_t first = t.skipWhitespace(begin);
        if (first < end && t.type(first) == TokenType::Ident && t.skipWhitespace(first + 1) >= end)
            keyword = CssWideKeyword(t.value(first)).value_or(ValueKind::Color);
        for (int k = 0; k < NodeCount; ++k) {
            if (nodes & (1u << k))
                m_customCandidates.push_back(
                    {Node(k), rankAt(k), std::string(name), text, keyword, container});
        }
    }

    void styleRule(
        const Tokens &t, std::vector<Frame> &stack, std::size_t prelude, std::size_t block)
    {
        const Frame f = stack.back();
        const Matched *parent = f.rule >= 0 ? &m_rules[static_cast<std::size_t>(f.rule)] : nullptr;
        const ScopeContext *scope =
            f.scope >= 0 ? &m_scopes[static_cast<std::size_t>(f.scope)] : nullptr;
        auto matched = MatchSelectorList(t, prelude, block, m_elements, parent, scope);
        if (matched && scope) {
            matched->mask &= scope->inScope;
            matched->proximity = proximities(scope->roots, matched->mask);
        }
        // A rule that matches none of the nodes cannot hold a nested rule
        // that does: every nested selector builds on its parent.
        if (!matched || matched->mask == 0)
            return;
        m_rules.push_back(*matched);
        stack.push_back({block + 1, t.closer(block), FrameKind::Block, false,
            static_cast<int>(m_rules.size() - 1), f.layer, f.scope, f.container});
    }

    // Each node's generations below its nearest root.
    static std::array<std::uint8_t, NodeCount> proximities(NodeMask roots, NodeMask nodes)
    {
        // With body as the root, a link is 3 - 1 = 2 generations below it and body itself is 0. If
        // html is a root too, the walk up from the link still stops at body. Nodes outside the
        // mask, or with no root above them, keep NoScope.
        std::array<std::uint8_t, NodeCount> out;
        out.fill(Matched::NoScope);
        for (int n = 0; n < NodeCount; ++n) {
            if (!(nodes & (1u << n)))
                continue;
            for (int a = n; a >= 0; a = ParentOf[static_cast<std::size_t>(a)]) {
                if (roots & (1u << a)) {
                    out[static_cast<std::size_t>(n)] =
                        static_cast<std::uint8_t>(DepthOf[static_cast<std::size_t>(n)] -
                            DepthOf[static_cast<std::size_t>(a)]);
                    break;
                }
            }
        }
        return out;
    }

    // @scope [(start)] [to (end)] { ... }: the start's nodes are the roots
    // (without one, the parent rule's nodes or the style element's parent),
    // and the scope runs from each root down to, not into, the end's nodes
    // below it. Its block holds declarations (for :where(:scope)) and rules
    // relative to :scope.
    void scopeRule(const Tokens &t, std::vector<Frame> &stack, std::size_t begin, std::size_t end,
        std::size_t block)
    {
        const Frame f = stack.back();
        const ComponentList parts = Components(t, begin, end);
        std::optional<std::size_t> start;
        std::optional<std::size_t> limit;
        std::size_t k = 0;
        if (k < parts.size() && t.type(parts[k]) == TokenType::OpenParen)
            start = parts[k++];
        if (k < parts.size()) {
            if (!t.is(parts[k], TokenType::Ident, "to") || k + 2 != parts.size() ||
                t.type(parts[k + 1]) != TokenType::OpenParen)
                return;
            limit = parts[k + 1];
        }
        const Matched *parent = f.rule >= 0 ? &m_rules[static_cast<std::size_t>(f.rule)] : nullptr;
        const ScopeContext *outer =
            f.scope >= 0 ? &m_scopes[static_cast<std::size_t>(f.scope)] : nullptr;
        NodeMask roots = 0;
        if (start) {
            const auto m =
                MatchSelectorList(t, *start + 1, t.closer(*start), m_elements, parent, outer);
            if (!m)
                return;
            roots = outer ? m->mask & outer->inScope : m->mask;
        } else if (parent) {
            roots = parent->mask;
        } else if (!outer && m_sheetInBody) {
            roots = NodeBit(BodyNode);
        }
        ScopeContext scope {roots, 0};
        for (int r = 0; r < NodeCount; ++r) {
            if (roots & (1u << r))
                scope.inScope |= SubtreeOf(r);
        }
        if (limit) {
            Matched rootRule;
            rootRule.mask = roots;
            const auto m =
                MatchSelectorList(t, *limit + 1, t.closer(*limit), m_elements, &rootRule, &scope);
            if (!m)
                return;
            scope.inScope = inScopeBelow(roots, m->mask);
        }
        if (outer)
            scope.inScope &= outer->inScope;
        m_scopes.push_back(scope);
        // The block's own declarations apply to :where(:scope).
        Matched rootRule;
        rootRule.mask = roots & scope.inScope;
        rootRule.proximity = proximities(roots, rootRule.mask);
        m_rules.push_back(rootRule);
        stack.push_back({block + 1, t.closer(block), FrameKind::Block, false,
            static_cast<int>(m_rules.size() - 1), f.layer, static_cast<int>(m_scopes.size() - 1),
            f.container});
    }

    // The nodes at or below a root with no limit between it and them (the
    // limit itself included).
    static NodeMask inScopeBelow(NodeMask roots, NodeMask limits)
    {
        NodeMask out = 0;
        for (int n = 0; n < NodeCount; ++n) {
            for (int r = n; r >= 0; r = ParentOf[static_cast<std::size_t>(r)]) {
                if (!(roots & (1u << r)))
                    continue;
                bool limited = false;
                for (int a = n; a >= 0 && !limited; a = ParentOf[static_cast<std::size_t>(a)]) {
                    // Tested before the break, so that a limit lying on the root itself counts.
                    limited = limits & (1u << a);
                    if (a == r)
                        break;
                }
                if (!limited)
                    out |= static_cast<NodeMask>(1u << n);
            }
        }
        return out;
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
            stack.push_back({p + 1, t.closer(p), kind, false, f.rule, layer, f.scope, f.container});
        };
        if (EqualsIgnoringAsciiCase(name, "media")) {
            if (hasBlock && MediaQueryListMatches(t, i + 1, p, m_scheme))
                enter(f.layer);
        } else if (EqualsIgnoringAsciiCase(name, "scope")) {
            if (hasBlock)
                scopeRule(t, stack, i + 1, p, p);
        } else if (EqualsIgnoringAsciiCase(name, "supports")) {
            if (hasBlock) {
                const auto result = supportsCondition(t, i + 1, p, 0);
                if (result && *result)
                    enter(f.layer);
            }
        } else if (EqualsIgnoringAsciiCase(name, "layer")) {
            layerRule(t, i + 1, p, hasBlock, f.layer, enter);
        } else if (EqualsIgnoringAsciiCase(name, "container")) {
            // Its queries are answered in the cascade, where the containers'
            // sizes and custom properties are known.
            if (!hasBlock)
                return;
            auto queries = ReadContainerQueries(t, i + 1, p);
            if (!queries)
                return;
            m_containers.push_back({std::move(*queries), f.container});
            stack.push_back({p + 1, t.closer(p), kind, false, f.rule, f.layer, f.scope,
                static_cast<int>(m_containers.size() - 1)});
        } else if (EqualsIgnoringAsciiCase(name, "property")) {
            // Among rules only, never inside a style rule.
            if (hasBlock && !nested)
                propertyRule(t, i + 1, p, f.layer);
        }
    }

    // @property --name { syntax: "..."; inherits: true|false; initial-value:
    // ... }: a registration, when Chromium takes it. Each descriptor's last
    // declaration counts, where syntax and inherits drop one they cannot
    // read; the rule needs both, and an initial value of its syntax unless
    // that is "*".
    void propertyRule(const Tokens &t, std::size_t begin, std::size_t block, int layer)
    {
        const ComponentList prelude = Components(t, begin, block);
        if (prelude.size() != 1 || t.type(prelude[0]) != TokenType::Ident ||
            !IsCustomPropertyName(t.value(prelude[0])))
            return;
        std::optional<PropertySyntax> syntax;
        std::optional<bool> inherits;
        // The last initial-value's tokens, when it has one.
        bool initial = false;
        std::size_t initialBegin = 0;
        std::size_t initialEnd = 0;
        const std::size_t end = t.closer(block);
        for (std::size_t i = block + 1; i < end;) {
            std::size_t stop = i;
            while (stop < end && t.type(stop) != TokenType::Semicolon)
                stop = t.next(stop);
            const std::size_t name = t.skipWhitespace(i);
            const std::size_t colon = name < stop ? t.skipWhitespace(name + 1) : stop;
            if (name < stop && t.type(name) == TokenType::Ident && colon < stop &&
                t.type(colon) == TokenType::Colon) {
                const std::string_view descriptor = t.value(name);
                const ComponentList value = Components(t, colon + 1, stop);
                if (EqualsIgnoringAsciiCase(descriptor, "syntax")) {
                    if (value.size() == 1 && t.type(value[0]) == TokenType::String) {
                        if (auto read = PropertySyntax::Read(t.value(value[0])))
                            syntax = std::move(read);
                    }
                } else if (EqualsIgnoringAsciiCase(descriptor, "inherits")) {
                    if (value.size() == 1 && t.is(value[0], TokenType::Ident, "true"))
                        inherits = true;
                    else if (value.size() == 1 && t.is(value[0], TokenType::Ident, "false"))
                        inherits = false;
                } else if (EqualsIgnoringAsciiCase(descriptor, "initial-value")) {
                    const bool important = value.size() >= 2 &&
                        t.isDelim(value[value.size() - 2], '!') &&
                        t.is(value.back(), TokenType::Ident, "important");
                    initial = !important;
                    initialBegin = colon + 1;
                    initialEnd = stop;
                }
            }
            i = stop < end ? stop + 1 : end;
        }
        if (!syntax || !inherits)
            return;
        Registration r {std::string(t.value(prelude[0])), std::move(*syntax), *inherits, {}, layer,
            static_cast<std::uint32_t>(m_registrations.size())};
        if (initial) {
            if (!r.syntax.matches(t, initialBegin, initialEnd, true))
                return;
            r.initialValue = computedInitialValue(r.syntax, t, initialBegin, initialEnd);
        } else if (!r.syntax.universal()) {
            return;
        }
        m_registrations.push_back(std::move(r));
    }

    // An initial value as text: a <color>'s as Chromium computes it, with
    // no element, so that each light-dark() in it is its light colour;
    // any other as written.
    static std::string computedInitialValue(
        const PropertySyntax &syntax, const Tokens &t, std::size_t begin, std::size_t end)
    {
        if (!syntax.isColor())
            return std::string(TrimmedAsciiWhitespace(t.source(begin, end)));
        std::string out;
        for (std::size_t i = begin; i < end;) {
            if (t.is(i, TokenType::Function, "light-dark")) {
                // Valid, so its two arguments are one colour each.
                const ComponentList args = Components(t, i + 1, t.closer(i));
                const std::size_t light = args[0];
                out += computedInitialValue(syntax, t, light, t.next(light));
                out += ' ';
                i = t.next(i);
                continue;
            }
            const std::size_t next = t.type(i) == TokenType::Function ? i + 1 : t.next(i);
            out += t.source(i, next);
            i = next;
        }
        return std::string(TrimmedAsciiWhitespace(out));
    }

    template<class Enter>
    void layerRule(const Tokens &t, std::size_t begin, std::size_t end, bool hasBlock, int current,
        const Enter &enter)
    {
        const ComponentList parts = Components(t, begin, end);
        if (hasBlock && parts.empty()) {
            enter(m_layers.anonymous(current));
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
        // Still expecting a name means the list ended in a dot or a comma, or that "@layer;" named
        // nothing.
        if (expectName || (hasBlock && names.size() != 1))
            return;
        int layer = current;
        // Every name starts again from the current layer, so inside "@layer a", "@layer b.c, d;"
        // makes a.b, a.b.c and a.d. With a block there is one name, and its last part is the layer
        // entered.
        for (const auto &name : names) {
            layer = current;
            for (const std::string_view part : name)
                layer = m_layers.child(layer, part);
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
            // "not" takes one operand and cannot be mixed in: "not (a) and (b)" has four
            // components and does not parse.
            if (c.size() != 2)
                return std::nullopt;
            const auto inner = supportsInParens(t, c[1], depth);
            return inner ? std::optional<bool>(!*inner) : std::nullopt;
        }
        auto result = supportsInParens(t, c[0], depth);
        if (!result || c.size() == 1)
            return result;
        // Operands and operators alternate, so the count must be odd, which also keeps c[k + 1] in
        // range below. The first operator settles the kind; mixing "and" with "or" needs
        // parentheses.
        if (c.size() % 2 == 0 || t.type(c[1]) != TokenType::Ident)
            return std::nullopt;
        const bool isAnd = t.is(c[1], TokenType::Ident, "and");
        if (!isAnd && !t.is(c[1], TokenType::Ident, "or"))
            return std::nullopt;
        for (std::size_t k = 1; k < c.size(); k += 2) {
            if (!t.is(c[k], TokenType::Ident, isAnd ? "and" : "or"))
                return std::nullopt;
            // Read even when the result is already settled, because a later operand that does not
            // parse voids the whole condition.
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
                return MatchSelectorList(t, i + 1, t.closer(i), m_elements, nullptr).has_value();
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
        const PropertyInfo *known = FindProperty(t.value(name));
        if (!known || !known->supportsTestsValue)
            return true;
        return ParseValue(known->property, t, colon + 1, valueEnd, false).has_value();
    }
};

} // namespace

// Sheets are read in page order and the style attributes last, all through one reader, so that
// order numbers and layers carry over from sheet to sheet.
Declarations ReadDeclarations(const PageText &page, PreferredScheme scheme)
{
    StyleSheetReader reader(page, scheme);
    for (const StyleSheetText &sheet : page.sheets)
        reader.styleSheet(sheet);
    if (page.htmlStyle)
        reader.styleAttribute(*page.htmlStyle, HtmlNode);
    if (page.bodyStyle)
        reader.styleAttribute(*page.bodyStyle, BodyNode);
    return reader.take();
}

} // namespace huedora::css
