#pragma once

#include <QByteArray>
#include <QtEndian>

// What a PNG file says about itself in its header and palette chunks, read from its bytes so
// that a check sees the stored depth and not what a reader makes of it.
struct StoredPng
{
    bool valid = false;
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = -1; // 2: RGB, 3: palette, 6: RGB with alpha
    int paletteEntries = 0;
};

inline StoredPng readStoredPng(const QByteArray &bytes)
{
    StoredPng png;
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return png;
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        const auto length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        const char *data = bytes.constData() + at + 8;
        if (at + 12 + qsizetype(length) > bytes.size())
            return png;
        if (type == "IHDR" && length >= 13) {
            png.width = int(qFromBigEndian<quint32>(data));
            png.height = int(qFromBigEndian<quint32>(data + 4));
            png.bitDepth = quint8(data[8]);
            png.colourType = quint8(data[9]);
        } else if (type == "PLTE") {
            png.paletteEntries = int(length / 3);
        } else if (type == "IEND") {
            png.valid = png.width > 0;
            return png;
        }
        at += 12 + qsizetype(length);
    }
    return png;
}
