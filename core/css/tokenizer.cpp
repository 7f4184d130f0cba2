/*
 * Turns CSS text into a flat token array and links each block or function opener to its closer. A
 * Tokens object runs the local Tokenizer to the end of the text, and the tokenizer appends decoded
 * values and numbers to buffers the Tokens object owns. Tokens hold offsets and indexes into the
 * text and those buffers, not pointers, so the buffers can grow while tokens are being made. A
 * second pass then matches brackets with a stack, which is what lets next() and closer() skip a
 * whole block in one step.
 */
#include "core/css/tokenizer.h"

#include "core/color.h"
#include "core/text.h"

#include <charconv>
#include <optional>

namespace huedora::css {

namespace {

// Lies outside 0 to 255, the range peek() gives for real bytes, so the end can't be taken for a
// character, not even for NUL.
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

// A pull lexer: next() looks at the current byte, picks a consume method, and that method moves
// m_pos past the token. The caller owns the text and both buffers, which must stay alive while the
// tokenizer is used.
class Tokenizer {
public:
    Tokenizer(std::string_view text, std::string &arena, std::vector<double> &numberValues)
        : m_text(text), m_values(arena), m_numbers(numberValues)
    {
    }

    // Where the last token returned by next() began.
    std::size_t tokenStart() const { return m_tokenStart; }

    // Gives Eof at the end of the text, and again on further calls. Every other call moves m_pos
    // forward by at least one byte, which is what ends the constructor's loop.
    Token next()
    {
        consumeComments();
        m_tokenStart = m_pos;
        const int c = peek(0);
        if (c == endOfText)
            return Token {};
        if (IsAsciiWhitespace(c)) {
            while (IsAsciiWhitespace(peek(0)))
                ++m_pos;
            return typed(TokenType::Whitespace);
        }
        if (const auto type = punctuation(c))
            return single(*type);
        if (const auto token = startedBy(c))
            return *token;
        ++m_pos;
        Token token = typed(TokenType::Delim);
        token.delim = c < 0x80 ? static_cast<char>(c) : '\0';
        return token;
    }

private:
    std::string_view m_text;
    std::string &m_values;
    std::vector<double> &m_numbers;
    std::size_t m_pos = 0;
    std::size_t m_tokenStart = 0;

    // The cast to unsigned char keeps bytes from 0x80 up positive. With a signed char, 0xFF would
    // become -1 and read as the end of the text.
    int peek(std::size_t ahead) const
    {
        const std::size_t i = m_pos + ahead;
        return i < m_text.size() ? static_cast<unsigned char>(m_text[i]) : endOfText;
    }

    // CR LF is one newline, as the input preprocessing makes it.
    void consumeNewline()
    {
        if (peek(0) == '\r' && peek(1) == '\n')
            ++m_pos;
        ++m_pos;
    }

    static Token typed(TokenType type)
    {
        Token token;
        token.type = type;
        return token;
    }

