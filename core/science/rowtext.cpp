#include "core/science/rowtext.h"

#include "core/text.h"

#include <cmath>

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

} // namespace huedora
