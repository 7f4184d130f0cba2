// The lightness path of a colour (oklab.h), worked out fast and exactly:
// every step's colour is InGamutAtLightness's, rounded as FromLinear rounds
// it, bit for bit. The plain way bisects the chroma at each of the 1,001
// steps and calls pow() three times a step; Fix all builds four paths, so
// this is most of its time. Here the same arithmetic runs in another order
// and far fewer times, and what is skipped is skipped only where it is
// proved not to matter (see Ray). The path check (bench/pathcheck.sh) holds
// every 8-bit colour's path to the plain one.
#include "core/science/oklab.h"

#include "core/science/oklabmath.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace huedora {

using namespace oklabmath;

namespace {

constexpr std::size_t stepCount = std::size_t(PathSteps) + 1;

double lightnessOf(std::size_t step)
{
    return static_cast<double>(step) / PathSteps;
}

// --- Rounding to 8 bits without pow() ---

std::uint64_t bitsOf(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// Where the rounded curve reaches each value: thresholds[v] is the least
// double in 0..1 that encodes to v or more, found by bisection over the bit
// patterns, which order non-negative doubles as their values. A value this
// near a threshold (in bit patterns), where the rounding of pow() could in
// principle go either way, is encoded by the formula itself; farther off,
// the curve's 255 * slope (over 100 per unit) puts it clear of the half
// integer by far more than pow()'s error, so the lookup is the formula's
// answer.
constexpr std::uint64_t encodeGuard = 64;

struct EncodeTable {
    std::array<double, 257> thresholds {};
    // Where a value is clear of the thresholds of v: [clearFrom[v], clearTo[v]).
    std::array<double, 256> clearFrom {};
    std::array<double, 256> clearTo {};
    EncodeTable()
    {
        for (int v = 1; v <= 255; ++v) {
            std::uint64_t below = 0;
            std::uint64_t reaches = bitsOf(1.0);
            while (reaches - below > 1) {
                const std::uint64_t mid = below + (reaches - below) / 2;
                if (encodeByFormula(std::bit_cast<double>(mid)) >= v)
                    reaches = mid;
                else
                    below = mid;
            }
            thresholds[std::size_t(v)] = std::bit_cast<double>(reaches);
        }
        thresholds[256] = std::numeric_limits<double>::infinity();
        for (std::size_t v = 0; v < 256; ++v) {
            clearFrom[v] =
                v == 0 ? 0.0 : std::bit_cast<double>(bitsOf(thresholds[v]) + encodeGuard + 1);
            clearTo[v] = v == 255 ? std::numeric_limits<double>::infinity()
                                  : std::bit_cast<double>(bitsOf(thresholds[v + 1]) - encodeGuard);
        }
    }
};

const EncodeTable &encodeTable()
{
    static const EncodeTable table;
    return table;
}

// EncodeChannel of a clamped linear value, looked up from near a guess.
inline int encodeFrom(const EncodeTable &table, double x, int guess)
{
    std::size_t v = std::size_t(std::clamp(guess, 0, 255));
    // Mostly the value of the step before.
    if (x >= table.clearFrom[v] && x < table.clearTo[v])
        return int(v);
    while (x >= table.thresholds[v + 1])
        ++v;
    while (v > 0 && x < table.thresholds[v])
        --v;
    if (x < table.clearFrom[v] || x >= table.clearTo[v])
        return encodeByFormula(x);
    return int(v);
}

// --- The gamut test, two at a time ---

// The same arithmetic as toLinear, lane by lane, in the compiler's portable
// vectors (one SSE2 operation each on x86-64).
using Lanes = double __attribute__((vector_size(2 * sizeof(double))));
using LaneMask = decltype(Lanes {} < Lanes {});

struct LaneRgb {
    Lanes r;
    Lanes g;
    Lanes b;
};

inline LaneRgb toLinear(Lanes L, Lanes a, Lanes b)
{
    const auto [r, g, blue] = oklabToLinear(L, a, b);
    return {r, g, blue};
}

// InSrgbGamut, lane by lane.
inline LaneMask inside(const LaneRgb &c)
{
    const auto in = [](Lanes v) { return (v >= -gamutSlack) & (v <= 1.0 + gamutSlack); };
    return in(c.r) & in(c.g) & in(c.b);
}

// How far inside the gamut's bounds the lane's colour is (below 0: outside
// by that much).
double depthInside(const LaneRgb &c, std::size_t lane)
{
    double depth = std::numeric_limits<double>::infinity();
    for (const double v : {c.r[lane], c.g[lane], c.b[lane]})
        depth = std::min({depth, v + gamutSlack, 1.0 + gamutSlack - v});
    return depth;
}

// --- The ray of the colour's hue ---

// The smallest positive root of a t^2 + b t + c, with room for the rounding
// of its coefficients: a little below it, the quadratic has no root in
// (0, t). 0 where there may be one at 0 or anything is not finite; infinity
// where there is none.
double smallestPositiveRoot(double a, double b, double c)
{
    const double size = std::fabs(a) + std::fabs(b) + std::fabs(c);
    if (!std::isfinite(size) || !(std::fabs(c) > 1e-12 * size))
        return 0.0;
    double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0.0) {
        // Two roots close together can round to a discriminant below 0.
        if (discriminant < -1e-9 * (b * b + std::fabs(4.0 * a * c)))
            return std::numeric_limits<double>::infinity();
        discriminant = 0.0;
    }
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    double root = std::numeric_limits<double>::infinity();
    for (const double r : {a != 0.0 ? q / a : root, q != 0.0 ? c / q : root}) {
        if (std::isnan(r))
            return 0.0;
        if (r > 0.0)
            root = std::min(root, r);
    }
    return root * (1.0 - 1e-6);
}

// The ends of the intervals InGamutAtLightness's bisection on [0, chroma]
// ends in, in order, as its midpoints compute them, while every interval of
// a level is wider than the tolerance and the next level's all are not: then
// every bisection takes the same number of halvings, and each is a search
// over the indices of these ends. Nothing when the widths of one level fall
// on both sides of the tolerance, which only a width within rounding of it
// can do.
std::optional<std::vector<double>> bisectionEnds(double chroma)
{
    std::vector<double> ends {0.0, chroma};
    std::vector<double> next;
    bool wide = chroma > chromaTolerance;
    while (wide) {
        // The next level, and whether its intervals all split again, all
        // stop, or neither.
        next.resize(2 * ends.size() - 1);
        std::size_t widths = 0;
        for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
            const double mid = 0.5 * (ends[i] + ends[i + 1]);
            next[2 * i] = ends[i];
            next[2 * i + 1] = mid;
            widths += std::size_t(mid - ends[i] > chromaTolerance) +
                std::size_t(ends[i + 1] - mid > chromaTolerance);
        }
        next.back() = ends.back();
        ends.swap(next);
        if (widths != 0 && widths != ends.size() - 1)
            return std::nullopt;
        wide = widths != 0;
    }
    return ends;
}

