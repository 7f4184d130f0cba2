/*
 * Turns 8-bit colours into slider points and back, and reads and writes the numbers beside the
 * sliders. A constexpr table gives each channel its unit, range, step and decimals, and the
 * functions take their limits from it. PointOf brings a colour in, WithUnits, Stepped and
 * AtPosition return an edited copy, and ColorAndGamut brings it out. Between them a channel stays
 * in integer grains, so edits build on the point rather than on its rounded 8-bit colour. Nothing
 * here keeps state between calls.
 */
#include "core/science/sliderspace.h"

#include "core/science/oklabmath.h"
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace huedora {

namespace {

// Two bytes in UTF-8, so TypedUnits strips a sign by its size, not as one character.
constexpr std::string_view degreeSign = "\xC2\xB0";

// The spaces, in the order of SliderSpace. RGB's page of 16 levels is the
// design's; the other spaces page by ten units.
constexpr SliderSpaceInfo spaces[] = {
    {SliderSpace::Rgb, "RGB",
        {{
            {"Red", 1, 255, 1, 16, 0, ""},
            {"Green", 1, 255, 1, 16, 0, ""},
            {"Blue", 1, 255, 1, 16, 0, ""},
        }}},
    {SliderSpace::Hsl, "HSL",
        {{
            {"Hue", 1, 360, 1, 10, 0, degreeSign},
            {"Saturation", 1, 100, 10, 10, 1, " %"},
            {"Lightness", 1, 100, 10, 10, 1, " %"},
        }}},
    {SliderSpace::Oklch, "OKLCH",
        {{
            {"Lightness", 1, 100, 10, 10, 1, " %"},
            {"Chroma", 0.001, 400, 1, 10, 3, ""},
            {"Hue", 1, 360, 1, 10, 0, degreeSign},
        }}},
};
static_assert(std::size(spaces) == SliderSpaceCount, "one row a slider space");

// SliderSpaceRow indexes the table by the enum's value, so a row out of order would silently give
// one space another's channels. Checking at compile time turns that into a build error.
constexpr bool rowsInPlace()
{
    for (std::size_t k = 0; k < std::size(spaces); ++k) {
        if (static_cast<std::size_t>(spaces[k].space) != k)
            return false;
        for (const SliderChannel &channel : spaces[k].channels) {
            // A position is a whole number of grains.
            if (GrainsPerUnit % channel.positionsPerUnit != 0 || channel.units <= 0)
                return false;
        }
    }
    return true;
}
static_assert(rowsInPlace(), "each space in its place, each position a whole number of grains");

// Degrees in a radian: multiply to get degrees, divide to get radians.
constexpr double degrees = 180.0 / std::numbers::pi;

// Widened before multiplying: 400 units are 4e11 grains, far beyond 32 bits.
std::int64_t maxGrains(SliderSpace space, int channel)
{
    return std::int64_t(SliderChannelRow(space, channel).units) * GrainsPerUnit;
}

// Every value that arrives as a double becomes grains here: rounded to the nearest grain and held
// to the channel's range, with NaN and the infinities giving 0.
std::int64_t grainsOf(SliderSpace space, int channel, double units)
{
    if (!std::isfinite(units))
        return 0;
    const double grains = std::round(units * double(GrainsPerUnit));
    // The inner clamp comes first because converting a double beyond the range of int64 is
    // undefined; the outer one then applies the channel's range.
    return std::clamp(
        std::int64_t(std::clamp(grains, -1e18, 1e18)), std::int64_t(0), maxGrains(space, channel));
}

double unitsOf(const SpacePoint &point, int channel)
{
    return double(point.grains[std::size_t(channel)]) / double(GrainsPerUnit);
}

int rounded(double channel)
{
    // Halves go up: 0.5 is 127.5, which gives 128. The clamp takes in results that land a hair
    // outside 0-1.
    return std::clamp(static_cast<int>(std::floor(channel * 255.0 + 0.5)), 0, 255);
}

// HSL of sRGB 0-1: hue in degrees (0 for a grey), saturation and lightness
// 0-1.
std::array<double, 3> hslOf(double r, double g, double b)
{
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double light = (max + min) / 2;
    const double d = max - min;
    if (d == 0)
        return {0, 0, light};
    // The divisor is 0 only for black and white, which have returned above as greys.
    const double sat = d / (1 - std::fabs(2 * light - 1));
    double hue = 0;
    // The hue is counted in sixths of the circle from the largest channel. Between blue and red
    // the quotient is negative, so 6 is added before the remainder: -0.5 becomes 5.5, which is 330
    // degrees.
    if (max == r)
        hue = std::fmod((g - b) / d + 6, 6);
    else if (max == g)
        hue = (b - r) / d + 2;
    else
        hue = (r - g) / d + 4;
    return {hue * 60, sat, light};
}

// sRGB 0-1 of HSL (hue in degrees, saturation and lightness 0-1).
std::array<double, 3> srgbOfHsl(double hue, double sat, double light)
{
    // The hue's range includes 360, which must give the same colour as 0.
    const double h = std::fmod(hue, 360.0);
    // One formula serves all three channels, each at its own offset round a circle of twelve. For
    // hue 120, saturation 1 and lightness 0.5, k is 4, 0 and 8, which gives 0, 1 and 0: pure
    // green.
    const auto f = [&](double n) {
        const double k = std::fmod(n + h / 30.0, 12.0);
        const double a = sat * std::min(light, 1.0 - light);
        return light - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

// From lightness and polar chroma and hue to Oklab's a and b, then to linear light. The result is
// not clipped here, since inside() has to see how far it lies out.
LinearRgb linearOfOklch(const SpacePoint &point)
{
    const double L = ChannelNumber(point, 0) / 100.0;
    const double C = ChannelNumber(point, 1);
    const double h = ChannelNumber(point, 2) / degrees;
    return oklabmath::toLinear({L, C * std::cos(h), C * std::sin(h)});
}

} // namespace

const SliderSpaceInfo &SliderSpaceRow(SliderSpace space)
{
    return spaces[std::size_t(space)];
}

std::optional<SliderSpace> SliderSpaceNamed(std::string_view name)
{
    for (const SliderSpaceInfo &row : spaces) {
        if (EqualsIgnoringAsciiCase(name, row.name))
            return row.space;
    }
    return std::nullopt;
}

SpacePoint PointOf(TColor color, SliderSpace space)
{
    const Channels c = ChannelsOf(color);
    SpacePoint point {space, {}};
    std::array<double, 3> units {};
    switch (space) {
    case SliderSpace::Rgb:
        units = {double(c.red), double(c.green), double(c.blue)};
        break;
    case SliderSpace::Hsl: {
        const auto [h, s, l] = hslOf(c.red / 255.0, c.green / 255.0, c.blue / 255.0);
        units = {h, s * 100, l * 100};
        break;
    }
    case SliderSpace::Oklch: {
        const Oklab lab = ToOklab(color);
        const double chroma = std::hypot(lab.a, lab.b);
        // A grey's a and b may miss zero by rounding error, and atan2 would make an arbitrary hue
        // of that; below the threshold the hue is 0.
        double hue = chroma > 4e-6 ? std::atan2(lab.b, lab.a) * degrees : 0.0;
        // atan2 answers from -180 to 180 while the slider runs from 0 to 360: -30 becomes 330.
        if (hue < 0)
            hue += 360;
        // The divisor must stay equal to the chroma row's unitValue, by which ChannelNumber
        // multiplies: chroma 0.1 is 100 units.
        units = {lab.L * 100, chroma / 0.001, hue};
        break;
    }
    }
    for (int k = 0; k < 3; ++k)
        point.grains[std::size_t(k)] = grainsOf(space, k, units[std::size_t(k)]);
    return point;
}

double ChannelNumber(const SpacePoint &point, int channel)
{
    return unitsOf(point, channel) * SliderChannelRow(point.space, channel).unitValue;
}

namespace {

// The published matrices, at ten digits, are not quite each other's inverse:
// an 8-bit colour's own point may lie up to 2e-7 outside sRGB.
bool inside(const LinearRgb &linear)
{
    const auto within = [](double v) { return v >= -1e-6 && v <= 1 + 1e-6; };
    return within(linear.r) && within(linear.g) && within(linear.b);
}

} // namespace

PointColor ColorAndGamut(const SpacePoint &point)
{
    switch (point.space) {
    case SliderSpace::Rgb: {
        // Levels rounded halves up, in whole grains.
        const auto level = [&](std::size_t k) {
            // Integer division rounds down as grains are never negative, so half a unit is added
            // first: 127.5 units give 128.
            return static_cast<int>((point.grains[k] + GrainsPerUnit / 2) / GrainsPerUnit);
        };
        return {SliderColor(level(0), level(1), level(2)), true};
    }
    case SliderSpace::Hsl: {
        const auto [r, g, b] = srgbOfHsl(
            ChannelNumber(point, 0), ChannelNumber(point, 1) / 100, ChannelNumber(point, 2) / 100);
        return {SliderColor(rounded(r), rounded(g), rounded(b)), true};
    }
    case SliderSpace::Oklch:
        break;
    }
    const LinearRgb linear = linearOfOklch(point);
    return {FromLinear(linear), inside(linear)};
}

TColor ColorOf(const SpacePoint &point)
{
    return ColorAndGamut(point).color;
}

bool InGamut(const SpacePoint &point)
{
    return ColorAndGamut(point).inGamut;
}

SpacePoint WithUnits(const SpacePoint &point, int channel, double units)
{
    SpacePoint out = point;
    out.grains[std::size_t(channel)] = grainsOf(point.space, channel, units);
    return out;
}

SpacePoint Stepped(const SpacePoint &point, int channel, int units)
{
    SpacePoint out = point;
    std::int64_t &grains = out.grains[std::size_t(channel)];
    // Integer addition keeps a step exact, but a step cut short at an end is not undone by the
    // opposite one: hue 359.5 goes up to 360, then down to 359.
    grains = std::clamp(grains + std::int64_t(units) * GrainsPerUnit, std::int64_t(0),
        maxGrains(point.space, channel));
    return out;
}

int SliderPositions(SliderSpace space, int channel)
{
    const SliderChannel &row = SliderChannelRow(space, channel);
    // Positions start at 0, so a saturation slider of 1000 has 1001 of them.
    return row.units * row.positionsPerUnit;
}

int SliderPosition(const SpacePoint &point, int channel)
{
    const std::int64_t grain =
        GrainsPerUnit / SliderChannelRow(point.space, channel).positionsPerUnit;
    // At ten positions a unit, 39.46 % is 394.6 positions and rounds to 395.
    return static_cast<int>((point.grains[std::size_t(channel)] + grain / 2) / grain);
}

SpacePoint AtPosition(const SpacePoint &point, int channel, int position)
{
    const std::int64_t grain =
        GrainsPerUnit / SliderChannelRow(point.space, channel).positionsPerUnit;
    SpacePoint out = point;
    // A position is a whole number of grains, so SliderPosition gives the same position back for
    // any in range. Whatever finer value the channel held is lost.
    out.grains[std::size_t(channel)] = std::clamp(
        std::int64_t(position) * grain, std::int64_t(0), maxGrains(point.space, channel));
    return out;
}

namespace {

// A number at a number of decimals, halves up, with the decimal point given;
// trimmed, the zeros ending the decimals go, and the point with them.
std::string fixed(double number, int decimals, char decimalPoint, bool trim)
{
    double scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    // Rounding is done on a whole number of the last decimal's steps, so a carry reaches the
    // digits before the point by itself. Negative numbers are written as 0.
    const auto whole = static_cast<long long>(std::floor(std::max(number, 0.0) * scale + 0.5));
    std::string digits = std::to_string(whole);
    // Returning here also keeps trim away from whole numbers: 120 must not lose its zero.
    if (decimals == 0)
        return digits;
    // Pads until one digit stands before the point: 0.039 at three decimals is "39", then "0039",
    // and splits into "0" and "039".
    if (digits.size() <= std::size_t(decimals))
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    std::string fraction = digits.substr(digits.size() - std::size_t(decimals));
    digits.resize(digits.size() - std::size_t(decimals));
    if (trim) {
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
    }
    return fraction.empty() ? digits : digits + decimalPoint + fraction;
}

} // namespace

std::string ChannelText(const SpacePoint &point, int channel, char decimalPoint)
{
    const SliderChannel &row = SliderChannelRow(point.space, channel);
    return fixed(ChannelNumber(point, channel), row.decimals, decimalPoint, false) +
        std::string(row.sign);
}

std::string ChannelNumberText(SliderSpace space, int channel, double number, char decimalPoint)
{
    const SliderChannel &row = SliderChannelRow(space, channel);
    return fixed(number, row.decimals, decimalPoint, true) + std::string(row.sign);
}

// Strips blanks and the sign, checks the form character by character, then parses and converts. A
// minus, an exponent or another channel's sign is refused by the loop.
std::optional<double> TypedUnits(
    std::string_view text, SliderSpace space, int channel, char decimalPoint)
{
    const SliderChannel &row = SliderChannelRow(space, channel);
    const auto blank = [](char c) { return c == ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // The sign after the number, with or without the blank before it.
    std::string_view sign = row.sign;
    while (!sign.empty() && blank(sign.front()))
        sign.remove_prefix(1);
    if (!sign.empty() && text.size() >= sign.size() &&
        text.substr(text.size() - sign.size()) == sign) {
        text.remove_suffix(sign.size());
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
    }
    std::size_t digits = 0;
    std::size_t decimals = 0;
    bool point = false;
    std::string plain;
    for (const char c : text) {
        if (IsAsciiDigit(c)) {
            ++(point ? decimals : digits);
            plain += c;
        } else if ((c == '.' || c == decimalPoint) && !point) {
            point = true;
            // from_chars reads only "." whatever the locale, so the language's point is replaced.
            plain += '.';
        } else {
            return std::nullopt;
        }
    }
    // Refuses an empty text or a lone point, but takes ".5" and "5.". Leading zeros count towards
    // the three digits, so "0128" is refused.
    if (digits + decimals == 0 || digits > 3 || decimals > std::size_t(row.decimals) + 2)
        return std::nullopt;
    double number = 0;
    if (std::from_chars(plain.data(), plain.data() + plain.size(), number).ec != std::errc())
        return std::nullopt;
    // A thousandth of chroma is not a double: 0.4 is 400 units give or take.
    const double units = number / row.unitValue;
    // The tolerance lets the top of the range through despite division error, and the min below
    // brings it back to the limit; 361 degrees is refused, not clamped.
    if (units > row.units + 1e-9)
        return std::nullopt;
    return std::min(units, double(row.units));
}

} // namespace huedora
