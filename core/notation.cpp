#include "core/notation.h"

#include "core/css/colorspace.h"
#include "core/pastecolor.h"
#include "core/scheme.h"
#include "core/text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace huedora {

namespace {

// How a notation with decimals writes its three numbers: the space the CSS
// reading converts to, each number's scale from the component and its sign,
// and its decimals at a level (the level plus this, never below none).
struct DecimalNotation {
    const char *function;
    css::ColorSpace space;
    std::array<double, 3> scale;
    std::array<const char *, 3> sign;
    std::array<int, 3> decimals;
};
constexpr DecimalNotation hslNotation {
    "hsl", css::ColorSpace::Hsl, {1, 1, 1}, {"", "%", "%"}, {-1, 0, 0}};
constexpr DecimalNotation oklchNotation {
    "oklch", css::ColorSpace::Oklch, {100, 1, 1}, {"%", "", ""}, {0, 2, -1}};

constexpr int lastLevel = NotationLevels;

double power10(int decimals)
{
    double scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    return scale;
}

// The digits of a number at a number of decimals, halves up, as one whole
// number: 39.53 at one decimal is 395.
long long digitsOf(double number, int decimals)
{
    return std::llround(std::max(number, 0.0) * power10(decimals));
}

// Those digits as a text writes them, the zeros that end the decimals left
// off: 395 at one decimal is "39.5", 400 is "40".
std::string digitText(long long whole, int decimals)
{
    std::string digits = std::to_string(whole);
    if (decimals > 0) {
        if (digits.size() <= std::size_t(decimals))
            digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
        std::string fraction = digits.substr(digits.size() - std::size_t(decimals));
        digits.resize(digits.size() - std::size_t(decimals));
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            digits += '.' + fraction;
    }
    return digits;
}

const DecimalNotation &decimalNotation(Notation notation)
{
    return notation == Notation::Hsl ? hslNotation : oklchNotation;
}

// A candidate text: each number's digits and decimals.
struct Candidate {
    std::array<long long, 3> digits;
    std::array<int, 3> decimals;

    // The numbers as a parser reads the text: the division is exact to the
    // double nearest the digits.
    std::array<double, 3> numbers() const
    {
        return {double(digits[0]) / power10(decimals[0]), double(digits[1]) / power10(decimals[1]),
            double(digits[2]) / power10(decimals[2])};
    }
};

std::string candidateText(const Candidate &candidate, Notation notation)
{
    const DecimalNotation &row = decimalNotation(notation);
    std::string text = std::string(row.function) + '(';
    for (std::size_t k = 0; k < 3; ++k) {
        if (k > 0)
            text += ' ';
        text += digitText(candidate.digits[k], candidate.decimals[k]);
        text += row.sign[k];
    }
    return text + ')';
}

// The colour's own numbers in the notation's space.
css::ColorComponents ownNumbers(TColor color, Notation notation)
{
    const DecimalNotation &row = decimalNotation(notation);
    const Channels c = ChannelsOf(color);
    css::ColorComponents numbers =
        css::ConvertColor(css::SrgbColor(c.red, c.green, c.blue), row.space).c;
    for (std::size_t k = 0; k < 3; ++k)
        numbers[k] *= row.scale[k];
    return numbers;
}

// Those numbers at a level, rounded.
Candidate nearest(const css::ColorComponents &numbers, Notation notation, int level)
{
    const DecimalNotation &row = decimalNotation(notation);
    Candidate candidate {};
    for (std::size_t k = 0; k < 3; ++k) {
        candidate.decimals[k] = std::max(0, level + row.decimals[k]);
        candidate.digits[k] = digitsOf(numbers[k], candidate.decimals[k]);
    }
    return candidate;
}

// Chromium first: its model is the quicker to ask.
bool readsBack(const Candidate &candidate, TColor color, Notation notation)
{
    const std::array<double, 3> numbers = candidate.numbers();
    if (ChromiumPaints(notation, numbers[0], numbers[1], numbers[2]) != color)
        return false;
    const std::optional<css::SpaceColor> read = PastedColor(candidateText(candidate, notation));
    return read && OverColor(*read, 0) == color;
}

// How far from the colour's own digits the search goes where no level of
// them reads back in both: this many steps of the last digit of each
// number, nearest first.
constexpr int reach = NotationReach;

std::vector<std::array<int, 3>> steps()
{
    std::vector<std::array<int, 3>> out;
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            for (int k = -reach; k <= reach; ++k) {
                if (i != 0 || j != 0 || k != 0)
                    out.push_back({i, j, k});
            }
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
        return std::abs(a[0]) + std::abs(a[1]) + std::abs(a[2]) <
            std::abs(b[0]) + std::abs(b[1]) + std::abs(b[2]);
    });
    return out;
}

