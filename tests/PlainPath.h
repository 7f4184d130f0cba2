#pragma once
// The lightness path worked out the plain way, for the tests and the path
// check to hold the fast one to: every step's colour by the bisection of
// InGamutAtLightness, rounded by the sRGB curve as defined (pow), each
// colour kept where it first comes.
#include "core/color.h"
#include "core/science/oklab.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plainpath {

using namespace huedora;

inline int encode(double linear)
{
    const double x = linear > 0.0 ? std::min(linear, 1.0) : 0.0;
    const double encoded = x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1.0 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(std::floor(255.0 * encoded + 0.5)), 0, 255);
}

inline TColor fromLinear(const LinearRgb &c)
{
    return SliderColor(encode(c.r), encode(c.g), encode(c.b));
}

inline std::vector<TColor> lightnessPath(TColor color)
{
    const TColor own = color & 0xFFFFFF;
    const Oklab lab = ToOklab(own);
    std::vector<TColor> steps;
    bool ownPlaced = false;
    for (int step = 0; step <= PathSteps; ++step) {
        const double L = static_cast<double>(step) / PathSteps;
        if (!ownPlaced && lab.L < L) {
            steps.push_back(own);
            ownPlaced = true;
        }
        steps.push_back(fromLinear(OklabToLinear(InGamutAtLightness(lab, L))));
    }
    if (!ownPlaced)
        steps.push_back(own);
    std::vector<TColor> path;
    for (const TColor c : steps) {
        if (std::find(path.begin(), path.end(), c) == path.end())
            path.push_back(c);
    }
    return path;
}

} // namespace plainpath
