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

bool passes(std::size_t i, const Passing &p)
{
    return i < p.below || i >= p.above;
}

// Sorts a range that is nearly in order already, as a path's candidates are
// by luminance: by insertion, unless that turns out to move too much.
template<class T, class Less>
void sortNearlySorted(std::vector<T> &items, Less less)
{
    std::size_t moves = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        std::size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) {
            items[j] = items[j - 1];
            if (++moves > 8 * items.size()) {
                items[j - 1] = item;
                std::sort(items.begin(), items.end(), less);
                return;
            }
        }
        items[j] = item;
    }
}

// The least of any run of values in O(1): the values in blocks of eight,
// with the least from each value to either end of its block, and a sparse
// table over the blocks' least values; a run within one block is scanned.
class LeastOf {
public:
    LeastOf() = default;
    explicit LeastOf(std::vector<double> values) : m_values(std::move(values))
    {
        const std::size_t n = m_values.size();
        const std::size_t blocks = (n + blockSize - 1) / blockSize;
        m_fromStart.resize(n);
        m_toEnd.resize(n);
        std::vector<double> blockLeast(blocks, none);
        for (std::size_t i = 0; i < n; ++i) {
            const bool first = i % blockSize == 0;
            m_fromStart[i] = first ? m_values[i] : std::min(m_fromStart[i - 1], m_values[i]);
            blockLeast[i / blockSize] = std::min(blockLeast[i / blockSize], m_values[i]);
        }
        for (std::size_t i = n; i-- > 0;) {
            const bool last = i + 1 == n || (i + 1) % blockSize == 0;
            m_toEnd[i] = last ? m_values[i] : std::min(m_toEnd[i + 1], m_values[i]);
        }
        // Row k holds the least of each run of 2^k blocks, from blocks * k.
        m_blocks = blocks;
        const auto levels = static_cast<std::size_t>(blocks > 0 ? std::bit_width(blocks) : 1);
        m_table.assign(blocks * levels, none);
        std::copy(blockLeast.begin(), blockLeast.end(), m_table.begin());
        for (std::size_t k = 1; k < levels; ++k) {
            const std::size_t width = std::size_t(1) << (k - 1);
            for (std::size_t i = 0; i + 2 * width <= blocks; ++i)
                m_table[blocks * k + i] =
                    std::min(m_table[blocks * (k - 1) + i], m_table[blocks * (k - 1) + i + width]);
        }
    }

    // The least of [from, to), or none when it is empty.
    double operator()(std::size_t from, std::size_t to) const
    {
        if (from >= to)
            return none;
        const std::size_t first = from / blockSize;
        const std::size_t last = (to - 1) / blockSize;
        if (first == last) {
            double least = none;
            for (std::size_t i = from; i < to; ++i)
                least = std::min(least, m_values[i]);
            return least;
        }
        double least = std::min(m_toEnd[from], m_fromStart[to - 1]);
        if (last - first > 1) {
            const std::size_t count = last - first - 1;
            const auto k = static_cast<std::size_t>(std::bit_width(count) - 1);
            const double *row = &m_table[m_blocks * k];
            least = std::min({least, row[first + 1], row[last - (std::size_t(1) << k)]});
        }
        return least;
    }

private:
    static constexpr std::size_t blockSize = 8;
    std::vector<double> m_values;
    std::vector<double> m_fromStart;
    std::vector<double> m_toEnd;
    std::vector<double> m_table;
    std::size_t m_blocks = 0;
};

