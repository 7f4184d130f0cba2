/*
 * Converts colours between the CSS colour spaces and turns them into the 0-255 channels a page
 * paints. The constant table of spaces drives it: the lookups turn a CSS name into a ColorSpace,
 * and that value indexes the table for a row whose function pointers lead to and from XYZ with a
 * D65 white. ConvertColor chains the source row's toXyz with the target row's fromXyz, or goes
 * through sRGB directly where both rows offer it. An undefined hue travels as NaN inside the
 * conversion functions, and ConvertColor turns it into a missing mark. Painted and BlendOver build
 * on ConvertColor's result and SrgbColor. Nothing here changes after compilation, so calls need no
 * order.
 */
#include "core/css/colorspace.h"

#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace huedora::css {

namespace {

using Matrix = std::array<ColorComponents, 3>;

// Each inner array of a Matrix is a row, so the result's channel k is row k times v as a column. A
// transposed matrix would compile just as well and give wrong colours.
ColorComponents multiply(const Matrix &m, const ColorComponents &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
        m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
        m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The matrices of CSS Color 4's sample code: linear RGB to XYZ of the
// space's white (D65; D50 for ProPhoto) and back, the Bradford adaptation
// between D65 and D50, and Oklab's. Oklab here goes by way of XYZ, as the
// browsers compute a page's colours; the colour science (core/science/
// oklabmath.h) takes the published linear sRGB matrices, which round
// differently in the last digits.
constexpr Matrix srgbToXyz = {{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
// Inverse of srgbToXyz. The matrices come in such pairs, and a change to one needs the matching
// change to the other, or a colour converted there and back drifts.
constexpr Matrix xyzToSrgb = {{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
constexpr Matrix p3ToXyz = {{{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800}}};
constexpr Matrix xyzToP3 = {{{446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
    {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
    {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415}}};
constexpr Matrix a98ToXyz = {{{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
// The middle row equals that of xyzToSrgb, and rightly so: a98-rgb and sRGB share their red and
// blue primaries and their white, which fixes the green row.
constexpr Matrix xyzToA98 = {{{1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040}}};
constexpr Matrix rec2020ToXyz = {
    {{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
        {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
        {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
constexpr Matrix xyzToRec2020 = {
    {{30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
        {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
        {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125}}};
// Relative to D50, unlike the RGB matrices above, so its row in the table wraps it in viaD50 and
// fromD50. Used without them it would tint every grey.
constexpr Matrix prophotoToXyzD50 = {{{0.7977666449006423, 0.13518129740053308, 0.0313477341283922},
    {0.2880748288194013, 0.711835234241873, 0.00008993693872564}, {0.0, 0.0, 0.8251046025104602}}};
constexpr Matrix xyzD50ToProphoto = {
    {{1.3457868816471583, -0.25557208737979464, -0.05110186497554526},
        {-0.5446307051249019, 1.5082477428451468, 0.02052744743642139},
        {0.0, 0.0, 1.2119675456389452}}};
constexpr Matrix d65ToD50 = {{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix d50ToD65 = {{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
constexpr Matrix xyzToLms = {{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix lmsToXyz = {{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
// The first row sums to 1 and the other two to 0, so equal cone responses give a = b = 0, a grey,
// and white (1, 1, 1) gets lightness 1.
constexpr Matrix lmsToOklab = {{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix oklabToLms = {
    {{1.0, 0.3963377773761749, 0.2158037573099136}, {1.0, -0.1055613458156586, -0.0638541728258133},
        {1.0, -0.0894841775298119, -1.2914855480194092}}};

// Derived from the chromaticity x = 0.3457, y = 0.3585, scaled to Y = 1: about (0.9643, 1,
// 0.8251). The lab functions divide and multiply by it, so both must use this same white.
constexpr ColorComponents d50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// The transfer functions, odd around 0 so that values outside the gamut
// keep their sign.
double srgbDecode(double v)
{
    // The cut is on the encoded value: 0.02 takes the linear part, 0.5 the power part and gives
    // about 0.214, and -0.5 gives -0.214. Taking the power of the absolute value keeps std::pow
    // from returning NaN for a negative channel.
    const double a = std::abs(v);
    return std::copysign(a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4), v);
}
double srgbEncode(double v)
{
    // Here the cut is on the linear value: 0.0031308 * 12.92 is about 0.04045, the point where
    // srgbDecode switches. The two limits must move together.
    const double a = std::abs(v);
    return std::copysign(a > 0.0031308 ? 1.055 * std::pow(a, 1 / 2.4) - 0.055 : 12.92 * a, v);
}
// Chromium's a98-rgb curve is the plain 2.2 power (the standard's is
// 563/256): color(a98-rgb 0.5 0.5 0.5) paints 808080.
double a98Decode(double v)
{
    return std::copysign(std::pow(std::abs(v), 2.2), v);
}
double a98Encode(double v)
{
    return std::copysign(std::pow(std::abs(v), 1 / 2.2), v);
}
// And its prophoto-rgb curve the plain 1.8 power, without the standard's
// linear part near black: color(prophoto-rgb 0.02 0.02 0.02) paints 030303.
double prophotoDecode(double v)
{
    return std::copysign(std::pow(std::abs(v), 1.8), v);
}
double prophotoEncode(double v)
{
    return std::copysign(std::pow(std::abs(v), 1 / 1.8), v);
}
// Alpha and beta are tied to each other so that the linear and the power part meet at beta;
// rounding one alone would leave a step in the curve near black.
constexpr double rec2020Alpha = 1.09929682680944;
constexpr double rec2020Beta = 0.018053968510807;
double rec2020Decode(double v)
{
    // The limit in encoded values is beta * 4.5, about 0.0812, for the linear part of
    // rec2020Encode multiplies by 4.5; the encoder itself compares with beta.
    const double a = std::abs(v);
    return std::copysign(
        a < rec2020Beta * 4.5 ? a / 4.5 : std::pow((a + rec2020Alpha - 1) / rec2020Alpha, 1 / 0.45),
        v);
}
double rec2020Encode(double v)
{
    const double a = std::abs(v);
    return std::copysign(
        a >= rec2020Beta ? rec2020Alpha * std::pow(a, 0.45) - (rec2020Alpha - 1) : 4.5 * a, v);
}

// Applies f to each channel on its own, so it suits transfer curves and cubes but nothing that
// mixes channels. F may be a lambda or one of the curve functions.
template<class F>
ColorComponents each(const ColorComponents &v, F f)
{
    return {f(v[0]), f(v[1]), f(v[2])};
}

// Degrees in one radian: multiplying by it gives degrees, dividing gives radians.
constexpr double degrees = 180.0 / std::numbers::pi;

// Rectangular a, b from chroma and hue, and back; a hue is undefined (NaN)
// where the chroma is no more than epsilon.
ColorComponents fromPolar(const ColorComponents &lch)
{
    // A NaN hue would make both a and b NaN, even at chroma 0. ConvertColor prevents that by
    // setting missing and non-finite channels to 0 before it calls a row's function.
    const double h = lch[2] / degrees;
    return {lch[0], lch[1] * std::cos(h), lch[1] * std::sin(h)};
}
ColorComponents toPolar(const ColorComponents &lab, double epsilon)
{
    const double c = std::hypot(lab[1], lab[2]);
    // atan2 answers between -180 and 180 degrees, so the lower half is moved up a turn: a = 0, b =
    // -0.1 gives -90, then 270.
    double h = std::atan2(lab[2], lab[1]) * degrees;
    if (h < 0)
        h += 360;
    return {lab[0], c, c <= epsilon ? std::nan("") : h};
}

// The cube of 6/29, about 0.008856. Below it the lab curve is a straight line, whose slope comes
// from labKappa; their product is 8, the lightness at which the two parts meet.
constexpr double labEpsilon = 216.0 / 24389;
constexpr double labKappa = 24389.0 / 27;

ColorComponents labToXyzD50(const ColorComponents &lab)
{
    // Undoes xyzD50ToLab from the middle outwards: lightness alone gives f1, and a and b are
    // offsets from it, scaled by 500 and 200, that give the X and Z values.
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto inverse = [](double f) {
        // The test is on the cube of f because that cube is the ratio to white which labEpsilon
        // limits.
        return f * f * f > labEpsilon ? f * f * f : (116 * f - 16) / labKappa;
    };
    // Y comes straight from the lightness, with the cut at 8: lightness 50 gives (66 / 116) cubed,
    // about 0.184, and lightness 4 gives 4 / 903.3, about 0.0044.
    const ColorComponents xyz = {inverse(f0),
        lab[0] > labKappa * labEpsilon ? std::pow((lab[0] + 16) / 116, 3) : lab[0] / labKappa,
        inverse(f2)};
    return {xyz[0] * d50White[0], xyz[1] * d50White[1], xyz[2] * d50White[2]};
}
ColorComponents xyzD50ToLab(const ColorComponents &xyz)
{
    const auto f = [](double v) {
        // Both parts give 24 / 116 at labEpsilon, so the curve has no step there. Zero and
        // negative ratios, which colours outside the gamut can have, take the straight line.
        return v > labEpsilon ? std::cbrt(v) : (labKappa * v + 16) / 116;
    };
    const ColorComponents fv = {
        f(xyz[0] / d50White[0]), f(xyz[1] / d50White[1]), f(xyz[2] / d50White[2])};
    return {116 * fv[1] - 16, 500 * (fv[0] - fv[1]), 200 * (fv[1] - fv[2])};
}

ColorComponents oklabToXyz(const ColorComponents &lab)
{
    // Oklab's curve is a plain cube between two matrices, with no linear part near black. It lies
    // between them because lightness, a and b add up linearly only in the cube roots of the cone
    // responses.
    return multiply(lmsToXyz, each(multiply(oklabToLms, lab), [](double v) { return v * v * v; }));
}
ColorComponents xyzToOklab(const ColorComponents &xyz)
{
    // std::cbrt takes negative values and keeps their sign, where std::pow with 1 / 3 would give
    // NaN for a colour whose cone response is negative.
    return multiply(
        lmsToOklab, each(multiply(xyzToLms, xyz), [](double v) { return std::cbrt(v); }));
}

// sRGB 0-1 from hsl (hue in degrees, saturation and lightness 0-100).
ColorComponents hslToSrgb(const ColorComponents &hsl)
{
    // std::fmod keeps the sign of its argument, so -30 stays -30 and needs the added turn to
    // become 330. Without it k below could be negative and fall in the wrong part of the curve.
    double hue = std::fmod(hsl[0], 360.0);
    if (hue < 0)
        hue += 360.0;
    const double s = hsl[1] / 100.0;
    const double l = hsl[2] / 100.0;
    // One curve serves all three channels, shifted by n twelfths of a turn. For hsl(120 100% 50%)
    // a is 0.5 and hue / 30 is 4: red has k = 4 and gives 0, green wraps to k = 0 and gives 1,
    // blue has k = 8 and gives 0.
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        const double a = s * std::min(l, 1.0 - l);
        return l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

// The hue of sRGB 0-1 in degrees, NaN for a grey: also for one that another
// space hands over with rounding noise in its channels (a lab() grey in
// sRGB), whose hue would be that noise. Chromium takes the hue of its noise:
// color-mix(in hsl, lab(50 0 0), blue) paints 3E8EB9, not the 3E3EB9 of a
// grey.
double srgbHue(const ColorComponents &rgb)
{
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double d = max - min;
    if (d <= 1e-9)
        return std::nan("");
    double hue = 0;
    // The largest channel picks the third of the circle and the other two the place in it. (1,
    // 0.5, 0) gives 0.5 and so 30 degrees; (1, 0, 0.5) gives -0.5, which the 6 lifts to 5.5, or
    // 330 degrees. Exact comparison works, as max is a copy of one channel.
    if (max == rgb[0])
        hue = (rgb[1] - rgb[2]) / d + (rgb[1] < rgb[2] ? 6 : 0);
    else if (max == rgb[1])
        hue = (rgb[2] - rgb[0]) / d + 2;
    else
        hue = (rgb[0] - rgb[1]) / d + 4;
    return hue * 60;
}

// hsl from sRGB 0-1; an undefined hue (a grey) is NaN. Far out of gamut the
// saturation comes out negative: then the hue turns half way round.
ColorComponents srgbToHsl(const ColorComponents &rgb)
{
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double light = (min + max) / 2;
    double hue = srgbHue(rgb);
    double sat = 0;
    // At a lightness of exactly 0 or 1 the divisor would be 0. Outside that range it is negative,
    // which is where a negative saturation comes from.
    if (max != min)
        sat = (light == 0 || light == 1) ? 0 : (max - light) / std::min(light, 1 - light);
    // For example (1.5, 1.1, 1.0) has lightness 1.25 and saturation -1 at hue 12; it leaves as hue
    // 192, saturation 100, lightness 125, which hslToSrgb turns back into the same three channels.
    if (sat < 0) {
        hue += 180;
        sat = -sat;
    }
    // A NaN hue passes through the added half turn and this comparison unchanged, so a grey still
    // reaches ConvertColor as undefined.
    if (hue >= 360)
        hue -= 360;
    return {hue, sat * 100, light * 100};
}

ColorComponents hwbToSrgb(const ColorComponents &hwb)
{
    const double w = hwb[1] / 100;
    const double b = hwb[2] / 100;
    // Whiteness and blackness that fill the colour leave no room for the hue, and only their ratio
    // counts: 60 and 60 give a grey of 0.5. The sum is at least 1 here, so the division cannot be
    // by zero.
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    // The pure hue is squeezed into the range from w to 1 - b: hwb(0 20% 40%) starts as (1, 0, 0)
    // and becomes (0.6, 0.2, 0.2).
    ColorComponents rgb = hslToSrgb({hwb[0], 100, 50});
    for (double &channel : rgb)
        channel = channel * (1 - w - b) + w;
    return rgb;
}

// hwb from sRGB 0-1: the hue as it stands, for hwb has no saturation to
// turn it half way round.
ColorComponents srgbToHwb(const ColorComponents &rgb)
{
    const double white = std::min({rgb[0], rgb[1], rgb[2]});
    const double black = 1 - std::max({rgb[0], rgb[1], rgb[2]});
    // The sum is 1 less the spread between the largest and smallest channel, so it reaches 1 only
    // where they agree. srgbHue catches the greys that rounding leaves just under it.
    const double hue = white + black >= 1 ? std::nan("") : srgbHue(rgb);
    return {hue, white * 100, black * 100};
}

// Fills a table slot where no step is needed: sRGB within its own family, and XYZ in its own
// white.
ColorComponents same(const ColorComponents &c)
{
    return c;
}

double linear(double v)
{
    return v;
}

// An RGB space: its transfer curve, then its matrix to the XYZ of its white.
template<const Matrix &toXyz, double (*decode)(double)>
ColorComponents rgbToXyz(const ColorComponents &c)
{
    // The curve has to come off first, because the matrix holds only for linear light; xyzToRgb
    // runs the two steps the other way round. As matrix and curve are template arguments, each
    // instance is a plain function the constexpr table can point to.
    return multiply(toXyz, each(c, decode));
}
template<const Matrix &fromXyz, double (*encode)(double)>
ColorComponents xyzToRgb(const ColorComponents &xyz)
{
    return each(multiply(fromXyz, xyz), encode);
}

// A space whose white is D50, adapted to D65 and back.
template<ColorComponents (*toXyzD50)(const ColorComponents &)>
ColorComponents viaD50(const ColorComponents &c)
{
    return multiply(d50ToD65, toXyzD50(c));
}
template<ColorComponents (*fromXyzD50)(const ColorComponents &)>
ColorComponents fromD50(const ColorComponents &xyz)
{
    return fromXyzD50(multiply(d65ToD50, xyz));
}

// A space of the sRGB family by way of sRGB.
template<ColorComponents (*toSrgb)(const ColorComponents &)>
ColorComponents viaSrgb(const ColorComponents &c)
{
    // Hands over encoded sRGB, so toSrgb must return channels that still carry the transfer curve,
    // as same, hslToSrgb and hwbToSrgb do.
    return rgbToXyz<srgbToXyz, srgbDecode>(toSrgb(c));
}
template<ColorComponents (*fromSrgb)(const ColorComponents &)>
ColorComponents toSrgbFamily(const ColorComponents &xyz)
{
    return fromSrgb(xyzToRgb<xyzToSrgb, srgbEncode>(xyz));
}

ColorComponents lchToXyzD50(const ColorComponents &lch)
{
    return labToXyzD50(fromPolar(lch));
}
ColorComponents xyzD50ToLch(const ColorComponents &xyz)
{
    // Rounding leaves a grey with a tiny chroma and a random hue. This limit and xyzToOklch's are
    // the same share, 1 / 100000, of the 150 and 0.4 in the chroma rules of their table rows.
    return toPolar(xyzD50ToLab(xyz), 0.0015);
}
ColorComponents oklchToXyz(const ColorComponents &lch)
{
    return oklabToXyz(fromPolar(lch));
}
// Below the standard's epsilon an oklch hue is powerless. Chromium takes it
// as powerless below a chroma of 0.02, so that it mixes
// color(srgb 0.5 0.45 0.45) (chroma 0.02) with oklch(0.7 0.15 200) in
// oklch as a grey (42999E), not as the pink it is (8882BA).
ColorComponents xyzToOklch(const ColorComponents &xyz)
{
    return toPolar(xyzToOklab(xyz), 0.000004);
}

constexpr double inf = HUGE_VAL;
// A channel function reads each channel by one of these, or a rule of its
// own.
constexpr ChannelRule rgbChannel {255, false, 0, 255};
constexpr ChannelRule percentChannel {100, false, 0, inf, 100};
// The range is open at both ends because the conversions wrap any angle themselves: hslToSrgb by
// fmod, fromPolar by the period of sine and cosine.
constexpr ChannelRule hueChannel {0, true, -inf, inf};
constexpr ChannelRule labLightness {100, false, 0, 100, 100, true};
constexpr ChannelRule oklabLightness {1, false, 0, 1, 1, true};

constexpr std::array<std::string_view, 3> rgbNames = {"r", "g", "b"};
constexpr std::array<std::string_view, 3> xyzNames = {"x", "y", "z"};
constexpr std::array<std::string_view, 3> labNames = {"l", "a", "b"};
constexpr std::array<std::string_view, 3> lchNames = {"l", "c", "h"};
// The XYZ rows use this list too, which pairs x with red, y with green and z with blue.
constexpr std::array<Analogue, 3> rgbLike = {Analogue::Red, Analogue::Green, Analogue::Blue};
constexpr std::array<Analogue, 3> labLike = {Analogue::Lightness, Analogue::A, Analogue::B};
constexpr std::array<Analogue, 3> lchLike = {
    Analogue::Lightness, Analogue::Colorfulness, Analogue::Hue};

// The spaces, in the order of ColorSpace.
constexpr ColorSpaceInfo spaces[] = {
    {
        .space = ColorSpace::Srgb,
        .names = {"srgb"},
        .inColorFunction = true,
        .functions = {"rgb", "rgba"},
        .legacy = LegacySyntax::SameKind,
        .functionScale = 255,
        .rules = {rgbChannel, rgbChannel, rgbChannel},
        .channels = rgbNames,
        .analogues = rgbLike,
        .toXyz = viaSrgb<same>,
        .fromXyz = toSrgbFamily<same>,
        .toSrgb = same,
        .fromSrgb = same,
    },
    {
        .space = ColorSpace::SrgbLinear,
        .names = {"srgb-linear"},
        .inColorFunction = true,
        .channels = rgbNames,
        .analogues = rgbLike,
        .toXyz = rgbToXyz<srgbToXyz, linear>,
        .fromXyz = xyzToRgb<xyzToSrgb, linear>,
    },
    {
        .space = ColorSpace::DisplayP3,
        .names = {"display-p3"},
        .inColorFunction = true,
        .channels = rgbNames,
        .analogues = rgbLike,
        .toXyz = rgbToXyz<p3ToXyz, srgbDecode>,
        .fromXyz = xyzToRgb<xyzToP3, srgbEncode>,
    },
    {
        .space = ColorSpace::DisplayP3Linear,
        .names = {"display-p3-linear"},
        .inColorFunction = true,
        .channels = rgbNames,
        .analogues = rgbLike,
        .toXyz = rgbToXyz<p3ToXyz, linear>,
        .fromXyz = xyzToRgb<xyzToP3, linear>,
    },
    {
        .space = ColorSpace::A98Rgb,
        .names = {"a98-rgb"},
        .inColorFunction = true,
        .channels = rgbNames,
        .analogues = rgbLike,
        .toXyz = rgbToXyz<a98ToXyz, a98Decode>,
        .fromXyz = xyzToRgb<xyzToA98, a98Encode>,
    },
    {
        .space = ColorSpace::ProphotoRgb,
        .names = {"prophoto-rgb"},
        .inColorFunction = true,
        .channels = rgbNames,
        .analogues = rgbLike,
        .toXyz = viaD50<rgbToXyz<prophotoToXyzD50, prophotoDecode>>,
        .fromXyz = fromD50<xyzToRgb<xyzD50ToProphoto, prophotoEncode>>,
    },
    {
        .space = ColorSpace::Rec2020,
        .names = {"rec2020"},
        .inColorFunction = true,
        .channels = rgbNames,
        .analogues = rgbLike,
        .toXyz = rgbToXyz<rec2020ToXyz, rec2020Decode>,
        .fromXyz = xyzToRgb<xyzToRec2020, rec2020Encode>,
    },
    {
        .space = ColorSpace::XyzD50,
        .names = {"xyz-d50"},
        .inColorFunction = true,
        .channels = xyzNames,
        .analogues = rgbLike,
        .toXyz = viaD50<same>,
        .fromXyz = fromD50<same>,
    },
    {
        .space = ColorSpace::XyzD65,
        .names = {"xyz-d65", "xyz"},
        .inColorFunction = true,
        .channels = xyzNames,
        .analogues = rgbLike,
        .toXyz = same,
        .fromXyz = same,
    },
    {
        .space = ColorSpace::Lab,
        .names = {"lab"},
        .functions = {"lab"},
        .rules = {{labLightness, {125, false, -inf, inf}, {125, false, -inf, inf}}},
        .channels = labNames,
        .analogues = labLike,
        .toXyz = viaD50<labToXyzD50>,
        .fromXyz = fromD50<xyzD50ToLab>,
    },
    {
        .space = ColorSpace::Lch,
        .names = {"lch"},
        .functions = {"lch"},
        .rules = {{labLightness, {150, false, 0, inf, inf, true}, hueChannel}},
        .channels = lchNames,
        .analogues = lchLike,
        .hueIndex = 2,
        .toXyz = viaD50<lchToXyzD50>,
        .fromXyz = fromD50<xyzD50ToLch>,
    },
    {
        .space = ColorSpace::Oklab,
        .names = {"oklab"},
        .functions = {"oklab"},
        .rules = {{oklabLightness, {0.4, false, -inf, inf}, {0.4, false, -inf, inf}}},
        .channels = labNames,
        .analogues = labLike,
        .toXyz = oklabToXyz,
        .fromXyz = xyzToOklab,
    },
    {
        .space = ColorSpace::Oklch,
        .names = {"oklch"},
        .functions = {"oklch"},
        .rules = {{oklabLightness, {0.4, false, 0, inf, inf, true}, hueChannel}},
        .channels = lchNames,
        .analogues = lchLike,
        .hueIndex = 2,
        .toXyz = oklchToXyz,
        .fromXyz = xyzToOklch,
    },
    {
        .space = ColorSpace::Hsl,
        .names = {"hsl"},
        .functions = {"hsl", "hsla"},
        .legacy = LegacySyntax::HueThenPercentages,
        .rules = {hueChannel, percentChannel, percentChannel},
        .channels = {"h", "s", "l"},
        .analogues = {Analogue::Hue, Analogue::Colorfulness, Analogue::Lightness},
        .hueIndex = 0,
        .toXyz = viaSrgb<hslToSrgb>,
        .fromXyz = toSrgbFamily<srgbToHsl>,
        .toSrgb = hslToSrgb,
        .fromSrgb = srgbToHsl,
    },
    {
        .space = ColorSpace::Hwb,
        .names = {"hwb"},
        .functions = {"hwb"},
        .rules = {hueChannel, percentChannel, percentChannel},
        .channels = {"h", "w", "b"},
        .analogues = {Analogue::Hue, Analogue::None, Analogue::None},
        .hueIndex = 0,
        .toXyz = viaSrgb<hwbToSrgb>,
        .fromXyz = toSrgbFamily<srgbToHwb>,
        .toSrgb = hwbToSrgb,
        .fromSrgb = srgbToHwb,
    },
};

// A row for every space, in its place, and what a hue is agrees throughout
// the row.
constexpr bool rowsAgree()
{
    // Runs only at compile time, in the static_assert below, so a row added in the wrong place
    // stops the build instead of giving another space's colours.
    for (std::size_t k = 0; k < std::size(spaces); ++k) {
        const ColorSpaceInfo &row = spaces[k];
        // SpaceInfo uses the enum value as the index, so the row at k must be the space whose
        // value is k.
        if (static_cast<std::size_t>(row.space) != k || row.names[0].empty())
            return false;
        // ConvertColor tests toSrgb on the source and fromSrgb on the target, so a row with just
        // one of them would take the short way in one direction and go through XYZ in the other.
        if ((row.toSrgb == nullptr) != (row.fromSrgb == nullptr))
            return false;
        for (int channel = 0; channel < 3; ++channel) {
            const auto at = static_cast<std::size_t>(channel);
            const bool hue = channel == row.hueIndex;
            if ((row.analogues[at] == Analogue::Hue) != hue)
                return false;
            // Rows without a channel function leave their rules unset, so these are compared only
            // where a function exists. For lch all three columns must name channel 2.
            if (!row.functions[0].empty() && row.rules[at].hue != hue)
                return false;
        }
    }
    return true;
}
// rowsAgree walks only the rows that exist and would accept a table with its last row left out;
// the count catches that.
static_assert(std::size(spaces) == ColorSpaceCount, "one row for each colour space");
static_assert(rowsAgree(), "each row in its place, its hue the same in all its columns");

template<class Take>
std::optional<ColorSpace> findSpace(std::string_view name, Take take)
{
    // Takes the first row that passes the filter and has the name, in any mix of ASCII case. The
    // unused name slots are empty and are skipped, so that an empty name finds nothing.
    for (const ColorSpaceInfo &row : spaces) {
        if (!take(row))
            continue;
        for (const std::string_view known : row.names) {
            if (!known.empty() && EqualsIgnoringAsciiCase(name, known))
                return row.space;
        }
    }
    return std::nullopt;
}

} // namespace

const ColorSpaceInfo &SpaceInfo(ColorSpace space)
{
    // There is no range check: a value outside the enum would read past the table. The reference
    // is to a constant that lives as long as the program.
    return spaces[static_cast<std::size_t>(space)];
}

std::optional<ColorSpace> ColorFunctionSpace(std::string_view name)
{
    // Narrower than InterpolationSpace: "display-p3" and "xyz" are found by both, while "lab" and
    // "hsl" give nothing here.
    return findSpace(name, [](const ColorSpaceInfo &row) { return row.inColorFunction; });
}

std::optional<ColorSpace> InterpolationSpace(std::string_view name)
{
    return findSpace(name, [](const ColorSpaceInfo &) { return true; });
}

std::optional<ColorSpace> ChannelFunctionSpace(std::string_view name)
{
    // Compares function names, not space names: "rgb" and "rgba" both lead to ColorSpace::Srgb,
    // while "srgb" finds nothing.
    for (const ColorSpaceInfo &row : spaces) {
        for (const std::string_view function : row.functions) {
            if (!function.empty() && EqualsIgnoringAsciiCase(name, function))
                return row.space;
        }
    }
    return std::nullopt;
}

SpaceColor ConvertColor(const SpaceColor &color, ColorSpace to)
{
    ColorComponents c = color.c;
    // Must come before any arithmetic: a single NaN would spread through the matrices into all
    // three channels.
    for (int k = 0; k < 3; ++k) {
        if (color.isMissing(k) || !std::isfinite(c[static_cast<std::size_t>(k)]))
            c[static_cast<std::size_t>(k)] = 0;
    }
    SpaceColor out;
    out.space = to;
    out.alpha = color.isMissing(3) ? 0 : color.alpha;
    // Only the alpha mark is carried over. The other marks go even where the space stays the same,
    // since their channels have just become plain zeros; a caller that needs them has to look at
    // the colour it passed in.
    out.missing = color.missing & AlphaMissing;
    const ColorSpaceInfo &from = SpaceInfo(color.space);
    const ColorSpaceInfo &target = SpaceInfo(to);
    // Between sRGB, hsl and hwb the short way skips the matrices and the transfer curve, and with
    // them the rounding that would give a grey a slight tint.
    if (color.space == to)
        out.c = c;
    else if (from.toSrgb && target.fromSrgb)
        out.c = target.fromSrgb(from.toSrgb(c));
    else
        out.c = target.fromXyz(from.toXyz(c));
    const int hue = target.hueIndex;
    // Has to precede the loop below, which would turn the NaN into a 0 that looks like a real hue
    // of red. For hue index 2 the mark is 1 << 2, or 4.
    if (hue >= 0 && std::isnan(out.c[static_cast<std::size_t>(hue)])) {
        out.c[static_cast<std::size_t>(hue)] = 0;
        out.missing |= static_cast<std::uint8_t>(1u << hue);
    }
    // Very large channels can overflow to infinity when cubed or raised to a power; the result is
    // then 0, so callers get finite channels.
    for (double &v : out.c) {
        if (!std::isfinite(v))
            v = 0;
    }
    return out;
}

PaintedColor Painted(const SpaceColor &color)
{
    const SpaceColor srgb = ConvertColor(color, ColorSpace::Srgb);
    // Each channel is clipped on its own, so 1.2 becomes 255 and -0.1 becomes 0, which can shift
    // the hue of a colour outside the gamut. The channels stay unrounded, and alpha stays between
    // 0 and 1.
    const auto channel = [](double v) { return std::clamp(v, 0.0, 1.0) * 255.0; };
    return {channel(srgb.c[0]), channel(srgb.c[1]), channel(srgb.c[2]),
        std::clamp(srgb.alpha, 0.0, 1.0)};
}

SpaceColor SrgbColor(double r, double g, double b, double alpha)
{
    // Takes channels from 0 to 255 but alpha from 0 to 1, as PaintedColor holds them, and marks
    // nothing as missing.
    return {ColorSpace::Srgb, {r / 255.0, g / 255.0, b / 255.0}, alpha, 0};
}

SpaceColor BlendOver(const PaintedColor &top, const PaintedColor &under)
{
    // An opaque top hides what lies under it and keeps its fractions, since none of the rounding
    // below is applied.
    if (top.a >= 1)
        return SrgbColor(top.r, top.g, top.b);
    // Alpha snaps to one of 256 steps: 0.5 becomes 128 / 255. Black at that alpha over white then
    // gives 255 * 127 / 255 = 127, where the exact half would give 128.
    const double a = std::round(top.a * 255) / 255;
    const auto blend = [a](double x, double y) {
        // Both channels are rounded to whole steps before mixing and the sum again after. The
        // alpha of the colour underneath is not read, so it counts as opaque.
        return std::round(std::round(x) * a + std::round(y) * (1 - a));
    };
    return SrgbColor(blend(top.r, under.r), blend(top.g, under.g), blend(top.b, under.b));
}

} // namespace huedora::css
