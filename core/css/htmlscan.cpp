#include "core/css/htmlscan.h"

#include "core/color.h"
#include "core/css/tokenizer.h"
#include "core/text.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace huedora::css {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool startsWithIgnoringCase(std::string_view text, std::size_t pos, std::string_view lowerWord)
{
    // The first test must come first: with pos beyond the end, text.size() - pos would wrap to a
    // huge number and substr would throw.
    return pos <= text.size() && text.size() - pos >= lowerWord.size() &&
        EqualsIgnoringAsciiCase(text.substr(pos, lowerWord.size()), lowerWord);
}

bool isCssNewline(char c)
{
    return c == '\n' || c == '\r' || c == '\f';
}

bool isCssNameChar(char c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' ||
        static_cast<unsigned char>(c) >= 0x80;
}

// Past the CSS string whose quote is at i, as CSS Syntax reads it: to the
// same quote, or to a newline not escaped (a bad string), or the end.
std::size_t skipCssString(std::string_view s, std::size_t i)
{
    const char quote = s[i];
    for (++i; i < s.size(); ++i) {
        if (s[i] == quote)
            return i + 1;
        if (isCssNewline(s[i]))
            return i;
        if (s[i] == '\\')
            ++i;
    }
    return s.size();
}

// Past an unquoted url( whose "(" is at i: to its ")" (a bad one's remnants
// run there too), or the end. A quoted one is a function holding a string.
std::size_t skipCssUrl(std::string_view s, std::size_t i)
{
    std::size_t p = i + 1;
    while (p < s.size() && IsAsciiWhitespace(s[p]))
        ++p;
    if (p < s.size() && (s[p] == '"' || s[p] == '\''))
        return p;
    for (; p < s.size(); ++p) {
        if (s[p] == ')')
            return p + 1;
        if (s[p] == '\\')
            ++p;
    }
    return s.size();
}

// Whether a tag starts at the "<" at i.
bool tagAt(std::string_view s, std::size_t i)
{
    if (i + 1 >= s.size())
        return false;
    const char next = s[i + 1];
    return IsAsciiLetter(next) || (next == '/' && i + 2 < s.size() && IsAsciiLetter(s[i + 2])) ||
        startsWithIgnoringCase(s, i + 1, "!doctype");
}

// A "<name>" in a CSS comment, string or url() is text of the style sheet
// (@property's syntax: "<color>", content: '<b>'). A quote right after a
// letter or digit is prose's apostrophe ("Here's <body ...>"), which no
// style sheet writes before a string.
bool hasTagOutsideCss(std::string_view s)
{
    // The bytes the scan stops at; it runs over the others (most of a
    // style sheet) without a look.
    static constexpr auto stops = [] {
        std::array<bool, 256> out {};
        for (const char c : std::string_view("/\"'(\\<"))
            out[static_cast<unsigned char>(c)] = true;
        return out;
    }();
    for (std::size_t i = 0; i < s.size();) {
        while (i < s.size() && !stops[static_cast<unsigned char>(s[i])])
            ++i;
        if (i >= s.size())
            break;
        const char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const std::size_t close = s.find("*/", i + 2);
            if (close == npos)
                return false;
            i = close + 2;
        } else if ((c == '"' || c == '\'') &&
            !(i > 0 && (IsAsciiLetter(s[i - 1]) || IsAsciiDigit(s[i - 1])))) {
            i = skipCssString(s, i);
        } else if (c == '(' && i >= 3 && EqualsIgnoringAsciiCase(s.substr(i - 3, 3), "url") &&
            !(i > 3 && isCssNameChar(s[i - 4]))) {
            i = skipCssUrl(s, i);
        } else if (c == '\\') {
            i += 2;
        } else if (c == '<' && tagAt(s, i)) {
            return true;
        } else {
            ++i;
        }
    }
    return false;
}

// Public identifiers of the documents browsers render in quirks mode: the
// exact ones, then those that any identifier starting with them matches.
constexpr std::array<std::string_view, 3> quirksPublicIds = {
    "-//w3o//dtd w3 html strict 3.0//en//", "-/w3c/dtd html 4.0 transitional/en", "html"};

