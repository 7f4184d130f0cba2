#pragma once

#include "core/color.h"

#include <string_view>
#include <vector>

namespace huedora {

// The CSS named colours a colour is: every name of its value ("aqua" and
// "cyan" name one), or none.
std::vector<std::string_view> ExactColorNames(TColor color);

// The named colour nearest a colour in Oklab (DeltaEOK), and how far it is;
// of two as near, the first by name.
struct NearestName {
    std::string_view name;
    double distance;
};
NearestName NearestColorName(TColor color);

} // namespace huedora
