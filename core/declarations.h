#pragma once

// CSS declarations as authors copy them: what DevTools copies ("Copy
// declaration", "Copy all declarations", "Copy styles"), with or without
// "!important", and a bare style attribute (style="color: #1a2b3c").

#include "core/css/colorspace.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace huedora {

struct CopiedDeclarations {
    // The declarations as a style attribute holds them: the value of a
    // style="..." text, its character references decoded, else the text
    // itself.
    std::string text;
    std::size_t count = 0; // one or more
    // For a single declaration whose value is one colour, as a style sheet
    // in standards mode reads it ("!important" aside): that colour. Never
    // one that needs the page (var(), currentcolor, light-dark()) or the
    // desktop (a system colour).
    std::optional<css::SpaceColor> color;
};

// The declarations the text is, or nothing when it is anything else. A
// declaration is a property's name, ":" and a value; declarations are
// separated by ";"; blanks and comments may stand around them. A text with
// a block or an at-rule at its top level ("body { color: red }") is a style
// sheet, one that starts with anything but a property's name or
// "style=" (a tag, a selector) is not declarations either.
std::optional<CopiedDeclarations> ReadCopiedDeclarations(std::string_view text);

} // namespace huedora
