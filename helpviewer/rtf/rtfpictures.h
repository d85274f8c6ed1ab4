#pragma once

#include "rtfcontent.h"

#include <QHash>
#include <QImage>
#include <QSizeF>
#include <functional>

namespace helpviewer {

// Turns the pictures of one topic into images, when the topic is shown. Each image is kept at
// the size the picture is shown at (times the screen's pixels per point), never larger than
// decoded, so that the page holds no more pixels than it shows. What cannot be shown (a
// metafile, damaged data, a picture too large for Qt to decode) becomes a small framed box with
// a short note, drawn once for all boxes of the same size and note. All of a topic's images
// together get a bounded number of pixels, so that no text makes the viewer take memory without
// end.
class RtfPictureDecoder
{
public:
    struct Result
    {
        QImage image;
        QSizeF size; // as shown at the normal zoom, in pixels
        QString note; // why a box stands for the picture; empty where it is shown
    };

    // fontScale is the zoom: a picture is kept, and a box drawn, at the size it is shown at.
    Result decode(const RtfPicture &picture, qreal fontScale);

    // A picture decoded at a size Qt refuses (it decodes no image of more than its allocation
    // limit, 128 MB) is too large to show: at four bytes a pixel, this many pixels.
    static qint64 maximumPixels();
    // The pixels one picture is kept at, however large it is shown.
    static constexpr qint64 maximumKeptPixels = 4 * 1024 * 1024;
    // The pixels all of a topic's images are kept at together, boxes included; once they are
    // used up, each picture more is one tiny box.
    static constexpr qint64 pixelBudget = 6 * maximumKeptPixels;

private:
    using KeptSize = std::function<QSize(QSize decoded)>;
    QImage decodeData(const RtfPicture &picture, const KeptSize &keptSize, QSize &decoded,
                      QString &note);
    QImage box(QSizeF size, const QString &note);
    static QImage drawnBox(QSize pixels, const QString &note);
    bool takePixels(QSize size);

    qint64 m_remainingPixels = pixelBudget;
    QHash<QString, QImage> m_boxes; // by size and note
    QImage m_exhausted; // the one box shown once the pixels are used up
};

} // namespace helpviewer
