#pragma once

// The PDF file that printing a topic proposes: a name every system can create, in a folder the
// user can write. The print dialog would otherwise make a path of the topic's title as it is, and
// a title such as "GDI / Nod" names a folder that does not exist.

#include <QString>

namespace helpviewer {

// A file name (no folder) for the document, ending in ".pdf": the characters that a file name
// cannot hold on Linux or Windows (/ \ : * ? " < > |, control characters) become "-", a run of
// them one "-"; blanks stay. Never empty, never a name Windows reserves for a device, and short
// enough for any file system and most of a path.
QString pdfFileName(const QString &documentName);

// The user's documents folder where it exists and can be written, otherwise the home folder.
QString pdfFolder();

// Both together: the full path that the print dialog proposes.
QString proposedPdfPath(const QString &documentName);

// The longest file name proposed, in bytes of UTF-8 (".pdf" included): well inside the 255
// bytes of Linux's file systems and the 255 UTF-16 units of Windows'.
inline constexpr int maxPdfFileNameBytes = 120;

} // namespace helpviewer
