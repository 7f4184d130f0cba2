#include "core/css/cascade.h"

#include "core/color.h"
#include "core/css/colorspace.h"
#include "core/css/common.h"
#include "core/css/htmlscan.h"
#include "core/css/media.h"
#include "core/css/stylesheet.h"
#include "core/css/tokenizer.h"
#include "core/css/values.h"
#include "core/scheme.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

namespace huedora {

namespace {

using namespace css;

// Whether declaration a wins over b in the cascade, given each layer's rank.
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
    if (a.proximity != b.proximity)
        return a.proximity < b.proximity;
    return a.order > b.order;
}

struct Shown {
    bool known = true;
    SpaceColor color;
    bool fromCss = false; // a CSS declaration decided it
    // The page gives the colour (its CSS or its BODY attributes), not the
    // browser's defaults alone.
    bool fromPage = false;
    // Not known, but never see-through (a system colour).
    bool opaque = false;
};

// The browser's own colours, as Chromium paints them in its light and its
// dark scheme (measured from its screenshots: the canvas, CanvasText, an
// unvisited and a visited link).
struct Defaults {
    SpaceColor canvas;
    SpaceColor text;
    SpaceColor link;
    SpaceColor visited;
};
const Defaults lightDefaults {SrgbColor(255, 255, 255), SrgbColor(0, 0, 0), SrgbColor(0, 0, 0xEE),
    SrgbColor(0x55, 0x1A, 0x8B)};
const Defaults darkDefaults {SrgbColor(0x12, 0x12, 0x12), SrgbColor(255, 255, 255),
    SrgbColor(0x9E, 0x9E, 0xFF), SrgbColor(0xD0, 0xAD, 0xF0)};

// The colour as painted over what lies under it (BlendOver).
Shown over(const Shown &top, const Shown &under)
{
    if (!top.known)
        return top;
    const PaintedColor t = Painted(top.color);
    if (t.a >= 1)
        return top;
    if (!under.known)
        return {false, {}, top.fromCss, false};
    const bool seen = std::round(t.a * 255) > 0;
    return {true, BlendOver(t, Painted(under.color)), top.fromCss,
        (top.fromPage && seen) || under.fromPage};
}

std::optional<SpaceColor> legacyColor(std::string_view value)
{
    const auto legacy = LegacyColorValue(value);
    if (!legacy)
        return std::nullopt;
    return HexColor(*legacy);
}

// The BODY tag's colour attributes as a browser reads them; for a text
// without one, what the paste's search finds, read the same way.
std::array<std::optional<SpaceColor>, 4> attributeHints(
    const PageText &page, std::string_view searchText)
{
    std::array<std::optional<SpaceColor>, 4> hints;
    for (const SchemeProp prop : SchemeProps) {
        auto &hint = hints[static_cast<std::size_t>(prop)];
        if (page.bodyTag) {
            if (const std::string *value = FindAttribute(page.bodyAttributes, PropKeyword(prop)))
                hint = legacyColor(*value);
        } else if (const auto value = FindSchemeValue(searchText, PropKeyword(prop))) {
            hint = legacyColor("#" + *value);
        }
    }
    return hints;
}

// The scheme as the cascade leaves it.
class Scheme {
public:
    Scheme(const Declarations &declarations, const PageText &page, std::string_view searchText,
        PreferredScheme preferred)
        : m_page(page), m_searchText(searchText), m_preferred(preferred),
          m_layerRanks(declarations.layerRanks), m_containers(declarations.containers),
          m_containerMatches(declarations.containers.size())
    {
        for (const Candidate &c : declarations.candidates)
            m_candidates[c.node][static_cast<std::size_t>(c.prop)].push_back(&c);
        for (const CustomCandidate &c : declarations.customCandidates)
            m_customCandidates[c.node][c.name].push_back(&c);
        // Of the rules for a name, the later layer's wins, then the later.
        for (const Registration &r : declarations.registrations) {
            const Registration *&best = m_registrations[r.name];
            const int key = m_layerRanks[static_cast<std::size_t>(r.layer)];
            if (!best || key > m_layerRanks[static_cast<std::size_t>(best->layer)] ||
                (key == m_layerRanks[static_cast<std::size_t>(best->layer)] &&
                    r.order > best->order))
                best = &r;
        }
        if (page.metaColorScheme) {
            const Tokens t(*page.metaColorScheme);
            m_metaSchemes = ColorSchemeValue(t, 0, t.size() - 1).value_or(0);
        }
    }

