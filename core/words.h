#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace huedora {

// The language core's sentences (the contrast rows, Fix All's answers) are
// built in. Core knows no Qt: its texts are English patterns marked with
// HUEDORA_TR_NOOP, and the window layer hands the functions that build them
// the words of the user's language: what translates the patterns and the
// language's decimal separator. Without a translation, English.
struct Words {
    // The pattern's translation, in UTF-8.
    std::string (*translate)(const char *context, const char *source) = nullptr;
    // "4.39:1", or "4,39:1" where the language writes a comma.
    char decimalPoint = '.';

    // The pattern translated in its context.
    std::string say(const char *context, const char *source) const
    {
        return translate ? translate(context, source) : std::string(source);
    }
};

// English, the language of the patterns.
inline constexpr Words EnglishWords {};

// The pattern with "%1" to "%9" replaced by the arguments, in one pass:
// an argument that holds "%2" stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace huedora
