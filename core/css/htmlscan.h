#pragma once

// Where the CSS of a clipboard text is: a page (or part of one) is scanned
// the way an HTML parser tokenizes it, for its style elements, the style
// attributes of its HTML and BODY tags and its document mode; any other text
// is a style sheet.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace huedora::css {

struct StyleSheetText {
    std::string_view text;
    // The style element's media attribute, decoded; empty when it had none.
    std::string media;
    // Whether the style element is in the body (else in the head, or a
    // style sheet of its own): a prelude-less @scope is rooted at its
    // parent.
    bool inBody = false;
};

// An element's attributes in the order they come, names in lower case,
// values decoded, each name once.
using Attributes = std::vector<std::pair<std::string, std::string>>;

// The value of the attribute of that name (matched ignoring ASCII case), or
// nothing.
const std::string *FindAttribute(const Attributes &attributes, std::string_view name);

struct PageText {
    bool html = false;
    // Copied HTML without a doctype, or with one of the old public
    // identifiers, is rendered in quirks mode.
    bool quirks = false;
    std::vector<StyleSheetText> sheets; // in the order they appear
    // The attributes of the HTML and BODY elements, names in lower case,
    // values decoded; a repeated tag adds those the element lacks.
    Attributes htmlAttributes;
    Attributes bodyAttributes;
    std::optional<std::string> htmlStyle;
    std::optional<std::string> bodyStyle;
    // Whether a BODY start tag occurs (outside templates, comments and raw
    // text): then bodyAttributes are its own.
    bool bodyTag = false;
    // The content of the first <meta name="color-scheme">, decoded.
    std::optional<std::string> metaColorScheme;
};

// The text counts as HTML when a start tag, end tag or doctype occurs in it
// outside what would be a CSS comment, string or url(): a style sheet may
// well mention a tag there (@property's syntax: "<color>").
PageText ScanPage(std::string_view text);

// An attribute value with its character references replaced: numeric ones
// and the few named ones a style attribute is likely to hold.
std::string DecodeCharacterReferences(std::string_view value);

} // namespace huedora::css