// The bisection's result at a step is the lower end of the interval of its
// tree where its test first sends it down: an end j, its test true at j
// (or j the first end, which it takes as inside) and false at j + 1. Along
// the ray each linear channel is a cubic in the chroma c,
//   sum over i of M_i (L + c x_i)^3,
// whose slope is L^2 q(c / L) for one quadratic q of the hue. Where q has no
// root below chroma / L, every channel is monotonic along the whole ray;
// then an end where all channels are inside by a margin and the next where
// one is outside by a margin (far above the arithmetic's rounding) prove
// the test true at every end up to the first and false at every end after
// the second, so the bisection ends there too, and that pair is found from
// the one the step before found, with a few tests in place of a dozen.
// Steps without that proof bisect as InGamutAtLightness does, all of them
// side by side.
class Ray {
public:
    Ray(const Oklab &lab, double chroma, std::vector<double> ends)
        : m_lab(lab), m_chroma(chroma), m_ends(std::move(ends)), m_monotonicFrom(monotonicFrom())
    {
    }

    std::size_t last() const { return m_ends.size() - 1; }

    // The linear colours of two lanes at their lightness and end.
    LaneRgb at(Lanes L, std::size_t first, std::size_t second) const
    {
        const Lanes c {m_ends[first], m_ends[second]};
        const Lanes k = c / m_chroma;
        return toLinear(L, m_lab.a * k, m_lab.b * k);
    }

