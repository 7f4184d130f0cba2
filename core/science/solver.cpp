#include "core/science/solver.h"

#include "core/science/oklab.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace huedora {

namespace {

constexpr double none = std::numeric_limits<double>::infinity();

struct Candidate {
    TColor color;
    double distance; // DeltaEOK from the colour the path started at
    double luminance;
};

// Where the candidates of a path, sorted by luminance, meet a ratio against
// one reference luminance: [0, below) darker enough, [above, n) lighter
// enough. The ratio falls as a candidate nears the reference from either
// side, and LuminanceRatio is monotonic in each luminance in floating point
// too, so each side is one run of the sorted order.
struct Passing {
    std::size_t below;
    std::size_t above;
};

// One moving colour's candidates, with what the search asks of them
// prepared once: sorted by luminance for the ranges that pass a target, a
// sparse table for the least distance over any run of that order, and an
// order by distance for walking outwards from the colour.
class Path {
public:
    explicit Path(TColor start)
    {
        const TColor own = start & 0xFFFFFF;
        const Oklab origin = ToOklab(own);
        for (const TColor c : LightnessPath(own))
            m_byLuminance.push_back({c, DeltaEOK(origin, ToOklab(c)), RelativeLuminance(c)});
        std::sort(
            m_byLuminance.begin(), m_byLuminance.end(), [](const Candidate &x, const Candidate &y) {
                return x.luminance < y.luminance ||
                    (x.luminance == y.luminance && x.color < y.color);
            });
        const std::size_t n = m_byLuminance.size();
        m_byDistance.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            m_byDistance[i] = i;
        std::sort(m_byDistance.begin(), m_byDistance.end(), [this](std::size_t x, std::size_t y) {
            const Candidate &a = m_byLuminance[x];
            const Candidate &b = m_byLuminance[y];
            return a.distance < b.distance || (a.distance == b.distance && a.color < b.color);
        });
        m_least.emplace_back(n);
        for (std::size_t i = 0; i < n; ++i)
            m_least[0][i] = m_byLuminance[i].distance;
        for (std::size_t width = 1; 2 * width <= n; width *= 2) {
            const std::vector<double> &previous = m_least.back();
            std::vector<double> next(n - 2 * width + 1);
            for (std::size_t i = 0; i < next.size(); ++i)
                next[i] = std::min(previous[i], previous[i + width]);
            m_least.push_back(std::move(next));
        }
    }

    std::size_t size() const { return m_byLuminance.size(); }
    const Candidate &operator[](std::size_t i) const { return m_byLuminance[i]; }
    const std::vector<std::size_t> &nearestFirst() const { return m_byDistance; }

    Passing passing(double reference, double target) const
    {
        const auto begin = m_byLuminance.begin();
        const auto below =
            std::partition_point(begin, m_byLuminance.end(), [&](const Candidate &c) {
                return c.luminance <= reference && LuminanceRatio(c.luminance, reference) >= target;
            });
        const auto above =
            std::partition_point(below, m_byLuminance.end(), [&](const Candidate &c) {
                return !(
                    c.luminance >= reference && LuminanceRatio(c.luminance, reference) >= target);
            });
        return {static_cast<std::size_t>(below - begin), static_cast<std::size_t>(above - begin)};
    }

    // The least distance over [from, to), or none when it is empty.
    double leastIn(std::size_t from, std::size_t to) const
    {
        if (from >= to)
            return none;
        const auto level = static_cast<std::size_t>(std::bit_width(to - from) - 1);
        const std::vector<double> &row = m_least[level];
        return std::min(row[from], row[to - (std::size_t(1) << level)]);
    }

    double leastPassing(const Passing &p) const
    {
        return std::min(leastIn(0, p.below), leastIn(p.above, size()));
    }

