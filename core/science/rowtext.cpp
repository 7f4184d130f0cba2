/*
 * Turns contrast checks, simulated vision and the results of fixes into sentences in the user's
 * language. The functions keep no state: what they need comes in as arguments, and the wording is
 * looked up through the Words they are given. A sentence is looked up as one whole pattern with
 * numbered places, which Fill then fills with names, ratios and targets, so a translation is free
 * to reorder them. Plain and simulated row checks meet in one shared function, which decides
 * between a verdict and the reason a row does not count. The sentences about fixes are put
 * together from smaller phrases: the colours changed, the rows that count and what is wrong with
 * the background.
 */
#include "core/science/rowtext.h"

#include "core/errors.h"
#include "core/words.h"

#include <cmath>
#include <vector>

namespace huedora {

namespace {

// The lookup goes by this context, while each HUEDORA_TR_NOOP below spells it out again. The two
// must stay the same text, or patterns would be looked up under a context they were not marked
// with.
constexpr const char *Context = "huedora::RowText";

// A marked pattern in the user's language.
std::string say(const Words &words, const char *source)
{
    return words.say(Context, source);
}

// "4.39" as the language writes it.
std::string number(const Words &words, std::string text)
{
    // Replaces every dot, so the text must be a bare number: in a whole sentence the full stops
    // would change too. With a decimal comma "4.39" becomes "4,39".
    for (char &c : text) {
        if (c == '.')
            c = words.decimalPoint;
    }
    return text;
}

} // namespace

std::string ShownRatio(const Words &words, double ratio)
{
    return number(words, RatioText(ratio)) + ":1";
}

std::string ColorName(const Words &words, SchemeProp prop)
{
    // The word comes from the property's table entry, not from a literal here, yet it is looked up
    // under this file's context.
    return say(words, PropInfo(prop).colorWord);
}

std::string RowName(const Words &words, ContrastRow row)
{
    // The last row breaks out to the return below, so the function ends in a return whatever the
    // value. With no default label, a compiler can warn when a new row has no case.
    switch (row) {
    case ContrastRow::TextOnBackground:
        return say(words, HUEDORA_TR_NOOP("huedora::RowText", "Text on background"));
    case ContrastRow::LinkOnBackground:
        return say(words, HUEDORA_TR_NOOP("huedora::RowText", "Link on background"));
    case ContrastRow::VLinkOnBackground:
        return say(words, HUEDORA_TR_NOOP("huedora::RowText", "Visited link on background"));
    case ContrastRow::LinkAgainstText:
        return say(words, HUEDORA_TR_NOOP("huedora::RowText", "Link against text"));
    case ContrastRow::VLinkAgainstText:
        break;
    }
    return say(words, HUEDORA_TR_NOOP("huedora::RowText", "Visited link against text"));
}

std::string TargetText(const Words &words, double target)
{
    // Tenths are enough for every target; "4.5", "7", "3".
    const auto tenths = static_cast<long long>(std::llround(target * 10.0));
    // Whole part and tenth are taken from the rounded integer: 4.5 gives 45, then 4 and 5, so
    // "4.5"; 7 gives 70, whose remainder 0 leaves just "7". This holds for targets of 0 or more,
    // as a negative remainder would bring its own minus sign. The dot is written plainly and
    // number() turns it into the language's own.
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return number(words, text) + ":1";
}

// What the row must reach, as a phrase that sentence() sets into its own pattern. The row's
// reference colour chooses the wording: against text the need is telling links apart, and the
// level is not named; on the background it is legibility, and the level is named beside the
// target.
std::string RowNeed(const Words &words, ContrastRow row, TargetLevel level)
{
    const std::string target = TargetText(words, RowTarget(row, level));
    if (RowReference(row) == SchemeProp::Text)
        return Fill(say(words,
                        HUEDORA_TR_NOOP(
                            "huedora::RowText", "%1 to be told from text without an underline")),
            {target});
    return Fill(say(words, HUEDORA_TR_NOOP("huedora::RowText", "%1 for normal text (%2)")),
        {target, LevelName(level)});
}

std::string PassWord(const Words &words, bool passes)
{
    return passes ? say(words, HUEDORA_TR_NOOP("huedora::RowText", "passes"))
                  : say(words, HUEDORA_TR_NOOP("huedora::RowText", "fails"));
}

namespace {

// The name comes apart from the row because a simulated check passes a longer one ("..., seen with
// protanopia"), while the row itself still decides the target and whether it counts.
std::string sentence(const Words &words, const std::string &name, ContrastRow row, double ratio,
    TargetLevel level, LinkMarking links)
{
    const std::string shown = ShownRatio(words, ratio);
    // Asked before any verdict, so a row that does not count shows its ratio but neither passes
    // nor fails. Both explanations speak of contrast against text, so they fit only while
    // RowCounts leaves out no row on the background. Underlining is looked at first, since it
    // explains the matter without naming a level.
    if (!RowCounts(row, level, links)) {
        if (links == LinkMarking::Underlined)
            return Fill(
                say(words,
                    HUEDORA_TR_NOOP("huedora::RowText",
                        "%1: %2; links are underlined, so no contrast against text is needed")),
                {name, shown});
        return Fill(say(words,
                        HUEDORA_TR_NOOP("huedora::RowText",
                            "%1: %2; at %3 links must be underlined or otherwise marked, so no "
                            "contrast against text is needed")),
            {name, shown, LevelName(level)});
    }
    // The verdict compares the ratio itself, not its shown text, and a ratio equal to the target
    // passes.
    return Fill(say(words, HUEDORA_TR_NOOP("huedora::RowText", "%1: %2, needs %3: %4")),
        {name, shown, RowNeed(words, row, level), PassWord(words, ratio >= RowTarget(row, level))});
}

} // namespace

std::string RowSentence(
    const Words &words, const RowCheck &check, TargetLevel level, LinkMarking links)
{
    return sentence(words, RowName(words, check.row), check.row, check.ratio, level, links);
}

std::string LinkCueSentence(const Words &words)
{
    return say(words,
        HUEDORA_TR_NOOP("huedora::RowText",
            "Links also need a cue other than colour, such as an underline, when hovered or "
            "focused."));
}

std::string AaaLinksSentence(const Words &words)
{
    // The numbers are filled in from the target function and the constant, so the sentence follows
    // if they change.
    return Fill(say(words,
                    HUEDORA_TR_NOOP("huedora::RowText",
                        "At %1, links must be underlined or otherwise marked, because %2 on the "
                        "background and %3 against the text cannot both hold.")),
        {LevelName(TargetLevel::LevelAAA),
            TargetText(words, RowTarget(ContrastRow::TextOnBackground, TargetLevel::LevelAAA)),
            TargetText(words, LinkDistinct)});
}

std::string RowLevels(const Words &words, const RowCheck &check)
{
    // Rows against the text have no levels for normal and large text, so callers get an empty
    // string for them. For the others, a ratio of 3.5 fails both levels for normal text, passes AA
    // for large text (3) and fails AAA there (4.5, the same constant as AA for normal text).
    if (RowReference(check.row) != SchemeProp::BGColor)
        return {};
    // Large text needs 3:1 for AA and 4.5:1 for AAA.
    return Fill(say(words,
                    HUEDORA_TR_NOOP(
                        "huedora::RowText", "normal text: %1 %2, %3 %4; large text: %1 %5, %3 %6")),
        {LevelName(TargetLevel::LevelAA), PassWord(words, check.ratio >= AA),
            LevelName(TargetLevel::LevelAAA), PassWord(words, check.ratio >= AAA),
            PassWord(words, check.ratio >= AALarge), PassWord(words, check.ratio >= AA)});
}

std::string SimulatedRowSentence(const Words &words, ContrastRow row, const SchemeColors &scheme,
    Vision vision, TargetLevel level, LinkMarking links)
{
    // Worked out anew from the scheme, because the simulation changes the luminance of both
    // colours; a ratio measured for normal vision would not do.
    const double ratio = LuminanceRatio(
        SimulatedLuminance(scheme[static_cast<std::size_t>(RowForeground(row))], vision),
        SimulatedLuminance(scheme[static_cast<std::size_t>(RowReference(row))], vision));
    // Each case below either sets this or returns. A new Vision needs a case of its own, or the
    // null would reach say().
    const char *seen = nullptr;
    switch (vision) {
    case Vision::Normal:
        return sentence(words, RowName(words, row), row, ratio, level, links);
    case Vision::Protanopia:
        seen = HUEDORA_TR_NOOP("huedora::RowText", "%1, seen with protanopia");
        break;
    case Vision::Deuteranopia:
        seen = HUEDORA_TR_NOOP("huedora::RowText", "%1, seen with deuteranopia");
        break;
    case Vision::Tritanopia:
        seen = HUEDORA_TR_NOOP("huedora::RowText", "%1, seen with tritanopia");
        break;
    case Vision::Achromatopsia:
        seen = HUEDORA_TR_NOOP("huedora::RowText", "%1, seen with achromatopsia");
        break;
    }
    // Filled twice: the row's name goes into the vision's pattern, and the result becomes the name
    // in the sentence.
    return sentence(words, Fill(say(words, seen), {RowName(words, row)}), row, ratio, level, links);
}

namespace {

// "text", "text and link", "text, link and visited link".
std::string listOf(const Words &words, const std::vector<std::string> &names)
{
    std::string out;
    // The list so far goes back in as %1 at each turn: "text", then "text, link", then "text, link
    // and visited link". The first name is tested for before the last, because a single name is
    // both. No names give an empty string.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == 0)
            out = names[i];
        else if (i + 1 == names.size())
            out =
                Fill(say(words, HUEDORA_TR_NOOP("huedora::RowText", "%1 and %2")), {out, names[i]});
        else
            out = Fill(say(words, HUEDORA_TR_NOOP("huedora::RowText", "%1, %2")), {out, names[i]});
    }
    return out;
}

// "the link colour", "the link and visited link colours".
std::string changedText(const Words &words, const SchemeColors &from, const SchemeColors &to)
{
    std::vector<std::string> names;
    // The names come in the order of SchemeProps, whatever the order in which the colours were
    // changed.
    for (const SchemeProp prop : SchemeProps) {
        if (from[static_cast<std::size_t>(prop)] != to[static_cast<std::size_t>(prop)])
            names.push_back(ColorName(words, prop));
    }
    // The singular is for exactly one name. Two equal schemes would get the plural around an empty
    // list, so the schemes passed in should differ.
    return Fill(names.size() == 1
            ? say(words, HUEDORA_TR_NOOP("huedora::RowText", "the %1 colour"))
            : say(words, HUEDORA_TR_NOOP("huedora::RowText", "the %1 colours")),
        {listOf(words, names)});
}

std::string problemSentence(const Words &words, BackgroundProblem problem)
{
    // The first wording rules out all text and link colours on this background, the second only
    // other lightnesses of the present ones.
    if (problem == BackgroundProblem::TooCloseToMidGrey)
        return say(words,
            HUEDORA_TR_NOOP("huedora::RowText",
                "No text and link colours pass on this background: it is too close to mid-grey."));
    return say(words,
        HUEDORA_TR_NOOP("huedora::RowText",
            "No lightness of these text and link colours passes on this background: it is close "
            "to mid-grey."));
}

// Whether all five rows count, or only the three on the background.
bool allRowsCount(TargetLevel level, LinkMarking links)
{
    // One row against the text answers for both, which relies on RowCounts treating links and
    // visited links alike and always counting the rows on the background.
    return RowCounts(ContrastRow::LinkAgainstText, level, links);
}

// "all five rows" or "the three rows on the background": the rows that count.
std::string countedRows(const Words &words, TargetLevel level, LinkMarking links)
{
    return allRowsCount(level, links)
        ? say(words, HUEDORA_TR_NOOP("huedora::RowText", "all five rows"))
        : say(words, HUEDORA_TR_NOOP("huedora::RowText", "the three rows on the background"));
}

} // namespace