// The count in the type has to match the list. With too few entries the array would end in empty
// views, and an empty prefix matches every public identifier, which would put each such page in
// quirks mode.
constexpr std::array<std::string_view, 55> quirksPublicPrefixes = {
    "+//silmaril//dtd html pro v0r11 19970101//",
    "-//as//dtd html 3.0 aswedit + extensions//",
    "-//advasoft ltd//dtd html 3.0 aswedit + extensions//",
    "-//ietf//dtd html 2.0 level 1//",
    "-//ietf//dtd html 2.0 level 2//",
    "-//ietf//dtd html 2.0 strict level 1//",
    "-//ietf//dtd html 2.0 strict level 2//",
    "-//ietf//dtd html 2.0 strict//",
    "-//ietf//dtd html 2.0//",
    "-//ietf//dtd html 2.1e//",
    "-//ietf//dtd html 3.0//",
    "-//ietf//dtd html 3.2 final//",
    "-//ietf//dtd html 3.2//",
    "-//ietf//dtd html 3//",
    "-//ietf//dtd html level 0//",
    "-//ietf//dtd html level 1//",
    "-//ietf//dtd html level 2//",
    "-//ietf//dtd html level 3//",
    "-//ietf//dtd html strict level 0//",
    "-//ietf//dtd html strict level 1//",
    "-//ietf//dtd html strict level 2//",
    "-//ietf//dtd html strict level 3//",
    "-//ietf//dtd html strict//",
    "-//ietf//dtd html//",
    "-//metrius//dtd metrius presentational//",
    "-//microsoft//dtd internet explorer 2.0 html strict//",
    "-//microsoft//dtd internet explorer 2.0 html//",
    "-//microsoft//dtd internet explorer 2.0 tables//",
    "-//microsoft//dtd internet explorer 3.0 html strict//",
    "-//microsoft//dtd internet explorer 3.0 html//",
    "-//microsoft//dtd internet explorer 3.0 tables//",
    "-//netscape comm. corp.//dtd html//",
    "-//netscape comm. corp.//dtd strict html//",
    "-//o'reilly and associates//dtd html 2.0//",
    "-//o'reilly and associates//dtd html extended 1.0//",
    "-//o'reilly and associates//dtd html extended relaxed 1.0//",
    "-//sq//dtd html 2.0 hotmetal + extensions//",
    "-//softquad software//dtd hotmetal pro 6.0::19990601::extensions to html 4.0//",
    "-//softquad//dtd hotmetal pro 4.0::19971010::extensions to html 4.0//",
    "-//spyglass//dtd html 2.0 extended//",
    "-//sun microsystems corp.//dtd hotjava html//",
    "-//sun microsystems corp.//dtd hotjava strict html//",
    "-//w3c//dtd html 3 1995-03-24//",
    "-//w3c//dtd html 3.2 draft//",
    "-//w3c//dtd html 3.2 final//",
    "-//w3c//dtd html 3.2//",
    "-//w3c//dtd html 3.2s draft//",
    "-//w3c//dtd html 4.0 frameset//",
    "-//w3c//dtd html 4.0 transitional//",
    "-//w3c//dtd html experimental 19960712//",
    "-//w3c//dtd html experimental 970421//",
    "-//w3c//dtd w3 html//",
    "-//w3o//dtd w3 html 3.0//",
    "-//webtechs//dtd mozilla html 2.0//",
    "-//webtechs//dtd mozilla html//",
};

// Quirks only without a system identifier; with one they are limited
// quirks, which changes nothing the colours depend on.
constexpr std::array<std::string_view, 2> quirksWithoutSystemId = {
    "-//w3c//dtd html 4.01 frameset//", "-//w3c//dtd html 4.01 transitional//"};

