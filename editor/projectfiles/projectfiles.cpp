/*
 * Reads and replaces whole files and words the reasons when that fails. Writing goes through a
 * QSaveFile in a fixed order: openForReplacing, writeAll, then commit(), with cancelWriting()
 * after a failed write. On failure writeFailureReason examines the path afresh to find a cause the
 * user can act on. The reason strings it and readWholeFile return are complete sentences, which
 * projectNotSaved and projectNotRead set into the full message.
 */
#include "projectfiles.h"

#include "common/qt/quoted.h"
#include "common/regularfile.h"
#include "editor/core/messagetitles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace editor {

namespace {

QString systemMessage(const QString &errorString)
{
    return QStringLiteral("Meldung des Systems: %1").arg(errorString);
}

// The folder a new version of the file would be written into.
QString folderOf(const QString &path)
{
    // The path is made absolute, so a bare file name yields the current directory instead of an
    // empty folder.
    return QFileInfo(path).absolutePath();
}

} // namespace

// The checks look at the disk after the failure, and the first that matches decides the sentence.
// Their order matters: a missing folder would also fail the later isDir() and isWritable() tests
// and be reported wrongly.
QString writeFailureReason(const QString &path, qint64 neededBytes, const QString &errorString)
{
    if (path.isEmpty())
        return QStringLiteral("Es ist kein Dateiname angegeben.");
    const QString folder = folderOf(path);
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists())
        return QStringLiteral("Der Ordner %1 existiert nicht (mehr).").arg(common::quoted(folder));
    if (!folderInfo.isDir())
        return QStringLiteral("%1 ist kein Ordner.").arg(common::quoted(folder));
    const QFileInfo fileInfo(path);
    if (fileInfo.isDir())
        return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReadOnly())
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    // isWritable() is also false for a file that does not exist, so without exists() a new file
    // would be called write-protected.
    if (fileInfo.exists() && !fileInfo.isWritable())
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    if (!folderInfo.isWritable())
        return QStringLiteral("Im Ordner %1 darf nicht geschrieben werden.")
            .arg(common::quoted(folder));
    // With 10000 needed bytes, anything below 14096 free bytes counts as a full disk.
    if (storage.isValid() && storage.bytesAvailable() < neededBytes + 4096)
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    return systemMessage(errorString);
}

// Exactly one of bytes and reason is filled. An empty file is a success: bytes then holds an empty
// string, so callers test the optional and not the length.
ReadResult readWholeFile(const QString &path, qint64 largest)
{
    ReadResult result;
    if (path.isEmpty()) {
        result.reason = QStringLiteral("Die Datei existiert nicht.");
        return result;
    }
    // Every topic file of a build passes here: the bytes are read straight into the string that
    // is handed on, without a copy.
    common::RegularFileRead read
        = common::readRegularFile(QFileInfo(path).filesystemFilePath(),
                                  static_cast<std::uint64_t>(std::max<qint64>(largest, 0)));
    const QString system = systemMessage(QString::fromStdString(read.systemMessage));
    switch (read.fault) {
    case common::ReadFault::None:
        result.bytes = std::move(read.bytes);
        break;
    case common::ReadFault::Missing:
        result.reason = QStringLiteral("Die Datei existiert nicht.");
        break;
    case common::ReadFault::NotRegular:
        result.reason = QStringLiteral("Das ist keine gewöhnliche Datei.");
        break;
    case common::ReadFault::NotPermitted:
        result.reason = QStringLiteral("Die Datei darf nicht gelesen werden.");
        break;
    case common::ReadFault::TooLarge:
        // Set besides the reason so that a caller can tell this case apart without comparing text.
        // With the default limit the sentence says 268435456 / 1048576 = 256 MB.
        result.tooLarge = true;
        result.reason = QStringLiteral("Die Datei ist zu groß (mehr als %1 MB).")
                            .arg(largest / (1024 * 1024));
        break;
    case common::ReadFault::OpenFailed:
        result.reason = system;
        break;
    case common::ReadFault::ReadFailed:
        result.reason = QStringLiteral("Beim Lesen ist ein Fehler aufgetreten. %1").arg(system);
        break;
    }
    return result;
}

// Returns nullopt on success, the reverse of readWholeFile, where an empty optional means failure.
std::optional<QString> writeWholeFile(const QString &path, std::string_view bytes)
{
    const qint64 size = static_cast<qint64>(bytes.size());
    if (path.isEmpty())
        return writeFailureReason(path, size, {});
    QSaveFile file(path);
    if (!openForReplacing(file))
        return writeFailureReason(path, size, file.errorString());
    if (!writeAll(file, bytes)) {
        // Copied before cancelWriting(), so the reason rests on the write that failed.
        const QString error = file.errorString();
        file.cancelWriting();
        return writeFailureReason(path, size, error);
    }
    // A failure can still surface here, when the new file takes the old one's place; until then
    // path holds the old content.
    if (!file.commit())
        return writeFailureReason(path, size, file.errorString());
    return std::nullopt;
}

bool openForReplacing(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool writeAll(QSaveFile &file, std::string_view bytes)
{
    // write() takes at most qint64 at once, and may take less.
    while (!bytes.empty()) {
        // If write() takes 6000 of 10000 bytes, the next round offers the remaining 4000.
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Zero counts as failure too; otherwise a file that takes nothing more would keep the loop
        // running forever.
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Compares the files on disk, not the spelling, so both must exist for a true result.
bool namesSameFile(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    // With an error_code equivalent() reports a missing file through it instead of throwing.
    std::error_code error;
    return std::filesystem::equivalent(QFileInfo(first).filesystemAbsoluteFilePath(),
                                       QFileInfo(second).filesystemAbsoluteFilePath(), error)
        && !error;
}

FileFault projectNotSaved(const QString &path, const QString &reason)
{
    return {QString::fromUtf8(editor::titles::projektdateiNichtGespeichert),
            QStringLiteral("Die Projektdatei %1 konnte nicht gespeichert werden.\n\n%2\n\n"
                           "Es wurde nichts geschrieben; die Datei ist so, wie sie vorher war.")
                .arg(common::quoted(path), reason)};
}

FileFault projectNotRead(const QString &path, const QString &reason)
{
    return {QString::fromUtf8(editor::titles::projektdateiNichtGelesen),
            QStringLiteral("Die Projektdatei %1 konnte nicht gelesen werden.\n\n%2\n\n"
                           "Es wurde nichts geändert.")
                .arg(common::quoted(path), reason)};
}

} // namespace editor
