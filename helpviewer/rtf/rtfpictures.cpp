/*
 * Turns a picture's data into an image and the size to show it at, or into a grey box with a short
 * note when no image can be made. decode() gives decodeData() a function that works out, as soon
 * as the size in pixels is known, how many of them are worth keeping. Images and boxes draw on one
 * budget, m_remainingPixels, so what a picture gets depends on those decoded before it.
 * Device-independent bitmaps, PNG and JPEG go through QImageReader, device bitmaps are converted
 * here, and a metafile is shown only if a bitmap can be taken out of it.
 */
#include "rtfpictures.h"

#include "metafilebitmap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace helpviewer {

namespace {

// A twip is 1/1440 inch, so 15 of them make a pixel at 96 pixels an inch.
constexpr qreal twipsPerPixel = 15.0;
constexpr qreal largestShownSide = 4000.0;
// A box is a placeholder: larger ones are drawn at this size and stretched.
constexpr qreal largestBoxSide = 256.0;
// Pictures of up to this many pixels are kept as decoded, whatever size they are shown at.
constexpr qint64 smallPicturePixels = 512 * 512;
// A picture that tells no size of its own is shown as a box of this size.
constexpr QSizeF unknownSize(96.0, 64.0);

QString damagedNote()
{
    return QStringLiteral("Bild beschädigt");
}

QString tooLargeNote()
{
    return QStringLiteral("Bild zu groß");
}

QString unsupportedNote()
{
    return QStringLiteral("Bildformat nicht unterstützt");
}

QString metafileNote()
{
    return QStringLiteral("Metafile-Grafik, hier nicht darstellbar");
}

bool tooManyPixels(QSize size)
{
    // Widened before multiplying: sides of 1 << 20 each, which the picture reader lets through,
    // give 1 << 40 and would overflow an int.
    return qint64(size.width()) * size.height() > RtfPictureDecoder::maximumPixels();
}

qreal devicePixelRatio()
{
    // Without an application object there is no screen to ask. A ratio below 1 is raised so that
    // pictures keep at least one pixel per shown pixel.
    return qGuiApp ? std::max(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

// The image at no more than the kept size. Qt's smooth scaling makes the whole image 32 bits
// deep first, which for a large picture of one bit a pixel takes many times its memory and
// most of the time: such a picture is first brought to twice the size by picking pixels.
QImage fitted(QImage image, QSize kept)
{
    // Pictures are only ever made smaller here; a null image passes through for the caller to
    // notice.
    if (image.isNull() || (image.width() <= kept.width() && image.height() <= kept.height()))
        return image;
    // For example, a one-bit image of 8000 x 6000 with 500 x 400 to keep is first picked down to
    // 1000 x 800, and only that is made 32 bits deep and smoothed. Bounding by the image's own
    // size keeps a side that is already small from growing.
    const QSize twice = (kept * 2).boundedTo(image.size());
    if (image.depth() < 32 && twice != image.size())
        image = image.scaled(twice, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image.scaled(kept.boundedTo(image.size()), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

quint32 little32(const QByteArray &data, qsizetype offset)
{
    // Reads byte by byte as far as alignment goes, so any offset will do, but does not check the
    // length: dibLayout() makes sure of that first.
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

quint16 little16(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// A device-independent bitmap is a bitmap file without its file header: the header is put in
// front, with the offset of the pixels counted from the bitmap's own header and colour table.
struct DibLayout
{
    QSize size;
    // Counted from the start of the bitmap data, without the file header that bitmapFile() puts in
    // front.
    qsizetype pixelOffset = 0;
};

std::optional<DibLayout> dibLayout(const QByteArray &data)
{
    // The shortest header has 12 bytes, and its last field, read below, ends exactly there.
    if (data.size() < 12)
        return std::nullopt;
    // The first field is the header's own length and decides where the other fields lie and how
    // wide they are.
    const quint32 headerSize = little32(data, 0);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitCount = 0;
    qint64 colours = 0;
    qint64 entrySize = 4;
    qint64 masks = 0;
    if (headerSize == 12) {
        width = little16(data, 4);
        height = little16(data, 6);
        bitCount = little16(data, 10);
        // Colour table entries after the short header have three bytes, those after the longer
        // ones four.
        entrySize = 3;
    } else if (headerSize >= 40 && headerSize <= quint32(data.size())) {
        width = qint32(little32(data, 4));
        // A negative height marks a bitmap stored from the top line down; only its amount matters
        // here. It is widened before std::abs because the lowest 32-bit value has no positive
        // counterpart in 32 bits.
        height = std::abs(qint64(qint32(little32(data, 8))));
        bitCount = little16(data, 14);
        const quint32 compression = little32(data, 16);
        colours = little32(data, 32);
        // Only the 40-byte header is followed by separate colour masks, which push the colour
        // table and the pixels back by 12 or 16 bytes.
        if (headerSize == 40 && compression == 3)
            masks = 12;
        else if (headerSize == 40 && compression == 6)
            masks = 16;
    } else {
        return std::nullopt;
    }
    // A count of zero means a full table: at 8 bits that is 256 entries.
    if (colours == 0 && bitCount <= 8)
        colours = qint64(1) << bitCount;
    // The colour count comes from the data and may be close to 1 << 32, so the sum is made in 64
    // bits. With a 40-byte header and 256 colours it is 40 + 256 * 4 = 1064.
    const qint64 offset = headerSize + masks + colours * entrySize;
    if (width <= 0 || height <= 0 || width > 1 << 20 || height > 1 << 20 || offset > data.size())
        return std::nullopt;
    return DibLayout {QSize(int(width), int(height)), qsizetype(offset)};
}

QByteArray bitmapFile(const QByteArray &dib, qsizetype pixelOffset)
{
    constexpr qsizetype fileHeaderSize = 14;
    // The fields not written below stay zero.
    QByteArray file(fileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(fileHeaderSize + dib.size()), file.data() + 2);
    // Both numbers count from the start of the file, so the 14 new bytes are added: an offset of
    // 1064 becomes 1078.
    qToLittleEndian<quint32>(quint32(fileHeaderSize + pixelOffset), file.data() + 10);
    return file + dib;
}

// A device-dependent bitmap's bits, monochrome or true colour, lines from the top.
QImage deviceBitmap(const RtfPicture &picture, QString &note)
{
    const int width = picture.width;
    const int height = picture.height;
    const int bits = picture.bitsPerPixel;
    if (bits != 1 && bits != 24 && bits != 32) {
        note = unsupportedNote();
        return {};
    }
    const qint64 lineBytes
        = picture.bytesPerLine > 0 ? picture.bytesPerLine : (qint64(width) * bits + 15) / 16 * 2;
    // These tests keep the loops below inside the data: each line must hold its pixels, and all
    // the lines must be there.
    if (width <= 0 || height <= 0 || lineBytes * 8 < qint64(width) * bits
        || lineBytes * height > picture.data.size()) {
        note = damagedNote();
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    const auto *bytes = reinterpret_cast<const uchar *>(picture.data.constData());
    for (int y = 0; y < height; ++y) {
        const uchar *line = bytes + lineBytes * y;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bits == 1) {
                // The leftmost pixel is the highest bit of its byte: x = 10 is bit 0x20 of the
                // second byte.
                const bool white = line[x / 8] & (0x80 >> (x % 8));
                out[x] = white ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            } else {
                const uchar *pixel = line + x * (bits / 8);
                // The bytes are stored blue, green, red; a fourth one at 32 bits is ignored.
                out[x] = qRgb(pixel[2], pixel[1], pixel[0]);
            }
        }
    }
    return image;
}

// The picture's size before it is scaled, in pixels.
QSizeF unscaledSize(const RtfPicture &picture, QSize decoded)
{
    const bool metafile = picture.format == RtfPicture::Format::Metafile
        || picture.format == RtfPicture::Format::WindowsMetafile
        || picture.format == RtfPicture::Format::EnhancedMetafile;
    // The goal size in twips comes first, as 1440 twips make 96 pixels. A metafile's own size
    // counts before that of the bitmap found in it, and 2540 hundredths of a millimetre are 96
    // pixels too. The size given for other formats is used only when nothing was decoded.
    const auto side = [metafile](int goal, int given, int decodedSide) -> qreal {
        if (goal > 0)
            return goal / twipsPerPixel;
        if (metafile && given > 0)
            return given * 96.0 / 2540.0; // hundredths of a millimetre
        if (decodedSide > 0)
            return decodedSide;
        return given;
    };
    QSizeF size(side(picture.goalWidth, picture.width, decoded.width()),
                side(picture.goalHeight, picture.height, decoded.height()));
    // If one side is unknown the picture is taken as square, so the result is above zero both ways
    // and can be divided by.
    if (size.width() <= 0 && size.height() <= 0)
        size = unknownSize;
    else if (size.width() <= 0)
        size.setWidth(size.height());
    else if (size.height() <= 0)
        size.setHeight(size.width());
    return size;
}

// What a picture's crop values cut off each side, as parts of the side. Word processors crop a
// screenshot to the window it shows. A negative value would add a margin, and crops that leave
// nothing are damaged: either is shown uncropped.
struct Crop
{
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;
};

Crop cropOf(const RtfPicture &picture, QSizeF unscaled)
{
    const auto part = [](int twips, qreal side) {
        // A crop of 720 twips is 48 pixels, half of a side of 96. Negative values count as 0, for
        // each side on its own.
        return side > 0 ? std::max(0, twips) / twipsPerPixel / side : 0.0;
    };
    Crop crop {part(picture.cropLeft, unscaled.width()), part(picture.cropTop, unscaled.height()),
               part(picture.cropRight, unscaled.width()),
               part(picture.cropBottom, unscaled.height())};
    // From here on, opposite crops add up to less than 1, which decode() needs for its divisions.
    if (crop.left + crop.right >= 1 || crop.top + crop.bottom >= 1)
        return {};
    return crop;
}

QSizeF shownSize(const RtfPicture &picture, QSizeF unscaled, const Crop &crop)
{
    // A width of 200 with a quarter cropped and a scale of 50 gives 75. The limits apply to each
    // side separately, so a very long picture can lose its proportions.
    const qreal width = unscaled.width() * (1 - crop.left - crop.right) * picture.scaleX / 100.0;
    const qreal height = unscaled.height() * (1 - crop.top - crop.bottom) * picture.scaleY / 100.0;
    return QSizeF(std::clamp(width, 1.0, largestShownSide),
                  std::clamp(height, 1.0, largestShownSide));
}

QImage cropped(const QImage &image, const Crop &crop)
{
    // The sizes are rounded from the sum of both crops. As that sum is never less than the left or
    // top crop alone, the rectangle cannot reach past the image.
    const QRect part(qRound(crop.left * image.width()), qRound(crop.top * image.height()),
                     image.width() - qRound((crop.left + crop.right) * image.width()),
                     image.height() - qRound((crop.top + crop.bottom) * image.height()));
    // On a small image, rounding may leave no pixel at all; it is then shown whole.
    if (part.isEmpty() || part.size() == image.size())
        return image;
    return image.copy(part);
}

} // namespace

RtfPictureDecoder::Result RtfPictureDecoder::decode(const RtfPicture &picture, qreal fontScale)
{
    // The whole picture at the scale its shown part is shown at, no larger than decoded.
    const KeptSize keptSize = [&picture, fontScale](QSize decoded) {
        if (qint64(decoded.width()) * decoded.height() <= smallPicturePixels)
            return decoded;
        const QSizeF unscaled = unscaledSize(picture, decoded);
        const Crop crop = cropOf(picture, unscaled);
        const QSizeF shown
            = shownSize(picture, unscaled, crop) * std::max(fontScale, 0.1) * devicePixelRatio();
        // The crop is cut out after decoding, so the whole picture has to be kept at the shown
        // part's scale. Decoded at 2000 x 1000, left half cropped and scaled to 50 per cent, it
        // shows 500 x 500 and is kept at 1000 x 500, with font scale and pixel ratio 1.
        QSizeF whole(shown.width() / (1 - crop.left - crop.right),
                     shown.height() / (1 - crop.top - crop.bottom));
        whole = whole.boundedTo(QSizeF(decoded));
        const qreal area = whole.width() * whole.height();
        // Both sides shrink by the root of the ratio, which keeps the proportions: at four times
        // the limit each side is halved.
        if (area > maximumKeptPixels)
            whole *= std::sqrt(maximumKeptPixels / area);
        return QSize(std::max(1, qCeil(whole.width())), std::max(1, qCeil(whole.height())));
    };
    QString note;
    QSize decoded;
    const QImage image = decodeData(picture, keptSize, decoded, note);
    // A size read from the header of a picture that then failed is not used: the box takes its
    // size from the document's own values.
    const QSizeF unscaled = unscaledSize(picture, image.isNull() ? QSize() : decoded);
    const Crop crop = cropOf(picture, unscaled);
    const QSizeF size = shownSize(picture, unscaled, crop);
    if (!image.isNull())
        return {cropped(image, crop), size, {}};
    // Only the box's pixels follow the font scale; the size returned beside it does not, just as
    // for a decoded image.
    return {box(size * fontScale, note), size, note};
}

qint64 RtfPictureDecoder::maximumPixels()
{
    const qint64 megabytes = QImageReader::allocationLimit();
    // The limit is in megabytes and 0 means none. At four bytes a pixel, 256 megabytes allow
    // 67108864 pixels.
    return megabytes > 0 ? megabytes * 1024 * 1024 / 4 : std::numeric_limits<qint64>::max();
}

bool RtfPictureDecoder::takePixels(QSize size)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    // A refusal takes nothing from the budget, so a smaller picture may still fit later.
    if (pixels > m_remainingPixels)
        return false;
    m_remainingPixels -= pixels;
    return true;
}

QImage RtfPictureDecoder::decodeData(const RtfPicture &picture, const KeptSize &keptSize,
                                     QSize &decoded, QString &note)
{
    using Format = RtfPicture::Format;
    QByteArray data;
    const char *format = nullptr;
    switch (picture.format) {
    case Format::Png:
        data = picture.data;
        format = "png";
        break;
    case Format::Jpeg:
        data = picture.data;
        format = "jpeg";
        break;
    case Format::DeviceIndependentBitmap: {
        const std::optional<DibLayout> layout = dibLayout(picture.data);
        if (!layout) {
            note = damagedNote();
            return {};
        }
        data = bitmapFile(picture.data, layout->pixelOffset);
        format = "bmp";
        break;
    }
    case Format::DeviceBitmap: {
        decoded = QSize(picture.width, picture.height);
        if (decoded.isEmpty()) {
            note = damagedNote();
            return {};
        }
        const QSize kept = keptSize(decoded);
        // The decoded size is held against the limit for one image, but the budget is charged only
        // for the pixels kept. Both come before deviceBitmap() allocates the full image.
        if (tooManyPixels(decoded) || !takePixels(kept)) {
            note = tooLargeNote();
            return {};
        }
        return fitted(deviceBitmap(picture, note), kept);
    }
    case Format::WindowsMetafile:
    case Format::EnhancedMetafile:
        if (std::optional<QByteArray> bitmap = picture.format == Format::WindowsMetafile
                ? metafileBitmap(picture.data)
                : enhancedMetafileBitmap(picture.data)) {
            RtfPicture inside;
            inside.format = Format::DeviceIndependentBitmap;
            inside.data = std::move(*bitmap);
            // The inner picture is a device-independent bitmap, so this goes just one level deep.
            // keptSize still refers to the metafile, whose goals, crops and scales therefore apply
            // to the bitmap.
            return decodeData(inside, keptSize, decoded, note);
        }
        note = metafileNote();
        return {};
    case Format::Metafile:
        note = metafileNote();
        return {};
    case Format::Unknown:
        note = unsupportedNote();
        return {};
    }

    // The reader uses the buffer and the buffer uses data, so all three must live until read() is
    // done.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    decoded = reader.size(); // from the header, before any pixel is decoded
    if (!decoded.isValid() || decoded.isEmpty()) {
        note = damagedNote();
        return {};
    }
    const QSize kept = keptSize(decoded);
    if (tooManyPixels(decoded) || !takePixels(kept)) {
        note = tooLargeNote();
        return {};
    }
    // JPEG pictures are decoded at a smaller size directly; the others are scaled after.
    if (picture.format == Format::Jpeg && kept != decoded)
        reader.setScaledSize(kept);
    // A JPEG already scaled by the reader fits and passes through unchanged.
    QImage image = fitted(reader.read(), kept);
    if (image.isNull())
        note = damagedNote();
    return image;
}

QImage RtfPictureDecoder::box(QSizeF size, const QString &note)
{
    const QSize pixels(int(std::clamp(size.width(), 8.0, largestBoxSide)),
                       int(std::clamp(size.height(), 8.0, largestBoxSide)));
    // Boxes of the same size and note share one image and are charged to the budget once.
    const QString key
        = QStringLiteral("%1x%2 %3").arg(pixels.width()).arg(pixels.height()).arg(note);
    if (const auto drawn = m_boxes.constFind(key); drawn != m_boxes.constEnd())
        return *drawn;
    if (!takePixels(pixels)) {
        // When the budget is used up, every box not drawn before becomes this one tiny empty
        // image. It is made once and not charged, so there is always something to show.
        if (m_exhausted.isNull())
            m_exhausted = drawnBox(QSize(8, 8), QString());
        return m_exhausted;
    }
    return m_boxes.insert(key, drawnBox(pixels, note)).value();
}

QImage RtfPictureDecoder::drawnBox(QSize pixels, const QString &note)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(QColor(248, 248, 248));
    QPainter painter(&image);
    painter.setPen(QColor(128, 128, 128));
    // The outline is drawn one pixel beyond the rectangle's width and height, so without the -1
    // its right and bottom edges would fall outside the image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    if (!note.isEmpty() && pixels.width() > 16 && pixels.height() > 12) {
        QFont font = QGuiApplication::font();
        // A third of the height, within limits: a box 24 high gets 8 pixels, one 64 high gets 13
        // rather than 21.
        font.setPixelSize(std::clamp(pixels.height() / 3, 6, 13));
        painter.setFont(font);
        painter.setPen(QColor(64, 64, 64));
        painter.drawText(image.rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap,
                         note);
    }
    return image;
}

} // namespace helpviewer