// The identifiers are optional because an absent one and an empty one differ: PUBLIC "" sets
// publicId to an empty string, and a missing systemId selects extra quirks prefixes.
struct Doctype {
    bool forceQuirks = false;
    std::string name;
    std::optional<std::string> publicId;
    std::optional<std::string> systemId;
};

// For example, "-//W3C//DTD HTML 3.2//EN" starts with a listed prefix and gives quirks, while
// "-//W3C//DTD HTML 4.01//EN" matches nothing and does not. A plain <!DOCTYPE html> has no
// identifiers and leaves at the publicId test.
bool doctypeQuirks(const Doctype &d)
{
    if (d.forceQuirks || d.name != "html")
        return true;
    // This system identifier decides alone, so it is tested before a missing public identifier
    // ends the function.
    if (d.systemId &&
        EqualsIgnoringAsciiCase(
            *d.systemId, "http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd"))
        return true;
    if (!d.publicId)
        return false;
    const std::string_view id = *d.publicId;
    for (const std::string_view exact : quirksPublicIds) {
        if (EqualsIgnoringAsciiCase(id, exact))
            return true;
    }
    for (const std::string_view prefix : quirksPublicPrefixes) {
        if (startsWithIgnoringCase(id, 0, prefix))
            return true;
    }
    // "-//W3C//DTD HTML 4.01 Transitional//EN" gives quirks when it stands alone, but not when a
    // system identifier follows it, not even an empty one.
    if (!d.systemId) {
        for (const std::string_view prefix : quirksWithoutSystemId) {
            if (startsWithIgnoringCase(id, 0, prefix))
                return true;
        }
    }
    return false;
}

// The pieces of server template code that its HTML and BODY tags may hold
// ("<%= x %>", "<?php x(); ?>", "{{ x }}", "{{{ x }}}", "{% if x %}",
// "${x}"). Looking one up costs no more than the text after the last: an
// unclosed opener is searched for once.
class TemplatePieces {
public:
    explicit TemplatePieces(std::string_view text) : m_text(text) { }

    // Where the piece starting at p ends, or npos when none starts there or
    // it is never closed.
    std::size_t end(std::size_t p)
    {
        const std::string_view rest = m_text.substr(p);
        for (std::size_t k = 0; k < delimiters.size(); ++k) {
            const Delimiters &d = delimiters[k];
            if (rest.substr(0, d.open.size()) != d.open)
                continue;
            const std::size_t from = p + d.open.size();
            // A closer not found from one place is found from none after it.
            if (from >= m_unclosedFrom[k])
                return npos;
            const std::size_t close = m_text.find(d.close, from);
            if (close == npos) {
                m_unclosedFrom[k] = from;
                return npos;
            }
            return close + d.close.size();
        }
        // A script's ${...} holds braces of its own: its "}" is the one
        // that closes its "{".
        if (rest.substr(0, 2) == "${") {
            const std::size_t close = matchingBrace(p + 1);
            return close == npos ? npos : close + 1;
        }
        return npos;
    }

private:
    struct Delimiters {
        std::string_view open;
        std::string_view close;
    };
    // Longer openers first: "{{{" before "{{".
    static constexpr std::array<Delimiters, 5> delimiters = {{
        {"<%", "%>"},
        {"<?", "?>"},
        {"{{{", "}}}"},
        {"{{", "}}"},
        {"{%", "%}"},
    }};

    std::string_view m_text;
    std::array<std::size_t, delimiters.size()> m_unclosedFrom {npos, npos, npos, npos, npos};
    // For each "{" of the text, its "}" (npos for none); made at the first
    // look-up, in one pass.
    std::unordered_map<std::size_t, std::size_t> m_braces;
    bool m_bracesMatched = false;

    std::size_t matchingBrace(std::size_t open)
    {
        if (!m_bracesMatched) {
            m_bracesMatched = true;
            std::vector<std::size_t> stack;
            for (std::size_t i = 0; i < m_text.size(); ++i) {
                if (m_text[i] == '{') {
                    stack.push_back(i);
                } else if (m_text[i] == '}' && !stack.empty()) {
                    m_braces.emplace(stack.back(), i);
                    stack.pop_back();
                }
            }
        }
        const auto it = m_braces.find(open);
        return it == m_braces.end() ? npos : it->second;
    }
};

