/*
 * Converts colours between the spaces of CSS Color 4 and works out what an sRGB screen paints. XYZ
 * relative to D65 is the hub: toXyzD65 undoes a space's transfer curve and applies its matrix,
 * fromXyzD65 does the reverse, and ConvertColor joins the two after setting missing components to
 * 0. Within sRGB, hsl and hwb it goes round the hub to avoid rounding. Polar conversions hand back
 * an undefined hue as NaN, which ConvertColor turns into a missing bit. Painted clips the sRGB
 * result to the gamut, and BlendOver composites two such results. There is no shared state beyond
 * constants.
 */
#include "core/css/colorspace.h"

#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huedora::css {

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// The vector is a column on the right, so in nested calls the innermost matrix applies first.
// Swapping the nesting of two matrices gives another colour.
Vector multiply(const Matrix &m, const Vector &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
        m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
        m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The matrices of CSS Color 4's sample code: linear RGB to XYZ of the
// space's white (D65; D50 for ProPhoto) and back, the Bradford adaptation
// between D65 and D50, and Oklab's.
constexpr Matrix srgbToXyz = {{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
// The inverse of srgbToXyz. The matrices come in such pairs, and a change to one without its
// partner would shift colours that go to XYZ and back.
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
// ProPhoto's white is D50, so this pair reaches the D65 hub only together with d50ToD65 or
// d65ToD50.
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
constexpr Matrix lmsToOklab = {{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
constexpr Matrix oklabToLms = {
    {{1.0, 0.3963377773761749, 0.2158037573099136}, {1.0, -0.1055613458156586, -0.0638541728258133},
        {1.0, -0.0894841775298119, -1.2914855480194092}}};

// The chromaticity x = 0.3457, y = 0.3585 scaled so that Y is 1: X is about 0.9643 and Z about
// 0.8251.
constexpr Vector d50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// The transfer functions, odd around 0 so that values outside the gamut
// keep their sign.
double srgbDecode(double v)
{
    // The curve runs on the absolute value because std::pow of a negative base with a fractional
    // exponent is NaN. The sign comes back afterwards: 0.5 decodes to about 0.214 and -0.5 to
    // about -0.214.
    const double a = std::abs(v);
    return std::copysign(a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4), v);
}
double srgbEncode(double v)
{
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
double prophotoDecode(double v)
{
    const double a = std::abs(v);
    return std::copysign(a <= 16.0 / 512 ? a / 16 : std::pow(a, 1.8), v);
}
double prophotoEncode(double v)
{
    // The limit is prophotoDecode's seen from the linear side: 1/512 times 16 is 16/512, so both
    // directions change piece at the same colour.
    const double a = std::abs(v);
    return std::copysign(a >= 1.0 / 512 ? std::pow(a, 1 / 1.8) : 16 * a, v);
}
// Alpha and beta make the straight piece and the power piece meet: at beta both encode to about
// 0.0812, which is the beta * 4.5 that rec2020Decode compares with.
constexpr double rec2020Alpha = 1.09929682680944;
constexpr double rec2020Beta = 0.018053968510807;
double rec2020Decode(double v)
{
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

template<class F>
Vector each(const Vector &v, F f)
{
    return {f(v[0]), f(v[1]), f(v[2])};
}

constexpr double degrees = 180.0 / std::numbers::pi;

// Rectangular a, b from chroma and hue, and back; a hue is undefined (NaN)
// where the chroma is no more than epsilon.
Vector fromPolar(const Vector &lch)
{
    // The constant is degrees per radian, so dividing by it gives the radians that cos and sin
    // take.
    const double h = lch[2] / degrees;
    return {lch[0], lch[1] * std::cos(h), lch[1] * std::sin(h)};
}
Vector toPolar(const Vector &lab, double epsilon)
{
    const double c = std::hypot(lab[1], lab[2]);
    double h = std::atan2(lab[2], lab[1]) * degrees;
    // atan2 answers from -180 to 180 degrees; the negative half moves up by a turn, so -90 becomes
    // 270.
    if (h < 0)
        h += 360;
    return {lab[0], c, c <= epsilon ? std::nan("") : h};
}

// Epsilon is (6/29)^3 and kappa (29/3)^3. Their product is 8, the lightness at which Lab changes
// from the straight piece to the cube.
constexpr double labEpsilon = 216.0 / 24389;
constexpr double labKappa = 24389.0 / 27;

Vector labToXyzD50(const Vector &lab)
{
    // f1 stands for the lightness, and a and b are offsets from it. With a and b at 0 the three
    // values agree and the result is a multiple of the D50 white: lightness 100 gives f1 = 1 and
    // the white itself.
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto inverse = [](double f) {
        return f * f * f > labEpsilon ? f * f * f : (116 * f - 16) / labKappa;
    };
    const Vector xyz = {inverse(f0),
        lab[0] > labKappa * labEpsilon ? std::pow((lab[0] + 16) / 116, 3) : lab[0] / labKappa,
        inverse(f2)};
    return {xyz[0] * d50White[0], xyz[1] * d50White[1], xyz[2] * d50White[2]};
}
Vector xyzD50ToLab(const Vector &xyz)
{
    const auto f = [](double v) {
        return v > labEpsilon ? std::cbrt(v) : (labKappa * v + 16) / 116;
    };
    const Vector fv = {f(xyz[0] / d50White[0]), f(xyz[1] / d50White[1]), f(xyz[2] / d50White[2])};
    return {116 * fv[1] - 16, 500 * (fv[0] - fv[1]), 200 * (fv[1] - fv[2])};
}

Vector oklabToXyz(const Vector &lab)
{
    return multiply(lmsToXyz, each(multiply(oklabToLms, lab), [](double v) { return v * v * v; }));
}
Vector xyzToOklab(const Vector &xyz)
{
    // The cube root comes between the two matrices, on the cone responses, just as oklabToXyz
    // cubes there. std::cbrt takes negative input, which colours outside the gamut can produce,
    // where std::pow would give NaN.
    return multiply(
        lmsToOklab, each(multiply(xyzToLms, xyz), [](double v) { return std::cbrt(v); }));
}

// sRGB 0-1 from hsl (hue in degrees, saturation and lightness 0-100).
Vector hslToSrgb(const Vector &hsl)
{
    // fmod keeps the sign of its first argument, so -30 stays -30 here and the next step makes it
    // 330.
    double hue = std::fmod(hsl[0], 360.0);
    if (hue < 0)
        hue += 360.0;
    const double s = hsl[1] / 100.0;
    const double l = hsl[2] / 100.0;
    // One formula serves the three channels, each starting at its own offset in twelfths of the
    // circle. For hsl(120 100% 50%) a is 0.5: red has k = 4 and comes to 0.5 - 0.5 = 0, green has
    // k = 0 and comes to 0.5 + 0.5 = 1, blue has k = 8 and comes to 0.
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        const double a = s * std::min(l, 1.0 - l);
        return l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

// hsl from sRGB 0-1; an undefined hue (a grey) is NaN. Far out of gamut the
// saturation comes out negative: then the hue turns half way round.
Vector srgbToHsl(const Vector &rgb)
{
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double light = (min + max) / 2;
    const double d = max - min;
    double hue = std::nan("");
    double sat = 0;
    if (d != 0) {
        // A lightness of exactly 0 or 1 would divide by zero. Channels that differ can still reach
        // it when they are out of range, such as -0.2 and 0.2, whose middle is 0.
        sat = (light == 0 || light == 1) ? 0 : (max - light) / std::min(light, 1 - light);
        // The largest channel picks the third of the circle, and the other two place the hue
        // within it, in sixths. Adding 6 keeps the red third from going negative: (1, 0, 0.5)
        // gives -0.5 + 6 = 5.5, so 330 degrees.
        if (max == rgb[0])
            hue = (rgb[1] - rgb[2]) / d + (rgb[1] < rgb[2] ? 6 : 0);
        else if (max == rgb[1])
            hue = (rgb[2] - rgb[0]) / d + 2;
        else
            hue = (rgb[0] - rgb[1]) / d + 4;
        hue *= 60;
    }
    // For (2, 1, 1) the lightness is 1.5 and the divisor 1 - 1.5 = -0.5, so the saturation is -1.
    // It becomes hue 180 with saturation 100, and hslToSrgb leads that back to the same channels.
    if (sat < 0) {
        hue += 180;
        sat = -sat;
    }
    if (hue >= 360)
        hue -= 360;
    return {hue, sat * 100, light * 100};
}

Vector hwbToSrgb(const Vector &hwb)
{
    const double w = hwb[1] / 100;
    const double b = hwb[2] / 100;
    // Whiteness and blackness that fill the whole range leave no room for the hue, and their ratio
    // decides the grey: 60% and 60% give 0.6 / 1.2 = 0.5. Below 1 the pure hue is squeezed into
    // what is left, so hwb(0 20% 20%) has red at 0.8 and the others at 0.2.
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    Vector rgb = hslToSrgb({hwb[0], 100, 50});
    for (double &channel : rgb)
        channel = channel * (1 - w - b) + w;
    return rgb;
}

Vector srgbToHwb(const Vector &rgb)
{
    const Vector hsl = srgbToHsl(rgb);
    const double white = std::min({rgb[0], rgb[1], rgb[2]});
    const double black = 1 - std::max({rgb[0], rgb[1], rgb[2]});
    // The sum is 1 minus the spread of the channels, so it reaches 1 when they are equal or so
    // close that rounding hides the difference. The hue then means nothing, even if srgbToHsl
    // found one.
    const double hue = white + black >= 1 ? std::nan("") : hsl[0];
    return {hue, white * 100, black * 100};
}

// XYZ relative to D65 of a colour's components.
Vector toXyzD65(ColorSpace space, const Vector &c)
{
    switch (space) {
    case ColorSpace::Srgb:
        return multiply(srgbToXyz, each(c, srgbDecode));
    case ColorSpace::SrgbLinear:
        return multiply(srgbToXyz, c);
    case ColorSpace::DisplayP3:
        return multiply(p3ToXyz, each(c, srgbDecode));
    case ColorSpace::DisplayP3Linear:
        return multiply(p3ToXyz, c);
    case ColorSpace::A98Rgb:
        return multiply(a98ToXyz, each(c, a98Decode));
    case ColorSpace::ProphotoRgb:
        // The curve comes off first, then the matrix gives XYZ relative to D50, and the adaptation
        // to D65 comes last.
        return multiply(d50ToD65, multiply(prophotoToXyzD50, each(c, prophotoDecode)));
    case ColorSpace::Rec2020:
        return multiply(rec2020ToXyz, each(c, rec2020Decode));
    case ColorSpace::XyzD50:
        return multiply(d50ToD65, c);
    case ColorSpace::XyzD65:
        return c;
    case ColorSpace::Lab:
        return multiply(d50ToD65, labToXyzD50(c));
    case ColorSpace::Lch:
        return multiply(d50ToD65, labToXyzD50(fromPolar(c)));
    case ColorSpace::Oklab:
        return oklabToXyz(c);
    case ColorSpace::Oklch:
        return oklabToXyz(fromPolar(c));
    case ColorSpace::Hsl:
        return multiply(srgbToXyz, each(hslToSrgb(c), srgbDecode));
    case ColorSpace::Hwb:
        return multiply(srgbToXyz, each(hwbToSrgb(c), srgbDecode));
    }
    // Reached only for a value outside the enumeration, since the switch returns for each
    // enumerator. A new space needs a case here and in fromXyzD65, or its components would pass as
    // XYZ.
    return c;
}

Vector fromXyzD65(ColorSpace space, const Vector &xyz)
{
    switch (space) {
    case ColorSpace::Srgb:
        return each(multiply(xyzToSrgb, xyz), srgbEncode);
    case ColorSpace::SrgbLinear:
        return multiply(xyzToSrgb, xyz);
    case ColorSpace::DisplayP3:
        return each(multiply(xyzToP3, xyz), srgbEncode);
    case ColorSpace::DisplayP3Linear:
        return multiply(xyzToP3, xyz);
    case ColorSpace::A98Rgb:
        return each(multiply(xyzToA98, xyz), a98Encode);
    case ColorSpace::ProphotoRgb:
        return each(multiply(xyzD50ToProphoto, multiply(d65ToD50, xyz)), prophotoEncode);
    case ColorSpace::Rec2020:
        return each(multiply(xyzToRec2020, xyz), rec2020Encode);
    case ColorSpace::XyzD50:
        return multiply(d65ToD50, xyz);
    case ColorSpace::XyzD65:
        return xyz;
    case ColorSpace::Lab:
        return xyzD50ToLab(multiply(d65ToD50, xyz));
    case ColorSpace::Lch:
        // The two chroma limits differ because the scales do: 0.0015 is a hundred-thousandth of
        // the 150 that counts as 100% chroma in lch, and 0.000004 the same share of oklch's 0.4.
        return toPolar(xyzD50ToLab(multiply(d65ToD50, xyz)), 0.0015);
    case ColorSpace::Oklab:
        return xyzToOklab(xyz);
    case ColorSpace::Oklch:
        return toPolar(xyzToOklab(xyz), 0.000004);
    case ColorSpace::Hsl:
        // The channels are not clipped on the way, so srgbToHsl and srgbToHwb must cope with
        // values below 0 and above 1.
        return srgbToHsl(each(multiply(xyzToSrgb, xyz), srgbEncode));
    case ColorSpace::Hwb:
        return srgbToHwb(each(multiply(xyzToSrgb, xyz), srgbEncode));
    }
    return xyz;
}

bool isSrgbFamily(ColorSpace space)
{
    return space == ColorSpace::Srgb || space == ColorSpace::Hsl || space == ColorSpace::Hwb;
}

// sRGB of the sRGB family without the way round XYZ, so that sRGB colours
// keep their exact values.
Vector toSrgb(ColorSpace space, const Vector &c)
{
    if (space == ColorSpace::Hsl)
        return hslToSrgb(c);
    if (space == ColorSpace::Hwb)
        return hwbToSrgb(c);
    // Any space but hsl and hwb comes back unchanged, so the caller has to check isSrgbFamily
    // first. The linear space is not in the family, because it needs the transfer curve.
    return c;
}

Vector fromSrgb(ColorSpace space, const Vector &rgb)
{
    if (space == ColorSpace::Hsl)
        return srgbToHsl(rgb);
    if (space == ColorSpace::Hwb)
        return srgbToHwb(rgb);
    return rgb;
}

} // namespace

std::optional<ColorSpace> ColorFunctionSpace(std::string_view name)
{
    struct Named {
        std::string_view name;
        ColorSpace space;
    };
    static constexpr std::array<Named, 10> spaces = {{
        {"srgb", ColorSpace::Srgb},
        {"srgb-linear", ColorSpace::SrgbLinear},
        {"display-p3", ColorSpace::DisplayP3},
        {"display-p3-linear", ColorSpace::DisplayP3Linear},
        {"a98-rgb", ColorSpace::A98Rgb},
        {"prophoto-rgb", ColorSpace::ProphotoRgb},
        {"rec2020", ColorSpace::Rec2020},
        {"xyz", ColorSpace::XyzD65},
        {"xyz-d50", ColorSpace::XyzD50},
        {"xyz-d65", ColorSpace::XyzD65},
    }};
    for (const Named &n : spaces) {
        if (EqualsIgnoringAsciiCase(name, n.name))
            return n.space;
    }
    return std::nullopt;
}

std::optional<ColorSpace> InterpolationSpace(std::string_view name)
{
    // The names of color() are tried first and the rest added, so "lab" or "hsl" works for mixing
    // but is no space for color().
    if (const auto rectangular = ColorFunctionSpace(name))
        return rectangular;
    if (EqualsIgnoringAsciiCase(name, "lab"))
        return ColorSpace::Lab;
    if (EqualsIgnoringAsciiCase(name, "oklab"))
        return ColorSpace::Oklab;
    if (EqualsIgnoringAsciiCase(name, "lch"))
        return ColorSpace::Lch;
    if (EqualsIgnoringAsciiCase(name, "oklch"))
        return ColorSpace::Oklch;
    if (EqualsIgnoringAsciiCase(name, "hsl"))
        return ColorSpace::Hsl;
    if (EqualsIgnoringAsciiCase(name, "hwb"))
        return ColorSpace::Hwb;
    return std::nullopt;
}

bool IsPolar(ColorSpace space)
{
    return HueIndex(space) >= 0;
}

int HueIndex(ColorSpace space)
{
    switch (space) {
    case ColorSpace::Hsl:
    case ColorSpace::Hwb:
        return 0;
    case ColorSpace::Lch:
    case ColorSpace::Oklch:
        return 2;
    default:
        // Rectangular spaces answer -1, so a caller must test the result before using it as an
        // index or a shift.
        return -1;
    }
}

SpaceColor ConvertColor(const SpaceColor &color, ColorSpace to)
{
    Vector c = color.c;
    // This has to come before the matrices, where one NaN or infinity would spread to the other
    // components. It also applies when the space stays the same, so a caller that wants to keep a
    // missing mark must set it again on the result.
    for (int k = 0; k < 3; ++k) {
        if (color.isMissing(k) || !std::isfinite(c[static_cast<std::size_t>(k)]))
            c[static_cast<std::size_t>(k)] = 0;
    }
    SpaceColor out;
    out.space = to;
    out.alpha = color.isMissing(3) ? 0 : color.alpha;
    out.missing = color.missing & AlphaMissing;
    if (color.space == to) {
        out.c = c;
    } else if (isSrgbFamily(color.space) && isSrgbFamily(to)) {
        out.c = fromSrgb(to, toSrgb(color.space, c));
    } else {
        out.c = fromXyzD65(to, toXyzD65(color.space, c));
    }
    const int hue = HueIndex(to);
    // The undefined hue becomes 0 with its bit set, at index 0 for hsl and hwb and 2 for lch and
    // oklch. Without this step the loop below would turn the NaN into a plain 0, a real red hue in
    // hsl.
    if (hue >= 0 && std::isnan(out.c[static_cast<std::size_t>(hue)])) {
        out.c[static_cast<std::size_t>(hue)] = 0;
        out.missing |= static_cast<std::uint8_t>(1u << hue);
    }
    // Very large finite input can still overflow on the way, for instance where Lab or Oklab cubes
    // it. Callers can count on finite components.
    for (double &v : out.c) {
        if (!std::isfinite(v))
            v = 0;
    }
    return out;
}

PaintedColor Painted(const SpaceColor &color)
{
    const SpaceColor srgb = ConvertColor(color, ColorSpace::Srgb);
    const auto channel = [](double v) { return std::clamp(v, 0.0, 1.0) * 255.0; };
    return {channel(srgb.c[0]), channel(srgb.c[1]), channel(srgb.c[2]),
        std::clamp(srgb.alpha, 0.0, 1.0)};
}

SpaceColor SrgbColor(double r, double g, double b, double alpha)
{
    return {ColorSpace::Srgb, {r / 255.0, g / 255.0, b / 255.0}, alpha, 0};
}

SpaceColor BlendOver(const PaintedColor &top, const PaintedColor &under)
{
    if (top.a >= 1)
        return SrgbColor(top.r, top.g, top.b);
    // 25% black over white: 63.75 rounds to 64, and 255 * (1 - 64/255) gives 191, so BFBFBF. The
    // alpha of the lower colour is not read, so it has to be opaque; the result takes SrgbColor's
    // default alpha of 1.
    const double a = std::round(top.a * 255) / 255;
    const auto blend = [a](double x, double y) {
        return std::round(std::round(x) * a + std::round(y) * (1 - a));
    };
    return SrgbColor(blend(top.r, under.r), blend(top.g, under.g), blend(top.b, under.b));
}

} // namespace huedora::css