    FoundColors values() const
    {
        // Containment on html or body (a size container is contained) keeps
        // the body's background in the body's own box: the page shows
        // html's.
        const bool contained = containerKind(HtmlNode) != ContainerKind::None ||
            containerKind(BodyNode) != ContainerKind::None;
        const Shown bodyBackground =
            contained ? Shown {true, SrgbColor(0, 0, 0, 0), false, false} : background(BodyNode);
        const Shown htmlBackground = background(HtmlNode);
        const Shown page {true, defaults(HtmlNode).canvas, false, false};
        Shown bg;
        if (contained)
            bg = htmlBackground.fromCss ? over(htmlBackground, page) : page;
        else if (bodyBackground.fromCss)
            bg = over(bodyBackground, over(htmlBackground, page));
        else if (hint(SchemeProp::BGColor))
            bg = bodyBackground;
        else if (htmlBackground.fromCss)
            bg = over(htmlBackground, page);
        else
            bg = page;
        const bool bgFromCss = bodyBackground.fromCss ||
            ((contained || !hint(SchemeProp::BGColor)) && htmlBackground.fromCss);

        const Shown text = color(BodyNode);
        const Shown link = color(LinkNode);
        Shown visited = color(VisitedNode);
        if (visited.known && (link.known || link.opaque)) {
            visited.color = ConvertColor(visited.color, ColorSpace::Srgb);
            visited.color.alpha = link.known ? Painted(link.color).a : 1;
        } else {
            visited.known = false;
        }

        FoundColors out;
        if (bgFromCss && bg.fromPage)
            out[0] = paintedColor(bg);
        const std::array<const Shown *, 3> fore = {&text, &link, &visited};
        for (std::size_t k = 0; k < fore.size(); ++k) {
            const Shown shown = over(*fore[k], bg);
            if (fore[k]->fromCss && shown.fromPage)
                out[k + 1] = paintedColor(shown);
        }
        return out;
    }

private:
    // Each node's declarations of each property, in the order they came.
    std::array<std::array<std::vector<const Candidate *>, PropCount>, NodeCount> m_candidates;
    std::array<std::map<std::string_view, std::vector<const CustomCandidate *>>, NodeCount>
        m_customCandidates;
    mutable std::array<std::array<std::optional<const Candidate *>, PropCount>, NodeCount>
        m_winners;
    const PageText &m_page;
    std::string_view m_searchText; // where a text without a BODY tag finds its hints
    PreferredScheme m_preferred;
    const std::vector<int> &m_layerRanks;
    std::map<std::string_view, const Registration *> m_registrations;
    const std::vector<ContainerRule> &m_containers;
    // Whether each @container rule applies to each node, once known.
    mutable std::vector<std::array<std::optional<bool>, NodeCount>> m_containerMatches;
    mutable std::array<std::optional<std::optional<double>>, NodeCount> m_widths;
    mutable std::array<std::optional<std::optional<double>>, NodeCount> m_heights;
    std::uint8_t m_metaSchemes = 0;
    mutable std::optional<std::array<std::optional<SpaceColor>, 4>> m_hints;
    mutable std::array<std::optional<Shown>, NodeCount> m_colors;

    // Where a declaration's layer stands: the style attribute above every
    // layer, and the unlayered styles above those named.
    int layerKey(const CascadeRank &rank) const
    {
        return rank.inlineStyle ? std::numeric_limits<int>::max()
                                : m_layerRanks[static_cast<std::size_t>(rank.layer)];
    }

