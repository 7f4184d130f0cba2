#pragma once

// The values of the colour properties: every colour syntax, the CSS-wide
// keywords, the background shorthand's grammar (so that an invalid one is
// dropped as a browser drops it), the hashless hex colour quirk and
// color-scheme.

#include "core/css/colorsyntax.h"
#include "core/css/common.h"
#include "core/css/tokenizer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huedora::css {

enum class ValueKind : std::uint8_t {
    Color,
    CurrentColor,
    Inherit,
    Initial,
    Unset,
    Revert,
    // Back to the cascade of the layers below the declaration's own.
    RevertLayer,
    // Holds var(): known once the custom properties it names are, for the
    // element it applies to.
    Pending,
    // A colour that needs the element it applies to (ColorContext).
    Contextual,
    // A valid value this reading does not compute: env(), a math function
    // it does not know, a system colour (the reader's desktop decides it).
    Unknown,
};

// color-scheme: the schemes listed (none for "normal").
enum SchemeBits : std::uint8_t {
    LightScheme = 1,
    DarkScheme = 2,
};

struct Value {
    ValueKind kind = ValueKind::Unknown;
    SpaceColor color;
    std::uint8_t schemes = 0; // color-scheme only
    // Unknown: a system colour, which is never see-through.
    bool opaque = false;
};

// The properties the reading knows; a declaration of any other is passed
// over. Besides the colours: what makes html or body a query container,
// and the box sizes a container query asks of them.
enum class Property : std::uint8_t {
    Color,
    BackgroundColor,
    Background,
    All,
    ColorScheme,
    ContainerType,
    ContainerName,
    Container,
    BoxSizing,
    Margin,
    MarginLeft,
    MarginRight,
    MarginInline,
    MarginInlineStart,
    MarginInlineEnd,
    Padding,
    PaddingLeft,
    PaddingRight,
    PaddingTop,
    PaddingBottom,
    PaddingInline,
    PaddingInlineStart,
    PaddingInlineEnd,
    PaddingBlock,
    PaddingBlockStart,
    PaddingBlockEnd,
    Width,
    MinWidth,
    MaxWidth,
    Height,
    MinHeight,
    MaxHeight,
    InlineSize,
    MinInlineSize,
    MaxInlineSize,
    BlockSize,
    MinBlockSize,
    MaxBlockSize,
};
inline constexpr std::size_t PropertyCount = 38;

// What the cascade keeps for each element; a declaration of a property sets
// one or more of them. The page is read left to right and top to bottom:
// the inline axis is the width.
enum class Prop : std::uint8_t {
    Color,
    Background,
    ColorScheme,
    ContainerType,
    ContainerName,
    BoxSizing,
    MarginLeft,
    MarginRight,
    PaddingLeft,
    PaddingRight,
    PaddingTop,
    PaddingBottom,
    Width,
    MinWidth,
    MaxWidth,
    Height,
    MinHeight,
    MaxHeight,
};
inline constexpr std::size_t PropCount = 18;

using PropMask = std::uint32_t;
constexpr PropMask PropBit(Prop p)
{
    return PropMask(1) << static_cast<unsigned>(p);
}
inline constexpr PropMask AllProps = (PropMask(1) << PropCount) - 1;

// One property: a row of the table in values.cpp, which decides what the
// reading does by the property, its grammar (ParseValue) included.
struct PropertyInfo {
    Property property;
    std::string_view name;
    PropMask sets;
    // Whether @supports tests a declaration's value; a declaration of any
    // other property is taken as supported.
    bool supportsTestsValue;
};

// The property of that name, ignoring ASCII case; nothing for one the
// reading does not know.
const PropertyInfo *FindProperty(std::string_view name);

// inherit, initial, unset, revert and revert-layer, ignoring ASCII case;
// nothing for any other word.
std::optional<ValueKind> CssWideKeyword(std::string_view word);

// The value of a declaration of the property, from its tokens [begin, end)
// (whitespace included, "!important" already taken off); nothing when the
// declaration is invalid. Quirks mode accepts hex digits without "#" in
// color and background-color. A value with var() is Pending: valid as long
// as each var() names a custom property. A colour that needs the element
// is Contextual unless the context resolves it.
std::optional<Value> ParseValue(Property property, const Tokens &tokens, std::size_t begin,
    std::size_t end, bool quirks, const ColorContext &context = {});

// A registered custom property's syntax, as @property gives it: "*", or
// alternatives joined by "|", each a data type ("<color>") or a keyword,
// alone or repeated ("+" with blanks between, "#" with commas).
class PropertySyntax {
public:
    // Nothing when the text is no syntax Chromium takes.
    static std::optional<PropertySyntax> Read(std::string_view text);

    // "*": any value, kept as written.
    bool universal() const { return m_components.empty(); }
    // Exactly "<color>": its values compare as colours.
    bool isColor() const;

    // Whether the tokens [begin, end) hold a value of the syntax (var()
    // already substituted). An initial value must also be one that needs
    // nothing of the element: no var(), no font-relative length.
    bool matches(const Tokens &t, std::size_t begin, std::size_t end, bool initialValue) const;

    enum class Type : std::uint8_t {
        Keyword,
        Length,
        Number,
        Percentage,
        LengthPercentage,
        Color,
        Image,
        Url,
        Integer,
        Angle,
        Time,
        Resolution,
        TransformFunction,
        TransformList,
        CustomIdent,
        String,
    };

private:
    struct Component {
        Type type;
        std::string keyword; // Keyword
        char multiplier; // 0, '+' or '#'
    };
    std::vector<Component> m_components;

    bool componentMatches(
        const Component &c, const Tokens &t, const ComponentList &parts, bool initialValue) const;
};

// The component values in [begin, end) that a valid declaration of the
// property gives one Prop it sets: a shorthand's side or part ("margin: 0
// auto" gives MarginLeft "auto", "container: main / size" ContainerType
// "size", and nothing when the part is left out), a longhand's all.
ComponentList PropComponents(
    Property property, Prop prop, const Tokens &tokens, std::size_t begin, std::size_t end);

// What container-type makes an element: a size container of both axes or
// of its width only, or none (normal, or scroll-state alone).
enum class ContainerKind : std::uint8_t { None, InlineSize, Size };
std::optional<ContainerKind> ContainerTypeValue(const ComponentList &parts, const Tokens &tokens);

// A length of the box properties in CSS pixels: of the base for a
// percentage (nothing when there is none), 16 pixels to the em, the 1280 x
// 800 window's viewport units; quirks mode takes a number as pixels.
// Nothing for auto, none and the sizing keywords, and for what this
// reading does not compute.
std::optional<double> BoxLength(
    const Tokens &tokens, std::size_t i, std::optional<double> percentBase, bool quirks);

// The schemes of a color-scheme value ("light dark", "only dark", "normal"),
// or nothing when it is not one. Also the content of a color-scheme meta
// element.
std::optional<std::uint8_t> ColorSchemeValue(
    const Tokens &tokens, std::size_t begin, std::size_t end);

} // namespace huedora::css
