#pragma once

// The types every room of core, and every floor above it, shares: the four
// properties of a scheme and what is known of each, a scheme's colours, the
// values a text gives them, and the colour scheme a page is read in.

#include "core/color.h"
#include "core/errors.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace huedora {

// The four properties of a scheme, always handled in this order. Arrays of
// values are indexed by it.
enum class SchemeProp { BGColor, Text, Link, VLink };

struct SchemePropInfo {
    std::string_view keyword; // the BODY attribute, also the settings key
    std::string_view defaultValue; // value text at design time and when unset
    // The property as the windows name it to the user: the contrast
    // window's swatches and buttons, the accessible names of the scheme.
    std::string_view name;
    // Its colour in the sentences of the contrast rows and of Fix All
    // ("the visited link colour"): an English pattern, which the row texts
    // translate.
    const char *colorWord;
};

inline constexpr std::array<SchemePropInfo, 4> SchemePropTable = {{
    {"BGCOLOR", "000000", "BGColor", HUEDORA_TR_NOOP("huedora::RowText", "background")},
    {"TEXT", "FFFFFF", "Text", HUEDORA_TR_NOOP("huedora::RowText", "text")},
    {"LINK", "008080", "Link", HUEDORA_TR_NOOP("huedora::RowText", "link")},
    {"VLINK", "00FFFF", "VLink", HUEDORA_TR_NOOP("huedora::RowText", "visited link")},
}};

inline constexpr std::array<SchemeProp, 4> SchemeProps = {
    SchemeProp::BGColor, SchemeProp::Text, SchemeProp::Link, SchemeProp::VLink};

constexpr const SchemePropInfo &PropInfo(SchemeProp prop)
{
    return SchemePropTable[static_cast<std::size_t>(prop)];
}
constexpr std::string_view PropKeyword(SchemeProp prop)
{
    return PropInfo(prop).keyword;
}
constexpr std::string_view PropDefault(SchemeProp prop)
{
    return PropInfo(prop).defaultValue;
}
constexpr std::string_view PropName(SchemeProp prop)
{
    return PropInfo(prop).name;
}

// The four colours of a scheme, indexed by SchemeProp.
using SchemeColors = std::array<TColor, 4>;

// One property's value as a text gives it. Either a value text alone (a
// BODY attribute, a value the settings file holds), which the caller converts and
// which may not convert ("ZZZZZZ" gives ConvertError); or a colour that was
// read as one (a page's CSS), with its value text beside it, so that nothing
// converts it again.
struct FoundValue {
    FoundValue(std::string valueText) : text(std::move(valueText)) { }
    FoundValue(const char *valueText) : text(valueText) { }
    static FoundValue OfColor(TColor read)
    {
        FoundValue value(ValueText(read));
        value.color = read;
        return value;
    }

    std::string text; // RRGGBB as the property's label shows it
    std::optional<TColor> color; // the colour read, when there is one
    bool operator==(const FoundValue &) const = default;
};

// Each property's value as a text gives it, in the order of SchemeProps;
// nothing where the text does not give it.
using FoundValues = std::array<std::optional<FoundValue>, 4>;

// The colour scheme the reader's browser prefers: what
// prefers-color-scheme reports, and which side of light-dark() and of a
// page's color-scheme it takes.
enum class PreferredScheme { Light, Dark };

} // namespace huedora
