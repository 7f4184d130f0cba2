#pragma once

#include "core/schemetypes.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace huedora {

// BGCOLOR="#v0" TEXT="#v1" LINK="#v2" VLINK="#v3", values as they stand, cut
// to MaxText.
std::string WholeSchemeText(const std::array<std::string, 4> &values);

// KEYWORD="#value", cut to MaxText.
std::string PropertyText(SchemeProp prop, std::string_view value);

// The scheme as CSS rules for a style sheet, one rule a line, LF line ends,
// no line end after the last:
//   body { background-color: #v0; color: #v1; }
//   a:link { color: #v2; }
//   a:visited { color: #v3; }
std::string CssSchemeText(const std::array<std::string, 4> &values);

// How much of the clipboard's text the paste reads (in characters).
inline constexpr std::size_t MaxPasteText = 65536;

// The clipboard text as the paste searches it: cut to MaxPasteText characters
// (UTF-8 code points, never splitting one) and ASCII letters upper-cased; all
// other bytes stay as they are.
std::string SchemeSearchText(std::string_view clipboardText);

// The value text of an upper-case keyword in an upper-cased text, or nothing
// when no occurrence of the keyword is an attribute with a usable value.
// "KEYWORD#..." and "KEYWORD #..." give up to six characters after the "#";
// "KEYWORD=value" gives the six characters of a "#" + six value, and any
// other value as a browser reads a legacy colour attribute. The value text is
// not checked: converting it is the caller's step.
std::optional<std::string> FindSchemeValue(std::string_view text, std::string_view keyword);

// The value text an attribute's value gives, as FindSchemeValue reads the
// value after "KEYWORD=": a "#" and exactly six characters are those six
// characters, ASCII letters upper-cased, taken as they stand; any other
// value as a browser reads a legacy colour attribute; nothing for an empty
// value or "transparent".
std::optional<std::string> AttributeValueText(std::string_view value);

// A legacy colour attribute value (BGCOLOR="white", "#FFF", "F00BA") as HTML
// reads it, as RRGGBB in upper-case hex; nothing for an empty value or
// "transparent". Text is UTF-8; each invalid byte counts as one character.
std::optional<std::string> LegacyColorValue(std::string_view value);

// A CSS named colour: its name, lower-case, and RRGGBB.
struct NamedColor {
    std::string_view name;
    std::string_view value;
};
// All of them, sorted by name ("transparent" is not one).
std::span<const NamedColor> NamedColors();

// RRGGBB of a CSS named colour, matched ignoring ASCII case; "transparent" is
// not one.
std::optional<std::string_view> NamedColorValue(std::string_view name);

} // namespace huedora