// One moving colour's candidates, with what the search asks of them
// prepared once: sorted by luminance for the ranges that pass a target, and
// the least distance over any run of that order.
class Path {
public:
    explicit Path(TColor start)
    {
        const TColor own = start & 0xFFFFFF;
        const Oklab origin = ToOklab(own);
        const std::vector<TColor> path = LightnessPath(own);
        m_byLuminance.reserve(path.size());
        for (const TColor c : path)
            m_byLuminance.push_back({c, DeltaEOK(origin, ToOklab(c)), RelativeLuminance(c)});
        sortNearlySorted(m_byLuminance, [](const Candidate &x, const Candidate &y) {
            return x.luminance < y.luminance || (x.luminance == y.luminance && x.color < y.color);
        });
        std::vector<double> distances(m_byLuminance.size());
        for (std::size_t i = 0; i < distances.size(); ++i)
            distances[i] = m_byLuminance[i].distance;
        m_least = LeastOf(distances);
    }

    std::size_t size() const { return m_byLuminance.size(); }
    const Candidate &operator[](std::size_t i) const { return m_byLuminance[i]; }
    const std::vector<Candidate> &byLuminance() const { return m_byLuminance; }

    Passing passing(double reference, double target) const
    {
        const auto begin = m_byLuminance.begin();
        const auto below = std::partition_point(begin, m_byLuminance.end(),
            [&](const Candidate &c) { return darkerEnough(c, reference, target); });
        const auto above = std::partition_point(below, m_byLuminance.end(),
            [&](const Candidate &c) { return !lighterEnough(c, reference, target); });
        return {static_cast<std::size_t>(below - begin), static_cast<std::size_t>(above - begin)};
    }

    // passing() for each of these reference luminances, which must not
    // fall: both ends only move up as the reference grows, so one sweep
    // finds them all with the same tests.
    std::vector<Passing> passingEach(const std::vector<Candidate> &references, double target) const
    {
        std::vector<Passing> out;
        out.reserve(references.size());
        std::size_t below = 0;
        std::size_t above = 0;
        const std::size_t n = size();
        for (const Candidate &r : references) {
            while (below < n && darkerEnough(m_byLuminance[below], r.luminance, target))
                ++below;
            above = std::max(above, below);
            while (above < n && !lighterEnough(m_byLuminance[above], r.luminance, target))
                ++above;
            out.push_back({below, above});
        }
        return out;
    }

    // The least distance over [from, to), or none when it is empty.
    double leastIn(std::size_t from, std::size_t to) const { return m_least(from, to); }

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
    static bool darkerEnough(const Candidate &c, double reference, double target)
    {
        return c.luminance <= reference && LuminanceRatio(c.luminance, reference) >= target;
    }
    static bool lighterEnough(const Candidate &c, double reference, double target)
    {
        return c.luminance >= reference && LuminanceRatio(c.luminance, reference) >= target;
    }

    std::vector<Candidate> m_byLuminance;
    LeastOf m_least;
};

