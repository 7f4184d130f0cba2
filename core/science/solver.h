#pragma once

#include "core/science/contrast.h"

#include <optional>
#include <vector>

namespace huedora {

// Every row that counts (RowCounts) at least its RowTarget at the level.
bool SchemePasses(
    const SchemeColors &scheme, TargetLevel level, LinkMarking links = LinkMarking::ColorAlone);
// The lowest ratio of the rows that count.
double MinimumRatio(const SchemeColors &scheme, TargetLevel level = TargetLevel::LevelAA,
    LinkMarking links = LinkMarking::ColorAlone);

struct SchemeFix {
    SchemeColors colors;
    // The sum of DeltaEOK between each colour's old and new value, added in
    // the order BGColor, Text, Link, VLink.
    double distance;
    double minRatio; // MinimumRatio(colours) at the level, over the rows that count
};

// The passing scheme nearest to the given one when each moving colour may
// take any colour of its LightnessPath: Text, Link and VLink, and BGColor
// too when moveBackground. Passing is SchemePasses at the level with the
// links marked so. Nearest is the smallest distance; of equal distances the
// higher minRatio wins, then the smaller colour values (TColor, in the order
// BGColor, Text, Link, VLink). The exact optimum over those candidates, or
// nothing when none passes. Bits 24-31 of the colours are ignored.
std::optional<SchemeFix> NearestPassingScheme(const SchemeColors &scheme, TargetLevel level,
    bool moveBackground, LinkMarking links = LinkMarking::ColorAlone);

enum class FixAllOutcome {
    AlreadyPasses, // fix is the scheme itself
    Fixed, // fix keeps BGColor
    BackgroundMoves, // none keeps BGColor; fix is the nearest that moves it
    NoScheme // no fix at all
};

// Why no scheme keeps BGColor.
enum class BackgroundProblem {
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
FixAllAnswer FixAll(
    const SchemeColors &scheme, TargetLevel level, LinkMarking links = LinkMarking::ColorAlone);

enum class RowFixOutcome {
    Fixed, // color holds the new foreground
    AlreadyPasses,
    NotCounted, // the row is for information only (RowCounts)
    OutOfReach, // no lightness of the foreground meets the row's target
    BreaksKeptRows, // some meet it, but each makes a row in kept fail
};

struct RowFix {
    RowFixOutcome outcome;
    // The row's foreground (RowForeground) at the nearest colour of its
    // LightnessPath that makes the row pass at the level while every other
    // row that counts and passed still passes. Of equal distances the higher minimum
    // ratio of the five rows wins, then the smaller colour value. Fixed
    // only.
    std::optional<TColor> color;
    // The other rows that count, passed and share the row's foreground,
    // which the fix keeps passing (in the order of ContrastRows); empty for
    // a row that already passes or does not count.
    std::vector<ContrastRow> kept;
};

// RowFixSentence (rowtext.h) says why a row has no fix.
RowFix FixOneRow(ContrastRow row, const SchemeColors &scheme, TargetLevel level,
    LinkMarking links = LinkMarking::ColorAlone);

} // namespace huedora
