/*
 * Converts between text in the editor, its lines joined by LF, and file bytes in the ANSI code
 * page with project::lineEnd between lines. Both directions mark line breaks with CR during the
 * conversion, because the byte LF stands for the line-feed symbol within a line. When a character
 * has no byte, encode returns its place instead of bytes, and unencodableMessage words it for the
 * user.
 */
#include "projecttext.h"

#include "common/qt/ansicodepage.h"
#include "editor/project/helpproject.h"

namespace editor {

namespace {

constexpr char16_t lineBreakMark = u'\r';

bool isLineBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n' || c == u'\r';
}

// Line breaks of any kind become one CR each, the line-feed symbol the byte LF; CR is the one
// byte that a line can never hold.
QString withMarkedLines(const QString &rawText)
{
    QString text = rawText;
    // One pass with else-if, so that an LF just made from the symbol is not taken for a line
    // break.
    for (QChar &c : text) {
        if (isLineBreak(c))
            c = QChar(lineBreakMark);
        else if (c == QChar(lineFeedSymbol))
            c = QChar(u'\n');
    }
    return text;
}

TextBytes encode(const QString &rawText, bool lineEndAfterLast)
{
    TextBytes result;
    const QString text = withMarkedLines(rawText);
    const common::AnsiEncoding encoded = common::toAnsi(text);
    if (!encoded.bytes) {
        result.unencodable = encoded.unencodable;
        const qsizetype lineStart = text.lastIndexOf(QChar(lineBreakMark), encoded.position) + 1;
        result.line = text.left(encoded.position).count(QChar(lineBreakMark)) + 1;
        result.column = encoded.position - lineStart + 1;
        return result;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(encoded.bytes->size() + encoded.bytes->size() / 16));
    for (const char byte : *encoded.bytes) {
        if (byte == '\r')
            bytes += project::lineEnd;
        else
            bytes += byte;
    }
    // Empty text stays without bytes; a line end would make it one empty line.
    if (lineEndAfterLast && !text.isEmpty())
        bytes += project::lineEnd;
    result.bytes = std::move(bytes);
    return result;
}

// Expects at least one unit. Ł gives U+0141, and the surrogate pair D83D DE00 is joined to
// U+1F600.
QString codePoint(const QString &character)
{
    const uint value = character.size() == 2 && character.at(0).isHighSurrogate()
        ? QChar::surrogateToUcs4(character.at(0), character.at(1))
        : character.at(0).unicode();
    return QStringLiteral("U+%1").arg(value, 4, 16, QChar(u'0')).toUpper();
}

} // namespace

QString textFromBytes(std::string_view bytes)
{
    // Lines joined by CR, which no line holds, so that the whole text is converted at once.
    const project::Lines lines = project::splitLines(bytes);
    std::string joined;
    joined.reserve(bytes.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += '\r';
        joined += lines[i];
    }
    QString text = common::fromAnsi(QByteArrayView(joined.data(), qsizetype(joined.size())));
    // LF must become the symbol before CR becomes LF; the other way round, in separate passes,
    // line breaks would end up as symbols.
    for (QChar &c : text) {
        if (c == u'\n')
            c = QChar(lineFeedSymbol);
        else if (c == u'\r')
            c = QChar(u'\n');
    }
    return text;
}

TextBytes fileBytesFromText(const QString &rawText)
{
    return encode(rawText, true);
}

TextBytes typedBytesFromText(const QString &rawText)
{
    return encode(rawText, false);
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