std::string FixAllSentence(
    const Words &words, const FixAllAnswer &answer, TargetLevel level, LinkMarking links)
{
    const std::string_view levelName = LevelName(level);
    // The outcome says which parts of the answer must be filled: Fixed reads the fix,
    // BackgroundMoves the fix and the problem, NoScheme only the problem. They are read without a
    // test, so an answer must carry the parts its outcome needs.
    switch (answer.outcome) {
    case FixAllOutcome::AlreadyPasses:
        // Whole sentences of their own instead of countedRows(), whose phrases start in lower case
        // to stand inside a sentence.
        return Fill(allRowsCount(level, links)
                ? say(words,
                      HUEDORA_TR_NOOP("huedora::RowText", "All five rows already pass at %1."))
                : say(words,
                      HUEDORA_TR_NOOP("huedora::RowText",
                          "The three rows on the background already pass at %1.")),
            {levelName});
    case FixAllOutcome::Fixed:
        return Fill(
            say(words, HUEDORA_TR_NOOP("huedora::RowText", "Changed %1: %2 now pass at %3.")),
            {changedText(words, answer.start, answer.fix->colors), countedRows(words, level, links),
                levelName});
    case FixAllOutcome::BackgroundMoves:
        return Fill(say(words,
                        HUEDORA_TR_NOOP(
                            "huedora::RowText", "%1 The nearest scheme that passes changes %2.")),
            {problemSentence(words, *answer.problem),
                changedText(words, answer.start, answer.fix->colors)});
    case FixAllOutcome::NoScheme:
        break;
    }
    return Fill(say(words, HUEDORA_TR_NOOP("huedora::RowText", "%1 No scheme passes %2 at %3.")),
        {problemSentence(words, *answer.problem), countedRows(words, level, links), levelName});
}