    // The least distance of the candidates that pass both.
    double leastPassingBoth(const Passing &x, const Passing &y) const
    {
        return std::min(
            {leastIn(0, std::min(x.below, y.below)), leastIn(std::max(x.above, y.above), size()),
                leastIn(x.above, y.below), leastIn(y.above, x.below)});
    }

private:
    std::vector<Candidate> m_byLuminance;
    std::vector<std::size_t> m_byDistance;
    std::vector<std::vector<double>> m_least;
};

bool passes(std::size_t i, const Passing &p)
{
    return i < p.below || i >= p.above;
}

double minimumRatio(double b, double t, double l, double v)
{
    return std::min({LuminanceRatio(t, b), LuminanceRatio(l, b), LuminanceRatio(v, b),
        LuminanceRatio(l, t), LuminanceRatio(v, t)});
}

// Better in the order the header promises: distance, then the higher
// minimum ratio, then the smaller colours.
bool better(const SchemeFix &x, const SchemeFix &y)
{
    if (x.distance != y.distance)
        return x.distance < y.distance;
    if (x.minRatio != y.minRatio)
        return x.minRatio > y.minRatio;
    return x.colors < y.colors;
}

// The search over the four paths (BGColor's only when it moves).
//
// For a given BGColor and Text, Link and VLink are independent: each takes
// its nearest candidate that passes against both, found in O(1) from the
// sparse tables over the runs that pass. BGColor and Text are walked
// nearest first, and a walk stops when the distance so far alone exceeds
// the best sum found, since the sum only grows as terms are added. Sums
// are added in one fixed order, and floating-point addition is monotonic
// in each term, so the least sum over the candidates is found exactly;
// the schemes that tie with it are then enumerated for the tie-breaks.
class Search {
public:
    // The colours' bits 24-31 must be clear.
    Search(const SchemeColors &scheme, TargetLevel level)
        : m_backgroundStart(scheme[0]), m_text(scheme[1]), m_link(scheme[2]), m_vlink(scheme[3]),
          m_onBackground(RowTarget(ContrastRow::TextOnBackground, level)),
          m_againstText(RowTarget(ContrastRow::LinkAgainstText, level))
    {
        // Each Text candidate's runs of links that stand out from it.
        m_linkFromText.reserve(m_text.size());
        m_vlinkFromText.reserve(m_text.size());
        for (std::size_t i = 0; i < m_text.size(); ++i) {
            m_linkFromText.push_back(m_link.passing(m_text[i].luminance, m_againstText));
            m_vlinkFromText.push_back(m_vlink.passing(m_text[i].luminance, m_againstText));
        }
    }

    std::optional<SchemeFix> nearest(bool moveBackground)
    {
        const std::vector<Candidate> backgrounds = backgroundsFor(moveBackground);
        double best = none;
        const std::vector<Pair> ties = leastSums(backgrounds, best);
        if (ties.empty())
            return std::nullopt;
        return bestOfTies(backgrounds, ties, best);
    }

private:
    // A background and a Text candidate whose scheme reaches the least sum.
    struct Pair {
        std::size_t background; // in backgrounds
        std::size_t text; // in text's luminance order
    };

    // The backgrounds to try, nearest first: BGColor alone, or every
    // colour of its path.
    std::vector<Candidate> backgroundsFor(bool moveBackground)
    {
        if (!moveBackground)
            return {Candidate {m_backgroundStart, 0.0, RelativeLuminance(m_backgroundStart)}};
        // Built only when asked for: most schemes are fixed without it.
        if (!m_background)
            m_background.emplace(m_backgroundStart);
        std::vector<Candidate> backgrounds;
        for (const std::size_t i : m_background->nearestFirst())
            backgrounds.push_back((*m_background)[i]);
        return backgrounds;
    }

