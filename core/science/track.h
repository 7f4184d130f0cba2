#pragma once

#include "core/schemetypes.h"
#include "core/science/contrast.h"
#include "core/science/sliderspace.h"

#include <cstdint>
#include <vector>

namespace huedora {

// The rows a property's colour decides that count at the level and with the
// links' marking (RowCounts): for Text its row on the background and, where
// they count, the links' rows against it; for Link and VLink their own rows;
// for BGColor the three rows on the background.
std::vector<ContrastRow> PropertyRows(SchemeProp prop, TargetLevel level, LinkMarking links);

// Whether every one of those rows passes with the scheme as it is.
bool PropertyPasses(
    const SchemeColors &scheme, SchemeProp prop, TargetLevel level, LinkMarking links);

// What a slider's track shows: for each position of one channel, the other
// two where the point has them, the colour the sliders would make, whether
// the property's rows would then pass, and whether the point lies in sRGB.
struct ChannelTrack {
    std::vector<TColor> colors; // positions 0 to SliderPositions
    std::vector<bool> passes;
    std::vector<bool> inGamut;
};

ChannelTrack TrackOf(const SchemeColors &scheme, SchemeProp prop, const SpacePoint &point,
    int channel, TargetLevel level, LinkMarking links);

// A run of positions, first to last, that share one verdict.
struct Stretch {
    int first;
    int last;
    bool value;
    bool operator==(const Stretch &) const = default;
};
// The runs of a track's flags, in order; none for no flags.
std::vector<Stretch> Stretches(const std::vector<bool> &flags);

} // namespace huedora
