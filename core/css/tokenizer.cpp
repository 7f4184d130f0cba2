#include "core/css/tokenizer.h"

#include "core/color.h"
#include "core/text.h"

#include <charconv>
#include <optional>

namespace huedora::css {

namespace {

constexpr int endOfText = -1;

// NUL stands for U+FFFD, and every byte of a multi-byte (or invalid)
// sequence for a non-ASCII code point: both are ident code points.
bool isNonAscii(int c)
{
    return c >= 0x80 || c == 0;
}

bool isIdentStart(int c)
{
    return IsAsciiLetter(c) || c == '_' || isNonAscii(c);
}

bool isIdentChar(int c)
{
    return isIdentStart(c) || IsAsciiDigit(c) || c == '-';
}

bool isNewline(int c)
{
    return c == '\n' || c == '\r' || c == '\f';
}

bool isNonPrintable(int c)
{
    return (c >= 0x01 && c <= 0x08) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}

class Tokenizer {
public:
    Tokenizer(std::string_view text, std::string &arena, std::vector<double> &numberValues)
        : s(text), values(arena), numbers(numberValues)
    {
    }

    // Where the last token returned by next() began.
    std::size_t tokenStart = 0;

    Token next()
    {
        consumeComments();
        tokenStart = pos;
        const int c = peek(0);
        if (c == endOfText)
            return Token {};
        if (IsAsciiWhitespace(c)) {
            while (IsAsciiWhitespace(peek(0)))
                ++pos;
            return typed(TokenType::Whitespace);
        }
        if (const auto type = punctuation(c))
            return single(*type);
        if (const auto token = startedBy(c))
            return *token;
        ++pos;
        Token token = typed(TokenType::Delim);
        token.delim = c < 0x80 ? static_cast<char>(c) : '\0';
        return token;
    }

private:
    std::string_view s;
    std::string &values;
    std::vector<double> &numbers;
    std::size_t pos = 0;

    int peek(std::size_t ahead) const
    {
        const std::size_t i = pos + ahead;
        return i < s.size() ? static_cast<unsigned char>(s[i]) : endOfText;
    }

    // CR LF is one newline, as the input preprocessing makes it.
    void consumeNewline()
    {
        if (peek(0) == '\r' && peek(1) == '\n')
            ++pos;
        ++pos;
    }

    static Token typed(TokenType type)
    {
        Token token;
        token.type = type;
        return token;
    }

    Token single(TokenType type)
    {
        ++pos;
        return typed(type);
    }

    // The tokens of one character that always stand for themselves.
    static std::optional<TokenType> punctuation(int c)
    {
        switch (c) {
        case '(':
            return TokenType::OpenParen;
        case ')':
            return TokenType::CloseParen;
        case ',':
            return TokenType::Comma;
        case ':':
            return TokenType::Colon;
        case ';':
            return TokenType::Semicolon;
        case '[':
            return TokenType::OpenSquare;
        case ']':
            return TokenType::CloseSquare;
        case '{':
            return TokenType::OpenCurly;
        case '}':
            return TokenType::CloseCurly;
        default:
            return std::nullopt;
        }
    }

    // The token that the character at pos starts, or nothing when it is a
    // delimiter on its own.
    std::optional<Token> startedBy(int c)
    {
        switch (c) {
        case '"':
        case '\'':
            ++pos;
            return consumeString(c);
        case '#':
            if (!isIdentChar(peek(1)) && !validEscape(1))
                return std::nullopt;
            return consumeHash();
        case '+':
        case '.':
            if (startsNumber(0))
                return consumeNumeric();
            return std::nullopt;
        case '-':
            return startedByHyphen();
        case '<':
            if (peek(1) != '!' || peek(2) != '-' || peek(3) != '-')
                return std::nullopt;
            pos += 4;
            return typed(TokenType::Cdo);
        case '@':
            if (!startsIdent(1))
                return std::nullopt;
            return consumeAtKeyword();
        case '\\':
            if (validEscape(0))
                return consumeIdentLike();
            return std::nullopt;
        default:
            if (IsAsciiDigit(c))
                return consumeNumeric();
            if (isIdentStart(c))
                return consumeIdentLike();
            return std::nullopt;
        }
    }

    std::optional<Token> startedByHyphen()
    {
        if (startsNumber(0))
            return consumeNumeric();
        if (peek(1) == '-' && peek(2) == '>') {
            pos += 3;
            return typed(TokenType::Cdc);
        }
        if (startsIdent(0))
            return consumeIdentLike();
        return std::nullopt;
    }

    // At "#" before an ident code point or an escape.
    Token consumeHash()
    {
        ++pos;
        Token token = typed(TokenType::Hash);
        token.idHash = startsIdent(0);
        consumeIdentValue(token);
        return token;
    }

    // At "@" before an ident.
    Token consumeAtKeyword()
    {
        ++pos;
        Token token = typed(TokenType::AtKeyword);
        consumeIdentValue(token);
        return token;
    }

    void beginValue(Token &token) const
    {
        token.valueStart = static_cast<std::uint32_t>(values.size());
    }
    void endValue(Token &token) const
    {
        token.valueLength = static_cast<std::uint32_t>(values.size() - token.valueStart);
    }