// The lowest level whose own digits both read back, and its text. Where
// Chromium's single precision moves the colour's own numbers off it at
// every level (a channel near 0 beside a bright one, in oklch()), the
// lowest level with a text a few steps of the last digits away that both
// read back, nearest first.
NotationChoice search(TColor color, Notation notation)
{
    color &= 0xFFFFFF;
    const css::ColorComponents numbers = ownNumbers(color, notation);
    for (int level = 0; level < lastLevel; ++level) {
        const Candidate own = nearest(numbers, notation, level);
        if (readsBack(own, color, notation))
            return {level, true, candidateText(own, notation)};
    }
    static const std::vector<std::array<int, 3>> around = steps();
    for (int level = 0; level < lastLevel; ++level) {
        const Candidate own = nearest(numbers, notation, level);
        for (const std::array<int, 3> &step : around) {
            Candidate moved = own;
            bool inRange = true;
            for (std::size_t k = 0; k < 3; ++k) {
                moved.digits[k] += step[k];
                inRange = inRange && moved.digits[k] >= 0;
            }
            if (inRange && readsBack(moved, color, notation))
                return {level, false, candidateText(moved, notation)};
        }
    }
    return {lastLevel, true, candidateText(nearest(numbers, notation, lastLevel), notation)};
}

bool sixHexDigits(const std::string &value)
{
    return value.size() == 6 &&
        std::all_of(value.begin(), value.end(), [](char c) { return IsAsciiHexDigit(c); });
}