// The value points into the scanned text, so it must not outlive that text.
struct Attribute {
    std::string name; // lower-case
    std::string_view value; // as written, character references not decoded
};

// The tokenizer's view of one tag.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) { }

    PageText run()
    {
        PageText page;
        page.html = true;
        // A page without a doctype is in quirks mode, so this stands unless a doctype met early
        // enough replaces it.
        page.quirks = true;
        // A UTF-8 byte order mark is not whitespace to blankUpTo, and left in place it would make
        // a following doctype come too late.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
        // Only blanks so far: a doctype here still sets the mode.
        bool initial = true;
        while (m_pos < m_text.size()) {
            const std::size_t lt = m_text.find('<', m_pos);
            // Text between two pieces of markup ends the initial phase unless it is blank. When no
            // "<" is left, the stretch up to the end is tested.
            if (initial && !blankUpTo(lt == npos ? m_text.size() : lt))
                initial = false;
            if (lt == npos)
                break;
            // Each branch of markup that returns true must leave m_pos beyond this "<", or the
            // loop would find the same one again and never end.
            m_pos = lt;
            if (!markup(page, initial))
                break;
        }
        return page;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_templateDepth = 0;
    // A BODY tag, or an element that only the body holds, has begun it.
    bool m_inBody = false;
    std::vector<Attribute> m_attributes;
    TemplatePieces m_templatePieces {m_text};
    // The attributes the HTML and BODY elements have so far.
    std::unordered_set<std::string> m_htmlNames;
    std::unordered_set<std::string> m_bodyNames;

    bool blankUpTo(std::size_t end) const
    {
        for (std::size_t i = m_pos; i < end; ++i) {
            if (!IsAsciiWhitespace(m_text[i]))
                return false;
        }
        return true;
    }

    // The markup at the "<" at pos: a comment, a doctype, an end tag, a
    // start tag, or a "<" of the text. False when the rest of the text is
    // not markup.
    bool markup(PageText &page, bool &initial)
    {
        if (m_text.substr(m_pos, 4) == "<!--") {
            skipComment();
            return true;
        }
        // At the end of the text the NUL stands for "no character"; it is no letter, so a final
        // "<" is passed over as text.
        const char next = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0';
        if (next == '!') {
            if (startsWithIgnoringCase(m_text, m_pos + 2, "doctype")) {
                const Doctype doctype = readDoctype();
                // Comments and "<?...>" leave initial true, so a doctype after them still counts.
                // A second doctype, or one after a tag or text, is read past without changing the
                // mode.
                if (initial)
                    page.quirks = doctypeQuirks(doctype);
                initial = false;
            } else {
                skipBogusComment();
            }
            return true;
        }
        if (next == '?') {
            skipBogusComment();
            return true;
        }
        if (next == '/')
            return endTag(initial);
        initial = false;
        if (!IsAsciiLetter(next)) {
            ++m_pos;
            return true;
        }
        std::string name;
        // Order matters: startTag needs the name and attributes that readTag fills in. A tag cut
        // off by the end of the text never reaches startTag.
        return readTag(name) && startTag(name, page);
    }

    // At "</".
    bool endTag(bool &initial)
    {
        const char after = m_pos + 2 < m_text.size() ? m_text[m_pos + 2] : '\0';
        if (IsAsciiLetter(after)) {
            initial = false;
            // Moves to the "/", because readTag begins by stepping over the one character before
            // the name.
            ++m_pos;
            std::string name;
            if (!readTag(name))
                return false;
            // Stray end tags are ignored at depth zero, so the count cannot go negative and hide
            // or reveal later elements wrongly.
            if (name == "template" && m_templateDepth > 0)
                --m_templateDepth;
        } else if (after == '>') {
            // "</>" yields nothing: its three characters are dropped and the initial phase goes
            // on.
            m_pos += 3;
        } else if (m_pos + 2 >= m_text.size()) {
            // A "</" at the very end is text, which ends the initial phase.
            initial = false;
            return false;
        } else {
            skipBogusComment();
        }
        return true;
    }

    // Just after "<!--": up to "-->", "--!>", an abrupt "<!-->" or "<!--->",
    // or the end of the text.
    void skipComment()
    {
        std::size_t p = m_pos + 4;
        if (p < m_text.size() && m_text[p] == '>') {
            m_pos = p + 1;
            return;
        }
        if (m_text.substr(p, 2) == "->") {
            m_pos = p + 2;
            return;
        }
        for (;;) {
            const std::size_t dashes = m_text.find("--", p);
            if (dashes == npos) {
                m_pos = m_text.size();
                return;
            }
            if (m_text.substr(dashes + 2, 1) == ">") {
                m_pos = dashes + 3;
                return;
            }
            if (m_text.substr(dashes + 2, 2) == "!>") {
                m_pos = dashes + 4;
                return;
            }
            // Advances by one rather than two so that overlapping dashes are tried. In "a--->" the
            // first pair is followed by "-", and the pair one further on is followed by ">", which
            // closes the comment.
            p = dashes + 1;
        }
    }

    void skipBogusComment()
    {
        const std::size_t gt = m_text.find('>', m_pos + 1);
        m_pos = gt == npos ? m_text.size() : gt + 1;
    }

    void skipSpaces(std::size_t &p) const
    {
        while (p < m_text.size() && IsAsciiWhitespace(m_text[p]))
            ++p;
    }

    // Tells the caller where p was left. After Missing, the ">" must still be searched for; after
    // Abrupt, p is already on it or at the end of the text.
    enum class Quoted { Missing, Closed, Abrupt };

    // A quoted identifier at p. One cut short by ">" or the end of the text
    // ends the doctype and forces quirks mode, as does a missing one.
    Quoted readQuoted(std::size_t &p, std::optional<std::string> &out) const
    {
        if (p >= m_text.size() || (m_text[p] != '"' && m_text[p] != '\''))
            return Quoted::Missing;
        const char quote = m_text[p];
        std::string id;
        for (++p; p < m_text.size() && m_text[p] != quote && m_text[p] != '>'; ++p)
            id += m_text[p];
        // Set even when the identifier is cut short, so the caller sees the part that was read.
        out = std::move(id);
        if (p >= m_text.size() || m_text[p] == '>')
            return Quoted::Abrupt;
        ++p;
        return Quoted::Closed;
    }

    // After "<!" at pos; leaves pos after the doctype's ">".
    Doctype readDoctype()
    {
        Doctype d;
        // Nine is the length of "<!doctype", which the caller has already matched.
        std::size_t p = m_pos + 9;
        // A bogus doctype skips to ">"; the end of the text forces quirks.
        const auto finish = [&](bool bogus) {
            if (bogus) {
                const std::size_t gt = m_text.find('>', p);
                p = gt == npos ? m_text.size() : gt;
            }
            if (p >= m_text.size())
                d.forceQuirks = true;
            // When p is on the ">", scanning resumes just after it; otherwise the text is used up.
            m_pos = p < m_text.size() ? p + 1 : m_text.size();
            return d;
        };
        const auto identifier = [&](std::optional<std::string> &out) {
            const Quoted q = readQuoted(p, out);
            if (q != Quoted::Closed)
                d.forceQuirks = true;
            return q;
        };
        skipSpaces(p);
        if (p >= m_text.size() || m_text[p] == '>') {
            d.forceQuirks = true;
            return finish(false);
        }
        // The name is stored in lower case, since doctypeQuirks compares it with "html" exactly.
        while (p < m_text.size() && !IsAsciiWhitespace(m_text[p]) && m_text[p] != '>')
            d.name += AsciiLower(m_text[p++]);
        skipSpaces(p);
        if (p >= m_text.size() || m_text[p] == '>')
            return finish(false);
        const bool isPublic = startsWithIgnoringCase(m_text, p, "public");
        if (!isPublic && !startsWithIgnoringCase(m_text, p, "system")) {
            d.forceQuirks = true;
            return finish(true);
        }
        // "public" and "system" both have six letters. No space is needed after the keyword:
        // PUBLIC"x" is read as well.
        p += 6;
        skipSpaces(p);
        Quoted q = identifier(isPublic ? d.publicId : d.systemId);
        if (q != Quoted::Closed)
            return finish(q == Quoted::Missing);
        skipSpaces(p);
        if (p >= m_text.size() || m_text[p] == '>')
            return finish(false);
        // A system identifier may follow a public one, but need not. Something unquoted in its
        // place counts as Missing, so it forces quirks and the rest is skipped up to ">".
        if (isPublic) {
            q = identifier(d.systemId);
            if (q != Quoted::Closed)
                return finish(q == Quoted::Missing);
            skipSpaces(p);
            if (p >= m_text.size() || m_text[p] == '>')
                return finish(false);
        }
        // Anything else after the identifiers is ignored up to ">".
        return finish(true);
    }

    // At the tag name (pos after "<" or "</"). Reads the name and the
    // attributes; false when the text ends inside the tag, which drops it.
    bool readTag(std::string &name)
    {
        ++m_pos;
        std::size_t p = m_pos;
        while (p < m_text.size() && !IsAsciiWhitespace(m_text[p]) && m_text[p] != '/' &&
            m_text[p] != '>')
            name += AsciiLower(m_text[p++]);
        // A server template's HTML and BODY tags hold its code
        // (<body <?php body_class(); ?>>): each piece is passed over whole,
        // and is no end of the tag. Other tags are read as a browser reads
        // them.
        const bool templates = name == "body" || name == "html";
        const auto templatePiece = [&](std::size_t at) {
            return templates ? m_templatePieces.end(at) : npos;
        };
        m_attributes.clear();
        for (;;) {
            skipSpaces(p);
            if (p >= m_text.size())
                return false;
            if (const std::size_t end = templatePiece(p); end != npos) {
                p = end;
                continue;
            }
            if (m_text[p] == '>') {
                m_pos = p + 1;
                return true;
            }
            if (m_text[p] == '/') {
                ++p;
                continue;
            }
            // A name may start with "=", and runs to a space, "/", ">" or "=".
            Attribute attribute;
            attribute.name += AsciiLower(m_text[p++]);
            while (p < m_text.size() && !IsAsciiWhitespace(m_text[p]) && m_text[p] != '/' &&
                m_text[p] != '>' && m_text[p] != '=')
                attribute.name += AsciiLower(m_text[p++]);
            skipSpaces(p);
            if (p < m_text.size() && m_text[p] == '=') {
                ++p;
                skipSpaces(p);
                if (p >= m_text.size())
                    return false;
                if (m_text[p] == '"' || m_text[p] == '\'') {
                    const std::size_t close = m_text.find(m_text[p], p + 1);
                    if (close == npos)
                        return false;
                    attribute.value = m_text.substr(p + 1, close - p - 1);
                    p = close + 1;
                } else if (m_text[p] != '>') {
                    const std::size_t start = p;
                    while (p < m_text.size() && !IsAsciiWhitespace(m_text[p]) && m_text[p] != '>') {
                        const std::size_t end = templatePiece(p);
                        p = end != npos ? end : p + 1;
                    }
                    if (p >= m_text.size())
                        return false;
                    attribute.value = m_text.substr(start, p - start);
                }
            }
            m_attributes.push_back(std::move(attribute));
        }
    }

    const Attribute *attribute(std::string_view name) const
    {
        for (const Attribute &a : m_attributes) {
            if (a.name == name)
                return &a;
        }
        return nullptr;
    }

    // The start of the end tag that closes a raw text element, or the end
    // of the text.
    std::size_t rawTextEnd(std::string_view name) const
    {
        for (std::size_t from = m_pos;;) {
            const std::size_t p = m_text.find("</", from);
            if (p == npos)
                return m_text.size();
            // The character after the name must exist and end it: in a style element "</styles>"
            // does not close, nor does "</style" at the very end of the text.
            const std::size_t after = p + 2 + name.size();
            // The result is the index of the "</", so the end tag itself is later read by markup
            // in the usual way.
            if (startsWithIgnoringCase(m_text, p + 2, name) && after < m_text.size() &&
                (IsAsciiWhitespace(m_text[after]) || m_text[after] == '/' || m_text[after] == '>'))
                return p;
            from = p + 2;
        }
    }

    // False when the rest of the text is not markup.
    bool startTag(const std::string &name, PageText &page)
    {
        if (name == "html" || name == "body") {
            // A true result only means that scanning goes on; the tag's attributes are dropped.
            if (m_templateDepth > 0)
                return true;
            const bool html = name == "html";
            if (!html) {
                page.bodyTag = true;
                m_inBody = true;
            }
            auto &merged = html ? page.htmlAttributes : page.bodyAttributes;
            auto &names = html ? m_htmlNames : m_bodyNames;
            std::optional<std::string> &style = html ? page.htmlStyle : page.bodyStyle;
            for (const Attribute &a : m_attributes) {
                // Repeated html or body tags add only what is new. After <html lang=a>, a second
                // <html lang=b style=c> leaves lang as a and adds the style.
                if (!names.insert(a.name).second)
                    continue;
                merged.emplace_back(a.name, DecodeCharacterReferences(a.value));
                if (a.name == "style")
                    style = merged.back().second;
            }
            return true;
        }
        if (name == "style") {
            // m_pos is just after the tag's ">", so the sheet's text runs from there to end.
            const std::size_t end = rawTextEnd(name);
            const Attribute *type = attribute("type");
            // A missing or empty type means CSS; another type keeps the contents from being
            // collected as a sheet.
            const bool css = !type || type->value.empty() ||
                EqualsIgnoringAsciiCase(DecodeCharacterReferences(type->value), "text/css");
            if (m_templateDepth == 0 && css) {
                const Attribute *media = attribute("media");
                page.sheets.push_back({m_text.substr(m_pos, end - m_pos),
                    media ? DecodeCharacterReferences(media->value) : std::string(), m_inBody});
            }
            // Done for ignored sheets too, so that a "<" in their contents is not taken for
            // markup.
            m_pos = end;
            return true;
        }
        // The contents of these elements are text to this scan, so a "<style>" inside a script
        // string does not become a sheet. The jump to the end tag must come before any further
        // scanning.
        static constexpr std::array<std::string_view, 8> rawText = {
            "script", "xmp", "iframe", "noembed", "noframes", "noscript", "textarea", "title"};
        for (const std::string_view raw : rawText) {
            if (name == raw) {
                m_pos = rawTextEnd(raw);
                return true;
            }
        }
        if (name == "template")
            ++m_templateDepth;
        if (name == "meta")
            metaTag(page);
        else if (!isHeadElement(name))
            m_inBody = true;
        // After a plaintext tag no markup can follow, not even an end tag, so the scan stops with
        // what it has.
        return name != "plaintext";
    }

    // These tags can come before the body, so they do not set m_inBody. The title, script and
    // style tags return from startTag earlier and need no entry here.
    static bool isHeadElement(std::string_view name)
    {
        return name == "head" || name == "meta" || name == "link" || name == "base" ||
            name == "template";
    }

    void metaTag(PageText &page) const
    {
        const Attribute *name = attribute("name");
        const Attribute *content = attribute("content");
        // The first complete match wins. A color-scheme meta tag without a content attribute is
        // passed over, so a later one can still supply the value.
        if (page.metaColorScheme || m_templateDepth > 0 || !name || !content ||
            !EqualsIgnoringAsciiCase(DecodeCharacterReferences(name->value), "color-scheme"))
            return;
        page.metaColorScheme = DecodeCharacterReferences(content->value);
    }
};

