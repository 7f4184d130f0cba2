/*
 * Finds the contrast rows that hang on one property's colour and tests them, either with the
 * scheme as it stands or at each position of one slider channel. PropertyPasses and TrackOf both
 * take their rows from PropertyRows, so they judge by the same set. Stretches condenses flags such
 * as a track's into runs. No state is kept between calls.
 */
#include "core/science/track.h"

#include <algorithm>

namespace huedora {

std::vector<ContrastRow> PropertyRows(SchemeProp prop, TargetLevel level, LinkMarking links)
{
    std::vector<ContrastRow> rows;
    for (const ContrastRow row : ContrastRows) {
        const bool decides = prop == SchemeProp::BGColor
            ? RowReference(row) == SchemeProp::BGColor
            : RowForeground(row) == prop || RowReference(row) == prop;
        if (decides && RowCounts(row, level, links))
            rows.push_back(row);
    }
    return rows;
}

bool PropertyPasses(
    const SchemeColors &scheme, SchemeProp prop, TargetLevel level, LinkMarking links)
{
    const std::vector<ContrastRow> rows = PropertyRows(prop, level, links);
    // With no counted rows this is true: a colour that decides nothing passes.
    return std::all_of(rows.begin(), rows.end(),
        [&](ContrastRow row) { return CheckRow(row, scheme).ratio >= RowTarget(row, level); });
}

ChannelTrack TrackOf(const SchemeColors &scheme, SchemeProp prop, const SpacePoint &point,
    int channel, TargetLevel level, LinkMarking links)
{
    // Each row as the luminance it is checked against and the ratio it
    // needs: the property's colour is the one that moves.
    struct Need {
        double other;
        double target;
    };
    // The other colours stay put while the slider moves, so their luminances are worked out once,
    // before the loop.
    std::vector<Need> needs;
    for (const ContrastRow row : PropertyRows(prop, level, links)) {
        const SchemeProp other =
            RowForeground(row) == prop ? RowReference(row) : RowForeground(row);
        needs.push_back({RelativeLuminance(scheme[std::size_t(other)]), RowTarget(row, level)});
    }
    // Both ends count: a SliderPositions of 100 gives 101 entries, 0 to 100.
    const int positions = SliderPositions(point.space, channel) + 1;
    ChannelTrack track;
    track.colors.resize(std::size_t(positions));
    track.passes.resize(std::size_t(positions));
    track.inGamut.resize(std::size_t(positions));
    SpacePoint at = point;
    for (int position = 0; position < positions; ++position) {
        at = AtPosition(at, channel, position);
        const PointColor painted = ColorAndGamut(at);
        const double luminance = RelativeLuminance(painted.color);
        const auto k = std::size_t(position);
        track.colors[k] = painted.color;
        bool passes = true;
        // Judged on the painted colour, whether or not the point is in gamut.
        for (const Need &need : needs)
            passes = passes && LuminanceRatio(luminance, need.other) >= need.target;
        track.passes[k] = passes;
        track.inGamut[k] = painted.inGamut;
    }
    return track;
}

std::vector<Stretch> Stretches(const std::vector<bool> &flags)
{
    std::vector<Stretch> runs;
    for (std::size_t k = 0; k < flags.size(); ++k) {
        // The empty test must come first, as back() needs an element. Flags true, true, false give
        // {0, 1, true} and {2, 2, false}.
        if (runs.empty() || runs.back().value != flags[k])
            runs.push_back({int(k), int(k), flags[k]});
        else
            runs.back().last = int(k);
    }
    return runs;
}

} // namespace huedora
