/*
 * Converts text between QString and the one-byte text of the ANSI code page. On Windows both
 * directions go through the shared code page functions; elsewhere they work unit by unit on the
 * Windows-1252 table. Encoding stops at the first character without a byte and reports its place
 * instead of a partial result. The byte table is built from fromAnsi() itself, so it agrees with
 * the decoder of the platform.
 */
#include "ansicodepage.h"

#include "common/windowsansi.h"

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
        // The position is used directly as an index into text, so it counts UTF-16 units, not
        // characters.
        result.position = static_cast<qsizetype>(encoded.position);
        result.unencodable = text.mid(result.position, static_cast<qsizetype>(encoded.length));
    }
    return result;
}

#else

namespace {

// The table is plain C++ (common/windowsansi.h), so that the build tool decodes as the programs do.
char16_t characterOfByte(unsigned char byte)
{
    return windows1252Character(byte);
}

std::optional<char> byteOfCharacter(char16_t character)
{
    // In these two ranges the byte equals the character's number: U+00E9 becomes 0xE9.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    // The table's index is the distance from byte 0x80, so a match at index 5 gives byte 0x85.
    for (std::size_t i = 0; i < windows1252TypographicRange.size(); ++i) {
        if (windows1252TypographicRange[i] == character)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// A surrogate pair is one character; a lone surrogate is one unit on its own.
qsizetype characterLength(const QString &text, qsizetype at)
{
    // The bound is tested before the next unit is read, so a high surrogate at the end of the text
    // counts as 1.
    const bool pair
        = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

} // namespace

QString fromAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(characterOfByte(static_cast<unsigned char>(byte)));
    return text;
}

AnsiEncoding toAnsi(const QString &text)
{
    AnsiEncoding result;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<char> byte = byteOfCharacter(text.at(i).unicode());
        if (!byte) {
            result.position = i;
            result.unencodable = text.mid(i, characterLength(text, i));
            // bytes is still unset in the result here, which is how the caller recognises the
            // failure.
            return result;
        }
        bytes[i] = *byte;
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
            // The length is given explicitly, so byte 0 is decoded like the others.
            const QString character = fromAnsi(QByteArrayView(&single, 1));
            const bool oneCharacter = character.size() == 1;
            made.characters[static_cast<std::size_t>(byte)]
                = oneCharacter ? character.at(0).unicode() : char16_t(QChar::ReplacementCharacter);
            made.oneCharacterPerByte = made.oneCharacterPerByte && oneCharacter;
            all += single;
        }
        // Decoding each byte alone is not proof enough: in a code page with two-byte characters,
        // neighbours may join into one. The 256 bytes are therefore decoded together too and must
        // give the same 256 units.
        const QString whole = fromAnsi(all);
        made.oneCharacterPerByte = made.oneCharacterPerByte
            && QStringView(whole)
                == QStringView(made.characters.data(), qsizetype(made.characters.size()));
        return made;
    }();
    return table;
}

} // namespace common