    Token single(TokenType type)
    {
        ++m_pos;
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
            ++m_pos;
            return consumeString(c);
        case '#':
            // A digit is enough after the "#", so #123 is a Hash although 123 can't start an
            // ident; consumeHash() records that difference in idHash. A lone "#" falls back to a
            // Delim.
            if (!isIdentChar(peek(1)) && !validEscape(1))
                return std::nullopt;
            return consumeHash();
        case '+':
        case '.':
            // Covers +5, +.5 and .5. Without a digit in place, as in the "." of a class selector,
            // the character becomes a Delim.
            if (startsNumber(0))
                return consumeNumeric();
            return std::nullopt;
        case '-':
            return startedByHyphen();
        case '<':
            if (peek(1) != '!' || peek(2) != '-' || peek(3) != '-')
                return std::nullopt;
            m_pos += 4;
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

    // The order matters: "--" also starts an ident, so "-->" has to be tested before
    // startsIdent(), or it would come out as the ident "--" and a ">". Numbers such as -5 come
    // first, and --x ends up as an ident.
    std::optional<Token> startedByHyphen()
    {
        if (startsNumber(0))
            return consumeNumeric();
        if (peek(1) == '-' && peek(2) == '>') {
            m_pos += 3;
            return typed(TokenType::Cdc);
        }
        if (startsIdent(0))
            return consumeIdentLike();
        return std::nullopt;
    }

    // At "#" before an ident code point or an escape.
    Token consumeHash()
    {
        ++m_pos;
        Token token = typed(TokenType::Hash);
        // Asked before the value is consumed, while m_pos is still at its first character.
        token.idHash = startsIdent(0);
        consumeIdentValue(token);
        return token;
    }

    // At "@" before an ident.
    Token consumeAtKeyword()
    {
        ++m_pos;
        Token token = typed(TokenType::AtKeyword);
        consumeIdentValue(token);
        return token;
    }

    // Opens a decoded value at the end of m_values; endValue() takes everything appended since
    // then as its length. Nothing else may append between the two calls, and values can't be
    // nested.
    void beginValue(Token &token) const
    {
        token.valueStart = static_cast<std::uint32_t>(m_values.size());
    }
    void endValue(Token &token) const
    {
        token.valueLength = static_cast<std::uint32_t>(m_values.size() - token.valueStart);
    }

    void consumeComments()
    {
        while (peek(0) == '/' && peek(1) == '*') {
            const std::size_t close = m_text.find("*/", m_pos + 2);
            m_pos = close == std::string_view::npos ? m_text.size() : close + 2;
        }
    }

    // A backslash that is the last byte counts as valid too, because endOfText is no newline;
    // consumeEscape() handles that case.
    bool validEscape(std::size_t ahead) const
    {
        return peek(ahead) == '\\' && !isNewline(peek(ahead + 1));
    }

    // Looks ahead without consuming. "-" needs an ident start, a second "-" or an escape after it:
    // -a and -- start an ident, -5 and a lone - don't.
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

    // Takes an optional sign, then a digit or a "." with a digit after it. consumeNumeric() relies
    // on this check having passed, as it needs at least one digit to convert.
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
            AppendUtf8(m_values, InvalidCodePoint);
            return;
        }
        if (!IsAsciiHexDigit(c)) {
            // Copies one byte only. For a multi-byte character the remaining bytes are from 0x80
            // up, so the caller's loop picks them up as ordinary characters.
            m_values += static_cast<char>(c);
            ++m_pos;
            return;
        }
        char32_t cp = 0;
        // At most six digits, so cp stays within 0xFFFFFF. For "\26 B" the digits give 2 * 16 + 6
        // = 38, which is "&", and the B stays a character of its own.
        for (int digits = 0; digits < 6 && IsAsciiHexDigit(peek(0)); ++digits) {
            cp = cp * 16 + static_cast<char32_t>(HexDigitValue(static_cast<char>(peek(0))));
            ++m_pos;
        }
        // One whitespace after the digits belongs to the escape and is dropped, so that a hex
        // digit can follow as plain text. Only one goes, with CR LF counted as one; a second space
        // ends an ident.
        if (IsAsciiWhitespace(peek(0)))
            consumeNewlineOrSpace();
        AppendUtf8(m_values, UsableCodePoint(cp));
    }

    void consumeNewlineOrSpace()
    {
        if (isNewline(peek(0)))
            consumeNewline();
        else
            ++m_pos;
    }

    // The ident sequence at pos as the token's value: a part of the text
    // when it holds no escape (the usual case, and no copy), else decoded.
    void consumeIdentValue(Token &token)
    {
        const std::size_t start = m_pos;
        while (peek(0) != endOfText && isIdentChar(peek(0)))
            ++m_pos;
        // The scan stopped at a character that can't continue the ident. Unless that is an escape,
        // the ident is complete and the token can point into the text.
        if (!validEscape(0)) {
            token.inText = true;
            token.valueStart = static_cast<std::uint32_t>(start);
            token.valueLength = static_cast<std::uint32_t>(m_pos - start);
            return;
        }
        beginValue(token);
        // The part already scanned is copied first, so the decoded value is whole and in one piece
        // in m_values.
        m_values.append(m_text.substr(start, m_pos - start));
        consumeIdentSequence();
        endValue(token);
    }

    // The same lookup as Tokens::value(), needed here while the tokens are still being made.
    std::string_view valueOf(const Token &token) const
    {
        return (token.inText ? m_text : std::string_view(m_values))
            .substr(token.valueStart, token.valueLength);
    }

    // Appends to m_values until a character that is neither an ident character nor an escape,
    // which is left for the next token. The caller wraps it in beginValue() and endValue().
    void consumeIdentSequence()
    {
        for (;;) {
            const int c = peek(0);
            if (c != endOfText && isIdentChar(c)) {
                m_values += static_cast<char>(c);
                ++m_pos;
            } else if (validEscape(0)) {
                ++m_pos;
                consumeEscape();
            } else {
                return;
            }
        }
    }

