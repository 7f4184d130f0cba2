#pragma once
// A plain exhaustive search for the nearest passing scheme, shared by the
// solver's tests and its benchmark to check the solver's answers. It tries
// every background, every text colour on it, and every link and visited
// link against both, with none of the solver's tables; the only shortcuts
// are two that plainly lose nothing (see below).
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
        out.push_back({c, DeltaEOK(own, c), RelativeLuminance(c)});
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

inline std::optional<SchemeFix> nearest(
    const SchemeColors &scheme, TargetLevel level, bool moveBackground)
{
    const double onBackground = RowTarget(ContrastRow::TextOnBackground, level);
    const double againstText = RowTarget(ContrastRow::LinkAgainstText, level);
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
        for (const Candidate &t : texts) {
            if (!meets(t, b, onBackground))
                continue;
            ls.clear();
            vs.clear();
            for (const Candidate &l : linksOnB) {
                if (meets(l, t, againstText))
                    ls.push_back(l);
            }
            for (const Candidate &v : vlinksOnB) {
                if (meets(v, t, againstText))
                    vs.push_back(v);
            }
            if (ls.empty() || vs.empty())
                continue;
            const double base = b.distance + t.distance;
            double leastL = std::numeric_limits<double>::infinity();
            double leastV = leastL;
            for (const Candidate &l : ls)
                leastL = std::min(leastL, l.distance);
            for (const Candidate &v : vs)
                leastV = std::min(leastV, v.distance);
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
                    const SchemeFix fix {colors, sum, MinimumRatio(colors)};
                    if (!best || better(fix, *best))
                        best = fix;
                }
            }
        }
    }
    return best;
}

} // namespace plainfix
