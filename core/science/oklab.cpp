#include "core/science/oklab.h"

#include "core/science/oklabmath.h"

#include <algorithm>
#include <array>
#include <cmath>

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

Oklab LinearToOklab(const LinearRgb &c)
{
    const auto [l, m, s] = times(linearToLms, c.r, c.g, c.b);
    const auto [L, a, b] = times(lmsRootsToLab, std::cbrt(l), std::cbrt(m), std::cbrt(s));
    return {L, a, b};
}

LinearRgb OklabToLinear(const Oklab &lab)
{
    return toLinear(lab);
}

Oklab ToOklab(TColor color)
{
    return LinearToOklab(ToLinear(color));
}

double DeltaEOK(const Oklab &x, const Oklab &y)
{
    const double dL = x.L - y.L;
    const double da = x.a - y.a;
    const double db = x.b - y.b;
    return std::sqrt(dL * dL + da * da + db * db);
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
