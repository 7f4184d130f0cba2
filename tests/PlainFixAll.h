#pragma once
// A plain exhaustive search for the nearest passing scheme, shared by the
// solver's tests and its benchmark to check the solver's answers. It tries
// every background, every text colour on it, and every link and visited
// link against both, with none of the solver's tables; the only shortcuts
// are two that plainly lose nothing (see below). The rows against the text
// count only at AA with links told from text by colour alone; otherwise a
// link needs only the background.
#include "core/science/contrast.h"
#include "core/science/oklab.h"
#include "core/science/solver.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace plainfix {

using namespace huedora;

struct Candidate {
    TColor color;
    double distance;
    double luminance;
};

inline std::vector<Candidate> candidates(TColor start, bool moves)
{
    const TColor own = start & 0xFFFFFF;
    std::vector<Candidate> out;
    if (!moves) {
        out.push_back({own, 0.0, RelativeLuminance(own)});
        return out;
    }
    for (const TColor c : LightnessPath(own))
        out.push_back({c, DeltaEOK(ToOklab(own), ToOklab(c)), RelativeLuminance(c)});
    return out;
}

// ContrastRatio of the two colours, from the luminances kept with them.
inline bool meets(const Candidate &x, const Candidate &y, double target)
{
    return LuminanceRatio(x.luminance, y.luminance) >= target;
}

// Nearest by distance (added BGColor, Text, Link, VLink), then the higher
// minimum ratio, then the smaller colours.
inline bool better(const SchemeFix &x, const SchemeFix &y)
{
    if (x.distance != y.distance)
        return x.distance < y.distance;
    if (x.minRatio != y.minRatio)
        return x.minRatio > y.minRatio;
    return x.colors < y.colors;
}

// The lowest ratio of the rows that count, from the luminances.
inline double minimumRatio(const Candidate &b, const Candidate &t, const Candidate &l,
    const Candidate &v, bool linkRowsCount)
{
    double lowest = std::min({LuminanceRatio(t.luminance, b.luminance),
        LuminanceRatio(l.luminance, b.luminance), LuminanceRatio(v.luminance, b.luminance)});
    if (linkRowsCount) {
        lowest = std::min({lowest, LuminanceRatio(l.luminance, t.luminance),
            LuminanceRatio(v.luminance, t.luminance)});
    }
    return lowest;
}

inline std::optional<SchemeFix> nearest(const SchemeColors &scheme, TargetLevel level,
    bool moveBackground, LinkMarking marking = LinkMarking::ColorAlone)
{
    const double onBackground = RowTarget(ContrastRow::TextOnBackground, level);
    const double againstText = RowTarget(ContrastRow::LinkAgainstText, level);
    const bool linkRowsCount = level == TargetLevel::LevelAA && marking == LinkMarking::ColorAlone;
    std::vector<Candidate> backgrounds = candidates(scheme[0], moveBackground);
    const std::vector<Candidate> texts = candidates(scheme[1], true);
    const std::vector<Candidate> links = candidates(scheme[2], true);
    const std::vector<Candidate> vlinks = candidates(scheme[3], true);
    std::sort(backgrounds.begin(), backgrounds.end(),
        [](const Candidate &x, const Candidate &y) { return x.distance < y.distance; });

    std::optional<SchemeFix> best;
    std::vector<Candidate> linksOnB, vlinksOnB, ls, vs;
    for (const Candidate &b : backgrounds) {
        // Backgrounds nearest first: one farther than the best whole sum
        // cannot lead to a sum as small.
        if (best && b.distance > best->distance)
            break;
        linksOnB.clear();
        vlinksOnB.clear();
        for (const Candidate &l : links) {
            if (meets(l, b, onBackground))
                linksOnB.push_back(l);
        }
        for (const Candidate &v : vlinks) {
            if (meets(v, b, onBackground))
                vlinksOnB.push_back(v);
        }
        // Where the rows against the text do not count, the links on this
        // background are the same for every text.
        double leastL = std::numeric_limits<double>::infinity();
        double leastV = leastL;
        const auto keep = [&](const Candidate *t) {
            ls.clear();
            vs.clear();
            for (const Candidate &l : linksOnB) {
                if (!t || meets(l, *t, againstText))
                    ls.push_back(l);
            }
            for (const Candidate &v : vlinksOnB) {
                if (!t || meets(v, *t, againstText))
                    vs.push_back(v);
            }
            leastL = leastV = std::numeric_limits<double>::infinity();
            for (const Candidate &l : ls)
                leastL = std::min(leastL, l.distance);
            for (const Candidate &v : vs)
                leastV = std::min(leastV, v.distance);
        };
        if (!linkRowsCount)
            keep(nullptr);
        for (const Candidate &t : texts) {
            if (!meets(t, b, onBackground))
                continue;
            if (linkRowsCount)
                keep(&t);
            if (ls.empty() || vs.empty())
                continue;
            const double base = b.distance + t.distance;
            const double least = base + leastL + leastV;
            // No pair of links for this text and background sums to less.
            if (best && least > best->distance)
                continue;
            for (const Candidate &l : ls) {
                if (base + l.distance + leastV != least)
                    continue;
                for (const Candidate &v : vs) {
                    const double sum = base + l.distance + v.distance;
                    if (sum != least)
                        continue;
                    const SchemeColors colors {b.color, t.color, l.color, v.color};
                    const SchemeFix fix {colors, sum, minimumRatio(b, t, l, v, linkRowsCount)};
                    if (!best || better(fix, *best))
                        best = fix;
                }
            }
        }
    }
    return best;
}

} // namespace plainfix