// MinimumRatio from the luminances, over the five rows or the three on the
// background.
double minimumRatio(double b, double t, double l, double v, bool linkRowsCount)
{
    const double onBackground =
        std::min({LuminanceRatio(t, b), LuminanceRatio(l, b), LuminanceRatio(v, b)});
    if (!linkRowsCount)
        return onBackground;
    return std::min({onBackground, LuminanceRatio(l, t), LuminanceRatio(v, t)});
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
// sparse tables over the runs that pass. The backgrounds are taken most
// promising first, by a bound on the least sum each can lead to, and the
// texts on each by branch and bound over runs of their luminance order: a
// run's bound takes its nearest text and, for the links, every link that
// passes against any text of the run. Whatever is bounded above the best
// sum found is passed over, since a sum only grows as terms are added. Sums
// are added in one fixed order, and floating-point addition is monotonic in
// each term, so the least sum over the candidates is found exactly; the
// schemes that tie with it are then enumerated for the tie-breaks.
class Search {
public:
    // The colours' bits 24-31 must be clear.
    Search(const SchemeColors &scheme, TargetLevel level, LinkMarking links)
        : m_backgroundStart(scheme[0]), m_text(scheme[1]), m_link(scheme[2]), m_vlink(scheme[3]),
          m_onBackground(RowTarget(ContrastRow::TextOnBackground, level)),
          m_linkRowsCount(RowCounts(ContrastRow::LinkAgainstText, level, links)),
          // Every ratio is at least 1: rows that do not count pass all.
          m_againstText(m_linkRowsCount ? RowTarget(ContrastRow::LinkAgainstText, level) : 1.0),
          // Each Text candidate's runs of links that stand out from it.
          m_linkFromText(m_link.passingEach(m_text.byLuminance(), m_againstText)),
          m_vlinkFromText(m_vlink.passingEach(m_text.byLuminance(), m_againstText))
    {
    }

    std::optional<SchemeFix> nearest(bool moveBackground)
    {
        const std::vector<Candidate> &backgrounds = backgroundsFor(moveBackground);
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

    // The backgrounds to try, in order of luminance: BGColor alone, or
    // every colour of its path.
    const std::vector<Candidate> &backgroundsFor(bool moveBackground)
    {
        if (!moveBackground) {
            m_kept = {Candidate {m_backgroundStart, 0.0, RelativeLuminance(m_backgroundStart)}};
            return m_kept;
        }
        // Built only when asked for: most schemes are fixed without it.
        if (!m_background)
            m_background.emplace(m_backgroundStart);
        return m_background->byLuminance();
    }

    // What a background asks of the other three, and the least sum it can
    // lead to (runBound over the texts that pass on it).
    struct Backdrop {
        std::size_t background; // in backgrounds
        Passing text;
        Passing link;
        Passing vlink;
        double bound;
    };

    // The backgrounds that leave any colours at all, the most promising
    // first (a heap by bound).
    std::vector<Backdrop> backdrops(const std::vector<Candidate> &backgrounds) const
    {
        const std::vector<Passing> texts = m_text.passingEach(backgrounds, m_onBackground);
        const std::vector<Passing> links = m_link.passingEach(backgrounds, m_onBackground);
        const std::vector<Passing> vlinks = m_vlink.passingEach(backgrounds, m_onBackground);
        std::vector<Backdrop> out;
        out.reserve(backgrounds.size());
        for (std::size_t bi = 0; bi < backgrounds.size(); ++bi) {
            Backdrop d {bi, texts[bi], links[bi], vlinks[bi], none};
            d.bound = std::min(runBound(backgrounds[bi], d, 0, d.text.below),
                runBound(backgrounds[bi], d, d.text.above, m_text.size()));
            if (d.bound != none)
                out.push_back(d);
        }
        std::make_heap(out.begin(), out.end(), LaterBackdrop {});
        return out;
    }

    struct LaterBackdrop {
        bool operator()(const Backdrop &x, const Backdrop &y) const
        {
            return x.bound > y.bound || (x.bound == y.bound && x.background > y.background);
        }
    };

    // The least sum of distances of a passing scheme (best, none when no
    // scheme passes) and the pairs that reach it.
    std::vector<Pair> leastSums(const std::vector<Candidate> &backgrounds, double &best) const
    {
        std::vector<Pair> ties;
        std::vector<Backdrop> heap = backdrops(backgrounds);
        while (!heap.empty() && heap.front().bound <= best) {
            std::pop_heap(heap.begin(), heap.end(), LaterBackdrop {});
            const Backdrop d = heap.back();
            heap.pop_back();
            const Candidate &b = backgrounds[d.background];
            TextRuns runs {*this, b, d, best, ties};
            runs.visit(0, d.text.below, runs.bound(0, d.text.below));
            runs.visit(d.text.above, m_text.size(), runs.bound(d.text.above, m_text.size()));
        }
        return ties;
    }

    // The least sum any text of [from, to) in luminance order can lead to on
    // a background: the run's nearest text, and each link at its nearest
    // that passes on the background and stands out from at least one text
    // of the run (added in the order of the sums, so that it never exceeds
    // one). None for an empty run; a partial sum already above the cutoff
    // is returned as it is.
    double runBound(const Candidate &b, const Backdrop &d, std::size_t from, std::size_t to,
        double cutoff = none) const
    {
        if (from >= to)
            return none;
        // Each partial sum bounds the whole: past the cutoff, it is enough.
        const double text = b.distance + m_text.leastIn(from, to);
        if (text > cutoff)
            return text;
        const Passing linkFromAny {m_linkFromText[to - 1].below, m_linkFromText[from].above};
        const double link = text + m_link.leastPassingBoth(d.link, linkFromAny);
        if (link > cutoff)
            return link;
        const Passing vlinkFromAny {m_vlinkFromText[to - 1].below, m_vlinkFromText[from].above};
        return link + m_vlink.leastPassingBoth(d.vlink, vlinkFromAny);
    }

    // Branch and bound over runs of the texts that pass on one background.
    struct TextRuns {
        const Search &search;
        const Candidate &b;
        const Backdrop &d;
        double &best;
        std::vector<Pair> &ties;

        double bound(std::size_t from, std::size_t to) const
        {
            return search.runBound(b, d, from, to, best);
        }

        // A run whose bound is known.
        void visit(std::size_t from, std::size_t to, double runBound)
        {
            if (from >= to || runBound > best)
                return;
            if (to - from <= 4) {
                for (std::size_t ti = from; ti < to; ++ti)
                    text(ti);
                return;
            }
            const std::size_t mid = from + (to - from) / 2;
            const double lower = bound(from, mid);
            const double upper = bound(mid, to);
            // The more promising half first: its sums prune the other.
            if (upper < lower) {
                visit(mid, to, upper);
                visit(from, mid, lower);
            } else {
                visit(from, mid, lower);
                visit(mid, to, upper);
            }
        }

        void text(std::size_t ti)
        {
            const double base = b.distance + search.m_text[ti].distance;
            if (base > best)
                return;
            const double l = search.m_link.leastPassingBoth(d.link, search.m_linkFromText[ti]);
            if (l == none || base + l > best)
                return;
            const double v = search.m_vlink.leastPassingBoth(d.vlink, search.m_vlinkFromText[ti]);
            if (v == none)
                return;
            const double sum = base + l + v;
            if (sum < best) {
                best = sum;
                ties.clear();
            }
            if (sum == best)
                ties.push_back({d.background, ti});
        }
    };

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
            for (std::size_t li = 0; li < m_link.size(); ++li) {
                const double withLink = base + m_link[li].distance;
                if (withLink + leastVLink > best || !passes(li, linkOnB) || !passes(li, linkFromT))
                    continue;
                for (std::size_t vi = 0; vi < m_vlink.size(); ++vi) {
                    const double sum = withLink + m_vlink[vi].distance;
                    if (sum > best || !passes(vi, vlinkOnB) || !passes(vi, vlinkFromT))
                        continue;
                    const SchemeFix fix {{b.color, t.color, m_link[li].color, m_vlink[vi].color},
                        sum,
                        minimumRatio(b.luminance, t.luminance, m_link[li].luminance,
                            m_vlink[vi].luminance, m_linkRowsCount)};
                    if (!answer || better(fix, *answer))
                        answer = fix;
                }
            }
        }
        return answer;
    }

    TColor m_backgroundStart;
    std::vector<Candidate> m_kept;
    std::optional<Path> m_background;
    Path m_text;
    Path m_link;
    Path m_vlink;
    double m_onBackground;
    bool m_linkRowsCount;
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
BackgroundProblem backgroundProblem(TColor background, TargetLevel level, LinkMarking links)
{
    // Text and links all on one side of the background, the links 3:1 from
    // the text where those rows count: the lighter of them must be
    // onBackground * againstText times the background (or it that many
    // times the darker), and nothing beats black on white.
    const double onBackground = RowTarget(ContrastRow::TextOnBackground, level);
    const double againstText = RowCounts(ContrastRow::LinkAgainstText, level, links)
        ? RowTarget(ContrastRow::LinkAgainstText, level)
        : 1.0;
    const double needed = onBackground * againstText;
    const double y = RelativeLuminance(background);
    if (LuminanceRatio(1.0, y) < needed && LuminanceRatio(y, 0.0) < needed)
        return BackgroundProblem::TooCloseToMidGrey;
    return BackgroundProblem::NoLightnessPasses;
}

bool rowPasses(ContrastRow row, const SchemeColors &scheme, TargetLevel level)
{
    return CheckRow(row, scheme).ratio >= RowTarget(row, level);
}

} // namespace

