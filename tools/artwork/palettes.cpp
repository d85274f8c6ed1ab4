#include "tools/artwork/palettes.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace artwork {

namespace {

QRgb transparent()
{
    return qRgba(0, 0, 0, 0);
}

struct Colour
{
    std::array<int, 3> channel;
    qint64 count;
};

// A box of the colour cube holding some of the picture's colours.
struct Box
{
    QList<Colour> colours;
    qint64 population = 0;
    std::array<double, 3> mean {};
    double error = 0; // sum of squared distances to the mean, weighted by count

    void measure()
    {
        population = 0;
        mean = {};
        for (const Colour &c : colours) {
            population += c.count;
            for (int i = 0; i < 3; ++i)
                mean[i] += double(c.channel[i]) * double(c.count);
        }
        for (double &m : mean)
            m /= double(population);
        error = 0;
        for (const Colour &c : colours) {
            for (int i = 0; i < 3; ++i) {
                const double d = c.channel[i] - mean[i];
                error += d * d * double(c.count);
            }
        }
    }

    int widestChannel() const
    {
        std::array<double, 3> spread {};
        for (const Colour &c : colours) {
            for (int i = 0; i < 3; ++i) {
                const double d = c.channel[i] - mean[i];
                spread[i] += d * d * double(c.count);
            }
        }
        return int(std::max_element(spread.begin(), spread.end()) - spread.begin());
    }

    QRgb average() const { return qRgb(qRound(mean[0]), qRound(mean[1]), qRound(mean[2])); }
};

// Splits at the weighted median of the widest channel.
std::pair<Box, Box> split(Box box)
{
    const int channel = box.widestChannel();
    std::sort(box.colours.begin(), box.colours.end(), [channel](const Colour &a, const Colour &b) {
        return a.channel[channel] < b.channel[channel];
    });
    qint64 seen = 0;
    qsizetype cut = 1;
    for (; cut < box.colours.size() - 1; ++cut) {
        seen += box.colours[cut - 1].count;
        if (seen * 2 >= box.population)
            break;
    }
    Box low, high;
    low.colours = box.colours.mid(0, cut);
    high.colours = box.colours.mid(cut);
    low.measure();
    high.measure();
    return {low, high};
}

QList<Colour> opaqueColours(const QImage &picture)
{
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ++counts[line[x] | 0xff000000u];
        }
    }
    QList<Colour> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.append({{qRed(it.key()), qGreen(it.key()), qBlue(it.key())}, it.value()});
    // A hash has no fixed order; the palette must not depend on it.
    std::sort(colours.begin(), colours.end(),
              [](const Colour &a, const Colour &b) { return a.channel < b.channel; });
    return colours;
}

// Icons keep hard edges against what lies behind them: each pixel is either drawn or not.
QImage withHardEdges(QImage picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? transparent() : (line[x] | 0xff000000u);
    }
    return picture;
}

} // namespace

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

QList<QRgb> palette256(const QImage &picture, bool withTransparency)
{
    const int wanted = withTransparency ? 255 : 256;
    QList<Box> boxes(1);
    boxes.first().colours = opaqueColours(picture);
    QList<QRgb> palette;
    if (!boxes.first().colours.isEmpty()) {
        boxes.first().measure();
        while (boxes.size() < wanted) {
            // split the box that misrepresents its pixels most
            auto worst
                = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
                      return (a.colours.size() > 1 ? a.error : -1)
                          < (b.colours.size() > 1 ? b.error : -1);
                  });
            if (worst->colours.size() < 2)
                break;
            auto [low, high] = split(*worst);
            *worst = low;
            boxes.append(high);
        }
        for (const Box &box : boxes)
            palette.append(box.average());
    }
    std::sort(palette.begin(), palette.end(), [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
    while (palette.size() < wanted)
        palette.append(qRgb(0, 0, 0)); // unused entries: the palette always has 256
    if (withTransparency)
        palette.prepend(transparent());
    return palette;
}

QImage convertToDepth(const QImage &rendered, Depth depth, bool withTransparency)
{
    const QImage picture = withTransparency ? withHardEdges(rendered) : rendered;
    switch (depth) {
    case Depth::Palette16:
        // Drawn without antialiasing in these very colours, so the nearest colour is exact.
        return picture.convertToFormat(QImage::Format_Indexed8, palette16(withTransparency));
    case Depth::Palette256:
        // With a palette made for the picture, Qt's nearest-colour mapping needs no dithering,
        // which would only speckle the flat shading.
        return picture.convertToFormat(QImage::Format_Indexed8,
                                       palette256(picture, withTransparency));
    case Depth::Rgb24:
        return picture.convertToFormat(QImage::Format_RGB888);
    }
    return {};
}

} // namespace artwork
