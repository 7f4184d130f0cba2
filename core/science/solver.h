#pragma once

#include "core/science/contrast.h"

#include <optional>
#include <string>

namespace huedora {

// Every row's ratio at least its RowTarget at the level.
bool SchemePasses(const SchemeColors &scheme, TargetLevel level);
// The lowest ratio of the five rows.
double MinimumRatio(const SchemeColors &scheme);

struct SchemeFix {
    SchemeColors colors;
    // The sum of DeltaEOK between each colour's old and new value, added in
    // the order BGColor, Text, Link, VLink.
    double distance;
    double minRatio; // MinimumRatio(colours)
};

// The passing scheme nearest to the given one when each moving colour may
// take any colour of its LightnessPath: Text, Link and VLink, and BGColor
// too when moveBackground. Nearest is the smallest distance; of equal
// distances the higher minRatio wins, then the smaller colour values
// (TColor, in the order BGColor, Text, Link, VLink). The exact optimum over
// those candidates, or nothing when none passes. Bits 24-31 of the colours
// are ignored.
std::optional<SchemeFix> NearestPassingScheme(
    const SchemeColors &scheme, TargetLevel level, bool moveBackground);

enum class FixAllOutcome {
    AlreadyPasses, // fix is the scheme itself
    Fixed, // fix keeps BGColor
    BackgroundMoves, // none keeps BGColor; fix is the nearest that moves it
    NoScheme // no fix at all
};

struct FixAllAnswer {
    FixAllOutcome outcome;
    std::optional<SchemeFix> fix;
    // A sentence or two for the user: what changed, or why the background
    // cannot stay and what is offered instead, or why nothing passes.
    std::string message;
};

// Fix all: first with BGColor kept, then, when no scheme keeps it, with
// BGColor moving too.
FixAllAnswer FixAll(const SchemeColors &scheme, TargetLevel level);

struct RowFix {
    // The row's foreground (RowForeground) at the nearest colour of its
    // LightnessPath that makes the row pass at the level while every other
    // row that passed still passes. Of equal distances the higher minimum
    // ratio of the five rows wins, then the smaller colour value.
    std::optional<TColor> color;
    // Empty when a colour was found; otherwise why not, in plain words.
    std::string message;
};

RowFix FixOneRow(ContrastRow row, const SchemeColors &scheme, TargetLevel level);

} // namespace huedora