    // The declaration that wins among those given, where revert-layer sends
    // the cascade on to the winner of the layers below the one it stands
    // in, as Chromium rolls it back: by the layers' order alone, an
    // important declaration to the layers below its own too. Nothing when
    // none is left.
    template<class Declaration, class IsRevertLayer>
    const Declaration *cascaded(const std::vector<const Declaration *> &declared, Node node,
        const IsRevertLayer &isRevertLayer) const
    {
        const auto applies = [&](const Declaration *d) {
            return d->container < 0 || containerApplies(d->container, node);
        };
        const Declaration *best = nullptr;
        for (const Declaration *d : declared) {
            if (applies(d) && (!best || beats(d->rank, best->rank, m_layerRanks)))
                best = d;
        }
        if (!best || !isRevertLayer(*best))
            return best;
        // In the cascade's order, each next winner is further down it than
        // the last: one pass finds the whole chain.
        std::vector<const Declaration *> order;
        std::copy_if(declared.begin(), declared.end(), std::back_inserter(order), applies);
        std::sort(order.begin(), order.end(), [&](const Declaration *a, const Declaration *b) {
            return beats(a->rank, b->rank, m_layerRanks);
        });
        std::size_t next = 0;
        while (best && isRevertLayer(*best)) {
            const int below = layerKey(best->rank);
            best = nullptr;
            for (; next < order.size() && !best; ++next) {
                if (layerKey(order[next]->rank) < below)
                    best = order[next];
            }
        }
        return best;
    }

    // The declaration of the property that the node's cascade leaves.
    const Candidate *winner(Node node, Prop prop) const
    {
        const auto p = static_cast<std::size_t>(prop);
        std::optional<const Candidate *> &memo = m_winners[node][p];
        if (!memo)
            memo = cascaded(m_candidates[node][p], node,
                [](const Candidate &c) { return c.value.kind == ValueKind::RevertLayer; });
        return *memo;
    }

    const CustomCandidate *customWinner(Node node, std::string_view name) const
    {
        const auto it = m_customCandidates[node].find(name);
        if (it == m_customCandidates[node].end())
            return nullptr;
        return cascaded(it->second, node,
            [](const CustomCandidate &c) { return c.keyword == ValueKind::RevertLayer; });
    }

    // Whether an @container rule (and each it is nested in) applies to the
    // node: one of its queries matches the node's query container, its
    // nearest ancestor of the name and type the query asks for. html has
    // none; a container's own rules ask its ancestors only, so the answers
    // are worked out from the root down.
    bool containerApplies(int rule, Node node) const
    {
        const auto memo = [&](int r) -> std::optional<bool> & {
            return m_containerMatches[static_cast<std::size_t>(r)][node];
        };
        // The rules nested around it whose answers are not known yet,
        // innermost first: worked out from the outermost, without a
        // recursion as deep as the nesting.
        std::vector<int> open;
        int r = rule;
        for (; r >= 0 && !memo(r); r = m_containers[static_cast<std::size_t>(r)].parent)
            open.push_back(r);
        bool applies = r < 0 || *memo(r);
        for (auto k = open.rbegin(); k != open.rend(); ++k) {
            const ContainerRule &c = m_containers[static_cast<std::size_t>(*k)];
            applies = applies &&
                std::any_of(c.queries.begin(), c.queries.end(),
                    [&](const ContainerQuery &q) { return queryMatches(q, node); });
            memo(*k) = applies;
        }
        return *memo(rule);
    }

    bool queryMatches(const ContainerQuery &q, Node node) const
    {
        for (int a = ParentOf[node]; a >= 0; a = ParentOf[static_cast<std::size_t>(a)]) {
            const Node container = Node(a);
            const ContainerKind kind = containerKind(container);
            if ((q.needsBlockSize && kind != ContainerKind::Size) ||
                (q.needsInlineSize && kind == ContainerKind::None) ||
                (!q.name.empty() && !hasContainerName(container, q.name)))
                continue;
            ContainerSize size;
            if (kind != ContainerKind::None)
                size.width = contentWidth(container);
            if (kind == ContainerKind::Size)
                size.height = contentHeight(container);
            return q.matches(
                size, [&](std::string_view name, std::optional<std::string_view> value) {
                    return styleFeature(container, name, value);
                });
        }
        return false;
    }

