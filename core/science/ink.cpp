#include "core/science/ink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace huedora {

namespace {

// A channel difference smaller than this is noise, not a glyph's edge.
constexpr int Noticeable = 16;
// How far off the line of blends a pixel may lie and still be on it: the
// rounding of each channel, or a small angle for a long difference; first
// around the line through a pixel near the point (itself a blend, rounded),
// then around the truer line through the ink that found.
constexpr double OffLineFloor = 3.0;
constexpr double OffLineShares[] = {0.05, 0.03};
// The pixels this near the point that the line of blends starts from.
constexpr int Near = 2;

using Vector = std::array<double, 3>;

Vector difference(TColor a, TColor b)
{
    const Channels p = ChannelsOf(a);
    const Channels q = ChannelsOf(b);
    return {double(p.red - q.red), double(p.green - q.green), double(p.blue - q.blue)};
}

double dot(const Vector &a, const Vector &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

int largestChannel(TColor a, TColor b)
{
    const Vector d = difference(a, b);
    return int(std::max({std::abs(d[0]), std::abs(d[1]), std::abs(d[2])}));
}

struct Pixel {
    int dx;
    int dy;
    TColor color;
    int distance() const { return dx * dx + dy * dy; }
};

// The most common colour; of equally common ones the lowest value, so that
// the answer never depends on the order of the pixels.
TColor mostCommon(std::vector<TColor> colors)
{
    std::sort(colors.begin(), colors.end());
    TColor best = colors.front();
    std::size_t bestCount = 0;
    for (std::size_t i = 0; i < colors.size();) {
        std::size_t j = i;
        while (j < colors.size() && colors[j] == colors[i])
            ++j;
        if (j - i > bestCount) {
            bestCount = j - i;
            best = colors[i];
        }
        i = j;
    }
    return best;
}

} // namespace

std::optional<InkFound> FindInk(std::span<const TColor> pixels, int width, int height, int x, int y)
{
    const auto at = [&](int px, int py) -> TColor {
        if (px < 0 || py < 0 || px >= width || py >= height)
            return -1;
        const std::size_t index = std::size_t(py) * std::size_t(width) + std::size_t(px);
        return index < pixels.size() ? pixels[index] : -1;
    };
    const TColor here = at(x, y);
    if (here < 0)
        return std::nullopt;

    std::vector<Pixel> area;
    std::vector<TColor> colors;
    for (int dy = -InkReachY; dy <= InkReachY; ++dy) {
        for (int dx = -InkReachX; dx <= InkReachX; ++dx) {
            const TColor color = at(x + dx, y + dy);
            if (color < 0)
                continue;
            area.push_back({dx, dy, color});
            colors.push_back(color);
        }
    }
    const TColor background = mostCommon(std::move(colors));

    // Inside a patch of one colour, that colour.
    bool patch = true;
    for (int dy = -1; dy <= 1 && patch; ++dy) {
        for (int dx = -1; dx <= 1 && patch; ++dx) {
            const TColor color = at(x + dx, y + dy);
            patch = color < 0 || color == here;
        }
    }
    if (patch)
        return here == background ? std::nullopt : std::optional(InkFound {0, 0, here});

    std::vector<Pixel> edges;
    for (const Pixel &pixel : area) {
        if (largestChannel(pixel.color, background) >= Noticeable)
            edges.push_back(pixel);
    }
    if (edges.empty())
        return std::nullopt;
    // The line of blends runs from the background through the strongest
    // edge pixel near the point (or else the nearest one); its farthest
    // pixel, looked for twice, the second time along the line through the
    // first answer, which is the truer one.
    const auto strength = [&](const Pixel &pixel) {
        const Vector v = difference(pixel.color, background);
        return dot(v, v);
    };
    const Pixel *best = nullptr;
    for (const Pixel &pixel : edges) {
        if (std::max(std::abs(pixel.dx), std::abs(pixel.dy)) > Near)
            continue;
        if (!best || strength(pixel) > strength(*best) ||
            (strength(pixel) == strength(*best) && pixel.distance() < best->distance()))
            best = &pixel;
    }
    if (!best) {
        best = &*std::min_element(edges.begin(), edges.end(), [&](const Pixel &a, const Pixel &b) {
            if (a.distance() != b.distance())
                return a.distance() < b.distance();
            return strength(a) > strength(b);
        });
    }
    for (const double share : OffLineShares) {
        const Vector line = difference(best->color, background);
        const double length = std::sqrt(dot(line, line));
        const Pixel *farthest = best;
        double farthestAlong = length;
        for (const Pixel &pixel : edges) {
            const Vector v = difference(pixel.color, background);
            const double along = dot(v, line) / length;
            if (along <= 0)
                continue;
            const double off = std::sqrt(std::max(0.0, dot(v, v) - along * along));
            if (off > std::max(OffLineFloor, share * along))
                continue;
            if (along > farthestAlong ||
                (along == farthestAlong && pixel.distance() < farthest->distance())) {
                farthest = &pixel;
                farthestAlong = along;
            }
        }
        best = farthest;
    }
    return InkFound {best->dx, best->dy, best->color};
}

} // namespace huedora
