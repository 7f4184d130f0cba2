#include "core/css/cascade.h"

#include "core/color.h"
#include "core/css/colorspace.h"
#include "core/css/common.h"
#include "core/css/htmlscan.h"
#include "core/css/stylesheet.h"
#include "core/css/tokenizer.h"
#include "core/css/values.h"
#include "core/scheme.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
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
        : m_page(page), m_searchText(searchText), m_preferred(preferred)
    {
        const std::vector<int> &rank = declarations.layerRanks;
        for (const Candidate &c : declarations.candidates) {
            const Candidate *&best = m_winner[c.node][static_cast<std::size_t>(c.prop)];
            if (!best || beats(c.rank, best->rank, rank))
                best = &c;
        }
        for (const CustomCandidate &c : declarations.customCandidates) {
            const CustomCandidate *&best = m_customWinner[c.node][c.name];
            if (!best || beats(c.rank, best->rank, rank))
                best = &c;
        }
        if (page.metaColorScheme) {
            const Tokens t(*page.metaColorScheme);
            m_metaSchemes = ColorSchemeValue(t, 0, t.size() - 1).value_or(0);
        }
    }

    FoundColors values() const
    {
        const Shown bodyBackground = background(BodyNode);
        const Shown htmlBackground = background(HtmlNode);
        const Shown page {true, defaults(HtmlNode).canvas, false, false};
        Shown bg;
        if (bodyBackground.fromCss)
            bg = over(bodyBackground, over(htmlBackground, page));
        else if (hint(SchemeProp::BGColor))
            bg = bodyBackground;
        else if (htmlBackground.fromCss)
            bg = over(htmlBackground, page);
        else
            bg = page;
        const bool bgFromCss =
            bodyBackground.fromCss || (!hint(SchemeProp::BGColor) && htmlBackground.fromCss);

        const Shown text = color(BodyNode);
        const Shown link = color(LinkNode);
        Shown visited = color(VisitedNode);
        if (visited.known && link.known)
            visited.color = ConvertColor(visited.color, ColorSpace::Srgb);
        if (visited.known && link.known)
            visited.color.alpha = Painted(link.color).a;
        else
            visited.known = false;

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
    std::array<std::array<const Candidate *, PropCount>, NodeCount> m_winner {};
    std::array<std::map<std::string_view, const CustomCandidate *>, NodeCount> m_customWinner;
    const PageText &m_page;
    std::string_view m_searchText; // where a text without a BODY tag finds its hints
    PreferredScheme m_preferred;
    std::uint8_t m_metaSchemes = 0;
    mutable std::optional<std::array<std::optional<SpaceColor>, 4>> m_hints;
    mutable std::array<std::optional<Shown>, NodeCount> m_colors;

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
        const auto inherited = [&] {
            return parent >= 0 ? *customValue(Node(parent), name, depth) : std::nullopt;
        };
        std::optional<std::string> result;
        const auto w = m_customWinner[node].find(name);
        if (w == m_customWinner[node].end()) {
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
        m_working.pop_back();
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
        const Candidate *w = m_winner[node][static_cast<std::size_t>(Prop::ColorScheme)];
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

    ColorContext context(Node node, const Shown &current) const
    {
        return {true, current.known ? current.color : SpaceColor {}, usedDark(node)};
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
        const Candidate *w = m_winner[node][static_cast<std::size_t>(Prop::Color)];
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
            if (w->value.kind == ValueKind::Contextual && !parentColor.known)
                break;
            return {true, value.color, true, true};
        case ValueKind::CurrentColor:
        case ValueKind::Inherit:
        case ValueKind::Unset:
            return inherited(true);
        case ValueKind::Initial:
            return {true, defaults(node).text, true, false};
        case ValueKind::Revert:
            return browserDefault(true);
        case ValueKind::Pending:
        case ValueKind::Contextual:
        case ValueKind::Unknown:
            break;
        }
        return {false, {}, true, false};
    }

    Shown background(Node node) const
    {
        const SpaceColor transparent = SrgbColor(0, 0, 0, 0);
        const Candidate *w = m_winner[node][static_cast<std::size_t>(Prop::Background)];
        if (!w) {
            if (node == BodyNode && hint(SchemeProp::BGColor))
                return {true, *hint(SchemeProp::BGColor), false, true};
            return {true, transparent, false, false};
        }
        const Shown current = color(node);
        const Value value = effective(*w, node, context(node, current));
        switch (value.kind) {
        case ValueKind::Color:
            if (w->value.kind == ValueKind::Contextual && !current.known)
                break;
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
