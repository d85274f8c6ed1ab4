/*
 * Renders a program's icon at a requested size and packs a list of images into one ICO file.
 * programIcon draws the artwork at a whole-number scale and resamples it where the width does not
 * match. icoFile encodes each image as PNG, then writes header, directory and data. The directory
 * holds sizes and byte offsets, so the PNGs must be encoded before it and appended in the same
 * order.
 */
#include "iconset.h"

#include "tools/artwork/renderer.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>

namespace iconset {

namespace {

const artwork::Artwork &iconArtwork(artwork::Program program)
{
    const auto all = artwork::artworks();
    return *std::find_if(all.begin(), all.end(), [program](const artwork::Artwork &candidate) {
        return candidate.program == program && qstrcmp(candidate.name, "icon") == 0;
    });
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void appendLe16(QByteArray &out, int value)
{
    char bytes[2];
    // Stored low byte first whatever the machine's own byte order: 32 becomes the bytes 20 00 in
    // hex.
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes);
    out.append(bytes, 2);
}

void appendLe32(QByteArray &out, qsizetype value)
{
    char bytes[4];
    qToLittleEndian<quint32>(static_cast<quint32>(value), bytes);
    out.append(bytes, 4);
}

} // namespace

QImage programIcon(artwork::Program program, int size)
{
    const artwork::Artwork &icon = iconArtwork(program);
    const int ownSize = icon.size.width();
    // Rounds up, so that the drawing is reduced rather than enlarged: an own width of 32 and a
    // size of 48 give 79 / 32 = 2.
    const int scale = (size + ownSize - 1) / ownSize;
    const QImage drawn = artwork::render(icon, scale).convertToFormat(QImage::Format_ARGB32);
    if (drawn.width() == size)
        return drawn;
    return drawn.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray icoFile(const QList<QImage> &images)
{
    constexpr int headerSize = 6;
    constexpr int entrySize = 16;
    QList<QByteArray> pngs;
    for (const QImage &image : images)
        pngs.append(png(image.convertToFormat(QImage::Format_ARGB32)));

    QByteArray out;
    appendLe16(out, 0); // reserved
    appendLe16(out, 1); // an icon, not a cursor
    appendLe16(out, static_cast<int>(images.size()));
    // The data starts behind the header and all entries: 6 + 16 * 2 = 38 for two images.
    qsizetype offset = headerSize + entrySize * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        // 256 does not fit into the byte and is written as 0.
        out.append(static_cast<char>(images[i].width() % 256));
        out.append(static_cast<char>(images[i].height() % 256));
        out.append('\0'); // no palette
        out.append('\0'); // reserved
        appendLe16(out, 1); // colour planes
        appendLe16(out, 32); // bits per pixel
        appendLe32(out, pngs[i].size());
        appendLe32(out, offset);
        offset += pngs[i].size();
    }
    for (const QByteArray &entry : pngs)
        out += entry;
    return out;
}

} // namespace iconset
