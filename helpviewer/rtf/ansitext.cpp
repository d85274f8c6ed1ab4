#include "ansitext.h"

#include "common/qt/ansicodepage.h"

#include <array>

namespace helpviewer {

namespace {

const std::array<QChar, 256> &ansiTable()
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> chars {};
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString decoded = common::fromAnsi(QByteArrayView(&c, 1));
            chars[static_cast<std::size_t>(byte)]
                = decoded.size() == 1 ? decoded.front() : QChar::ReplacementCharacter;
        }
        return chars;
    }();
    return table;
}

} // namespace

QChar ansiChar(char byte)
{
    return ansiTable()[static_cast<unsigned char>(byte)];
}

QString ansiText(std::string_view bytes)
{
    const auto &table = ansiTable();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = table[static_cast<unsigned char>(byte)];
    return text;
}

} // namespace helpviewer