    // Each step's linear colour: at the last end (the colour's own chroma)
    // where that is inside, at the bisection's result elsewhere.
    std::array<LinearRgb, stepCount> linearColors() const
    {
        std::array<LinearRgb, stepCount> colors {};
        std::vector<std::size_t> bisect;
        for (std::size_t step = 0; step < stepCount; step += 2) {
            const std::size_t next = std::min(step + 1, stepCount - 1);
            const LaneRgb c = at(Lanes {lightnessOf(step), lightnessOf(next)}, last(), last());
            const LaneMask in = inside(c);
            for (std::size_t lane = 0; lane < 2 && step + lane < stepCount; ++lane) {
                colors[step + lane] = {c.r[lane], c.g[lane], c.b[lane]};
                if (!in[lane])
                    bisect.push_back(step + lane);
            }
        }
        // The edge moves steadily from one step to the next: the guess goes
        // on as the last two steps went.
        bool before = false; // a step before this one found its edge
        std::size_t beforeStep = 0;
        std::size_t beforeEnd = 0;
        std::size_t drift = 0;
        bool rising = true;
        std::vector<std::size_t> unproved;
        for (const std::size_t step : bisect) {
            const double L = lightnessOf(step);
            const bool steady = before && beforeStep + 1 == step;
            std::size_t guess = before ? beforeEnd : last() / 2;
            if (steady)
                guess = rising ? guess + drift : guess - std::min(drift, guess);
            const std::optional<Edge> edge =
                L > m_monotonicFrom ? edgeFrom(L, guess) : std::nullopt;
            if (!edge) {
                unproved.push_back(step);
                before = false;
                continue;
            }
            colors[step] = edge->inside;
            if (steady) {
                rising = edge->end >= beforeEnd;
                drift = rising ? edge->end - beforeEnd : beforeEnd - edge->end;
            } else {
                drift = 0;
            }
            before = true;
            beforeStep = step;
            beforeEnd = edge->end;
        }
        bisectTogether(unproved, colors);
        return colors;
    }

private:
    // The lightness above which every channel is monotonic along the ray.
    double monotonicFrom() const
    {
        // M_i (rows r, g, b) and x_i: where the ray's LMS' grows by c x_i.
        const Matrix &M = lmsToLinear;
        const double ua = m_lab.a / m_chroma;
        const double ub = m_lab.b / m_chroma;
        double x[3];
        for (std::size_t i = 0; i < 3; ++i)
            x[i] = labToLmsRoots[i][1] * ua + labToLmsRoots[i][2] * ub;
        double from = 1e-9; // L = 0 is left to the bisection
        for (const auto &row : M) {
            double square = 0.0, linear = 0.0, constant = 0.0;
            for (std::size_t i = 0; i < 3; ++i) {
                square += 3.0 * row[i] * x[i] * x[i] * x[i];
                linear += 6.0 * row[i] * x[i] * x[i];
                constant += 3.0 * row[i] * x[i];
            }
            // No root of q in (0, chroma / L): L above chroma / root.
            const double root = smallestPositiveRoot(square, linear, constant);
            if (!(root > 0.0))
                return std::numeric_limits<double>::infinity();
            from = std::max(from, m_chroma / root);
        }
        return from;
    }

    // The proved pair at a step whose colour's own chroma is outside: its
    // lower end and the colour there.
    struct Edge {
        std::size_t end;
        LinearRgb inside;
    };

    // Sought from a guess: a pair of ends is tested at once, from the guess
    // in growing strides, then halving.
    std::optional<Edge> edgeFrom(double L, std::size_t guess) const
    {
        const Lanes lightness {L, L};
        std::size_t good = 0; // taken as inside
        std::size_t bad = last(); // known outside
        std::size_t probe = std::clamp<std::size_t>(guess, good, bad - 1);
        std::size_t stride = 1;
        int direction = 0;
        for (;;) {
            const LaneRgb c = at(lightness, probe, probe + 1);
            const LaneMask in = inside(c);
            if (in[0] && !in[1]) {
                // Inside and outside by a margin, or no proof.
                constexpr double margin = 1e-10;
                if ((probe == 0 || depthInside(c, 0) > margin) && depthInside(c, 1) < -margin)
                    return Edge {probe, {c.r[0], c.g[0], c.b[0]}};
                return std::nullopt;
            }
            if (in[0]) {
                good = probe + 1;
                direction = direction == 0 ? 1 : direction;
            } else {
                bad = probe;
                direction = direction == 0 ? -1 : direction;
            }
            if (bad - good < 1)
                return std::nullopt; // the tests contradict a monotonic ray
            if (bad - good == 1) {
                probe = good;
                continue;
            }
            // Strides away from the guess until the edge is passed, then the
            // middle.
            if (direction > 0 && bad == last())
                probe = std::min(good + stride, bad - 1);
            else if (direction < 0 && good == 0)
                probe = bad > stride ? bad - stride : 0;
            else
                probe = good + (bad - good) / 2;
            stride *= 2;
        }
    }

