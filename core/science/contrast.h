#pragma once

#include "core/color.h"
#include "core/schemetypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace huedora {

// WCAG 2.x relative luminance, 0 (black) to 1 (white). Only bits 0-23 of the
// colour are read.
double RelativeLuminance(TColor color);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 to 21, symmetric.
double ContrastRatio(TColor a, TColor b);
// The same ratio of two relative luminances, bit for bit, for searches that
// keep the luminances of their candidates (inline: they make millions).
inline double LuminanceRatio(double la, double lb)
{
    const double lighter = la > lb ? la : lb;
    const double darker = la > lb ? lb : la;
    // (L1 + 0.05) / (L2 + 0.05) times 20/20, so the constants are exact and
    // black on white is exactly 21. No pair of 8-bit colours has a ratio
    // within 6e-14 of 3, 4.5 or 7 (searched over all pairs), while this
    // double is within 1e-14 of the true ratio: the verdicts are exact, and
    // no tolerance may be added (one of 1e-11 would pass failing pairs).
    return (20.0 * lighter + 1.0) / (20.0 * darker + 1.0);
}

// The ratio cut (never rounded) to two decimals: "4.49" for 4.4999, "21.00".
// The cut is exact for the double as it stands, so the text never exceeds the
// ratio and reaches 4.50, 7.00 or 3.00 exactly when the ratio does (1.2,
// stored as 1.19999999999999996, shows "1.19"). NaN and values outside
// 0..1000000 are clamped into that range.
std::string RatioText(double ratio);

// Every comparison is "at least", on the uncut ratio.
inline constexpr double AA = 4.5;
inline constexpr double AAA = 7.0;
inline constexpr double AALarge = 3.0;
// Links told from the body text by colour alone.
inline constexpr double LinkDistinct = 3.0;

enum class ContrastRow {
    TextOnBackground,
    LinkOnBackground,
    VLinkOnBackground,
    LinkAgainstText,
    VLinkAgainstText
};

inline constexpr std::array<ContrastRow, 5> ContrastRows = {ContrastRow::TextOnBackground,
    ContrastRow::LinkOnBackground, ContrastRow::VLinkOnBackground, ContrastRow::LinkAgainstText,
    ContrastRow::VLinkAgainstText};

// The property a row checks and the fix changes: Text, Link or VLink.
SchemeProp RowForeground(ContrastRow row);
// What it is checked against: BGColor, or Text for the two link rows.
SchemeProp RowReference(ContrastRow row);
// The ratio the row needs: AA against BGColor, LinkDistinct against Text.
double RowTarget(ContrastRow row);

// The level the three rows on BGColor are held to; the two link rows need
// LinkDistinct against Text at either.
enum class TargetLevel { LevelAA, LevelAAA };
// "AA", "AAA": how the rows, the notes and the level buttons name it.
constexpr std::string_view LevelName(TargetLevel level)
{
    return level == TargetLevel::LevelAAA ? "AAA" : "AA";
}
double RowTarget(ContrastRow row, TargetLevel level);

// How links are told from the body text besides their colour.
enum class LinkMarking { ColorAlone, Underlined };

// Whether a row counts toward the verdict and the fixes. The two rows
// against Text count only at AA and with links told from text by colour
// alone: underlined links need no contrast against the text, and at AAA
// links must be underlined or otherwise marked, since 7:1 on the
// background and 3:1 against the text cannot both hold (no 8-bit colour is
// 7:1 from one end of the scale and 3:1 from the other). Otherwise they are
// shown for information.
constexpr bool RowCounts(ContrastRow row, TargetLevel level, LinkMarking links)
{
    const bool againstText =
        row == ContrastRow::LinkAgainstText || row == ContrastRow::VLinkAgainstText;
    return !againstText || (level == TargetLevel::LevelAA && links == LinkMarking::ColorAlone);
}

struct RowCheck {
    ContrastRow row;
    TColor foreground;
    TColor other;
    double ratio;
    bool passes; // ratio >= RowTarget(row)
};

RowCheck CheckRow(ContrastRow row, const SchemeColors &scheme);
// In the order of ContrastRows.
std::array<RowCheck, 5> CheckScheme(const SchemeColors &scheme);

// HSL lightness in steps of 1/510: the largest plus the smallest channel,
// 0 (black) to 510 (white). Every 8-bit colour lies exactly on a step.
int Lightness(TColor color);

// The colour with the same HSL hue and saturation at the given lightness
// step (clamped to 0..510), channels rounded to the nearest integer, halves
// up. Lightness(color) gives the colour itself; 0 gives black, 510 white.
TColor WithLightness(TColor color, int lightness);

struct Fix {
    TColor color; // the new foreground
    int lightness; // its lightness step: WithLightness(foreground, lightness)
};

// For a failing row, the foreground at the nearest lightness step that meets
// the row's target, so that the row passes: AA against BGColor, or
// LinkDistinct against Text. Of two steps equally near, the one with the
// higher ratio against BGColor, then the darker. Nothing for a row that
// passes. (The contrast window's fixes, which keep the other rows passing
// too, are FixOneRow's.)
std::optional<Fix> FixRow(ContrastRow row, const SchemeColors &scheme);

} // namespace huedora
