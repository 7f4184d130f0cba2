#include "core/science/oklab.h"

#include "core/science/oklabmath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace huedora {

using namespace oklabmath;

namespace {

// Linear light of each 8-bit channel value, built once: the slider drag
// recomputes five contrast rows per move and the searches thousands of
// colours, so none calls pow(). No c / 255 lies between 0.03928 (older texts
// of the WCAG definition) and 0.04045, so both thresholds give this table.
const std::array<double, 256> &decodeTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t {};
        for (std::size_t v = 0; v < t.size(); ++v) {
            const double c = static_cast<double>(v) / 255.0;
            t[v] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

} // namespace

double DecodeChannel(int value)
{
    return decodeTable()[static_cast<std::size_t>(std::clamp(value, 0, 255))];
}

int EncodeChannel(double linear)
{
    return encodeByFormula(clampedLinear(linear));
}

LinearRgb ToLinear(TColor color)
{
    const Channels c = ChannelsOf(color);
    return {DecodeChannel(c.red), DecodeChannel(c.green), DecodeChannel(c.blue)};
}

TColor FromLinear(const LinearRgb &linear)
{
    return SliderColor(EncodeChannel(linear.r), EncodeChannel(linear.g), EncodeChannel(linear.b));
}

// The matrices of the 2020 definition for linear sRGB, as published.
Oklab LinearToOklab(const LinearRgb &c)
{
    const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
    const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
    const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
        1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
        0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

LinearRgb OklabToLinear(const Oklab &lab)
{
    return toLinear(lab);
}

Oklab ToOklab(TColor color)
{
    return LinearToOklab(ToLinear(color));
}

Oklch ToOklch(const Oklab &lab)
{
    double h = std::atan2(lab.b, lab.a) * (180.0 / std::numbers::pi);
    if (h < 0.0)
        h += 360.0;
    if (h >= 360.0)
        h = 0.0;
    return {lab.L, std::hypot(lab.a, lab.b), h};
}

Oklab FromOklch(const Oklch &lch)
{
    const double radians = lch.h * (std::numbers::pi / 180.0);
    return {lch.L, lch.C * std::cos(radians), lch.C * std::sin(radians)};
}

double DeltaEOK(const Oklab &x, const Oklab &y)
{
    const double dL = x.L - y.L;
    const double da = x.a - y.a;
    const double db = x.b - y.b;
    return std::sqrt(dL * dL + da * da + db * db);
}

double DeltaEOK(TColor x, TColor y)
{
    return DeltaEOK(ToOklab(x), ToOklab(y));
}

bool InSrgbGamut(const LinearRgb &c)
{
    const auto inside = [](double v) { return v >= -gamutSlack && v <= 1.0 + gamutSlack; };
    return inside(c.r) && inside(c.g) && inside(c.b);
}

Oklab InGamutAtLightness(const Oklab &lab, double lightness)
{
    const double L = std::isnan(lightness) ? 0.0 : std::clamp(lightness, 0.0, 1.0);
    const double chroma = std::hypot(lab.a, lab.b);
    const auto at = [&](double c) { return rayPoint(lab, chroma, L, c); };
    if (!(chroma > 0.0) || !std::isfinite(chroma))
        return {L, 0.0, 0.0};
    if (InSrgbGamut(OklabToLinear(at(chroma))))
        return at(chroma);
    // Every grey from black to white is inside, so lo always is.
    double lo = 0.0;
    double hi = chroma;
    while (hi - lo > chromaTolerance) {
        const double mid = 0.5 * (lo + hi);
        if (InSrgbGamut(OklabToLinear(at(mid))))
            lo = mid;
        else
            hi = mid;
    }
    return at(lo);
}

} // namespace huedora
