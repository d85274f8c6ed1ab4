#pragma once

// A {\pict} group being read: its format, sizes and scales, its description from the shape
// properties in its {\*\picprop}, and its data, written as hexadecimal digits or given whole
// after \bin.

#include "rtfcontent.h"
#include "rtfshapeproperties.h"

#include <QByteArrayView>
#include <optional>

namespace helpviewer {

class RtfPictureReader
{
public:
    void start();
    // Whether the word was one of a picture's.
    bool pictureWord(QByteArrayView word, std::optional<int> parameter);
    // Reads the digits from position on and returns where they end; with wanted false they are
    // only passed over.
    qsizetype readHexData(QByteArrayView rtf, qsizetype position, bool wanted);
    void appendBinaryData(QByteArrayView data);
    RtfShapeProperties &properties() { return m_properties; }
    RtfPicture take();

private:
    RtfPicture m_picture;
    RtfShapeProperties m_properties;
    int m_highNibble = -1;
};

} // namespace helpviewer
