#pragma once

#include <optional>
#include <string_view>

namespace huedora {

// How a slider's box writes its channel value: two hex digits or decimal.
enum class ChannelBase { Hex = 16, Dec = 10 };

// A channel value typed into a box: one or two hex digits of either case, or
// one to three decimal digits up to 255. Nothing for any other text, the
// empty text included.
std::optional<int> ChannelValue(std::string_view text, ChannelBase base);

} // namespace huedora
