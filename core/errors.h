#pragma once

#include <stdexcept>
#include <string>

namespace huedora {

// Every failure the user is told about is one of these; the message is shown
// as it stands, with "." appended, in the application's error box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
