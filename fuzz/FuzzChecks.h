#pragma once

#include <string>

// A value text as the reading gives it: six upper-case hex digits.
inline bool isSixUpperHex(const std::string &value)
{
    if (value.size() != 6)
        return false;
    for (const char c : value) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}
