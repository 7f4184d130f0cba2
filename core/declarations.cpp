#include "core/declarations.h"

#include "core/css/htmlscan.h"
#include "core/css/tokenizer.h"
#include "core/css/values.h"
#include "core/text.h"

#include <vector>

namespace huedora {

namespace {

using namespace css;

// The index past blanks and comments from i.
std::size_t pastBlanks(std::string_view text, std::size_t i)
{
    for (;;) {
        while (i < text.size() && IsAsciiWhitespace(text[i]))
            ++i;
        if (text.substr(i, 2) != "/*")
            return i;
        const std::size_t close = text.find("*/", i + 2);
        if (close == std::string_view::npos)
            return text.size();
        i = close + 2;
    }
}

// Whether the text starts as a declaration does, a name and then ":", so
// that a style sheet, a page or prose is passed over without tokenizing it
// whole. The name's characters are those of an ident, escapes included.
bool startsAsDeclaration(std::string_view text)
{
    std::size_t i = pastBlanks(text, 0);
    const std::size_t start = i;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\')
            i += 2;
        else if (IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' || c >= 0x80)
            ++i;
        else
            break;
    }
    if (i == start || i > text.size())
        return false;
    i = pastBlanks(text, i);
    return i < text.size() && text[i] == ':';
}

// The value of a style="..." text (either quote, blanks around "="), or
// nothing for any other text.
std::optional<std::string_view> styleAttributeValue(std::string_view text)
{
    constexpr std::string_view name = "style";
    if (text.size() < name.size() || !EqualsIgnoringAsciiCase(text.substr(0, name.size()), name))
        return std::nullopt;
    std::string_view rest = TrimmedAsciiWhitespace(text.substr(name.size()));
    if (rest.empty() || rest.front() != '=')
        return std::nullopt;
    rest = TrimmedAsciiWhitespace(rest.substr(1));
    if (rest.size() < 2 || (rest.front() != '"' && rest.front() != '\'') ||
        rest.back() != rest.front())
        return std::nullopt;
    const std::string_view value = rest.substr(1, rest.size() - 2);
    if (value.find(rest.front()) != std::string_view::npos)
        return std::nullopt;
    return value;
}

// A declaration's name and value, [begin, end) the value's tokens.
struct Declaration {
    std::size_t name;
    std::size_t begin;
    std::size_t end;
};

// The declarations of the tokens, or nothing when anything else stands at
// their top level.
std::optional<std::vector<Declaration>> declarationsOf(const Tokens &t)
{
    std::vector<Declaration> out;
    const std::size_t eof = t.size() - 1;
    std::size_t i = 0;
    while (i < eof) {
        i = t.skipWhitespace(i);
        if (i >= eof)
            break;
        if (t.type(i) == TokenType::Semicolon) {
            ++i;
            continue;
        }
        if (t.type(i) != TokenType::Ident)
            return std::nullopt;
        const std::size_t name = i;
        const std::size_t colon = t.skipWhitespace(i + 1);
        if (t.type(colon) != TokenType::Colon)
            return std::nullopt;
        std::size_t end = colon + 1;
        while (end < eof && t.type(end) != TokenType::Semicolon) {
            const TokenType type = t.type(end);
            if (type == TokenType::OpenCurly || type == TokenType::CloseCurly ||
                type == TokenType::AtKeyword || type == TokenType::Cdo || type == TokenType::Cdc)
                return std::nullopt;
            end = t.next(end);
        }
        out.push_back({name, colon + 1, end});
        i = end;
    }
    if (out.empty())
        return std::nullopt;
    return out;
}

// The colour the value [begin, end) is, "!important" off its end.
std::optional<SpaceColor> oneColor(const Tokens &t, std::size_t begin, std::size_t end)
{
    std::vector<std::size_t> parts;
    for (std::size_t i = begin; i < end; i = t.next(i)) {
        if (t.type(i) != TokenType::Whitespace)
            parts.push_back(i);
    }
    if (parts.size() >= 2 && t.is(parts.back(), TokenType::Ident, "important") &&
        t.isDelim(parts[parts.size() - 2], '!'))
        end = parts[parts.size() - 2];
    const std::optional<Value> value = ParseValue(Property::Color, t, begin, end, false);
    if (!value || value->kind != ValueKind::Color)
        return std::nullopt;
    return value->color;
}

} // namespace

std::optional<CopiedDeclarations> ReadCopiedDeclarations(std::string_view text)
{
    text = TrimmedAsciiWhitespace(text);
    CopiedDeclarations out;
    if (const auto value = styleAttributeValue(text))
        out.text = DecodeCharacterReferences(*value);
    else if (startsAsDeclaration(text))
        out.text = std::string(text);
    else
        return std::nullopt;
    const Tokens tokens(out.text);
    const auto declarations = declarationsOf(tokens);
    if (!declarations)
        return std::nullopt;
    out.count = declarations->size();
    if (out.count == 1) {
        const Declaration &d = declarations->front();
        out.color = oneColor(tokens, d.begin, d.end);
    }
    return out;
}

} // namespace huedora
