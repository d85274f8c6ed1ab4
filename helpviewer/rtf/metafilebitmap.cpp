#include "metafilebitmap.h"

#include <QtEndian>
#include <algorithm>
#include <array>

namespace helpviewer {

namespace {

// The record of this code in a table of records, or none.
template<typename Records, typename Code>
const typename Records::value_type *recordOf(const Records &records, Code code)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [code](const auto &record) { return record.code == code; });
    return found != records.end() ? &*found : nullptr;
}

template<typename Codes, typename Code> bool listed(const Codes &codes, Code code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

constexpr quint32 placeableKey = 0x9AC6CDD7;
constexpr qsizetype placeableHeaderSize = 22;
constexpr quint16 headerWords = 9;
constexpr qsizetype recordHeaderSize = 6; // its size in 16-bit words, and its function

constexpr quint16 endOfFile = 0x0000;

// The records that draw a device-independent bitmap, and where in each the bitmap starts:
// after the record's header and the fixed parameters before it.
struct BitmapRecord
{
    quint16 code; // the record's function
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

quint16 word16(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 word32(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

// Enhanced metafiles: records of 32-bit words, each its type and its size in bytes.
namespace enhanced {

constexpr quint32 headerType = 1;
constexpr quint32 endOfFile = 14;
constexpr quint32 signature = 0x464D4520; // " EMF"
constexpr qsizetype signatureOffset = 40;
constexpr qsizetype smallestHeader = 88;
constexpr qsizetype recordHeaderSize = 8;
constexpr quint32 rgbColours = 0; // DIB_RGB_COLORS

// The records that draw a device-independent bitmap, and where in each the bitmap's offsets
// and sizes (of its header and colours, then of its pixels) and its colour usage stand.
struct BitmapRecord
{
    quint32 code; // the record's type
    qsizetype bitmapFields;
    qsizetype colourUsage;
};
constexpr std::array<BitmapRecord, 4> bitmapRecords {{
    {81, 48, 64}, // StretchDIBits
    {80, 48, 64}, // SetDIBitsToDevice
    {76, 84, 80}, // BitBlt
    {77, 84, 80}, // StretchBlt
}};

// Records that set up how the picture is drawn, or make objects for it, and draw nothing.
constexpr std::array<quint32, 36> settingRecords {
    9, // SetWindowExtEx
    10, // SetWindowOrgEx
    11, // SetViewportExtEx
    12, // SetViewportOrgEx
    13, // SetBrushOrgEx
    16, // SetMapperFlags
    17, // SetMapMode
    18, // SetBkMode
    19, // SetPolyFillMode
    20, // SetROP2
    21, // SetStretchBltMode
    22, // SetTextAlign
    24, // SetTextColor
    25, // SetBkColor
    26, // OffsetClipRgn
    29, // ExcludeClipRect
    30, // IntersectClipRect
    31, // ScaleViewportExtEx
    32, // ScaleWindowExtEx
    33, // SaveDC
    34, // RestoreDC
    35, // SetWorldTransform
    36, // ModifyWorldTransform
    37, // SelectObject
    38, // CreatePen
    39, // CreateBrushIndirect
    40, // DeleteObject
    48, // SelectPalette
    49, // CreatePalette
    52, // RealizePalette
    67, // SelectClipPath
    70, // GdiComment
    75, // ExtSelectClipRgn
    82, // ExtCreateFontIndirectW
    98, // SetIcmMode
    115, // SetLayout
};

// The bitmap of a record that draws one: its header and colours, then its pixels, as one
// device-independent bitmap; none where the record lies about where they are.
std::optional<QByteArray> bitmapOf(const QByteArray &record, const BitmapRecord &kind)
{
    if (record.size() < kind.bitmapFields + 16 || record.size() < kind.colourUsage + 4
        || word32(record, kind.colourUsage) != rgbColours)
        return std::nullopt;
    const auto part = [&record](qsizetype field) -> std::optional<QByteArray> {
        const qint64 offset = word32(record, field);
        const qint64 size = word32(record, field + 4);
        if (size == 0 || offset < recordHeaderSize || offset > record.size()
            || size > record.size() - offset)
            return std::nullopt;
        return record.mid(offset, size);
    };
    const std::optional<QByteArray> header = part(kind.bitmapFields);
    const std::optional<QByteArray> pixels = part(kind.bitmapFields + 8);
    if (!header || !pixels)
        return std::nullopt; // a blit without a bitmap fills with a brush
    return *header + *pixels;
}

} // namespace enhanced

} // namespace

std::optional<QByteArray> enhancedMetafileBitmap(const QByteArray &metafile)
{
    if (metafile.size() < enhanced::smallestHeader || word32(metafile, 0) != enhanced::headerType
        || word32(metafile, enhanced::signatureOffset) != enhanced::signature)
        return std::nullopt;
    qsizetype position = word32(metafile, 4);
    if (position < enhanced::smallestHeader || position > metafile.size())
        return std::nullopt;

    std::optional<QByteArray> bitmap;
    while (position + enhanced::recordHeaderSize <= metafile.size()) {
        const quint32 type = word32(metafile, position);
        const qint64 size = word32(metafile, position + 4);
        if (size < enhanced::recordHeaderSize || size % 4 != 0 || size > metafile.size() - position)
            return std::nullopt; // a record beyond the data: damaged
        if (type == enhanced::endOfFile)
            return bitmap;
        if (const enhanced::BitmapRecord *kind = recordOf(enhanced::bitmapRecords, type)) {
            if (bitmap)
                return std::nullopt; // a second picture
            bitmap = enhanced::bitmapOf(metafile.mid(position, size), *kind);
            if (!bitmap)
                return std::nullopt;
        } else if (!listed(enhanced::settingRecords, type)) {
            return std::nullopt; // it draws something besides the bitmap
        }
        position += size;
    }
    return bitmap; // a metafile whose end record is missing keeps what it has
}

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
        if (const BitmapRecord *record = recordOf(bitmapRecords, function)) {
            const bool rgbColours = record->colourUsageOffset < 0
                || (record->colourUsageOffset + 2 <= size
                    && word16(metafile, position + record->colourUsageOffset) == 0);
            if (bitmap || !rgbColours || size <= record->bitmapOffset)
                return std::nullopt; // a second picture, palette colours, or no bitmap at all
            bitmap = metafile.mid(position + record->bitmapOffset, size - record->bitmapOffset);
        } else if (!listed(settingRecords, function)) {
            return std::nullopt; // it draws something besides the bitmap
        }
        position += size;
    }
    return bitmap; // a metafile whose end record is missing keeps what it has
}

} // namespace helpviewer