    // InGamutAtLightness's bisection for each of these steps, a level at a
    // time, two steps a vector: the same tests at the same ends.
    void bisectTogether(
        const std::vector<std::size_t> &steps, std::array<LinearRgb, stepCount> &colors) const
    {
        if (steps.empty())
            return;
        const std::size_t pairs = (steps.size() + 1) / 2;
        std::vector<std::size_t> lo(2 * pairs, 0);
        std::vector<std::size_t> hi(2 * pairs, last());
        std::vector<Lanes> lightness(pairs);
        for (std::size_t i = 0; i < 2 * pairs; ++i)
            lightness[i / 2][i % 2] = lightnessOf(steps[std::min(i, steps.size() - 1)]);
        for (std::size_t width = last(); width > 1; width /= 2) {
            for (std::size_t pair = 0; pair < pairs; ++pair) {
                const std::size_t a = 2 * pair;
                const std::size_t b = a + 1;
                const std::size_t midA = (lo[a] + hi[a]) / 2;
                const std::size_t midB = (lo[b] + hi[b]) / 2;
                const LaneMask in = inside(at(lightness[pair], midA, midB));
                (in[0] ? lo[a] : hi[a]) = midA;
                (in[1] ? lo[b] : hi[b]) = midB;
            }
        }
        for (std::size_t pair = 0; pair < pairs; ++pair) {
            const std::size_t a = 2 * pair;
            const LaneRgb c = at(lightness[pair], lo[a], lo[a + 1]);
            for (std::size_t lane = 0; lane < 2 && a + lane < steps.size(); ++lane)
                colors[steps[a + lane]] = {c.r[lane], c.g[lane], c.b[lane]};
        }
    }

    Oklab m_lab;
    double m_chroma;
    std::vector<double> m_ends;
    double m_monotonicFrom;
};

using StepColors = std::array<TColor, stepCount>;

// Rounds linear colours to 8 bits, each channel looked up from the one
// before.
class Rounding {
public:
    TColor operator()(double r, double g, double b)
    {
        m_red = encodeFrom(m_table, clampedLinear(r), m_red);
        m_green = encodeFrom(m_table, clampedLinear(g), m_green);
        m_blue = encodeFrom(m_table, clampedLinear(b), m_blue);
        return SliderColor(m_red, m_green, m_blue);
    }

private:
    const EncodeTable &m_table = encodeTable();
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};

// Every lightness step's colour.
StepColors stepColors(const Oklab &lab)
{
    StepColors colors {};
    Rounding round;
    const double chroma = std::hypot(lab.a, lab.b);
    std::optional<std::vector<double>> ends;
    if (chroma > 0.0 && std::isfinite(chroma))
        ends = bisectionEnds(chroma);
    if (!ends) {
        // Greys, and the rare chroma whose intervals halve unevenly.
        for (std::size_t step = 0; step < stepCount; ++step) {
            const LinearRgb c = oklabmath::toLinear(InGamutAtLightness(lab, lightnessOf(step)));
            colors[step] = round(c.r, c.g, c.b);
        }
        return colors;
    }
    const Ray ray(lab, chroma, std::move(*ends));
    const std::array<LinearRgb, stepCount> linear = ray.linearColors();
    for (std::size_t step = 0; step < stepCount; ++step)
        colors[step] = round(linear[step].r, linear[step].g, linear[step].b);
    return colors;
}

// Each colour once, where it first comes: most repeat the one before, and
// the rest are looked up in a small open table (a path has at most 1,002).
class FirstOfEach {
public:
    void add(TColor color, std::vector<TColor> &out)
    {
        if (color == m_last)
            return;
        m_last = color;
        auto slot = (static_cast<std::uint32_t>(color) * 0x9E3779B1u) >> (32 - slotBits);
        while (m_slots[slot] != -1) {
            if (m_slots[slot] == color)
                return;
            slot = (slot + 1) & ((1u << slotBits) - 1);
        }
        m_slots[slot] = color;
        out.push_back(color);
    }

private:
    static constexpr int slotBits = 11;
    std::array<TColor, std::size_t(1) << slotBits> m_slots = empty();
    TColor m_last = -1;

    static std::array<TColor, std::size_t(1) << slotBits> empty()
    {
        std::array<TColor, std::size_t(1) << slotBits> slots {};
        slots.fill(-1);
        return slots;
    }
};

} // namespace

std::vector<TColor> LightnessPath(TColor color)
{
    const TColor own = color & 0xFFFFFF;
    const Oklab lab = ToOklab(own);
    const StepColors steps = stepColors(lab);
    FirstOfEach seen;
    std::vector<TColor> path;
    path.reserve(stepCount + 1);
    bool ownPlaced = false;
    for (std::size_t step = 0; step < stepCount; ++step) {
        if (!ownPlaced && lab.L < lightnessOf(step)) {
            seen.add(own, path);
            ownPlaced = true;
        }
        seen.add(steps[step], path);
    }
    if (!ownPlaced)
        seen.add(own, path);
    return path;
}

} // namespace huedora