    void consumeComments()
    {
        while (peek(0) == '/' && peek(1) == '*') {
            const std::size_t close = s.find("*/", pos + 2);
            pos = close == std::string_view::npos ? s.size() : close + 2;
        }
    }

    bool validEscape(std::size_t ahead) const
    {
        return peek(ahead) == '\\' && !isNewline(peek(ahead + 1));
    }

    bool startsIdent(std::size_t ahead) const
    {
        const int c = peek(ahead);
        if (c == '-')
            return isIdentStart(peek(ahead + 1)) || peek(ahead + 1) == '-' ||
                validEscape(ahead + 1);
        if (c == '\\')
            return validEscape(ahead);
        return c != endOfText && isIdentStart(c);
    }

    bool startsNumber(std::size_t ahead) const
    {
        int c = peek(ahead);
        if (c == '+' || c == '-')
            c = peek(++ahead);
        if (IsAsciiDigit(c))
            return true;
        return c == '.' && IsAsciiDigit(peek(ahead + 1));
    }

    // After the backslash.
    void consumeEscape()
    {
        const int c = peek(0);
        if (c == endOfText) {
            AppendUtf8(values, InvalidCodePoint);
            return;
        }
        if (!IsAsciiHexDigit(c)) {
            values += static_cast<char>(c);
            ++pos;
            return;
        }
        char32_t cp = 0;
        for (int digits = 0; digits < 6 && IsAsciiHexDigit(peek(0)); ++digits) {
            cp = cp * 16 + static_cast<char32_t>(HexDigitValue(static_cast<char>(peek(0))));
            ++pos;
        }
        if (IsAsciiWhitespace(peek(0)))
            consumeNewlineOrSpace();
        AppendUtf8(values, UsableCodePoint(cp));
    }

    void consumeNewlineOrSpace()
    {
        if (isNewline(peek(0)))
            consumeNewline();
        else
            ++pos;
    }

    // The ident sequence at pos as the token's value: a part of the text
    // when it holds no escape (the usual case, and no copy), else decoded.
    void consumeIdentValue(Token &token)
    {
        const std::size_t start = pos;
        while (peek(0) != endOfText && isIdentChar(peek(0)))
            ++pos;
        if (!validEscape(0)) {
            token.inText = true;
            token.valueStart = static_cast<std::uint32_t>(start);
            token.valueLength = static_cast<std::uint32_t>(pos - start);
            return;
        }
        beginValue(token);
        values.append(s.substr(start, pos - start));
        consumeIdentSequence();
        endValue(token);
    }

    std::string_view valueOf(const Token &token) const
    {
        return (token.inText ? s : std::string_view(values))
            .substr(token.valueStart, token.valueLength);
    }

    void consumeIdentSequence()
    {
        for (;;) {
            const int c = peek(0);
            if (c != endOfText && isIdentChar(c)) {
                values += static_cast<char>(c);
                ++pos;
            } else if (validEscape(0)) {
                ++pos;
                consumeEscape();
            } else {
                return;
            }
        }
    }

    Token consumeString(int quote)
    {
        Token token;
        token.type = TokenType::String;
        const std::size_t start = pos;
        for (int c = peek(0); c != endOfText && c != quote && c != '\\' && !isNewline(c);
             c = peek(0))
            ++pos;
        if (peek(0) != '\\') {
            token.inText = true;
            token.valueStart = static_cast<std::uint32_t>(start);
            token.valueLength = static_cast<std::uint32_t>(pos - start);
            if (peek(0) == quote)
                ++pos;
            else if (peek(0) != endOfText)
                token.type = TokenType::BadString;
            return token;
        }
        beginValue(token);
        values.append(s.substr(start, pos - start));
        for (;;) {
            const int c = peek(0);
            if (c == endOfText || c == quote) {
                if (c == quote)
                    ++pos;
                break;
            }
            if (isNewline(c)) {
                token.type = TokenType::BadString;
                break;
            }
            ++pos;
            if (c == '\\') {
                if (peek(0) == endOfText)
                    continue;
                if (isNewline(peek(0)))
                    consumeNewline();
                else
                    consumeEscape();
                continue;
            }
            values += static_cast<char>(c);
        }
        endValue(token);
        return token;
    }