    // Called with m_pos just after the opening quote. A first scan finds strings without a
    // backslash, which stay a part of the text; on a backslash the part scanned so far is copied
    // and the rest decoded. A string cut off by the end of the text is still a String.
    Token consumeString(int quote)
    {
        Token token;
        token.type = TokenType::String;
        const std::size_t start = m_pos;
        for (int c = peek(0); c != endOfText && c != quote && c != '\\' && !isNewline(c);
             c = peek(0))
            ++m_pos;
        if (peek(0) != '\\') {
            token.inText = true;
            token.valueStart = static_cast<std::uint32_t>(start);
            token.valueLength = static_cast<std::uint32_t>(m_pos - start);
            if (peek(0) == quote)
                ++m_pos;
            else if (peek(0) != endOfText)
                token.type = TokenType::BadString;
            return token;
        }
        beginValue(token);
        m_values.append(m_text.substr(start, m_pos - start));
        for (;;) {
            const int c = peek(0);
            if (c == endOfText || c == quote) {
                if (c == quote)
                    ++m_pos;
                break;
            }
            // The newline isn't consumed, so after a BadString it comes out as a Whitespace token.
            if (isNewline(c)) {
                token.type = TokenType::BadString;
                break;
            }
            ++m_pos;
            if (c == '\\') {
                if (peek(0) == endOfText)
                    continue;
                // A backslash before a newline continues the string on the next line and adds
                // nothing to the value; any other escape is decoded. A backslash at the very end
                // of the text adds nothing either.
                if (isNewline(peek(0)))
                    consumeNewline();
                else
                    consumeEscape();
                continue;
            }
            m_values += static_cast<char>(c);
        }
        endValue(token);
        return token;
    }

