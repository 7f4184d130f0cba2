#pragma once

#include "core/color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace huedora {

// The spaces the three sliders edit a colour in: red, green and blue; hue,
// saturation and lightness; OKLCH lightness, chroma and hue.
enum class SliderSpace { Rgb, Hsl, Oklch };
inline constexpr std::size_t SliderSpaceCount = 3;
inline constexpr std::array<SliderSpace, SliderSpaceCount> SliderSpaces = {
    SliderSpace::Rgb, SliderSpace::Hsl, SliderSpace::Oklch};

// A channel's value is held as a whole number of grains, a billionth of its
// unit each, so that a key's step of one unit is exact: a channel moved down
// and back up is where it was, to the last grain, however often.
inline constexpr std::int64_t GrainsPerUnit = 1'000'000'000;

// What a channel is named and how it is shown, stepped and typed: one row of
// a space's table.
struct SliderChannel {
    // Its English name, as the slider's caption says it ("Hue").
    std::string_view name;
    // What a unit is worth in the channel's own number: a level of 0-255, a
    // degree, a percent, or a thousandth of OKLCH chroma.
    double unitValue;
    // The channel's range, from 0 to this many units.
    int units;
    // Slider positions a unit: the sliders take whole positions.
    int positionsPerUnit;
    // Page Up and Page Down move this many units (an arrow key one).
    int pageUnits;
    // Decimals the box shows of the channel's number, and the sign after it
    // ("°", " %"; the space is part of it).
    int decimals;
    std::string_view sign;
};

// One slider space: its settings value and menu name ("RGB", "HSL", "OKLCH")
// and its three channels in the order of the sliders.
struct SliderSpaceInfo {
    SliderSpace space;
    std::string_view name;
    std::array<SliderChannel, 3> channels;
};

const SliderSpaceInfo &SliderSpaceRow(SliderSpace space);
inline const SliderChannel &SliderChannelRow(SliderSpace space, int channel)
{
    return SliderSpaceRow(space).channels[static_cast<std::size_t>(channel)];
}
// The space of a settings value ("HSL", any ASCII case), or nothing.
std::optional<SliderSpace> SliderSpaceNamed(std::string_view name);

// A colour as the sliders hold it: its three channels, in grains.
struct SpacePoint {
    SliderSpace space = SliderSpace::Rgb;
    std::array<std::int64_t, 3> grains {};
    bool operator==(const SpacePoint &) const = default;
};

// The channels of an 8-bit colour (bits 24-31 are not read). A grey's hue
// is 0, and so is a black's or white's saturation in HSL.
SpacePoint PointOf(TColor color, SliderSpace space);

// The 8-bit colour of a point, channels rounded halves up. In OKLCH a point
// outside sRGB gives each channel clipped to the gamut, as a browser paints
// it and as the paste reads it.
TColor ColorOf(const SpacePoint &point);
// Whether the point lies in sRGB: always in RGB and HSL.
bool InGamut(const SpacePoint &point);
// Both at once, for the tracks that ask them of every position.
struct PointColor {
    TColor color;
    bool inGamut;
};
PointColor ColorAndGamut(const SpacePoint &point);

// The channel's number: a level, degrees, percent or OKLCH chroma.
double ChannelNumber(const SpacePoint &point, int channel);
// The channel set to a number of units, rounded to the grain and clamped to
// its range; the other two stay.
SpacePoint WithUnits(const SpacePoint &point, int channel, double units);
// The channel moved by whole units, clamped to its range.
SpacePoint Stepped(const SpacePoint &point, int channel, int units);

// The slider position of a channel, rounded to the nearest, and the point
// whose channel sits exactly at a position.
int SliderPosition(const SpacePoint &point, int channel);
int SliderPositions(SliderSpace space, int channel); // the largest position
SpacePoint AtPosition(const SpacePoint &point, int channel, int position);

// The channel as its box shows it, at the box's decimals, with the given
// decimal point: "210°", "39.5 %", "0.039", "128".
std::string ChannelText(const SpacePoint &point, int channel, char decimalPoint = '.');
// A number of the channel (a level, degrees, percent, chroma) as a sentence
// writes it: at the box's decimals but without the zeros that end them,
// with its sign: "46 %", "120°", "0.12", "0 %".
std::string ChannelNumberText(SliderSpace space, int channel, double number, char decimalPoint);

// A number typed into a channel's box, in units: digits with at most one
// decimal point ("." or the language's), as many decimals as the channel
// takes (its box's and two more), its sign after it or not, blanks around
// it; within the channel's range. Nothing for any other text.
std::optional<double> TypedUnits(
    std::string_view text, SliderSpace space, int channel, char decimalPoint = '.');

} // namespace huedora
