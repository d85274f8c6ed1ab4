#pragma once

#include "rtfcontent.h"

#include <QImage>
#include <QSizeF>

namespace helpviewer {

// Turns the pictures of one topic into images, when the topic is shown. What cannot be shown
// (a metafile, damaged data, a picture of more than 64 million pixels) becomes a framed box of
// the picture's size with a short note. All of a topic's pictures together get a bounded
// number of pixels, so that no text makes the viewer take memory without end.
class RtfPictureDecoder
{
public:
    struct Result
    {
        QImage image;
        QSizeF size; // as shown at the normal zoom, in pixels
    };

    // fontScale is the zoom: a box is drawn at the size it is shown at.
    Result decode(const RtfPicture &picture, qreal fontScale);

    static constexpr qint64 maximumPixels = 64 * 1000 * 1000;

private:
    QImage decodeData(const RtfPicture &picture, QString &note);
    QImage box(QSizeF size, const QString &note);
    static QImage drawnBox(QSize pixels, const QString &note);
    bool takePixels(QSize size);

    qint64 remainingPixels_ = 4 * maximumPixels;
    QImage exhausted_; // the one box shown once the pixels are used up
};

} // namespace helpviewer