    Token consumeNumeric()
    {
        Token token;
        token.integer = true;
        const std::size_t start = m_pos;
        bool negative = false;
        // The sign is kept apart because std::from_chars takes no leading "+"; it is applied when
        // the number is stored.
        if (peek(0) == '+' || peek(0) == '-') {
            negative = peek(0) == '-';
            ++m_pos;
        }
        const std::size_t digitsStart = m_pos;
        while (IsAsciiDigit(peek(0)))
            ++m_pos;
        // The "." belongs to the number only with a digit after it: "1.5" is one number, "1.x" is
        // the number 1 and then a Delim.
        if (peek(0) == '.' && IsAsciiDigit(peek(1))) {
            token.integer = false;
            m_pos += 2;
            while (IsAsciiDigit(peek(0)))
                ++m_pos;
        }
        bool hugeExponent = false;
        // An "e" is an exponent only when digits follow, perhaps after a sign. So 1e3 is the
        // number 1000, while in 1em the "e" begins the unit.
        if ((peek(0) == 'e' || peek(0) == 'E') &&
            (IsAsciiDigit(peek(1)) ||
                ((peek(1) == '+' || peek(1) == '-') && IsAsciiDigit(peek(2))))) {
            token.integer = false;
            hugeExponent = peek(1) != '-';
            m_pos += IsAsciiDigit(peek(1)) ? 1 : 2;
            while (IsAsciiDigit(peek(0)))
                ++m_pos;
        }
        double value = 0;
        const char *first = m_text.data() + digitsStart;
        const char *last = m_text.data() + m_pos;
        const auto result = std::from_chars(first, last, value);
        // from_chars leaves value alone when it is out of range, so one is chosen here: 1e999
        // becomes 1e300, which is large but finite, and 1e-999 becomes 0.
        if (result.ec == std::errc::result_out_of_range) {
            // Either far too many digits or a huge exponent: the number is
            // beyond any range a colour clamps to, or too small to matter.
            const bool tiny = !hugeExponent &&
                m_text.substr(start, m_pos - start).find_first_of("eE") != std::string_view::npos;
            value = tiny ? 0.0 : 1e300;
        }
        // extra holds an index into the numbers here and a block's end for openers. No token is
        // both, so the type tells which meaning applies.
        token.extra = static_cast<std::uint32_t>(m_numbers.size());
        m_numbers.push_back(negative ? -value : value);

        if (startsIdent(0)) {
            token.type = TokenType::Dimension;
            consumeIdentValue(token);
        } else if (peek(0) == '%') {
            ++m_pos;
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
        ++m_pos;
        token.type = TokenType::Function;
        // Compares the decoded name, so a url written with escapes is recognised as well.
        if (!EqualsIgnoringAsciiCase(valueOf(token), "url"))
            return token;
        // Stops with one whitespace left, so a quoted url("x") with spaces before the quote gives
        // Function, Whitespace, String and CloseParen. Without a quote the whole url( ... )
        // becomes one Url token.
        while (IsAsciiWhitespace(peek(0)) && IsAsciiWhitespace(peek(1)))
            ++m_pos;
        const int c = peek(0);
        const int after = IsAsciiWhitespace(c) ? peek(1) : c;
        if (after == '"' || after == '\'')
            return token;
        return consumeUrl();
    }

    // Called after "url(". The value is always built in m_values, even without escapes, and
    // surrounding whitespace is left out. Reaching the end of the text still gives a Url.
    Token consumeUrl()
    {
        Token token;
        token.type = TokenType::Url;
        beginValue(token);
        while (IsAsciiWhitespace(peek(0)))
            ++m_pos;
        for (;;) {
            const int c = peek(0);
            if (c == endOfText)
                break;
            if (c == ')') {
                ++m_pos;
                break;
            }
            if (IsAsciiWhitespace(c)) {
                while (IsAsciiWhitespace(peek(0)))
                    ++m_pos;
                // Whitespace may only come before the closer: "url(a )" is valid, "url(a b)" is a
                // BadUrl.
                if (peek(0) == ')' || peek(0) == endOfText) {
                    if (peek(0) == ')')
                        ++m_pos;
                    break;
                }
                return consumeBadUrl(token);
            }
            if (c == '"' || c == '\'' || c == '(' || isNonPrintable(c))
                return consumeBadUrl(token);
            if (c == '\\') {
                if (!validEscape(0))
                    return consumeBadUrl(token);
                ++m_pos;
                consumeEscape();
                continue;
            }
            m_values += static_cast<char>(c);
            ++m_pos;
        }
        endValue(token);
        return token;
    }

    // Skips to the ")" that ends the broken url, so that its remains don't come out as tokens and
    // upset the bracket matching. The token must have been through beginValue() already.
    Token consumeBadUrl(Token token)
    {
        for (;;) {
            const int c = peek(0);
            if (c == endOfText)
                break;
            if (c == ')') {
                ++m_pos;
                break;
            }
            // Steps over an escaped ")", which doesn't end the url.
            if (validEscape(0)) {
                ++m_pos;
                consumeEscape();
                continue;
            }
            ++m_pos;
        }
        token.type = TokenType::BadUrl;
        endValue(token);
        return token;
    }
};

// A Function token includes its "(", so it opens a block just as a plain "(" does, and closerOf()
// gives ")" for both.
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

Tokens::Tokens(std::string_view source) : m_text(source)
{
    // A style sheet has about one token in two or three bytes.
    m_tokens.reserve(source.size() / 2 + 16);
    m_starts.reserve(source.size() / 2 + 16);
    Tokenizer tokenizer(source, m_values, m_numbers);
    for (;;) {
        m_tokens.push_back(tokenizer.next());
        // The end of the text for the Eof token, after any comment there.
        m_starts.push_back(static_cast<std::uint32_t>(
            m_tokens.back().type == TokenType::Eof ? source.size() : tokenizer.tokenStart()));
        if (m_tokens.back().type == TokenType::Eof)
            break;
    }

    // The stack holds the indexes of openers still waiting for a closer. For "(a)" the "(" at 0
    // gets extra 3, one past the ")" at 2, so next(0) is 3 and closer(0) is 2.
    const std::size_t eof = m_tokens.size() - 1;
    std::vector<std::uint32_t> open;
    for (std::size_t i = 0; i < eof; ++i) {
        Token &token = m_tokens[i];
        if (isOpener(token.type)) {
            token.opener = true;
            open.push_back(static_cast<std::uint32_t>(i));
        } else if (!open.empty() && token.type == closerOf(m_tokens[open.back()].type)) {
            m_tokens[open.back()].extra = static_cast<std::uint32_t>(i + 1);
            m_tokens[open.back()].closed = true;
            open.pop_back();
        }
    }
    // closed stays false for these, so next() and closer() both give the Eof token's index and
    // loops over a block stop there.
    for (const std::uint32_t i : open)
        m_tokens[i].extra = static_cast<std::uint32_t>(eof);
}

// Works on the decoded value, so a keyword written with escapes matches too.
bool Tokens::is(std::size_t i, TokenType t, std::string_view lowerWord) const
{
    return m_tokens[i].type == t && EqualsIgnoringAsciiCase(value(i), lowerWord);
}

} // namespace huedora::css
