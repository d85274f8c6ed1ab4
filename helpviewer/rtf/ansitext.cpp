/*
 * Decodes bytes by table lookup, each giving exactly one QChar.
 */
#include "ansitext.h"

#include "common/qt/ansicodepage.h"

namespace helpviewer {

QChar ansiChar(char byte)
{
    // Where char is signed, byte 0xE4 would index at -28 without the cast, not 228.
    return QChar(common::ansiByteTable().characters[static_cast<unsigned char>(byte)]);
}

QString ansiText(std::string_view bytes)
{
    const auto &table = common::ansiByteTable().characters;
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table[static_cast<unsigned char>(byte)]);
    return text;
}

} // namespace helpviewer