std::string OfferAppliedSentence(const Words &words, TargetLevel level, LinkMarking links)
{
    return Fill(
        say(words,
            HUEDORA_TR_NOOP("huedora::RowText", "Changed the background too: %1 now pass at %2.")),
        {countedRows(words, level, links), LevelName(level)});
}

std::string RowFixSentence(
    const Words &words, const RowFix &fix, ContrastRow row, TargetLevel level)
{
    // A fixed row needs no explanation and gives an empty string. The two failures leave the
    // switch together, since both name the colour and the target worked out below.
    switch (fix.outcome) {
    case RowFixOutcome::Fixed:
        return {};
    case RowFixOutcome::AlreadyPasses:
        return Fill(say(words, HUEDORA_TR_NOOP("huedora::RowText", "%1 already passes.")),
            {RowName(words, row)});
    case RowFixOutcome::NotCounted:
        return Fill(say(words, HUEDORA_TR_NOOP("huedora::RowText", "%1 counts for nothing here.")),
            {RowName(words, row)});
    case RowFixOutcome::OutOfReach:
    case RowFixOutcome::BreaksKeptRows:
        break;
    }
    const bool onBackground = RowReference(row) == SchemeProp::BGColor;
    const std::string color = ColorName(words, RowForeground(row));
    const std::string target = TargetText(words, RowTarget(row, level));
    // Here a lightness is ruled out by the rows that must keep passing, so these are named, in the
    // order the fix lists them.
    if (fix.outcome == RowFixOutcome::BreaksKeptRows) {
        std::vector<std::string> names;
        for (const ContrastRow k : fix.kept)
            names.push_back(RowName(words, k));
        return Fill(onBackground ? say(words,
                                       HUEDORA_TR_NOOP("huedora::RowText",
                                           "No lightness of the %1 reaches %2 on the background "
                                           "and keeps %3 passing."))
                                 : say(words,
                                       HUEDORA_TR_NOOP("huedora::RowText",
                                           "No lightness of the %1 reaches %2 against the text and "
                                           "keeps %3 passing.")),
            {color, target, listOf(words, names)});
    }
    // Only OutOfReach is left: the target cannot be met by lightness alone, whatever the other
    // rows need.
    return Fill(onBackground ? say(words,
                                   HUEDORA_TR_NOOP("huedora::RowText",
                                       "No lightness of the %1 reaches %2 on the background."))
                             : say(words,
                                   HUEDORA_TR_NOOP("huedora::RowText",
                                       "No lightness of the %1 reaches %2 against the text.")),
        {color, target});
}

} // namespace huedora
