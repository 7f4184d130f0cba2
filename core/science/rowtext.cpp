#include "core/science/rowtext.h"

#include "core/text.h"

#include <cmath>
#include <vector>

namespace huedora {

std::string ColorName(SchemeProp prop)
{
    switch (prop) {
    case SchemeProp::BGColor:
        return "background";
    case SchemeProp::Text:
        return "text";
    case SchemeProp::Link:
        return "link";
    case SchemeProp::VLink:
        break;
    }
    return "visited link";
}

std::string RowName(ContrastRow row)
{
    std::string name = ColorName(RowForeground(row));
    name[0] = AsciiUpper(name[0]);
    return name + (RowReference(row) == SchemeProp::BGColor ? " on " : " against ") +
        ColorName(RowReference(row));
}

std::string TargetText(double target)
{
    // Tenths are enough for every target; "4.5", "7", "3".
    const auto tenths = static_cast<long long>(std::llround(target * 10.0));
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text + ":1";
}

std::string RowNeed(ContrastRow row, TargetLevel level)
{
    const std::string target = TargetText(RowTarget(row, level));
    if (RowReference(row) == SchemeProp::Text)
        return target + " to be told from text without an underline";
    return target + " for normal text (" + std::string(LevelName(level)) + ")";
}

std::string PassWord(bool passes)
{
    return passes ? "passes" : "fails";
}

namespace {

std::string sentence(
    const std::string &name, ContrastRow row, double ratio, TargetLevel level, LinkMarking links)
{
    const std::string shown = name + ": " + RatioText(ratio) + ":1";
    if (!RowCounts(row, level, links)) {
        const std::string why = links == LinkMarking::Underlined ? "links are underlined"
                                                                 : "at " +
                std::string(LevelName(level)) + " links must be underlined or otherwise marked";
        return shown + "; " + why + ", so no contrast against text is needed";
    }
    return shown + ", needs " + RowNeed(row, level) + ": " +
        PassWord(ratio >= RowTarget(row, level));
}

} // namespace

std::string RowSentence(const RowCheck &check, TargetLevel level, LinkMarking links)
{
    return sentence(RowName(check.row), check.row, check.ratio, level, links);
}

std::string LinkCueSentence()
{
    return "Links also need a cue other than colour, such as an underline, when hovered or "
           "focused.";
}

std::string AaaLinksSentence()
{
    return "At " + std::string(LevelName(TargetLevel::LevelAAA)) +
        ", links must be underlined or otherwise marked, because " +
        TargetText(RowTarget(ContrastRow::TextOnBackground, TargetLevel::LevelAAA)) +
        " on the background and " + TargetText(LinkDistinct) +
        " against the text cannot both hold.";
}

std::string RowLevels(const RowCheck &check)
{
    if (RowReference(check.row) != SchemeProp::BGColor)
        return {};
    // Large text needs 3:1 for AA and 4.5:1 for AAA.
    const std::string aa(LevelName(TargetLevel::LevelAA));
    const std::string aaa(LevelName(TargetLevel::LevelAAA));
    return "normal text: " + aa + " " + PassWord(check.ratio >= AA) + ", " + aaa + " " +
        PassWord(check.ratio >= AAA) + "; large text: " + aa + " " +
        PassWord(check.ratio >= AALarge) + ", " + aaa + " " + PassWord(check.ratio >= AA);
}

std::string SimulatedRowSentence(ContrastRow row, const SchemeColors &scheme, Vision vision,
    TargetLevel level, LinkMarking links)
{
    const double ratio = LuminanceRatio(
        SimulatedLuminance(scheme[static_cast<std::size_t>(RowForeground(row))], vision),
        SimulatedLuminance(scheme[static_cast<std::size_t>(RowReference(row))], vision));
    if (vision == Vision::Normal)
        return sentence(RowName(row), row, ratio, level, links);
    std::string seen(VisionName(vision));
    seen[0] = AsciiLower(seen[0]);
    return sentence(RowName(row) + ", seen with " + seen, row, ratio, level, links);
}

namespace {

// "text", "text and link", "text, link and visited link".
std::string listOf(const std::vector<std::string> &names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

// "the link colour", "the link and visited link colours".
std::string changedText(const SchemeColors &from, const SchemeColors &to)
{
    std::vector<std::string> names;
    for (const SchemeProp prop : SchemeProps) {
        if (from[static_cast<std::size_t>(prop)] != to[static_cast<std::size_t>(prop)])
            names.push_back(ColorName(prop));
    }
    return listOf(names) + (names.size() == 1 ? " colour" : " colours");
}

std::string problemSentence(BackgroundProblem problem)
{
    if (problem == BackgroundProblem::TooCloseToMidGrey)
        return "No text and link colours pass on this background: it is too close to mid-grey.";
    return "No lightness of these text and link colours passes on this background: it is close "
           "to mid-grey.";
}

// "all five rows" or "the three rows on the background": the rows that count.
std::string countedRows(TargetLevel level, LinkMarking links)
{
    return RowCounts(ContrastRow::LinkAgainstText, level, links)
        ? "all five rows"
        : "the three rows on the background";
}

} // namespace

std::string FixAllSentence(const FixAllAnswer &answer, TargetLevel level, LinkMarking links)
{
    const std::string levelName(LevelName(level));
    const std::string rows = countedRows(level, links);
    switch (answer.outcome) {
    case FixAllOutcome::AlreadyPasses: {
        std::string capital = rows;
        capital[0] = AsciiUpper(capital[0]);
        return capital + " already pass at " + levelName + ".";
    }
    case FixAllOutcome::Fixed:
        return "Changed the " + changedText(answer.start, answer.fix->colors) + ": " + rows +
            " now pass at " + levelName + ".";
    case FixAllOutcome::BackgroundMoves:
        return problemSentence(*answer.problem) + " The nearest scheme that passes changes the " +
            changedText(answer.start, answer.fix->colors) + ".";
    case FixAllOutcome::NoScheme:
        break;
    }
    return problemSentence(*answer.problem) + " No scheme passes " + rows + " at " + levelName +
        ".";
}

std::string OfferAppliedSentence(TargetLevel level, LinkMarking links)
{
    return "Changed the background too: " + countedRows(level, links) + " now pass at " +
        std::string(LevelName(level)) + ".";
}

std::string RowFixSentence(const RowFix &fix, ContrastRow row, TargetLevel level)
{
    switch (fix.outcome) {
    case RowFixOutcome::Fixed:
        return {};
    case RowFixOutcome::AlreadyPasses:
        return RowName(row) + " already passes.";
    case RowFixOutcome::NotCounted:
        return RowName(row) + " counts for nothing here.";
    case RowFixOutcome::OutOfReach:
    case RowFixOutcome::BreaksKeptRows:
        break;
    }
    const std::string against =
        RowReference(row) == SchemeProp::BGColor ? " on the background" : " against the text";
    std::string sentence = "No lightness of the " + ColorName(RowForeground(row)) + " reaches " +
        TargetText(RowTarget(row, level)) + against;
    if (fix.outcome == RowFixOutcome::BreaksKeptRows) {
        std::vector<std::string> names;
        for (const ContrastRow k : fix.kept)
            names.push_back(RowName(k));
        sentence += " and keeps " + listOf(names) + " passing";
    }
    return sentence + ".";
}

} // namespace huedora
