#include "pagecolours.h"

#include <QPalette>
#include <cmath>

namespace helpviewer {

namespace {

// The marker's colour the marks are mixed from, and how much of it goes into the page's.
const QColor markerYellow(255, 210, 0);
constexpr double markerShare = 0.55;

double linearChannel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
        + 0.0722 * linearChannel(rgb.blueF());
}

QColor mixed(const QColor &base, const QColor &added, double share)
{
    const auto channel = [share](float from, float to) {
        return static_cast<float>(from + (to - from) * share);
    };
    const QColor a = base.toRgb();
    const QColor b = added.toRgb();
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()));
}

} // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor &colour, const QColor &background, double ratio)
{
    if (contrastRatio(colour, background) >= ratio)
        return colour.toRgb();
    // Towards whichever of black and white stands out more against the background, in steps of
    // 1/255 of the lightness.
    const bool darken
        = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    const QColor hsl = colour.toHsl();
    const float hue = hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    const float lightness = hsl.lightnessF();
    constexpr float step = 1.0f / 255;
    const auto candidate = [&](int steps) {
        const float shift = static_cast<float>(steps) * step;
        return QColor::fromHslF(hue, saturation, darken ? lightness - shift : lightness + shift)
            .toRgb();
    };
    // The last step short of black or white.
    const int lastStep
        = static_cast<int>(std::ceil((darken ? lightness : 1 - lightness) / step)) - 1;
    // On its way the colour may first near the background, losing contrast, before it gains
    // contrast on the far side: from the first readable step on, every further step is readable
    // too, so that step is found by halving.
    const auto readable = [&](int steps) {
        return contrastRatio(candidate(steps), background) >= ratio;
    };
    if (lastStep < 1 || !readable(lastStep))
        return darken ? QColor(Qt::black) : QColor(Qt::white);
    int unreadable = 0;
    int readableStep = lastStep;
    while (readableStep - unreadable > 1) {
        const int middle = unreadable + (readableStep - unreadable) / 2;
        (readable(middle) ? readableStep : unreadable) = middle;
    }
    return candidate(readableStep);
}

MarkColours markColours(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::Text);
    const QColor marker = mixed(palette.color(QPalette::Base), markerYellow, markerShare);
    // The mark gives way to the text: the words must stay as readable as the rest of the page.
    return {readableOn(marker, text), text};
}

MarkColours currentHitColours(const QPalette &palette)
{
    const QColor background = palette.color(QPalette::Highlight);
    return {background, readableOn(palette.color(QPalette::HighlightedText), background)};
}

} // namespace helpviewer