    // The least sum of distances of a passing scheme (best, none when no
    // scheme passes) and the pairs that reach it.
    std::vector<Pair> leastSums(const std::vector<Candidate> &backgrounds, double &best) const
    {
        std::vector<Pair> ties;
        for (std::size_t bi = 0; bi < backgrounds.size(); ++bi) {
            const Candidate &b = backgrounds[bi];
            if (b.distance > best)
                break;
            const Passing textOnB = m_text.passing(b.luminance, m_onBackground);
            const Passing linkOnB = m_link.passing(b.luminance, m_onBackground);
            const Passing vlinkOnB = m_vlink.passing(b.luminance, m_onBackground);
            // A bound for the whole background: each colour at its nearest
            // that passes on it, Text and links not yet checked together.
            const double bound = b.distance + m_text.leastPassing(textOnB) +
                m_link.leastPassing(linkOnB) + m_vlink.leastPassing(vlinkOnB);
            if (bound == none || bound > best)
                continue;
            for (const std::size_t ti : m_text.nearestFirst()) {
                const double base = b.distance + m_text[ti].distance;
                if (base > best)
                    break;
                if (!passes(ti, textOnB))
                    continue;
                const double l = m_link.leastPassingBoth(linkOnB, m_linkFromText[ti]);
                if (l == none || base + l > best)
                    continue;
                const double v = m_vlink.leastPassingBoth(vlinkOnB, m_vlinkFromText[ti]);
                if (v == none)
                    continue;
                const double sum = base + l + v;
                if (sum < best) {
                    best = sum;
                    ties.clear();
                }
                if (sum == best)
                    ties.push_back({bi, ti});
            }
        }
        return ties;
    }

    // Of the schemes whose distances sum to best, the one the tie-breaks
    // choose.
    std::optional<SchemeFix> bestOfTies(
        const std::vector<Candidate> &backgrounds, const std::vector<Pair> &ties, double best) const
    {
        std::optional<SchemeFix> answer;
        for (const Pair &pair : ties) {
            const Candidate &b = backgrounds[pair.background];
            const Candidate &t = m_text[pair.text];
            const Passing linkOnB = m_link.passing(b.luminance, m_onBackground);
            const Passing vlinkOnB = m_vlink.passing(b.luminance, m_onBackground);
            const Passing &linkFromT = m_linkFromText[pair.text];
            const Passing &vlinkFromT = m_vlinkFromText[pair.text];
            const double base = b.distance + t.distance;
            const double leastVLink = m_vlink.leastPassingBoth(vlinkOnB, vlinkFromT);
            for (const std::size_t li : m_link.nearestFirst()) {
                const double withLink = base + m_link[li].distance;
                if (withLink + leastVLink > best)
                    break;
                if (!passes(li, linkOnB) || !passes(li, linkFromT))
                    continue;
                for (const std::size_t vi : m_vlink.nearestFirst()) {
                    const double sum = withLink + m_vlink[vi].distance;
                    if (sum > best)
                        break;
                    if (!passes(vi, vlinkOnB) || !passes(vi, vlinkFromT))
                        continue;
                    const SchemeFix fix {{b.color, t.color, m_link[li].color, m_vlink[vi].color},
                        sum,
                        minimumRatio(
                            b.luminance, t.luminance, m_link[li].luminance, m_vlink[vi].luminance)};
                    if (!answer || better(fix, *answer))
                        answer = fix;
                }
            }
        }
        return answer;
    }

    TColor m_backgroundStart;
    std::optional<Path> m_background;
    Path m_text;
    Path m_link;
    Path m_vlink;
    double m_onBackground;
    double m_againstText;
    std::vector<Passing> m_linkFromText;
    std::vector<Passing> m_vlinkFromText;
};

SchemeColors masked(const SchemeColors &scheme)
{
    SchemeColors out {};
    std::transform(
        scheme.begin(), scheme.end(), out.begin(), [](TColor c) { return c & 0xFFFFFF; });
    return out;
}

// Why no text and link colours pass on this background.
BackgroundProblem backgroundProblem(TColor background, TargetLevel level)
{
    const double onBackground = RowTarget(ContrastRow::TextOnBackground, level);
    const double againstText = RowTarget(ContrastRow::LinkAgainstText, level);
    // Text and links all on one side of the background, the links 3:1 from
    // the text: the lighter of them must be onBackground * againstText
    // times the background (or it that many times the darker), and nothing
    // beats black on white.
    const double needed = onBackground * againstText;
    if (needed >= LuminanceRatio(1.0, 0.0))
        return BackgroundProblem::NoneAtLevel;
    const double y = RelativeLuminance(background);
    if (LuminanceRatio(1.0, y) < needed && LuminanceRatio(y, 0.0) < needed)
        return BackgroundProblem::TooCloseToMidGrey;
    return BackgroundProblem::NoLightnessPasses;
}

} // namespace