    // style(--name: value) on the container: its computed value is the
    // query's, compared as tokens, or as colours for a property registered
    // as one; style(--name): it has a value other than its initial one.
    bool styleFeature(Node node, std::string_view name, std::optional<std::string_view> value) const
    {
        const std::optional<std::string> &computed = *customValue(node, name, 0);
        const Registration *registration = registered(name);
        if (!value) {
            if (!computed)
                return false;
            return !(registration && registration->initialValue &&
                sameValue(*registration, *computed, *registration->initialValue));
        }
        if (!computed)
            return false;
        if (registration)
            return sameValue(*registration, *computed, *value);
        return sameTokens(*computed, *value);
    }

    static bool sameValue(const Registration &r, std::string_view a, std::string_view b)
    {
        if (r.syntax.isColor()) {
            const Tokens ta(a);
            const Tokens tb(b);
            const ComponentList ca = Components(ta, 0, ta.size() - 1);
            const ComponentList cb = Components(tb, 0, tb.size() - 1);
            if (ca.size() == 1 && cb.size() == 1) {
                const auto x = ParseColor(ta, ca[0], {});
                const auto y = ParseColor(tb, cb[0], {});
                if (x && y && x->kind == ColorKind::Color && y->kind == ColorKind::Color) {
                    const PaintedColor px = Painted(x->color);
                    const PaintedColor py = Painted(y->color);
                    return px.r == py.r && px.g == py.g && px.b == py.b && px.a == py.a;
                }
            }
        }
        return sameTokens(a, b);
    }

    // Whether two values are the same tokens, blanks aside.
    static bool sameTokens(std::string_view a, std::string_view b)
    {
        const Tokens ta(a);
        const Tokens tb(b);
        std::size_t i = ta.skipWhitespace(0);
        std::size_t j = tb.skipWhitespace(0);
        for (;; i = ta.skipWhitespace(i + 1), j = tb.skipWhitespace(j + 1)) {
            const TokenType type = ta.type(i);
            if (type != tb.type(j))
                return false;
            if (type == TokenType::Eof)
                return true;
            const bool numeric = type == TokenType::Number || type == TokenType::Percentage ||
                type == TokenType::Dimension;
            if (ta.value(i) != tb.value(j) || (numeric && ta.number(i) != tb.number(j)) ||
                (type == TokenType::Delim && ta[i].delim != tb[j].delim))
                return false;
        }
    }

    // A non-inherited property's value text on the node with var()
    // substituted, and what kind of value it is: a CSS-wide keyword, or
    // Color for a value of the property's grammar; Unset where the
    // substitution fails. The declaration too, or nothing where no
    // declaration sets it.
    struct Declared {
        const Candidate *declaration = nullptr;
        ValueKind kind = ValueKind::Unset;
        std::string text;
    };
    Declared declared(Node node, Prop prop) const
    {
        Declared out;
        out.declaration = winner(node, prop);
        if (!out.declaration)
            return out;
        const Candidate &c = *out.declaration;
        if (c.value.kind != ValueKind::Pending) {
            out.kind = c.value.kind;
            out.text = c.text;
            return out;
        }
        const auto substituted = substitute(c.text, node, 0);
        if (!substituted)
            return out;
        const Tokens t(*substituted);
        const auto value = ParseValue(c.property, t, 0, t.size() - 1, m_page.quirks);
        if (!value || value->kind == ValueKind::Pending)
            return out;
        out.kind = value->kind == ValueKind::Contextual ? ValueKind::Color : value->kind;
        out.text = *substituted;
        return out;
    }

    // The components of the node's winning value of a box or container
    // property, or nothing where it is the property's initial value;
    // inherit takes the parent's.
    template<class Read>
    auto declaredParts(Node node, Prop prop, const Read &read) const
        -> decltype(read(std::declval<const Tokens &>(), std::declval<const ComponentList &>()))
    {
        const Declared d = declared(node, prop);
        if (d.declaration && d.kind == ValueKind::Inherit && ParentOf[node] >= 0)
            return declaredParts(Node(ParentOf[node]), prop, read);
        const Tokens t(d.kind == ValueKind::Color ? std::string_view(d.text) : std::string_view());
        const ComponentList parts = d.kind == ValueKind::Color
            ? PropComponents(d.declaration->property, prop, t, 0, t.size() - 1)
            : ComponentList {};
        return read(t, parts);
    }

