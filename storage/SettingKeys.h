#pragma once

#include "core/scheme.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace huedora {

// The settings file's keys, in the order a close writes them: a key the file
// lacks goes to the end of its section, and a section it lacks to the end of
// the file, so this order is the order of a file written from nothing.
enum class Setting {
    BGColor,
    Text,
    Link,
    VLink,
    Hints,
    ToolBar,
    SaveSettings,
    ReadPagesAs,
    LinksUnderlined,
    MagnifierZoom,
    PickTextColor,
    Sliders,
    X,
    Y,
};

struct SettingKey {
    std::string_view section;
    std::string_view key;
    // What a missing key reads as.
    std::string_view defaultValue;
    // Written only once the choice differs from its default or the file
    // held the key, so that the files of everyone who never makes the choice
    // stay as they were.
    bool writtenOnlyOnceSet;
};

inline constexpr std::array<SettingKey, 14> SettingKeys {{
    {"Colors", PropKeyword(SchemeProp::BGColor), PropDefault(SchemeProp::BGColor), false},
    {"Colors", PropKeyword(SchemeProp::Text), PropDefault(SchemeProp::Text), false},
    {"Colors", PropKeyword(SchemeProp::Link), PropDefault(SchemeProp::Link), false},
    {"Colors", PropKeyword(SchemeProp::VLink), PropDefault(SchemeProp::VLink), false},
    {"Options", "Hints", "1", false},
    {"Options", "ToolBar", "1", false},
    {"Options", "SaveSettings", "1", false},
    {"Options", "ReadPagesAs", "Light", true},
    {"Options", "LinksUnderlined", "0", true},
    {"Options", "MagnifierZoom", "8", true},
    {"Options", "PickTextColor", "0", true},
    {"Options", "Sliders", "RGB", true},
    {"General", "X", "0", false},
    {"General", "Y", "0", false},
}};
static_assert(SettingKeys.size() == std::size_t(Setting::Y) + 1, "one key a setting");

constexpr const SettingKey &KeyOf(Setting setting)
{
    return SettingKeys[std::size_t(setting)];
}

// The colour key of a property.
constexpr Setting ColorSetting(SchemeProp prop)
{
    return Setting(int(Setting::BGColor) + int(prop));
}

} // namespace huedora