bool SchemePasses(const SchemeColors &scheme, TargetLevel level)
{
    for (const RowCheck &check : CheckScheme(scheme)) {
        if (check.ratio < RowTarget(check.row, level))
            return false;
    }
    return true;
}

double MinimumRatio(const SchemeColors &scheme)
{
    double lowest = none;
    for (const RowCheck &check : CheckScheme(scheme))
        lowest = std::min(lowest, check.ratio);
    return lowest;
}

std::optional<SchemeFix> NearestPassingScheme(
    const SchemeColors &scheme, TargetLevel level, bool moveBackground)
{
    return Search(masked(scheme), level).nearest(moveBackground);
}

FixAllAnswer FixAll(const SchemeColors &scheme, TargetLevel level)
{
    const SchemeColors start = masked(scheme);
    if (SchemePasses(start, level)) {
        return {FixAllOutcome::AlreadyPasses, SchemeFix {start, 0.0, MinimumRatio(start)}, start,
            std::nullopt};
    }
    Search search(start, level);
    if (auto fix = search.nearest(false))
        return {FixAllOutcome::Fixed, fix, start, std::nullopt};
    const BackgroundProblem problem = backgroundProblem(start[0], level);
    if (auto fix = search.nearest(true))
        return {FixAllOutcome::BackgroundMoves, fix, start, problem};
    return {FixAllOutcome::NoScheme, std::nullopt, start, problem};
}

RowFix FixOneRow(ContrastRow row, const SchemeColors &scheme, TargetLevel level)
{
    const SchemeColors start = masked(scheme);
    const auto rowPasses = [level](ContrastRow r, const SchemeColors &s) {
        return CheckRow(r, s).ratio >= RowTarget(r, level);
    };
    if (rowPasses(row, start))
        return {RowFixOutcome::AlreadyPasses, std::nullopt, {}};

    const SchemeProp prop = RowForeground(row);
    const auto slot = static_cast<std::size_t>(prop);
    // The other passing rows this colour is part of; the rest cannot change.
    std::vector<ContrastRow> kept;
    for (const ContrastRow other : ContrastRows) {
        if (other != row && (RowForeground(other) == prop || RowReference(other) == prop) &&
            rowPasses(other, start))
            kept.push_back(other);
    }

    const Oklab origin = ToOklab(start[slot]);
    bool ownReached = false;
    std::optional<SchemeFix> best;
    for (const TColor c : LightnessPath(start[slot])) {
        SchemeColors candidate = start;
        candidate[slot] = c;
        if (!rowPasses(row, candidate))
            continue;
        ownReached = true;
        if (!std::all_of(
                kept.begin(), kept.end(), [&](ContrastRow k) { return rowPasses(k, candidate); }))
            continue;
        const SchemeFix fix {candidate, DeltaEOK(origin, ToOklab(c)), MinimumRatio(candidate)};
        if (!best || better(fix, *best))
            best = fix;
    }
    if (best)
        return {RowFixOutcome::Fixed, best->colors[slot], std::move(kept)};
    return {ownReached ? RowFixOutcome::BreaksKeptRows : RowFixOutcome::OutOfReach, std::nullopt,
        std::move(kept)};
}

} // namespace huedora
