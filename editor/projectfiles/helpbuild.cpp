/*
 * Builds the help file from the saved project and turns every ending into a HelpBuildResult. The
 * project is read whole first, then a QSaveFile is opened, and the help-project library pulls
 * topic sources through one callback and pushes finished pieces through another. Until commit()
 * the output is separate from the old help file, so cancelling leaves that one as it was. The
 * caller runs refuseProjectAsHelpFile beforehand, because buildHelpFile compares only the topic
 * sources with the help file.
 */
#include "helpbuild.h"

#include "common/qt/ansicodepage.h"
#include "common/qt/quoted.h"
#include "editor/core/messagetitles.h"
#include "helpformat/helpbuild.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace editor {

namespace {

using Outcome = HelpBuildResult::Outcome;

HelpBuildResult withOutcome(Outcome outcome)
{
    HelpBuildResult result;
    result.outcome = outcome;
    return result;
}

HelpBuildResult withFault(FileFault fault)
{
    HelpBuildResult result;
    result.outcome = Outcome::Fault;
    result.fault = std::move(fault);
    return result;
}

FileFault helpFileNotWritten(const QString &hilfedatei, const QString &reason)
{
    // Both values go into one arg() call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return {QString::fromUtf8(editor::titles::hilfedateiNichtErstellt),
            QStringLiteral("Die Hilfedatei %1 konnte nicht geschrieben werden.\n\n%2\n\n"
                           "Eine schon vorhandene Hilfedatei ist unverändert.")
                .arg(common::quoted(hilfedatei), reason)};
}

FileFault sourceIsHelpFile(const QString &source, const QString &hilfedatei)
{
    return {QString::fromUtf8(editor::titles::hilfedateiNichtErstellt),
            QStringLiteral("Die Hilfedatei %1 ist zugleich die RTF-Datei %2 eines Themas; sie "
                           "würde beim Erstellen überschrieben.\n\nGeben Sie einen anderen Pfad "
                           "für die Hilfedatei an. Es wurde nichts geschrieben.")
                .arg(common::quoted(hilfedatei), common::quoted(source))};
}

// Paths in the project are bytes in the ANSI code page, like all its text.
std::filesystem::path pathFromLine(std::string_view line)
{
    // A string_view has no terminating zero to rely on, so its length is passed along.
    return QFileInfo(common::fromAnsi(QByteArrayView(line.data(), qsizetype(line.size()))))
        .filesystemFilePath();
}

QString nativePath(const std::filesystem::path &file)
{
    return QDir::toNativeSeparators(QFileInfo(file).filePath());
}

FileFault notCommitted(QSaveFile &help, const QString &hilfedatei, qint64 size)
{
    return helpFileNotWritten(hilfedatei, writeFailureReason(hilfedatei, size, help.errorString()));
}

// The help file replaced by what the build wrote, unless writing failed.
HelpBuildResult replaceHelpFile(QSaveFile &help, const QString &hilfedatei,
                                helpformat::HelpBuildResult::Status built, qint64 needed)
{
    using Status = helpformat::HelpBuildResult::Status;
    if (built == Status::OutputFailed) {
        // The fault is put together before the writing is cancelled, while help still carries the
        // error of the failed write.
        const FileFault fault = notCommitted(help, hilfedatei, needed);
        help.cancelWriting();
        return withFault(fault);
    }
    // After an unreadable source the lines written so far make the help file, incomplete.
    const qint64 size = help.size();
    // Only commit() replaces the old help file. It also closes the new one, which is why the size
    // is taken beforehand.
    if (!help.commit())
        return withFault(notCommitted(help, hilfedatei, size));
    return withOutcome(built == Status::SourceUnreadable ? Outcome::SourceUnreadable
                                                         : Outcome::Built);
}

} // namespace

std::optional<FileFault> refuseProjectAsHelpFile(const QString &projektdatei,
                                                 const QString &hilfedatei)
{
    // A help file that does not exist yet compares as different, so a first build passes.
    if (!namesSameFile(projektdatei, hilfedatei))
        return std::nullopt;
    return FileFault {QString::fromUtf8(editor::titles::hilfedateiNichtErstellt),
                      QStringLiteral("Der Pfad der Hilfedatei %1 nennt die Projektdatei selbst; "
                                     "die Hilfedatei würde das Projekt überschreiben.\n\nGeben "
                                     "Sie einen anderen Pfad für die Hilfedatei an. Es wurde "
                                     "nichts geschrieben.")
                          .arg(common::quoted(hilfedatei))};
}

HelpBuildResult buildHelpFile(const QString &projektdatei, helpformat::HelpKind hilfeart,
                              const QString &hilfedatei)
{
    const ReadResult project = readWholeFile(projektdatei);
    if (!project.bytes)
        return withFault(projectNotRead(projektdatei, project.reason));
    QSaveFile help(hilfedatei);
    // Nothing has been written at this point; an empty path is caught before any attempt to open
    // it.
    if (hilfedatei.isEmpty() || !openForReplacing(help))
        return withOutcome(Outcome::HelpFileNotWritable);

    std::optional<FileFault> sourceFault;
    const auto readTopic = [&](const std::filesystem::path &file) -> std::optional<std::string> {
        const QString source = nativePath(file);
        // Compared for each topic while the build runs, as the sources become known only then.
        // Returning nullopt looks to the library like an unreadable source; sourceFault keeps the
        // real cause.
        if (namesSameFile(source, hilfedatei)) {
            sourceFault = sourceIsHelpFile(source, hilfedatei);
            return std::nullopt;
        }
        return readWholeFile(source).bytes;
    };
    const helpformat::HelpBuildSources sources {QFileInfo(projektdatei).filesystemFilePath(),
                                                *project.bytes, hilfeart, pathFromLine, readTopic};
    const helpformat::HelpBuildResult built = helpformat::buildHelpFile(
        sources, [&help](std::string_view piece) { return writeAll(help, piece); });

    // Must come before built.status is looked at: for an unreadable source replaceHelpFile commits
    // what was written so far, which here would overwrite the topic's own RTF file.
    if (sourceFault) {
        help.cancelWriting();
        return withFault(*sourceFault);
    }
    // A TXT help needs the project's size; an RTF help's size is known only as far as it was
    // written.
    const qint64 needed = helpformat::isTxt(hilfeart) ? qint64(project.bytes->size()) : help.size();
    return replaceHelpFile(help, hilfedatei, built.status, needed);
}

} // namespace editor