    ContainerKind containerKind(Node node) const
    {
        return declaredParts(
            node, Prop::ContainerType, [](const Tokens &t, const ComponentList &c) {
                return c.empty() ? ContainerKind::None
                                 : ContainerTypeValue(c, t).value_or(ContainerKind::None);
            });
    }

    bool hasContainerName(Node node, std::string_view name) const
    {
        return declaredParts(
            node, Prop::ContainerName, [&](const Tokens &t, const ComponentList &c) {
                return std::any_of(c.begin(), c.end(), [&](std::size_t i) {
                    return t.type(i) == TokenType::Ident && t.value(i) == name;
                });
            });
    }

    // A box length of html or body: Auto for auto, none and a property
    // left at its initial value (body's margins are the browser's 8
    // pixels), the pixels it gives, or Unknown.
    enum class LengthKind : std::uint8_t { Auto, Pixels, Unknown };
    struct BoxValue {
        LengthKind kind;
        double px;
    };
    BoxValue boxValue(Node node, Prop prop, std::optional<double> base) const
    {
        const bool margin = prop == Prop::MarginLeft || prop == Prop::MarginRight;
        const Declared d = declared(node, prop);
        const bool browsers = !d.declaration || d.kind == ValueKind::Revert;
        if (browsers && margin && node == BodyNode)
            return {LengthKind::Pixels, 8};
        if (d.kind != ValueKind::Color)
            return d.kind == ValueKind::Inherit ? BoxValue {LengthKind::Unknown, 0}
                                                : BoxValue {LengthKind::Auto, 0};
        const Tokens t(d.text);
        const ComponentList parts =
            PropComponents(d.declaration->property, prop, t, 0, t.size() - 1);
        if (parts.size() != 1)
            return {LengthKind::Unknown, 0};
        if (t.is(parts[0], TokenType::Ident, "auto") || t.is(parts[0], TokenType::Ident, "none"))
            return {LengthKind::Auto, 0};
        if (const auto px = BoxLength(t, parts[0], base, m_page.quirks))
            return {LengthKind::Pixels, *px};
        return {LengthKind::Unknown, 0};
    }

    bool borderBox(Node node) const
    {
        return declaredParts(node, Prop::BoxSizing, [](const Tokens &t, const ComponentList &c) {
            return c.size() == 1 && t.is(c[0], TokenType::Ident, "border-box");
        });
    }

    // The width of html's or body's content box: html's containing block
    // is the 1280 pixel window, body's html's content box. Borders are
    // taken as none.
    std::optional<double> contentWidth(Node node) const
    {
        if (node != HtmlNode && node != BodyNode)
            return std::nullopt;
        auto &memo = m_widths[node];
        if (memo)
            return *memo;
        memo = std::optional<double>();
        const std::optional<double> base =
            node == HtmlNode ? std::optional<double>(ViewportWidth) : contentWidth(HtmlNode);
        if (!base)
            return std::nullopt;
        const BoxValue ml = boxValue(node, Prop::MarginLeft, base);
        const BoxValue mr = boxValue(node, Prop::MarginRight, base);
        const BoxValue pl = boxValue(node, Prop::PaddingLeft, base);
        const BoxValue pr = boxValue(node, Prop::PaddingRight, base);
        const BoxValue w = boxValue(node, Prop::Width, base);
        const BoxValue minW = boxValue(node, Prop::MinWidth, base);
        const BoxValue maxW = boxValue(node, Prop::MaxWidth, base);
        for (const BoxValue *v : {&ml, &mr, &pl, &pr, &w, &minW, &maxW}) {
            if (v->kind == LengthKind::Unknown)
                return std::nullopt;
        }
        memo = boxContent(*base - ml.px - mr.px, pl.px + pr.px, w, minW, maxW, borderBox(node));
        return *memo;
    }

