#include "core/science/contrast.h"

#include "core/science/oklab.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace huedora {

double RelativeLuminance(TColor color)
{
    const Channels c = ChannelsOf(color);
    // Weights scaled to integers so that white sums to exactly 1.
    return (2126.0 * DecodeChannel(c.red) + 7152.0 * DecodeChannel(c.green) +
               722.0 * DecodeChannel(c.blue)) /
        10000.0;
}

double ContrastRatio(TColor a, TColor b)
{
    return LuminanceRatio(RelativeLuminance(a), RelativeLuminance(b));
}

std::string RatioText(double ratio)
{
    if (!(ratio >= 0.0))
        ratio = 0.0;
    else if (ratio > 1e6)
        ratio = 1e6;
    // The largest n with n <= 100 * ratio, exactly: the product ratio * 100
    // is rounded and may reach the next integer (1.19999999999999996 gives
    // 120.0), so correct the estimate by the sign of fma(ratio, 100, -n),
    // which is rounded only once and so never has the wrong sign.
    auto n = static_cast<long long>(std::floor(ratio * 100.0));
    if (std::fma(ratio, 100.0, -static_cast<double>(n)) < 0.0)
        --n;
    else if (std::fma(ratio, 100.0, -static_cast<double>(n + 1)) >= 0.0)
        ++n;
    const long long cents = n % 100;
    return std::to_string(n / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

SchemeProp RowForeground(ContrastRow row)
{
    switch (row) {
    case ContrastRow::TextOnBackground:
        return SchemeProp::Text;
    case ContrastRow::LinkOnBackground:
    case ContrastRow::LinkAgainstText:
        return SchemeProp::Link;
    case ContrastRow::VLinkOnBackground:
    case ContrastRow::VLinkAgainstText:
        return SchemeProp::VLink;
    }
    return SchemeProp::Text;
}

SchemeProp RowReference(ContrastRow row)
{
    return row == ContrastRow::LinkAgainstText || row == ContrastRow::VLinkAgainstText
        ? SchemeProp::Text
        : SchemeProp::BGColor;
}

double RowTarget(ContrastRow row)
{
    return RowReference(row) == SchemeProp::Text ? LinkDistinct : AA;
}

double RowTarget(ContrastRow row, TargetLevel level)
{
    if (RowReference(row) == SchemeProp::Text)
        return LinkDistinct;
    return level == TargetLevel::LevelAAA ? AAA : AA;
}

RowCheck CheckRow(ContrastRow row, const SchemeColors &scheme)
{
    RowCheck check {};
    check.row = row;
    check.foreground = scheme[static_cast<std::size_t>(RowForeground(row))];
    check.other = scheme[static_cast<std::size_t>(RowReference(row))];
    check.ratio = ContrastRatio(check.foreground, check.other);
    check.passes = check.ratio >= RowTarget(row);
    return check;
}

std::array<RowCheck, 5> CheckScheme(const SchemeColors &scheme)
{
    std::array<RowCheck, 5> checks {};
    for (std::size_t i = 0; i < ContrastRows.size(); ++i)
        checks[i] = CheckRow(ContrastRows[i], scheme);
    return checks;
}

int Lightness(TColor color)
{
    const Channels c = ChannelsOf(color);
    return std::max({c.red, c.green, c.blue}) + std::min({c.red, c.green, c.blue});
}

TColor WithLightness(TColor color, int lightness)
{
    const int k = std::clamp(lightness, 0, 510);
    const Channels c = ChannelsOf(color);
    const int top = std::max({c.red, c.green, c.blue});
    const int bottom = std::min({c.red, c.green, c.blue});
    if (top == bottom) {
        const int grey = (k + 1) / 2; // k / 2, a half rounded up
        return SliderColor(grey, grey, grey);
    }
    // In channel units, with span = 255 - |2L - 255| at a lightness step,
    // HSL keeps hue and saturation by keeping each channel's offset from the
    // lightness proportional to the span:
    //   channel' = k / 2 + span(k) * (2 channel - top - bottom) / (2 span(top + bottom)).
    // Integer arithmetic, so the colour's own step gives back its channels
    // exactly and no rounding depends on floating point.
    const int span = 255 - std::abs(top + bottom - 255); // > 0: neither black nor white
    const int newSpan = 255 - std::abs(k - 255);
    const auto channel = [&](int value) {
        const int numerator = k * span + newSpan * (2 * value - top - bottom); // >= 0
        return (numerator + span) / (2 * span); // numerator / (2 span), a half up
    };
    return SliderColor(channel(c.red), channel(c.green), channel(c.blue));
}

std::optional<Fix> FixRow(ContrastRow row, const SchemeColors &scheme)
{
    if (CheckRow(row, scheme).passes)
        return std::nullopt;

    const TColor foreground = scheme[static_cast<std::size_t>(RowForeground(row))];
    const TColor reference = scheme[static_cast<std::size_t>(RowReference(row))];
    const TColor background = scheme[static_cast<std::size_t>(SchemeProp::BGColor)];
    const double target = RowTarget(row);

    // Steps outward from the colour's own lightness, so the first distance
    // with a colour that meets the target is the smallest change.
    const int start = Lightness(foreground);
    for (int distance = 0; distance <= 510; ++distance) {
        std::optional<Fix> best;
        double bestRatio = 0.0;
        // Darker first, so a tie in ratio keeps the darker.
        for (const int k : {start - distance, start + distance}) {
            if (k < 0 || k > 510 || (distance == 0 && best))
                continue;
            const TColor candidate = WithLightness(foreground, k);
            if (ContrastRatio(candidate, reference) < target)
                continue;
            const double ratio = ContrastRatio(candidate, background);
            if (!best || ratio > bestRatio) {
                best = Fix {candidate, k};
                bestRatio = ratio;
            }
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

} // namespace huedora