struct NamedReference {
    std::string_view name;
    char32_t codePoint;
};
// The references a style attribute is likely to hold.
constexpr std::array<NamedReference, 24> namedReferences = {{
    {"amp", '&'},
    {"lt", '<'},
    {"gt", '>'},
    {"quot", '"'},
    {"apos", '\''},
    {"nbsp", 0xA0},
    {"colon", ':'},
    {"semi", ';'},
    {"num", '#'},
    {"lpar", '('},
    {"rpar", ')'},
    {"comma", ','},
    {"period", '.'},
    {"excl", '!'},
    {"sol", '/'},
    {"bsol", '\\'},
    {"ast", '*'},
    {"lbrace", '{'},
    {"rbrace", '}'},
    {"lcub", '{'},
    {"rcub", '}'},
    {"percnt", '%'},
    {"plus", '+'},
    {"Tab", '\t'},
}};

// The numeric character reference at the "&#" at i, appended to out; the
// index after it. Without digits the "&" is text.
std::size_t numericReference(std::string_view value, std::size_t i, std::string &out)
{
    std::size_t p = i + 2;
    // In "&#x23;" the digits are hexadecimal and give 2 * 16 + 3 = 35, a "#"; "&#35;" reaches the
    // same number in decimal.
    const bool hex = p < value.size() && (value[p] == 'x' || value[p] == 'X');
    if (hex)
        ++p;
    const std::size_t digitsStart = p;
    char32_t cp = 0;
    for (; p < value.size(); ++p) {
        const int digit = DigitValue(value[p], hex ? 16 : 10);
        if (digit < 0)
            break;
        // Once cp is above 0x10FFFF it stops growing, so a long run of digits cannot overflow and
        // wrap to a valid character. The remaining digits are still consumed.
        if (cp <= 0x10FFFF)
            cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    // For "&#;" or "&#x;" only the "&" is written, and the caller copies the rest as plain text.
    if (p == digitsStart) {
        out += '&';
        return i + 1;
    }
    // The semicolon is optional here, unlike in named references: "&#35 " also gives "#".
    if (p < value.size() && value[p] == ';')
        ++p;
    AppendUtf8(out, UsableCodePoint(cp));
    return p;
}

// The named character reference at the "&" at i, appended to out; the index
// after it. An "&" that starts none of the known ones is text.
std::size_t namedReference(std::string_view value, std::size_t i, std::string &out)
{
    const std::size_t p = i + 1;
    const std::size_t semicolon = value.find(';', p);
    // The longest name in the table has six letters, so a semicolon further off than this cannot
    // end a known one. When none is found, the "&" is kept as text.
    if (semicolon != npos && semicolon - p <= 8) {
        const std::string_view name = value.substr(p, semicolon - p);
        for (const NamedReference &n : namedReferences) {
            // The comparison is exact in case: "&Tab;" is decoded and "&tab;" stays as written.
            if (n.name == name) {
                AppendUtf8(out, n.codePoint);
                return semicolon + 1;
            }
        }
    }
    out += '&';
    return i + 1;
}

} // namespace

// Decodes once and does not look at its own output again: "&amp;lt;" becomes "&lt;", not "<". Both
// helpers return an index beyond i, so the loop moves on even when an "&" turns out to be text.
std::string DecodeCharacterReferences(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        if (value[i] != '&')
            out += value[i++];
        else if (i + 1 < value.size() && value[i + 1] == '#')
            i = numericReference(value, i, out);
        else
            i = namedReference(value, i, out);
    }
    return out;
}

const std::string *FindAttribute(const Attributes &attributes, std::string_view name)
{
    for (const auto &[attribute, value] : attributes) {
        if (EqualsIgnoringAsciiCase(attribute, name))
            return &value;
    }
    return nullptr;
}

PageText ScanPage(std::string_view text)
{
    if (!hasTagOutsideCss(text)) {
        PageText sheet;
        sheet.sheets.push_back({text, {}});
        return sheet;
    }
    return Scanner(text).run();
}

} // namespace huedora::css
