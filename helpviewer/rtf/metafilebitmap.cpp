#include "metafilebitmap.h"

#include <QtEndian>
#include <algorithm>
#include <array>

namespace helpviewer {

namespace {

constexpr quint32 placeableKey = 0x9AC6CDD7;
constexpr qsizetype placeableHeaderSize = 22;
constexpr quint16 headerWords = 9;
constexpr qsizetype recordHeaderSize = 6; // its size in 16-bit words, and its function

constexpr quint16 endOfFile = 0x0000;

// The records that draw a device-independent bitmap, and where in each the bitmap starts:
// after the record's header and the fixed parameters before it.
struct BitmapRecord
{
    quint16 function;
    qsizetype bitmapOffset;
    qsizetype colourUsageOffset; // -1 for records that always give colours as RGB
};
constexpr std::array<BitmapRecord, 4> bitmapRecords {{
    {0x0F43, 28, 10}, // StretchDIB
    {0x0B41, 26, -1}, // DIBStretchBlt
    {0x0940, 22, -1}, // DIBBitBlt
    {0x0D33, 24, 6}, // SetDIBitsToDevice
}};

// Records that set up how the picture is drawn, or make objects for it, and draw nothing.
constexpr std::array<quint16, 32> settingRecords {
    0x001E, // SaveDC
    0x0127, // RestoreDC
    0x0102, // SetBkMode
    0x0103, // SetMapMode
    0x0104, // SetROP2
    0x0105, // SetRelAbs
    0x0106, // SetPolyFillMode
    0x0107, // SetStretchBltMode
    0x0108, // SetTextCharExtra
    0x012E, // SetTextAlign
    0x0149, // SetLayout
    0x0201, // SetBkColor
    0x0209, // SetTextColor
    0x020A, // SetTextJustification
    0x020B, // SetWindowOrg
    0x020C, // SetWindowExt
    0x020D, // SetViewportOrg
    0x020E, // SetViewportExt
    0x020F, // OffsetWindowOrg
    0x0211, // OffsetViewportOrg
    0x0410, // ScaleWindowExt
    0x0412, // ScaleViewportExt
    0x0415, // ExcludeClipRect
    0x0416, // IntersectClipRect
    0x0231, // SetMapperFlags
    0x012D, // SelectObject
    0x01F0, // DeleteObject
    0x02FA, // CreatePenIndirect
    0x02FC, // CreateBrushIndirect
    0x02FB, // CreateFontIndirect
    0x0234, // SelectPalette
    0x0035, // RealizePalette
};

bool setsUp(quint16 function)
{
    return std::find(settingRecords.begin(), settingRecords.end(), function)
        != settingRecords.end();
}

const BitmapRecord *bitmapRecord(quint16 function)
{
    const auto found
        = std::find_if(bitmapRecords.begin(), bitmapRecords.end(),
                       [function](const BitmapRecord &r) { return r.function == function; });
    return found != bitmapRecords.end() ? &*found : nullptr;
}

quint16 word16(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 word32(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

} // namespace

std::optional<QByteArray> metafileBitmap(const QByteArray &metafile)
{
    qsizetype position = 0;
    if (metafile.size() >= 4 && word32(metafile, 0) == placeableKey)
        position = placeableHeaderSize;
    if (metafile.size() < position + 2 * headerWords)
        return std::nullopt;
    const quint16 type = word16(metafile, position);
    if ((type != 1 && type != 2) || word16(metafile, position + 2) != headerWords)
        return std::nullopt;
    position += 2 * headerWords;

    std::optional<QByteArray> bitmap;
    while (position + recordHeaderSize <= metafile.size()) {
        const qint64 size = qint64(word32(metafile, position)) * 2;
        const quint16 function = word16(metafile, position + 4);
        if (function == endOfFile)
            return bitmap;
        if (size < recordHeaderSize || size > metafile.size() - position)
            return std::nullopt; // a record beyond the data: damaged
        if (const BitmapRecord *record = bitmapRecord(function)) {
            const bool rgbColours = record->colourUsageOffset < 0
                || (record->colourUsageOffset + 2 <= size
                    && word16(metafile, position + record->colourUsageOffset) == 0);
            if (bitmap || !rgbColours || size <= record->bitmapOffset)
                return std::nullopt; // a second picture, palette colours, or no bitmap at all
            bitmap = metafile.mid(position + record->bitmapOffset, size - record->bitmapOffset);
        } else if (!setsUp(function)) {
            return std::nullopt; // it draws something besides the bitmap
        }
        position += size;
    }
    return bitmap; // a metafile whose end record is missing keeps what it has
}

} // namespace helpviewer
