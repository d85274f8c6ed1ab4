/*
 * Reads and writes whole files and puts failures into German sentences for the user. Writing goes
 * through QSaveFile in the order openForReplacing, writeAll, commit, so the old file stays in
 * place until commit succeeds. When a step fails, writeFailureReason looks for the cause, and
 * projectNotSaved or projectNotRead can wrap such a reason into a title and a full message.
 */
#include "projectfiles.h"

#include "common/qt/quoted.h"
#include "editor/build/messagetitles.h"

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
    return QFileInfo(path).absolutePath();
}

} // namespace

// Asks the file system, after the failure, for an obstacle that explains it. The order matters: a
// missing folder is not writable either and would be reported as lacking permission if that came
// first. The system's own message is used only when no check applies.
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
    if (fileInfo.exists() && !fileInfo.isWritable())
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    if (!folderInfo.isWritable())
        return QStringLiteral("Im Ordner %1 darf nicht geschrieben werden.")
            .arg(common::quoted(folder));
    // The new version is written beside the old one, which keeps its space until it is replaced,
    // so the full size must be free. For 10000 bytes, 14096 must be available.
    if (storage.isValid() && storage.bytesAvailable() < neededBytes + 4096)
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    return systemMessage(errorString);
}

ReadResult readWholeFile(const QString &path, qint64 largest)
{
    ReadResult result;
    // Follows links: a link to a regular file is read like the file, and one whose target is gone
    // counts as not existing.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        result.reason = QStringLiteral("Die Datei existiert nicht.");
        return result;
    }
    if (!info.isFile()) {
        result.reason = QStringLiteral("Das ist keine gewöhnliche Datei.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = info.isReadable() ? systemMessage(file.errorString())
                                          : QStringLiteral("Die Datei darf nicht gelesen werden.");
        return result;
    }
    // One byte more than allowed tells a file that is too large from one that just fits; a
    // device that never ends (as some system files do) is cut off the same way. The buffer grows
    // with what is read rather than being reserved for the limit at once: every topic file of a
    // build passes here, and reserving 256 MB for each made an RTF build twenty times slower.
    // The bytes are read straight into the string that is handed on, without a copy.
    std::string bytes(static_cast<std::size_t>(std::min(info.size(), largest) + 1), '\0');
    qint64 filled = 0;
    // For a file of 10 bytes the buffer has 11: the first read brings 10, the next asks for 1 and
    // finds the end. If the system reports size 0 but bytes do come, the buffer grows to 1, 3, 7,
    // 15 and so on, up to largest + 1.
    while (filled <= largest) {
        if (filled == qint64(bytes.size()))
            bytes.resize(static_cast<std::size_t>(std::min(2 * filled + 1, largest + 1)));
        const qint64 got = file.read(bytes.data() + filled,
                                     std::min<qint64>(qint64(bytes.size()) - filled, 1 << 20));
        // 0 is the end and -1 an error; both leave the loop, and file.error() below tells them
        // apart.
        if (got <= 0)
            break;
        filled += got;
    }
    bytes.resize(static_cast<std::size_t>(filled));
    if (file.error() != QFileDevice::NoError) {
        result.reason = QStringLiteral("Beim Lesen ist ein Fehler aufgetreten. %1")
                            .arg(systemMessage(file.errorString()));
        return result;
    }
    // At most one byte over the limit has been read here, so the real size is unknown and the
    // message names the limit: 268435456 gives 256 MB.
    if (filled > largest) {
        result.tooLarge = true;
        result.reason = QStringLiteral("Die Datei ist zu groß (mehr als %1 MB).")
                            .arg(largest / (1024 * 1024));
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

// An empty result means success. Empty bytes are valid and leave an empty file.
std::optional<QString> writeWholeFile(const QString &path, std::string_view bytes)
{
    const qint64 size = static_cast<qint64>(bytes.size());
    if (path.isEmpty())
        return writeFailureReason(path, size, {});
    QSaveFile file(path);
    if (!openForReplacing(file))
        return writeFailureReason(path, size, file.errorString());
    if (!writeAll(file, bytes)) {
        // Copied before cancelWriting, so that the message is still that of the failed write.
        const QString error = file.errorString();
        file.cancelWriting();
        return writeFailureReason(path, size, error);
    }
    // Only this puts the new version in the place of the old one; until then the file at path is
    // untouched.
    if (!file.commit())
        return writeFailureReason(path, size, file.errorString());
    return std::nullopt;
}

// Without a buffer, a failed write shows in writeAll at once instead of at a later flush.
bool openForReplacing(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool writeAll(QSaveFile &file, std::string_view bytes)
{
    // write() takes at most qint64 at once, and may take less.
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // 0 counts as failure too, since the loop would never end without progress.
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Compares the files rather than the spelling, so two paths that reach one file through a link
// match. When the system cannot answer, the result is false: two equal paths to a file that does
// not exist yet are not the same file here.
bool namesSameFile(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    std::error_code error;
    return std::filesystem::equivalent(QFileInfo(first).filesystemAbsoluteFilePath(),
                                       QFileInfo(second).filesystemAbsoluteFilePath(), error)
        && !error;
}

// The text promises that the old file is unchanged, so it suits only failures before a successful
// commit. Path and reason are filled in by one arg call, so a "%2" within the path is not taken
// for a placeholder.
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
