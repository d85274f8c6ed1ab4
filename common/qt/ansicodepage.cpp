#include "ansicodepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace common {

namespace {

#ifdef Q_OS_WIN
bool encodesOnItsOwn(QStringView character)
{
    BOOL usedDefault = FALSE;
    char buffer[8];
    const int written = WideCharToMultiByte(
        CP_ACP, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t *>(character.utf16()),
        static_cast<int>(character.size()), buffer, sizeof buffer, nullptr, &usedDefault);
    return written == 1 && !usedDefault;
}
#else
bool encodesOnItsOwn(QStringView character)
{
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(character);
    return !encoder.hasError() && bytes.size() == 1;
}
#endif

} // namespace

QString fromAnsi(QByteArrayView bytes)
{
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(bytes);
#else
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
#endif
}

AnsiEncoding toAnsi(const QString &text)
{
    AnsiEncoding result;
    QByteArray bytes;
    bytes.reserve(text.size());
#ifndef Q_OS_WIN
    // Fast path: one encoder for the whole text; only on failure look for the culprit.
    QStringEncoder encoder("windows-1252");
    bytes = encoder.encode(text);
    if (!encoder.hasError() && bytes.size() == text.size()) {
        result.bytes = bytes;
        return result;
    }
    bytes.clear();
#endif
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        if (!encodesOnItsOwn(character)) {
            result.unencodable = character.toString();
            result.position = i;
            return result;
        }
#ifdef Q_OS_WIN
        bytes += character.toString().toLocal8Bit();
#else
        bytes += QStringEncoder("windows-1252").encode(character);
#endif
        i += length;
    }
    result.bytes = bytes;
    return result;
}

} // namespace common
