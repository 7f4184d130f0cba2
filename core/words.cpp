/*
 * Scans a pattern once from left to right, copying plain characters and putting arguments in place
 * of numbered markers.
 */
#include "core/words.h"

#include <vector>

namespace huedora {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A marker without an argument is kept as text: with two arguments, "%3" gives n = 2
            // and stays "%3".
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace huedora