bool SchemePasses(const SchemeColors &scheme, TargetLevel level, LinkMarking links)
{
    for (const RowCheck &check : CheckScheme(scheme)) {
        if (RowCounts(check.row, level, links) && check.ratio < RowTarget(check.row, level))
            return false;
    }
    return true;
}

double MinimumRatio(const SchemeColors &scheme, TargetLevel level, LinkMarking links)
{
    double lowest = none;
    for (const RowCheck &check : CheckScheme(scheme)) {
        if (RowCounts(check.row, level, links))
            lowest = std::min(lowest, check.ratio);
    }
    return lowest;
}

std::optional<SchemeFix> NearestPassingScheme(
    const SchemeColors &scheme, TargetLevel level, bool moveBackground, LinkMarking links)
{
    return Search(masked(scheme), level, links).nearest(moveBackground);
}

FixAllAnswer FixAll(const SchemeColors &scheme, TargetLevel level, LinkMarking links)
{
    const SchemeColors start = masked(scheme);
    if (SchemePasses(start, level, links)) {
        return {FixAllOutcome::AlreadyPasses,
            SchemeFix {start, 0.0, MinimumRatio(start, level, links)}, start, std::nullopt};
    }
    Search search(start, level, links);
    if (auto fix = search.nearest(false))
        return {FixAllOutcome::Fixed, fix, start, std::nullopt};
    const BackgroundProblem problem = backgroundProblem(start[0], level, links);
    if (auto fix = search.nearest(true))
        return {FixAllOutcome::BackgroundMoves, fix, start, problem};
    return {FixAllOutcome::NoScheme, std::nullopt, start, problem};
}

