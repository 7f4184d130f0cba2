// Prints what the CSS reading paints for each colour value read from
// standard input, one a line: the value, a tab, and RRGGBB as a block's
// background over white, or "-" where the reading takes it as no colour
// (or one that needs the page or the desktop). tools/chromium_paint.py check
// compares it with what Chromium paints.
// usage: css_colors < VALUES
#include "core/color.h"
#include "core/css/colorspace.h"
#include "core/css/colorsyntax.h"
#include "core/css/tokenizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    using namespace huedora;
    std::string line;
    while (std::getline(std::cin, line)) {
        const css::Tokens tokens(line);
        const std::size_t first = tokens.skipWhitespace(0);
        const css::ColorContext context {true, css::SrgbColor(0, 0, 0), false};
        const auto parsed = css::ParseColor(tokens, first, context);
        const bool whole = parsed && tokens.skipWhitespace(tokens.next(first)) == tokens.size() - 1;
        if (!whole || parsed->kind != css::ColorKind::Color) {
            std::printf("%s\t-\n", line.c_str());
            continue;
        }
        const css::SpaceColor shown =
            css::BlendOver(css::Painted(parsed->color), {255, 255, 255, 1});
        const auto channel = [](double v) {
            return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
        };
        std::printf("%s\t%02X%02X%02X\n", line.c_str(), channel(shown.c[0]), channel(shown.c[1]),
            channel(shown.c[2]));
    }
    return 0;
}
