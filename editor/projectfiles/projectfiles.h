#pragma once

#include "editor/core/filefault.h"

#include <QString>

class QSaveFile;
#include <optional>
#include <string>
#include <string_view>

namespace editor {

// The project file, the help file and the topics' RTF files at the edge of the program: every
// byte that the help-project library works on is read and written here.

// No file the editor reads is larger than this; anything bigger is refused instead of
// exhausting the memory.
inline constexpr qint64 largestReadableFile = qint64(256) * 1024 * 1024;

struct ReadResult
{
    std::optional<std::string> bytes; // empty when the file could not be read
    QString reason; // then why, as a German sentence
    bool tooLarge = false; // the reason is the file's size
};

// Reads a whole regular file. The file is closed again on every path.
ReadResult readWholeFile(const QString &path, qint64 largest = largestReadableFile);

// Replaces the file with bytes only once they are completely written: the old file stays as it
// was until then, byte for byte. Returns the German reason on failure.
std::optional<QString> writeWholeFile(const QString &path, std::string_view bytes);

// Opens a file that replaces its namesake on commit(). Unbuffered, because a buffered one can
// lose a short write on a full disk unnoticed and then commit a truncated file.
bool openForReplacing(QSaveFile &file);
// Writes all bytes, going on after short writes; false when the disk takes no more.
bool writeAll(QSaveFile &file, std::string_view bytes);

// Why writing path failed, as a German sentence the user can act on: a missing folder, a
// read-only disk or file, a full disk, else the system's own message.
QString writeFailureReason(const QString &path, qint64 neededBytes, const QString &errorString);

// Whether two paths name the same file on disk, whatever their spelling (links, "..", case on
// Windows). False when either does not exist.
bool namesSameFile(const QString &first, const QString &second);

// Ready-made faults for the project file.
FileFault projectNotSaved(const QString &path, const QString &reason);
FileFault projectNotRead(const QString &path, const QString &reason);

} // namespace editor
