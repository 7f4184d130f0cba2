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

std::string sentence(const std::string &name, ContrastRow row, double ratio, TargetLevel level)
{
    return name + ": " + RatioText(ratio) + ":1, needs " + RowNeed(row, level) + ": " +
        PassWord(ratio >= RowTarget(row, level));
}

} // namespace

std::string RowSentence(const RowCheck &check, TargetLevel level)
{
    return sentence(RowName(check.row), check.row, check.ratio, level);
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

std::string SimulatedRowSentence(
    ContrastRow row, const SchemeColors &scheme, Vision vision, TargetLevel level)
{
    const RowCheck check = CheckRow(row, SimulateScheme(scheme, vision));
    if (vision == Vision::Normal)
        return RowSentence(check, level);
    std::string seen(VisionName(vision));
    seen[0] = AsciiLower(seen[0]);
    return sentence(RowName(row) + ", seen with " + seen, row, check.ratio, level);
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

std::string problemSentence(BackgroundProblem problem, TargetLevel level)
{
    switch (problem) {
    case BackgroundProblem::NoneAtLevel:
        return "No text and link colours pass at " + std::string(LevelName(level)) +
            " on any background: " + TargetText(RowTarget(ContrastRow::TextOnBackground, level)) +
            " on the background and " + TargetText(RowTarget(ContrastRow::LinkAgainstText, level)) +
            " between text and links together need all of the 21:1 between black and white.";
    case BackgroundProblem::TooCloseToMidGrey:
        return "No text and link colours pass on this background: it is too close to mid-grey.";
    case BackgroundProblem::NoLightnessPasses:
        break;
    }
    return "No lightness of these text and link colours passes on this background: it is close "
           "to mid-grey.";
}

} // namespace

std::string FixAllSentence(const FixAllAnswer &answer, TargetLevel level)
{
    const std::string levelName(LevelName(level));
    switch (answer.outcome) {
    case FixAllOutcome::AlreadyPasses:
        return "All five rows already pass at " + levelName + ".";
    case FixAllOutcome::Fixed:
        return "Changed the " + changedText(answer.start, answer.fix->colors) +
            ": all five rows now pass at " + levelName + ".";
    case FixAllOutcome::BackgroundMoves:
        return problemSentence(*answer.problem, level) +
            " The nearest scheme that passes changes the " +
            changedText(answer.start, answer.fix->colors) + ".";
    case FixAllOutcome::NoScheme:
        break;
    }
    return problemSentence(*answer.problem, level) + " No scheme passes all five rows at " +
        levelName + ".";
}

std::string OfferAppliedSentence(TargetLevel level)
{
    return "Changed the background too: all five rows now pass at " +
        std::string(LevelName(level)) + ".";
}

std::string RowFixSentence(const RowFix &fix, ContrastRow row, TargetLevel level)
{
    switch (fix.outcome) {
    case RowFixOutcome::Fixed:
        return {};
    case RowFixOutcome::AlreadyPasses:
        return RowName(row) + " already passes.";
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
