#include "tools/artwork/palettes.h"

#include <QColor>
#include <array>

namespace artwork {

namespace {

// Hues (with saturation) of the ramps; every ramp runs from nearly black to nearly white.
struct Ramp
{
    int hue;
    int saturation;
};

constexpr std::array ramps {
    Ramp {75, 90}, // olive drab
    Ramp {42, 110}, // khaki, sand
    Ramp {48, 230}, // gold
    Ramp {28, 240}, // orange, fire
    Ramp {0, 220}, // red
    Ramp {350, 150}, // dark crimson
    Ramp {25, 120}, // brown, wood, earth
    Ramp {22, 150}, // skin
    Ramp {105, 220}, // crystal green
    Ramp {180, 200}, // cyan, energy
    Ramp {205, 120}, // sky
    Ramp {210, 50}, // steel
    Ramp {275, 150}, // violet
    Ramp {222, 200}, // blue
    Ramp {225, 25}, // slate
    Ramp {35, 25}, // warm concrete
};
constexpr int greySteps = 16;
constexpr int rampSteps = 15;
static_assert(greySteps + int(ramps.size()) * rampSteps == 256);

QRgb transparent()
{
    return qRgba(0, 0, 0, 0);
}

} // namespace

QList<QRgb> palette256(bool withTransparency)
{
    QList<QRgb> colours;
    for (int step = 0; step < greySteps; ++step) {
        const int level = step * 255 / (greySteps - 1);
        colours.append(qRgb(level, level, level));
    }
    for (const Ramp &ramp : ramps) {
        for (int step = 0; step < rampSteps; ++step) {
            const int lightness = 14 + step * (240 - 14) / (rampSteps - 1);
            colours.append(QColor::fromHsl(ramp.hue, ramp.saturation, lightness).rgb());
        }
    }
    if (withTransparency)
        colours[0] = transparent();
    return colours;
}

QList<QRgb> palette16(bool withTransparency)
{
    QList<QRgb> colours {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    if (withTransparency)
        colours[13] = transparent();
    return colours;
}

QImage convertToDepth(const QImage &rendered, Depth depth, bool withTransparency)
{
    switch (depth) {
    case Depth::Palette16:
        // Drawn without antialiasing in these very colours, so the nearest colour is exact.
        return rendered.convertToFormat(QImage::Format_Indexed8, palette16(withTransparency));
    case Depth::Palette256:
        // Qt maps each colour to its nearest palette entry without dithering, which keeps the
        // flat shading of the drawings clean; the ramps are dense enough for the edges.
        return rendered.convertToFormat(QImage::Format_Indexed8, palette256(withTransparency));
    case Depth::Rgb24:
        return rendered.convertToFormat(QImage::Format_RGB888);
    }
    return {};
}

} // namespace artwork
