#pragma once

#include <stdexcept>
#include <string>

// Marks an English text for translation where it is written, without
// translating it: core knows no Qt, and the window that shows the text
// translates it. lupdate reads it as QT_TRANSLATE_NOOP.
#define HUEDORA_TR_NOOP(context, text) text

namespace huedora {

// Every failure the user is told about is one of these. Its source is the
// English message with "%1" where the argument goes, a literal marked with
// HUEDORA_TR_NOOP("huedora::Error", ...), so that the error box can show it
// in the user's language; message() is the English one.
class Error : public std::runtime_error {
public:
    explicit Error(const char *source, std::string argument = {});
    // The whole message: what() stops at a NUL the argument may hold (a
    // text quoted from a file).
    const std::string &message() const { return m_whole; }
    const char *source() const { return m_source; }
    const std::string &argument() const { return m_argument; }

private:
    const char *m_source;
    std::string m_argument;
    std::string m_whole;
};

// A text that is not an integer literal ("$" introduces hexadecimal).
class ConvertError : public Error {
public:
    explicit ConvertError(std::string text)
        : Error(HUEDORA_TR_NOOP("huedora::Error", "'%1' is not a valid integer value"),
              std::move(text))
    {
    }
};

} // namespace huedora
