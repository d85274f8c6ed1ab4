#include "helpbuild.h"

#include "common/qt/ansicodepage.h"
#include "common/qt/quoted.h"
#include "editor/core/messagetitles.h"
#include "helpformat/topicpath.h"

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

QString pathFromLine(const std::string &line)
{
    // Paths in the project are bytes in the ANSI code page, like all its text.
    return common::fromAnsi(QByteArrayView(line.data(), qsizetype(line.size())));
}

// The topic file a path line names, by the rule the help build tool follows too.
QString topicFile(const QString &projektdatei, const std::string &line)
{
    const std::filesystem::path file
        = helpformat::topicFilePath(QFileInfo(projektdatei).filesystemFilePath(),
                                    QFileInfo(pathFromLine(line)).filesystemFilePath());
    return QDir::toNativeSeparators(QFileInfo(file).filePath());
}

FileFault notCommitted(QSaveFile &help, const QString &hilfedatei, qint64 size)
{
    return helpFileNotWritten(hilfedatei, writeFailureReason(hilfedatei, size, help.errorString()));
}

HelpBuildResult copyProject(const QString &projektdatei, const QString &hilfedatei)
{
    const ReadResult project = readWholeFile(projektdatei);
    if (!project.bytes)
        return withFault(projectNotRead(projektdatei, project.reason));
    QSaveFile help(hilfedatei);
    if (hilfedatei.isEmpty() || !openForReplacing(help))
        return withOutcome(Outcome::HelpFileNotWritable);
    const qint64 size = qint64(project.bytes->size());
    // A failed write makes the commit fail too.
    writeAll(help, *project.bytes);
    if (!help.commit())
        return withFault(notCommitted(help, hilfedatei, size));
    return withOutcome(Outcome::Built);
}

HelpBuildResult spliceInto(const QString &projektdatei, const QString &hilfedatei,
                           const helpformat::Lines &zeilen)
{
    QSaveFile help(hilfedatei);
    if (hilfedatei.isEmpty() || !openForReplacing(help))
        return withOutcome(Outcome::HelpFileNotWritable);

    std::optional<FileFault> sourceFault;
    const auto readSource = [&](const std::string &line) -> std::optional<std::string> {
        const QString source = topicFile(projektdatei, line);
        if (namesSameFile(source, hilfedatei)) {
            sourceFault = sourceIsHelpFile(source, hilfedatei);
            return std::nullopt;
        }
        return readWholeFile(source).bytes;
    };
    const auto write = [&help](std::string_view piece) {
        return writeAll(help, piece);
    };
    const helpformat::StreamedBuildResult built
        = helpformat::buildRtfHelp(zeilen, readSource, write);

    using Status = helpformat::StreamedBuildResult::Status;
    if (sourceFault) {
        help.cancelWriting();
        return withFault(*sourceFault);
    }
    if (built.status == Status::OutputFailed) {
        const FileFault fault = notCommitted(help, hilfedatei, help.size());
        help.cancelWriting();
        return withFault(fault);
    }
    // After an unreadable source the lines written so far make the help file, incomplete.
    const qint64 size = help.size();
    if (!help.commit())
        return withFault(notCommitted(help, hilfedatei, size));
    return withOutcome(built.status == Status::SourceUnreadable ? Outcome::SourceUnreadable
                                                                : Outcome::Built);
}

HelpBuildResult spliceSources(const QString &projektdatei, const QString &hilfedatei)
{
    const ReadResult project = readWholeFile(projektdatei);
    if (!project.bytes)
        return withFault(projectNotRead(projektdatei, project.reason));
    helpformat::Lines zeilen = helpformat::splitLines(*project.bytes);
    HelpBuildResult result = spliceInto(projektdatei, hilfedatei, zeilen);
    result.zeilen = std::move(zeilen);
    return result;
}

} // namespace

std::optional<FileFault> refuseProjectAsHelpFile(const QString &projektdatei,
                                                 const QString &hilfedatei)
{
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
    if (helpformat::isTxt(hilfeart))
        return copyProject(projektdatei, hilfedatei);
    return spliceSources(projektdatei, hilfedatei);
}

} // namespace editor
