#include "ansicodepage.h"

#ifdef Q_OS_WIN
#include "common/windowsansi.h"
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

namespace common {

#ifdef Q_OS_WIN

// The conversion itself is plain C++ (common/windowsansi.h), so the Windows cross-build checks it.

QString fromAnsi(QByteArrayView bytes)
{
    return QString::fromStdU16String(
        decodeFromCodePage(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size()))));
}

AnsiEncoding toAnsi(const QString &text)
{
    const QStringView view(text);
    const CodePageEncoding encoded = encodeToCodePage(
        std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())));
    AnsiEncoding result;
    if (encoded.bytes) {
        result.bytes = QByteArray::fromStdString(*encoded.bytes);
    } else {
        result.position = static_cast<qsizetype>(encoded.position);
        result.unencodable = text.mid(result.position, static_cast<qsizetype>(encoded.length));
    }
    return result;
}

#else

namespace {

bool encodesOnItsOwn(QStringView character)
{
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(character);
    return !encoder.hasError() && bytes.size() == 1;
}

// A surrogate pair is one character; a lone surrogate is one unit on its own.
qsizetype characterLength(const QString &text, qsizetype at)
{
    const bool pair
        = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

} // namespace

QString fromAnsi(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

AnsiEncoding toAnsi(const QString &text)
{
    AnsiEncoding result;
    // Fast path: one encoder for the whole text; only on failure look for the culprit.
    QStringEncoder encoder("windows-1252");
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError() && bytes.size() == text.size()) {
        result.bytes = bytes;
        return result;
    }
    bytes.clear();
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = characterLength(text, i);
        const QStringView character = QStringView(text).mid(i, length);
        if (!encodesOnItsOwn(character)) {
            result.unencodable = character.toString();
            result.position = i;
            return result;
        }
        bytes += QStringEncoder("windows-1252").encode(character);
        i += length;
    }
    result.bytes = bytes;
    return result;
}

#endif

const AnsiByteTable &ansiByteTable()
{
    static const AnsiByteTable table = [] {
        AnsiByteTable made;
        made.oneCharacterPerByte = true;
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte) {
            const char single = static_cast<char>(byte);
            const QString character = fromAnsi(QByteArrayView(&single, 1));
            const bool oneCharacter = character.size() == 1;
            made.characters[static_cast<std::size_t>(byte)]
                = oneCharacter ? character.at(0).unicode() : char16_t(QChar::ReplacementCharacter);
            made.oneCharacterPerByte = made.oneCharacterPerByte && oneCharacter;
            all += single;
        }
        const QString whole = fromAnsi(all);
        made.oneCharacterPerByte = made.oneCharacterPerByte
            && QStringView(whole)
                == QStringView(made.characters.data(), qsizetype(made.characters.size()));
        return made;
    }();
    return table;
}

} // namespace common
