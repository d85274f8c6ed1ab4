/*
 * Each change runs as one pass: read the whole file, split it into lines, write back the string
 * the change returns. A failed read ends the pass before the change is called.
 */
#include "rewrite.h"

#include "editor/core/messagetitles.h"
#include "editor/projectfiles/projecttext.h"

namespace editor {

std::optional<FileFault> rewriteProjectFile(const QString &projektdatei,
                                            const ProjectChange &change)
{
    const ReadResult read = readWholeFile(projektdatei);
    if (!read.bytes)
        return projectNotRead(projektdatei, read.reason);
    if (const auto reason
        = writeWholeFile(projektdatei, change(helpformat::splitLines(*read.bytes))))
        return projectNotSaved(projektdatei, *reason);
    return std::nullopt;
}

std::optional<FileFault> deleteTopicInFile(const QString &projektdatei, const QString &selection)
{
    // A selection across lines holds a line break, which no line holds: it matches nothing.
    const TextBytes selected = lineBytesFromText(selection);
    // The selection is encoded first, so one that cannot be encoded leaves the file unread and
    // unwritten.
    if (!selected.bytes) {
        return FileFault {QString::fromUtf8(editor::titles::themaNichtGeloescht),
                          unencodableMessage(selected, QStringLiteral("Die Markierung"))};
    }
    // Capturing by reference holds because the change runs before rewriteProjectFile returns.
    return rewriteProjectFile(projektdatei, [&](const helpformat::Lines &lines) {
        return helpformat::deleteTopic(lines, *selected.bytes);
    });
}

} // namespace editor
