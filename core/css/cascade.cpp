#include "core/css/cascade.h"

#include "core/color.h"
#include "core/css/common.h"
#include "core/css/htmlscan.h"
#include "core/css/stylesheet.h"
#include "core/css/tokenizer.h"
#include "core/css/values.h"
#include "core/scheme.h"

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
std::array<std::optional<Rgba>, 4> attributeHints(std::string_view searchText)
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
    Scheme(const Declarations &declarations, std::string_view searchText, bool quirksMode)
        : m_searchText(searchText), m_quirks(quirksMode)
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
    }

    FoundValues values() const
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

        FoundValues out;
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
    std::array<std::array<const Candidate *, 2>, NodeCount> m_winner {};
    std::array<std::map<std::string_view, const CustomCandidate *>, NodeCount> m_customWinner;
    std::string_view m_searchText; // where the BODY attributes are searched
    bool m_quirks;
    mutable std::optional<std::array<std::optional<Rgba>, 4>> m_hints;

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
        const auto value = ParseValue(c.property, t, 0, t.size() - 1, m_quirks);
        if (!value || value->kind == ValueKind::Pending)
            return {ValueKind::Unset, {}};
        return *value;
    }

    const std::optional<Rgba> &hint(SchemeProp prop) const
    {
        if (!m_hints)
            m_hints = attributeHints(m_searchText);
        return (*m_hints)[static_cast<std::size_t>(prop)];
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
        const int parent = ParentOf[node];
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
        const Candidate *w = m_winner[node][static_cast<std::size_t>(Prop::Color)];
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
        const Candidate *w = m_winner[node][static_cast<std::size_t>(Prop::Background)];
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

FoundValues CssSchemeValues(std::string_view clipboardText)
{
    const std::string searchText = SchemeSearchText(clipboardText);
    // Upper-casing keeps every byte in its place: the cut text is as long.
    return CssSchemeValues(clipboardText.substr(0, searchText.size()), searchText);
}

FoundValues CssSchemeValues(std::string_view cutText, std::string_view searchText)
{
    const PageText page = ScanPage(cutText);
    const Declarations declarations = ReadDeclarations(page);
    if (declarations.candidates.empty())
        return {};
    return Scheme(declarations, searchText, page.quirks).values();
}

} // namespace huedora
