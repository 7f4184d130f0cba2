#pragma once

// Media queries (Media Queries 5) as a desktop browser window answers them:
// 1280 x 800 CSS pixels on a 1280 x 800 sRGB screen at 1 device pixel per
// CSS pixel, with a mouse (hover: hover, pointer: fine), no preference for
// reduced motion, contrast or transparency, no forced colours, scripting
// on, in the reader's preferred colour scheme. Print and unknown features
// do not match.

#include "core/css/tokenizer.h"
#include "core/schemetypes.h"

namespace huedora::css {

// Whether the media query list in the tokens [begin, end) matches; an
// empty list matches.
bool MediaQueryListMatches(
    const Tokens &t, std::size_t begin, std::size_t end, PreferredScheme scheme);

} // namespace huedora::css