// Chromium's colour arithmetic, in single precision as it computes it: its
// matrices, the matrix inverse and the chromatic adaptation as its colour
// library computes them, sRGB's curve from its parameters.
namespace chromium {

using Matrix = std::array<std::array<float, 3>, 3>;
using Vector = std::array<float, 3>;

Vector apply(const Matrix &m, const Vector &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
        m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
        m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Matrix concat(const Matrix &a, const Matrix &b)
{
    Matrix m {};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c)
            m[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
    }
    return m;
}

// The inverse by cofactors, in double, each entry then single.
Matrix invert(const Matrix &m)
{
    const double a00 = m[0][0], a01 = m[1][0], a02 = m[2][0];
    const double a10 = m[0][1], a11 = m[1][1], a12 = m[2][1];
    const double a20 = m[0][2], a21 = m[1][2], a22 = m[2][2];
    double b0 = a00 * a11 - a01 * a10;
    double b1 = a00 * a12 - a02 * a10;
    double b2 = a01 * a12 - a02 * a11;
    double b3 = a20, b4 = a21, b5 = a22;
    const double inverse = 1.0 / (b0 * b5 - b1 * b4 + b2 * b3);
    b0 *= inverse;
    b1 *= inverse;
    b2 *= inverse;
    b3 *= inverse;
    b4 *= inverse;
    b5 *= inverse;
    Matrix out {};
    out[0][0] = float(a11 * b5 - a12 * b4);
    out[1][0] = float(a02 * b4 - a01 * b5);
    out[2][0] = float(+b2);
    out[0][1] = float(a12 * b3 - a10 * b5);
    out[1][1] = float(a00 * b5 - a02 * b3);
    out[2][1] = float(-b1);
    out[0][2] = float(a10 * b4 - a11 * b3);
    out[1][2] = float(a01 * b3 - a00 * b4);
    out[2][2] = float(+b0);
    return out;
}

// Linear sRGB from XYZ relative to D65: the Bradford adaptation to D50,
// then the inverse of sRGB's matrix to XYZ D50.
Matrix xyzD65ToD50()
{
    const float wx = 0.3127f;
    const float wy = 0.3290f;
    const Vector white = {wx / wy, 1, (1 - wx - wy) / wy};
    const Vector d50 = {0.96422f, 1.0f, 0.82521f};
    const Matrix toCone = {{
        {0.8951f, 0.2664f, -0.1614f},
        {-0.7502f, 1.7135f, 0.0367f},
        {0.0389f, -0.0685f, 1.0296f},
    }};
    const Matrix fromCone = {{
        {0.9869929f, -0.1470543f, 0.1599627f},
        {0.4323053f, 0.5183603f, 0.0492912f},
        {-0.0085287f, 0.0400428f, 0.9684867f},
    }};
    const Vector from = apply(toCone, white);
    const Vector to = apply(toCone, d50);
    Matrix scale {};
    for (std::size_t k = 0; k < 3; ++k)
        scale[k][k] = to[k] / from[k];
    return concat(fromCone, concat(scale, toCone));
}

constexpr Matrix srgbToXyzD50 = {{
    {0.436065674f, 0.385147095f, 0.143066406f},
    {0.222488403f, 0.716873169f, 0.060607910f},
    {0.013916016f, 0.097076416f, 0.714096069f},
}};
constexpr Matrix xyzToLms = {{
    {0.8190224432164319f, 0.3619062562801221f, -0.12887378261216414f},
    {0.0329836671980271f, 0.9292868468965546f, 0.03614466816999844f},
    {0.048177199566046255f, 0.26423952494422764f, 0.6335478258136937f},
}};
constexpr Matrix oklabToLms = {{
    {0.99999999845051981432f, 0.39633779217376785678f, 0.21580375806075880339f},
    {1.0000000088817607767f, -0.1055613423236563494f, -0.063854174771705903402f},
    {1.0000000546724109177f, -0.089484182094965759684f, -1.2914855378640917399f},
}};

// sRGB's curve as parameters (g, a, b, c, d, e, f) and its inverse, as the
// colour library inverts it.
struct Curve {
    float g, a, b, c, d, e, f;
};
constexpr Curve srgbCurve {
    2.4f, float(1 / 1.055), float(0.055 / 1.055), float(1 / 12.92), 0.04045f, 0.0f, 0.0f};

Curve inverted(const Curve &s)
{
    Curve inverse {0, 0, 0, 0, 0, 0, 0};
    inverse.d = s.c * s.d + s.f;
    if (inverse.d > 0) {
        inverse.c = 1.0f / s.c;
        inverse.f = -s.f / s.c;
    }
    const float k = std::pow(s.a, -s.g);
    inverse.g = 1.0f / s.g;
    inverse.a = k;
    inverse.b = -k * s.e;
    const float at1 = std::pow(s.a + s.b, s.g) + s.e;
    inverse.e = 1.0f - std::pow(inverse.a * at1 + inverse.b, inverse.g);
    return inverse;
}

float eval(const Curve &curve, float x)
{
    const float sign = x < 0 ? -1.0f : 1.0f;
    x *= sign;
    return sign *
        (x < curve.d ? curve.c * x + curve.f : std::pow(curve.a * x + curve.b, curve.g) + curve.e);
}

struct Oklch {
    Matrix lmsToXyz = invert(xyzToLms);
    Matrix adaptation = xyzD65ToD50();
    Matrix xyzToSrgb = invert(srgbToXyzD50);
    Curve encode = inverted(srgbCurve);
};

const Oklch &oklch()
{
    static const Oklch built;
    return built;
}

int channel(float value)
{
    return int(std::lroundf(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

TColor hsl(double hue, double saturation, double lightness)
{
    const float h = float(hue);
    const float s = float(saturation / 100.0);
    const float l = float(lightness / 100.0);
    if (s == 0.0f)
        return SliderColor(channel(l), channel(l), channel(l));
    const auto f = [&](float n) {
        const float k = float(std::fmod(double(n + h / 30.0f), 12.0));
        const float a = s * std::min(l, 1.0f - l);
        return l - a * std::max(-1.0f, std::min({k - 3.0f, 9.0f - k, 1.0f}));
    };
    return SliderColor(channel(f(0)), channel(f(8)), channel(f(4)));
}

TColor oklchColor(double lightness, double chroma, double hue)
{
    const Oklch &m = oklch();
    const float radians = float(hue) * float(std::numbers::pi / 180.0);
    const float c = float(chroma);
    const Vector lab = {float(lightness / 100.0), c * std::cos(radians), c * std::sin(radians)};
    Vector lms = apply(oklabToLms, lab);
    for (float &v : lms)
        v = v * v * v;
    const Vector linear = apply(m.xyzToSrgb, apply(m.adaptation, apply(m.lmsToXyz, lms)));
    return SliderColor(channel(eval(m.encode, linear[0])), channel(eval(m.encode, linear[1])),
        channel(eval(m.encode, linear[2])));
}

} // namespace chromium

} // namespace

Notation SpaceNotation(SliderSpace space)
{
    switch (space) {
    case SliderSpace::Hsl:
        return Notation::Hsl;
    case SliderSpace::Oklch:
        return Notation::Oklch;
    case SliderSpace::Rgb:
        break;
    }
    return Notation::Hex;
}

NotationChoice ChooseNotation(TColor color, Notation notation)
{
    const Channels c = ChannelsOf(color);
    switch (notation) {
    case Notation::Hex:
        return {0, true, '#' + ValueText(color & 0xFFFFFF)};
    case Notation::Rgb:
        return {0, true,
            "rgb(" + std::to_string(c.red) + ' ' + std::to_string(c.green) + ' ' +
                std::to_string(c.blue) + ')'};
    case Notation::Hsl:
    case Notation::Oklch:
        break;
    }
    return search(color, notation);
}

std::string ColorNotation(TColor color, Notation notation)
{
    return ChooseNotation(color, notation).text;
}

std::string NotationAtLevel(TColor color, Notation notation, int level)
{
    if (notation == Notation::Hex || notation == Notation::Rgb)
        return ColorNotation(color, notation);
    return candidateText(
        nearest(ownNumbers(color & 0xFFFFFF, notation), notation, std::max(0, level)), notation);
}

TColor ChromiumPaints(Notation notation, double first, double second, double third)
{
    switch (notation) {
    case Notation::Hsl:
        return chromium::hsl(first, second, third);
    case Notation::Oklch:
        return chromium::oklchColor(first, second, third);
    case Notation::Hex:
    case Notation::Rgb:
        break;
    }
    return SliderColor(int(std::lround(std::clamp(first, 0.0, 255.0))),
        int(std::lround(std::clamp(second, 0.0, 255.0))),
        int(std::lround(std::clamp(third, 0.0, 255.0))));
}

std::string CssSchemeText(const std::array<std::string, 4> &values, Notation notation)
{
    // Hex writes the values as they stand, as the scheme's CSS always has.
    std::array<std::string, 4> written;
    for (std::size_t k = 0; k < values.size(); ++k) {
        written[k] = notation != Notation::Hex && sixHexDigits(values[k])
            ? ColorNotation(ValueTextColor(values[k]), notation)
            : '#' + values[k];
    }
    return "body { background-color: " + written[0] + "; color: " + written[1] + "; }\n" +
        "a:link { color: " + written[2] + "; }\n" + "a:visited { color: " + written[3] + "; }";
}

} // namespace huedora
