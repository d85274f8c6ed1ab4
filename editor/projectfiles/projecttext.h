#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

// The project's bytes as the editor's text boxes show them, and back.
//
// A text box shows one line of the file per paragraph. A line may hold a lone LF (only CR LF
// and a lone CR end a line); a text box would show that as a line break and could not tell it
// from one, so it is shown as the symbol U+240A (SYMBOL FOR LINE FEED) and written back as the
// byte LF. That symbol has no byte of its own in the ANSI code page, so nothing else can mean
// it. Every other byte is shown as its character in the ANSI code page and written back
// unchanged. Written text always ends each line with CR LF, as everything the editor writes.
inline constexpr char16_t lineFeedSymbol = u'\u240A';

// The text of a text box that shows these file bytes, one paragraph per line.
QString textFromBytes(std::string_view bytes);

struct TextBytes
{
    std::optional<std::string> bytes; // empty when a character has no byte in the code page
    QString unencodable; // then: that character
    qsizetype line = 0; // on this line (from 1)
    qsizetype column = 0; // at this position in the line (from 1)
};

// A text box's raw text (paragraphs separated by U+2029; a line separator U+2028, which
// Shift+Enter types, counts as a paragraph end) as file lines, each ending with CR LF. No
// text, no line.
TextBytes fileBytesFromText(const QString &rawText);

// Text as typed into a box and written in one piece: its lines (as above) joined by CR LF, with
// no line end after the last one. A single-line box's text is one such line.
TextBytes lineBytesFromText(const QString &text);

// The message for text that the code page cannot hold; what names the text ("Die Projektdatei",
// "Der Name des Themas", ...).
QString unencodableMessage(const TextBytes &result, const QString &what);

} // namespace editor