    Token consumeNumeric()
    {
        Token token;
        token.integer = true;
        const std::size_t start = pos;
        bool negative = false;
        if (peek(0) == '+' || peek(0) == '-') {
            negative = peek(0) == '-';
            ++pos;
        }
        const std::size_t digitsStart = pos;
        while (IsAsciiDigit(peek(0)))
            ++pos;
        if (peek(0) == '.' && IsAsciiDigit(peek(1))) {
            token.integer = false;
            pos += 2;
            while (IsAsciiDigit(peek(0)))
                ++pos;
        }
        bool hugeExponent = false;
        if ((peek(0) == 'e' || peek(0) == 'E') &&
            (IsAsciiDigit(peek(1)) ||
                ((peek(1) == '+' || peek(1) == '-') && IsAsciiDigit(peek(2))))) {
            token.integer = false;
            hugeExponent = peek(1) != '-';
            pos += IsAsciiDigit(peek(1)) ? 1 : 2;
            while (IsAsciiDigit(peek(0)))
                ++pos;
        }
        double value = 0;
        const char *first = s.data() + digitsStart;
        const char *last = s.data() + pos;
        const auto result = std::from_chars(first, last, value);
        if (result.ec == std::errc::result_out_of_range) {
            // Either far too many digits or a huge exponent: the number is
            // beyond any range a colour clamps to, or too small to matter.
            const bool tiny = !hugeExponent &&
                s.substr(start, pos - start).find_first_of("eE") != std::string_view::npos;
            value = tiny ? 0.0 : 1e300;
        }
        token.extra = static_cast<std::uint32_t>(numbers.size());
        numbers.push_back(negative ? -value : value);

        if (startsIdent(0)) {
            token.type = TokenType::Dimension;
            consumeIdentValue(token);
        } else if (peek(0) == '%') {
            ++pos;
            token.type = TokenType::Percentage;
        } else {
            token.type = TokenType::Number;
        }
        return token;
    }

    Token consumeIdentLike()
    {
        Token token;
        token.type = TokenType::Ident;
        consumeIdentValue(token);
        if (peek(0) != '(')
            return token;
        ++pos;
        token.type = TokenType::Function;
        if (!EqualsIgnoringAsciiCase(valueOf(token), "url"))
            return token;
        while (IsAsciiWhitespace(peek(0)) && IsAsciiWhitespace(peek(1)))
            ++pos;
        const int c = peek(0);
        const int after = IsAsciiWhitespace(c) ? peek(1) : c;
        if (after == '"' || after == '\'')
            return token;
        return consumeUrl();
    }

    Token consumeUrl()
    {
        Token token;
        token.type = TokenType::Url;
        beginValue(token);
        while (IsAsciiWhitespace(peek(0)))
            ++pos;
        for (;;) {
            const int c = peek(0);
            if (c == endOfText)
                break;
            if (c == ')') {
                ++pos;
                break;
            }
            if (IsAsciiWhitespace(c)) {
                while (IsAsciiWhitespace(peek(0)))
                    ++pos;
                if (peek(0) == ')' || peek(0) == endOfText) {
                    if (peek(0) == ')')
                        ++pos;
                    break;
                }
                return consumeBadUrl(token);
            }
            if (c == '"' || c == '\'' || c == '(' || isNonPrintable(c))
                return consumeBadUrl(token);
            if (c == '\\') {
                if (!validEscape(0))
                    return consumeBadUrl(token);
                ++pos;
                consumeEscape();
                continue;
            }
            values += static_cast<char>(c);
            ++pos;
        }
        endValue(token);
        return token;
    }

    Token consumeBadUrl(Token token)
    {
        for (;;) {
            const int c = peek(0);
            if (c == endOfText)
                break;
            if (c == ')') {
                ++pos;
                break;
            }
            if (validEscape(0)) {
                ++pos;
                consumeEscape();
                continue;
            }
            ++pos;
        }
        token.type = TokenType::BadUrl;
        endValue(token);
        return token;
    }
};

bool isOpener(TokenType t)
{
    return t == TokenType::OpenCurly || t == TokenType::OpenSquare || t == TokenType::OpenParen ||
        t == TokenType::Function;
}

TokenType closerOf(TokenType opener)
{
    switch (opener) {
    case TokenType::OpenCurly:
        return TokenType::CloseCurly;
    case TokenType::OpenSquare:
        return TokenType::CloseSquare;
    default:
        return TokenType::CloseParen;
    }
}

} // namespace

Tokens::Tokens(std::string_view source) : text(source)
{
    // A style sheet has about one token in two or three bytes.
    tokens.reserve(source.size() / 2 + 16);
    starts.reserve(source.size() / 2 + 16);
    Tokenizer tokenizer(source, values, numbers);
    for (;;) {
        tokens.push_back(tokenizer.next());
        // The end of the text for the Eof token, after any comment there.
        starts.push_back(static_cast<std::uint32_t>(
            tokens.back().type == TokenType::Eof ? source.size() : tokenizer.tokenStart));
        if (tokens.back().type == TokenType::Eof)
            break;
    }

    const std::size_t eof = tokens.size() - 1;
    std::vector<std::uint32_t> open;
    for (std::size_t i = 0; i < eof; ++i) {
        Token &token = tokens[i];
        if (isOpener(token.type)) {
            token.opener = true;
            open.push_back(static_cast<std::uint32_t>(i));
        } else if (!open.empty() && token.type == closerOf(tokens[open.back()].type)) {
            tokens[open.back()].extra = static_cast<std::uint32_t>(i + 1);
            tokens[open.back()].closed = true;
            open.pop_back();
        }
    }
    for (const std::uint32_t i : open)
        tokens[i].extra = static_cast<std::uint32_t>(eof);
}

bool Tokens::is(std::size_t i, TokenType t, std::string_view lowerWord) const
{
    return tokens[i].type == t && EqualsIgnoringAsciiCase(value(i), lowerWord);
}

} // namespace huedora::css