    // The height of a size container's content box: what height gives it
    // (a percentage of the window for html, of html's given height for
    // body), else none, as size containment lays it out empty. Chromium
    // answers a query of it without min-height (a min-height: 100vh html
    // is 0 high to its queries), and so does this reading.
    std::optional<double> contentHeight(Node node) const
    {
        if (node != HtmlNode && node != BodyNode)
            return std::nullopt;
        auto &memo = m_heights[node];
        if (memo)
            return *memo;
        memo = std::optional<double>();
        std::optional<double> base = ViewportHeight;
        if (node == BodyNode) {
            // Only a height html is given is one body's percentages take.
            base = boxValue(HtmlNode, Prop::Height, ViewportHeight).kind == LengthKind::Pixels
                ? contentHeight(HtmlNode)
                : std::nullopt;
        }
        const std::optional<double> widthBase =
            node == HtmlNode ? std::optional<double>(ViewportWidth) : contentWidth(HtmlNode);
        const BoxValue pt = boxValue(node, Prop::PaddingTop, widthBase);
        const BoxValue pb = boxValue(node, Prop::PaddingBottom, widthBase);
        BoxValue h = boxValue(node, Prop::Height, base);
        const BoxValue maxH = boxValue(node, Prop::MaxHeight, base);
        if (h.kind == LengthKind::Unknown && !base)
            h = {LengthKind::Auto, 0};
        for (const BoxValue *v : {&pt, &pb, static_cast<const BoxValue *>(&h), &maxH}) {
            if (v->kind == LengthKind::Unknown)
                return std::nullopt;
        }
        const bool border = borderBox(node);
        const double padding = pt.px + pb.px;
        // An auto height holds no content.
        const BoxValue given =
            h.kind == LengthKind::Auto ? BoxValue {LengthKind::Pixels, border ? padding : 0} : h;
        memo = boxContent(0, padding, given, {LengthKind::Auto, 0}, maxH, border);
        return *memo;
    }

    // A content box from what is left of the containing block (an auto
    // size takes it all), the padding, the size and its limits.
    static double boxContent(double available, double padding, const BoxValue &size,
        const BoxValue &least, const BoxValue &most, bool borderBox)
    {
        const double inner = borderBox ? padding : 0;
        double content = size.kind == LengthKind::Pixels ? size.px - inner : available - padding;
        if (most.kind == LengthKind::Pixels)
            content = std::min(content, most.px - inner);
        if (least.kind == LengthKind::Pixels)
            content = std::max(content, least.px - inner);
        return std::max(content, 0.0);
    }

    // A custom property's value on a node: its text with every var() in it
    // substituted, or nothing when it is invalid (unset, in a cycle, too
    // deep or too long).
    struct CustomValue {
        bool done = false; // false while it is being worked out
        bool inCycle = false; // refers to itself, directly or not
        std::optional<std::string> text;
    };
    mutable std::array<std::map<std::string, CustomValue, std::less<>>, NodeCount> m_customValues;
    // The values being worked out, innermost last.
    mutable std::vector<CustomValue *> m_working;

    // Beyond these a substitution is taken as invalid: no real style sheet
    // nests var() this deep (each var() naming a property whose value holds
    // the next) or grows a value this long.
    static constexpr int maxDepth = 64;
    static constexpr std::size_t maxLength = 65536;

    const std::optional<std::string> *customValue(Node node, std::string_view name, int depth) const
    {
        static const std::optional<std::string> invalid;
        auto &values = m_customValues[node];
        if (const auto it = values.find(name); it != values.end()) {
            if (it->second.done)
                return &it->second.text;
            // A cycle: every value in it is invalid, whatever fallbacks it
            // holds.
            const auto at = std::find(m_working.begin(), m_working.end(), &it->second);
            for (auto k = at; k != m_working.end(); ++k)
                (*k)->inCycle = true;
            return &invalid;
        }
        if (depth > maxDepth)
            return &invalid;
        CustomValue &entry = values[std::string(name)];
        m_working.push_back(&entry);
        const int parent = ParentOf[node];
        // A registered property has its initial value where one is given
        // (the root inherits it), and may not inherit; a value not of its
        // syntax is invalid at computed-value time, as if unset.
        const Registration *registration = registered(name);
        const auto initial = [&]() -> std::optional<std::string> {
            if (registration && registration->initialValue)
                return *registration->initialValue;
            return std::nullopt;
        };
        const auto inherited = [&] {
            return parent >= 0 ? *customValue(Node(parent), name, depth) : initial();
        };
        const auto unset = [&] {
            return !registration || registration->inherits ? inherited() : initial();
        };
        std::optional<std::string> result;
        const CustomCandidate *w = customWinner(node, name);
        if (!w) {
            result = unset();
        } else {
            switch (w->keyword) {
            case ValueKind::Inherit:
                result = inherited();
                break;
            case ValueKind::Unset:
            case ValueKind::Revert:
                result = unset();
                break;
            case ValueKind::Initial:
                result = initial();
                break;
            default:
                result = substitute(w->text, node, depth);
                if (registration && !(result && ofSyntax(*registration, *result)))
                    result = unset();
                break;
            }
        }
        m_working.pop_back();
        if (!entry.inCycle)
            entry.text = std::move(result);
        entry.done = true;
        return &entry.text;
    }

