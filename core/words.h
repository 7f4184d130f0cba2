#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace huedora {

// The sentences core builds (the contrast rows, Fix All's answers) in the
// user's language. Core knows no Qt: its texts are English patterns marked
// with HUEDORA_TR_NOOP, and the window layer installs what translates them
// and the decimal separator of the language. Until then, English.
struct Words {
    // The pattern's translation, in UTF-8.
    std::string (*translate)(const char *context, const char *source) = nullptr;
    // "4.39:1", or "4,39:1" where the language writes a comma.
    char decimalPoint = '.';
};

void SetWords(const Words &words);
const Words &CurrentWords();

// The pattern translated in its context.
std::string Translated(const char *context, const char *source);

// The pattern with "%1" to "%9" replaced by the arguments, in one pass:
// an argument that holds "%2" stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace huedora
