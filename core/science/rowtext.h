#pragma once

#include "core/science/contrast.h"
#include "core/science/simulate.h"
#include "core/science/solver.h"
#include "core/words.h"

#include <string>

namespace huedora {

// Each sentence is in the words given: the user's language and its numbers.
//
// The rows and colours in a web author's words: "Text on background",
// "Link on background", "Visited link on background", "Link against text",
// "Visited link against text".
std::string RowName(const Words &words, ContrastRow row);
// A ratio as the rows write it, in the language's numbers: "4.39:1", or
// "4,39:1" in German.
std::string ShownRatio(const Words &words, double ratio);
// "background", "text", "link", "visited link".
std::string ColorName(const Words &words, SchemeProp prop);

// A target ratio as written in the rows: "4.5:1", "7:1", "3:1".
std::string TargetText(const Words &words, double target);

// What the row needs at the level, and why: "4.5:1 for normal text (AA)",
// "7:1 for normal text (AAA)", "3:1 to be told from text without an
// underline".
std::string RowNeed(const Words &words, ContrastRow row, TargetLevel level);

// "passes" or "fails".
std::string PassWord(const Words &words, bool passes);

// The row in one line: "Link on background: 4.39:1, needs 4.5:1 for normal
// text (AA): fails". The verdict is at the level, on the check's ratio. A
// row that does not count (RowCounts) says why instead: "Link against
// text: 1.91:1; links are underlined, so no contrast against text is
// needed", or at AAA "...; at AAA links must be underlined or otherwise
// marked, so no contrast against text is needed".
std::string RowSentence(const Words &words, const RowCheck &check, TargetLevel level,
    LinkMarking links = LinkMarking::ColorAlone);

// What links told from the text by colour alone need besides (WCAG's
// technique G183): "Links also need a cue other than colour, such as an
// underline, when hovered or focused."
std::string LinkCueSentence(const Words &words);

// Why the rows against the text are information only at AAA: "At AAA,
// links must be underlined or otherwise marked, because 7:1 on the
// background and 3:1 against the text cannot both hold."
std::string AaaLinksSentence(const Words &words);

// The WCAG levels of a row on the background at both text sizes:
// "normal text: AA fails, AAA fails; large text: AA passes, AAA fails".
// Empty for the two rows against Text, which have no such levels.
std::string RowLevels(const Words &words, const RowCheck &check);

// A row of the scheme as a reader with that vision sees it, ratio and
// verdict on the simulated colours before they are rounded to 8 bits
// (SimulatedLuminance): "Link against text, seen with deuteranopia:
// 1.20:1, needs 3:1 to be told from text without an underline: fails".
// Normal vision gives RowSentence.
std::string SimulatedRowSentence(const Words &words, ContrastRow row, const SchemeColors &scheme,
    Vision vision, TargetLevel level, LinkMarking links = LinkMarking::ColorAlone);

// What Fix all did, or why the background cannot stay and what it offers
// instead, or why nothing passes, for an answer of FixAll at the level:
// "Changed the link and visited link colours: all five rows now pass at
// AA.", "All five rows already pass at AA.", "No text and link colours pass
// on this background: it is too close to mid-grey. The nearest scheme that
// passes changes the background and text colours." Where the rows against
// the text do not count, "the three rows on the background" pass.
std::string FixAllSentence(const Words &words, const FixAllAnswer &answer, TargetLevel level,
    LinkMarking links = LinkMarking::ColorAlone);

// After the offered scheme that moves the background is applied: "Changed
// the background too: all five rows now pass at AA."
std::string OfferAppliedSentence(
    const Words &words, TargetLevel level, LinkMarking links = LinkMarking::ColorAlone);

// Why the row's fix (FixOneRow at the level) found no colour: "Text on
// background already passes.", "No lightness of the text reaches 7:1 on the
// background.", "No lightness of the link reaches 4.5:1 on the background
// and keeps Link against text passing.", "Link against text counts for
// nothing here." Empty for a fix that found one.
std::string RowFixSentence(
    const Words &words, const RowFix &fix, ContrastRow row, TargetLevel level);

} // namespace huedora
