#pragma once

// The CSS tokenizer: the token kinds and rules of CSS Syntax, enough for
// reading colours out of style sheets and style attributes. Works on UTF-8
// bytes; every byte from 0x80 up, and NUL, counts as a non-ASCII ident code
// point, which is what the decoded text would give for both valid and
// invalid sequences.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace huedora::css {

enum class TokenType : std::uint8_t {
    Ident,
    Function,
    AtKeyword,
    Hash,
    String,
    BadString,
    Url,
    BadUrl,
    Delim,
    Number,
    Percentage,
    Dimension,
    Whitespace,
    Cdo,
    Cdc,
    Colon,
    Semicolon,
    Comma,
    OpenSquare,
    CloseSquare,
    OpenParen,
    CloseParen,
    OpenCurly,
    CloseCurly,
    Eof,
};

// Kept small (16 bytes): a long text has many.
struct Token {
    TokenType type = TokenType::Eof;
    // Number, Percentage, Dimension: the number had no "." and no exponent.
    bool integer : 1 = false;
    // Hash: its value would start an ident (an id selector may use it).
    bool idHash : 1 = false;
    // Ident, Function, AtKeyword, Hash, String, Url: the value; Dimension:
    // the unit. A part of the text itself when it holds no escape, else of
    // the decoded values.
    bool inText : 1 = false;
    bool opener : 1 = false; // a block or a function
    bool closed : 1 = false; // an opener with its closer
    char delim = 0; // Delim: the character (0 for a non-ASCII one)
    std::uint32_t valueStart = 0;
    std::uint32_t valueLength = 0;
    // An opener's component end (see Tokens::next()); a number's index
    // into Tokens::numbers.
    std::uint32_t extra = 0;
};

// A tokenized text, which must outlive it. It always ends with one Eof
// token. Blocks ("{",
// "[", "(" and functions) are matched as CSS Syntax consumes them: an
// unclosed one runs to the end, a closer without its opener is a plain
// token.
class Tokens {
public:
    explicit Tokens(std::string_view text);

    std::size_t size() const { return m_tokens.size(); }
    const Token &operator[](std::size_t i) const { return m_tokens[i]; }
    TokenType type(std::size_t i) const { return m_tokens[i].type; }
    std::string_view value(std::size_t i) const
    {
        const Token &t = m_tokens[i];
        return (t.inText ? m_text : std::string_view(m_values)).substr(t.valueStart, t.valueLength);
    }
    // Whether the token is an Ident (or Function, AtKeyword) whose value
    // matches the lower-case ASCII word, ignoring ASCII case.
    bool is(std::size_t i, TokenType t, std::string_view lowerWord) const;
    bool isDelim(std::size_t i, char c) const
    {
        return m_tokens[i].type == TokenType::Delim && m_tokens[i].delim == c;
    }
    // Index just past the component value starting at i: past the matching
    // closer of a block or function, else i + 1.
    std::size_t next(std::size_t i) const { return m_tokens[i].opener ? m_tokens[i].extra : i + 1; }
    // For a block or function token: the index of its closer, or of the
    // Eof token when it is never closed.
    std::size_t closer(std::size_t i) const
    {
        return m_tokens[i].opener ? m_tokens[i].extra - (m_tokens[i].closed ? 1 : 0) : i + 1;
    }
    // The value of a Number, Percentage or Dimension.
    double number(std::size_t i) const { return m_numbers[m_tokens[i].extra]; }
    // The text of the tokens [begin, end), comments between them included.
    std::string_view source(std::size_t begin, std::size_t end) const
    {
        return m_text.substr(m_starts[begin], m_starts[end] - m_starts[begin]);
    }
    // The first index from i that is not whitespace.
    std::size_t skipWhitespace(std::size_t i) const
    {
        while (m_tokens[i].type == TokenType::Whitespace)
            ++i;
        return i;
    }

private:
    std::string_view m_text; // must outlive the tokens
    std::vector<Token> m_tokens;
    std::vector<std::uint32_t> m_starts; // each token's offset in the text
    std::string m_values;
    std::vector<double> m_numbers;
};

} // namespace huedora::css