RowFix FixOneRow(ContrastRow row, const SchemeColors &scheme, TargetLevel level, LinkMarking links)
{
    const SchemeColors start = masked(scheme);
    if (!RowCounts(row, level, links))
        return {RowFixOutcome::NotCounted, std::nullopt, {}};
    if (rowPasses(row, start, level))
        return {RowFixOutcome::AlreadyPasses, std::nullopt, {}};

    const SchemeProp prop = RowForeground(row);
    const auto slot = static_cast<std::size_t>(prop);
    // The other passing rows this colour is part of that count; the rest
    // cannot change, or may.
    std::vector<ContrastRow> kept;
    for (const ContrastRow other : ContrastRows) {
        if (other != row && (RowForeground(other) == prop || RowReference(other) == prop) &&
            RowCounts(other, level, links) && rowPasses(other, start, level))
            kept.push_back(other);
    }

    const Oklab origin = ToOklab(start[slot]);
    bool ownReached = false;
    std::optional<SchemeFix> best;
    for (const TColor c : LightnessPath(start[slot])) {
        SchemeColors candidate = start;
        candidate[slot] = c;
        if (!rowPasses(row, candidate, level))
            continue;
        ownReached = true;
        if (!std::all_of(kept.begin(), kept.end(),
                [&](ContrastRow k) { return rowPasses(k, candidate, level); }))
            continue;
        const SchemeFix fix {
            candidate, DeltaEOK(origin, ToOklab(c)), MinimumRatio(candidate, level, links)};
        if (!best || better(fix, *best))
            best = fix;
    }
    if (best)
        return {RowFixOutcome::Fixed, best->colors[slot], std::move(kept)};
    return {ownReached ? RowFixOutcome::BreaksKeptRows : RowFixOutcome::OutOfReach, std::nullopt,
        std::move(kept)};
}

} // namespace huedora
