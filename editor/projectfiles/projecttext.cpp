#include "projecttext.h"

#include "common/qt/ansicodepage.h"
#include "helpformat/helpproject.h"

#include <array>
#include <cstdint>

namespace editor {

namespace {

bool isLineBreak(char16_t c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n' || c == u'\r';
}

bool isPlainAscii(char16_t c)
{
    return c < 0x80 && c != u'\n' && c != u'\r';
}

// The byte of every character that the code page holds as one byte of its own, found once by
// asking the code page itself about each of its bytes; -1 for every other character. ASCII
// is the same in every ANSI code page and needs no table.
class SingleBytes
{
public:
    SingleBytes()
    {
        m_bytes.fill(-1);
        const auto &characters = common::ansiByteTable().characters;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char single = char(byte);
            const char16_t character = characters[std::size_t(byte)];
            if (character < 0x80)
                continue;
            const common::AnsiEncoding back = common::toAnsi(QString(QChar(character)));
            if (back.bytes && *back.bytes == QByteArrayView(&single, 1))
                m_bytes[character] = std::int16_t(byte);
        }
    }

    int byteOf(char16_t c) const { return m_bytes[c]; }

private:
    std::array<std::int16_t, 0x10000> m_bytes;
};

const SingleBytes &singleBytes()
{
    static const SingleBytes table;
    return table;
}

// One pass over the text, straight into the bytes: line breaks of any kind become CR LF, the
// line-feed symbol the byte LF, ASCII stays, and only what the table does not know is handed to
// the code page's own conversion, in runs.
TextBytes encode(const QString &rawText, bool lineEndAfterLast)
{
    const SingleBytes &table = singleBytes();
    const char16_t *text = reinterpret_cast<const char16_t *>(rawText.utf16());
    const qsizetype size = rawText.size();
    const auto convertedAlone = [&](qsizetype at) {
        const char16_t c = text[at];
        return !isPlainAscii(c) && !isLineBreak(c) && c != lineFeedSymbol && table.byteOf(c) < 0;
    };

    TextBytes result;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size + size / 16 + 2));
    qsizetype line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < size;) {
        const char16_t c = text[i];
        if (isPlainAscii(c)) {
            bytes += char(c);
            ++i;
        } else if (isLineBreak(c)) {
            bytes += helpformat::lineEnd;
            ++line;
            lineStart = ++i;
        } else if (c == lineFeedSymbol) {
            bytes += '\n';
            ++i;
        } else if (const int byte = table.byteOf(c); byte >= 0) {
            bytes += char(byte);
            ++i;
        } else {
            qsizetype end = i + 1;
            while (end < size && convertedAlone(end))
                ++end;
            const common::AnsiEncoding encoded = common::toAnsi(rawText.mid(i, end - i));
            if (!encoded.bytes) {
                result.unencodable = encoded.unencodable;
                result.line = line;
                result.column = i + encoded.position - lineStart + 1;
                return result;
            }
            bytes.append(encoded.bytes->constData(), std::size_t(encoded.bytes->size()));
            i = end;
        }
    }
    if (lineEndAfterLast && size > 0)
        bytes += helpformat::lineEnd;
    result.bytes = std::move(bytes);
    return result;
}

QString codePoint(const QString &character)
{
    const uint value = character.size() == 2 && character.at(0).isHighSurrogate()
        ? QChar::surrogateToUcs4(character.at(0), character.at(1))
        : character.at(0).unicode();
    return QStringLiteral("U+%1").arg(value, 4, 16, QChar(u'0')).toUpper();
}

// Writes the decoded characters character(0) ... character(size - 1) to out as the view shows
// them: CR LF or a lone CR becomes one line break "\n", a lone LF the line-feed symbol, and a
// final line end starts no further line. out may be where the characters come from: it never
// runs ahead of them. Returns the length written.
template<typename Characters>
qsizetype withLinesMarked(const Characters &character, qsizetype size, QChar *out)
{
    qsizetype to = 0;
    for (qsizetype from = 0; from < size; ++from) {
        const char16_t c = character(from);
        if (c == u'\r') {
            if (from + 1 < size && character(from + 1) == u'\n')
                ++from;
            out[to++] = QChar(u'\n');
        } else if (c == u'\n') {
            out[to++] = QChar(lineFeedSymbol);
        } else {
            out[to++] = QChar(c);
        }
    }
    // Every other LF has become the symbol, so a final "\n" is the final line end.
    if (to > 0 && out[to - 1] == u'\n')
        --to;
    return to;
}

} // namespace

QString textFromBytes(std::string_view bytes)
{
    const auto size = qsizetype(bytes.size());
    if (const common::AnsiByteTable &table = common::ansiByteTable(); table.oneCharacterPerByte) {
        QString text(size, Qt::Uninitialized);
        text.truncate(withLinesMarked(
            [&](qsizetype at) {
                return table.characters[static_cast<unsigned char>(bytes[std::size_t(at)])];
            },
            size, text.data()));
        return text;
    }
    // A code page of more than one byte per character: decoded whole, then marked in place
    // (CR and LF are the same bytes in every ANSI code page).
    QString text = common::fromAnsi(QByteArrayView(bytes.data(), size));
    QChar *data = text.data();
    text.truncate(
        withLinesMarked([&](qsizetype at) { return data[at].unicode(); }, text.size(), data));
    return text;
}

TextBytes fileBytesFromText(const QString &rawText)
{
    return encode(rawText, true);
}

TextBytes lineBytesFromText(const QString &text)
{
    return encode(text, false);
}

QString unencodableMessage(const TextBytes &result, const QString &what)
{
    return QStringLiteral("%1 enthält in Zeile %2, Stelle %3 das Zeichen „%4“ (%5). Dieses "
                          "Zeichen gibt es im Zeichensatz der Dateien (Windows-1252) nicht.\n\n"
                          "Ersetzen oder entfernen Sie es. Es wurde nichts geschrieben.")
        .arg(what)
        .arg(result.line)
        .arg(result.column)
        .arg(result.unencodable, codePoint(result.unencodable));
}

} // namespace editor