    // The @property rule that registers the name, if one does.
    const Registration *registered(std::string_view name) const
    {
        const auto it = m_registrations.find(name);
        return it == m_registrations.end() ? nullptr : it->second;
    }

    static bool ofSyntax(const Registration &registration, std::string_view value)
    {
        const Tokens t(value);
        return registration.syntax.matches(t, 0, t.size() - 1, false);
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

    // The value a declaration has on a node: var() substituted and a
    // colour that needs the element computed for it; unset when the
    // substitution fails ("invalid at computed-value time": the
    // declaration still wins the cascade).
    Value effective(const Candidate &c, Node node, const ColorContext &context) const
    {
        if (c.value.kind != ValueKind::Pending && c.value.kind != ValueKind::Contextual)
            return c.value;
        std::optional<std::string> substituted;
        if (c.value.kind == ValueKind::Pending) {
            substituted = substitute(c.text, node, 0);
            if (!substituted)
                return {ValueKind::Unset, {}, 0};
        }
        const Tokens t(substituted ? std::string_view(*substituted) : c.text);
        const auto value = ParseValue(c.property, t, 0, t.size() - 1, m_page.quirks, context);
        if (!value || value->kind == ValueKind::Pending || value->kind == ValueKind::Contextual)
            return {ValueKind::Unset, {}, 0};
        return *value;
    }

    const std::optional<SpaceColor> &hint(SchemeProp prop) const
    {
        if (!m_hints)
            m_hints = attributeHints(m_page, m_searchText);
        return (*m_hints)[static_cast<std::size_t>(prop)];
    }

    // The 8-bit colour a browser paints.
    static std::optional<TColor> paintedColor(const Shown &s)
    {
        if (!s.known)
            return std::nullopt;
        const PaintedColor p = Painted(s.color);
        const auto channel = [](double v) {
            return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
        };
        return SliderColor(channel(p.r), channel(p.g), channel(p.b));
    }

    // The node's color-scheme: the schemes it lists, inherited where
    // nothing sets it.
    std::uint8_t colorScheme(Node node) const
    {
        const int parent = ParentOf[node];
        const auto inherited = [&] { return parent >= 0 ? colorScheme(Node(parent)) : 0; };
        const Candidate *w = winner(node, Prop::ColorScheme);
        if (!w)
            return static_cast<std::uint8_t>(inherited());
        const Value value = effective(*w, node, {});
        switch (value.kind) {
        case ValueKind::Color:
            return value.schemes;
        case ValueKind::Inherit:
        case ValueKind::Unset:
            return static_cast<std::uint8_t>(inherited());
        default:
            return 0;
        }
    }

    // Whether the node is shown in the dark scheme: it (or, for "normal",
    // the page's meta element) lists dark, and the reader prefers dark or
    // the node does not list light.
    bool usedDark(Node node) const
    {
        std::uint8_t schemes = colorScheme(node);
        if (schemes == 0)
            schemes = m_metaSchemes;
        return (schemes & DarkScheme) &&
            (m_preferred == PreferredScheme::Dark || !(schemes & LightScheme));
    }

    const Defaults &defaults(Node node) const
    {
        return usedDark(node) ? darkDefaults : lightDefaults;
    }

    // A colour that uses currentcolor is unknown where the element's color
    // is; one that does not stands on its own.
    ColorContext context(Node node, const Shown &current) const
    {
        return {true, current.known ? current.color : SpaceColor {}, usedDark(node), current.known};
    }

    Shown color(Node node) const
    {
        auto &memo = m_colors[node];
        if (!memo)
            memo = computeColor(node);
        return *memo;
    }

    // The color property of a node: what it is where no CSS sets it, and
    // what each value gives.
    Shown computeColor(Node node) const
    {
        const int parent = ParentOf[node];
        const auto inherited = [&](bool fromCss) {
            Shown s =
                parent >= 0 ? color(Node(parent)) : Shown {true, defaults(node).text, false, false};
            s.fromCss = fromCss || s.fromCss;
            return s;
        };
        // The LINK and VLINK attributes set the browser's own link colours
        // (so "revert" keeps them); TEXT is a presentational hint like any.
        const auto browserDefault = [&](bool fromCss) {
            const auto own = [&](SchemeProp prop, const SpaceColor &fallback) {
                const auto &h = hint(prop);
                return Shown {true, h.value_or(fallback), fromCss, h.has_value()};
            };
            if (node == LinkNode)
                return own(SchemeProp::Link, defaults(node).link);
            if (node == VisitedNode)
                return own(SchemeProp::VLink, defaults(node).visited);
            return inherited(fromCss);
        };
        const Candidate *w = winner(node, Prop::Color);
        if (!w) {
            if (node == BodyNode && hint(SchemeProp::Text))
                return {true, *hint(SchemeProp::Text), false, true};
            return browserDefault(false);
        }
        // currentcolor in color is the inherited colour.
        const Shown parentColor = inherited(false);
        const Value value = effective(*w, node, context(node, parentColor));
        switch (value.kind) {
        case ValueKind::Color:
            return {true, value.color, true, true};
        case ValueKind::CurrentColor:
        case ValueKind::Inherit:
        case ValueKind::Unset:
            return inherited(true);
        case ValueKind::Initial:
            return {true, defaults(node).text, true, false};
        case ValueKind::Revert:
        case ValueKind::RevertLayer: // from a var(): the cascade gave it no layer
            return browserDefault(true);
        case ValueKind::Pending:
        case ValueKind::Contextual:
        case ValueKind::Unknown:
            break;
        }
        return {false, {}, true, false, value.opaque};
    }

    Shown background(Node node) const
    {
        const SpaceColor transparent = SrgbColor(0, 0, 0, 0);
        const Candidate *w = winner(node, Prop::Background);
        if (!w) {
            if (node == BodyNode && hint(SchemeProp::BGColor))
                return {true, *hint(SchemeProp::BGColor), false, true};
            return {true, transparent, false, false};
        }
        const Shown current = color(node);
        const Value value = effective(*w, node, context(node, current));
        switch (value.kind) {
        case ValueKind::Color:
            return {true, value.color, true, true};
        case ValueKind::CurrentColor: {
            Shown s = current;
            s.fromCss = true;
            return s;
        }
        case ValueKind::Inherit:
            if (node == BodyNode) {
                Shown s = background(HtmlNode);
                s.fromCss = true;
                return s;
            }
            return {true, transparent, true, false};
        case ValueKind::Initial:
        case ValueKind::Unset:
        case ValueKind::Revert:
        case ValueKind::RevertLayer:
            return {true, transparent, true, false};
        case ValueKind::Pending:
        case ValueKind::Contextual:
        case ValueKind::Unknown:
            break;
        }
        return {false, {}, true, false};
    }
};

FoundColors readColors(const PageText &page, std::string_view searchText, PreferredScheme scheme)
{
    const Declarations declarations = ReadDeclarations(page, scheme);
    if (declarations.candidates.empty())
        return {};
    return Scheme(declarations, page, searchText, scheme).values();
}

} // namespace

PageReading ReadPage(std::string_view cutText, std::string_view searchText, PreferredScheme scheme)
{
    PageText page = ScanPage(cutText);
    PageReading reading;
    reading.css = readColors(page, searchText, scheme);
    if (page.bodyTag)
        reading.bodyTag = std::move(page.bodyAttributes);
    return reading;
}

FoundColors ReadBodyStyle(std::string_view declarations, PreferredScheme scheme)
{
    PageText page;
    page.html = true;
    page.bodyTag = true;
    page.bodyStyle = std::string(declarations);
    return readColors(page, {}, scheme);
}

} // namespace huedora
