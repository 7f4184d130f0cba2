#pragma once

#include <stdexcept>
#include <string>

namespace huedora {

// Every failure the user is told about is one of these; the message is shown
// as it stands, with "." appended, in the application's error box.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string &message) : std::runtime_error(message), m_whole(message) { }
    // The whole message: what() stops at a NUL the message may hold (a
    // text quoted from a file).
    const std::string &message() const { return m_whole; }

private:
    std::string m_whole;
};

// A text that is not an integer literal ("$" introduces hexadecimal).
class ConvertError : public Error {
public:
    explicit ConvertError(const std::string &text)
        : Error("'" + text + "' is not a valid integer value")
    {
    }
};

} // namespace huedora
