#pragma once

#include "core/science/contrast.h"

#include <optional>
#include <vector>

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

// Why no scheme keeps BGColor.
enum class BackgroundProblem {
    // The level's target on the background and the links' 3:1 against the
    // text together need more than the 21:1 between black and white.
    NoneAtLevel,
    // No text and link colours at all pass on it: too close to mid-grey.
    TooCloseToMidGrey,
    // Some colours would, but no lightness of the scheme's own text and
    // link colours does.
    NoLightnessPasses,
};

struct FixAllAnswer {
    FixAllOutcome outcome;
    std::optional<SchemeFix> fix;
    // The scheme that was fixed, bits 24-31 cleared: what fix changes.
    SchemeColors start;
    // Why BGColor cannot stay: BackgroundMoves and NoScheme only.
    std::optional<BackgroundProblem> problem;
};

// Fix all: first with BGColor kept, then, when no scheme keeps it, with
// BGColor moving too. FixAllSentence (rowtext.h) says what happened.
FixAllAnswer FixAll(const SchemeColors &scheme, TargetLevel level);

enum class RowFixOutcome {
    Fixed, // color holds the new foreground
    AlreadyPasses,
    OutOfReach, // no lightness of the foreground meets the row's target
    BreaksKeptRows, // some meet it, but each makes a row in kept fail
};

struct RowFix {
    RowFixOutcome outcome;
    // The row's foreground (RowForeground) at the nearest colour of its
    // LightnessPath that makes the row pass at the level while every other
    // row that passed still passes. Of equal distances the higher minimum
    // ratio of the five rows wins, then the smaller colour value. Fixed
    // only.
    std::optional<TColor> color;
    // The other rows that passed and share the row's foreground, which the
    // fix keeps passing (in the order of ContrastRows); empty for a row that
    // already passes.
    std::vector<ContrastRow> kept;
};

// RowFixSentence (rowtext.h) says why a row has no fix.
RowFix FixOneRow(ContrastRow row, const SchemeColors &scheme, TargetLevel level);

} // namespace huedora
