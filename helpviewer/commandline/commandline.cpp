#include "commandline.h"

#include <QCoreApplication>
#include <optional>

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>
#endif

namespace helpviewer {

namespace {

const QString separator = QStringLiteral(", ");

QList<qsizetype> separatorPositions(const QString &text)
{
    QList<qsizetype> positions;
    for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, at + 1))
        positions.append(at);
    return positions;
}

QList<qsizetype> possibleStarts(const QString &text)
{
    QList<qsizetype> starts {0};
    for (qsizetype at = text.indexOf(u' '); at >= 0; at = text.indexOf(u' ', at + 1))
        starts.append(at + 1);
    return starts;
}

HelpRequest splitAt(const QString &text, qsizetype start, qsizetype separatorAt)
{
    return {text.mid(start, separatorAt - start), text.mid(separatorAt + separator.size())};
}

// File and topic as arguments of their own, as one types them: the longest run of leading
// arguments that names an existing file, the rest the topic.
std::optional<HelpRequest> fileAndTopicArguments(const QStringList &arguments,
                                                 const FileExists &fileExists)
{
    for (qsizetype count = arguments.size() - 1; count > 0; --count) {
        const QString file = arguments.first(count).join(u' ');
        if (fileExists(file))
            return HelpRequest {file, arguments.sliced(count).join(u' ')};
    }
    return std::nullopt;
}

HelpRequest guessWithoutExistingFile(const QString &text, const QList<qsizetype> &separators)
{
    for (const qsizetype at : separators) {
        if (text.left(at).endsWith(QStringLiteral(".pgl"), Qt::CaseInsensitive))
            return splitAt(text, 0, at);
    }
    return splitAt(text, 0, separators.first());
}

} // namespace

HelpRequest readHelpRequest(const QStringList &arguments, const FileExists &fileExists)
{
    const QString text = arguments.join(u' ');
    const QList<qsizetype> separators = separatorPositions(text);
    for (const qsizetype start : possibleStarts(text)) {
        for (auto at = separators.crbegin(); at != separators.crend() && *at > start; ++at) {
            if (fileExists(text.mid(start, *at - start)))
                return splitAt(text, start, *at);
        }
    }
    if (arguments.size() > 1 && !(separators.isEmpty() && fileExists(text))) {
        if (const auto request = fileAndTopicArguments(arguments, fileExists))
            return *request;
    }
    if (separators.isEmpty())
        return {text, {}};
    return guessWithoutExistingFile(text, separators);
}

#ifdef Q_OS_WIN
namespace {

// The raw command line without the program: the help call writes the viewer's path unquoted,
// so it is removed by comparison with the path of the running program, not by splitting.
std::optional<QString> commandLineAfterProgram()
{
    const QString commandLine = QString::fromWCharArray(GetCommandLineW());
    const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const QStringList forms {program, QStringLiteral("\"") + program + QStringLiteral("\"")};
    for (const QString &written : forms) {
        if (commandLine.startsWith(written, Qt::CaseInsensitive)) {
            QString rest = commandLine.mid(written.size());
            if (rest.startsWith(u' '))
                rest.remove(0, 1);
            return rest;
        }
    }
    return std::nullopt;
}

} // namespace
#endif

QStringList viewerArguments()
{
#ifdef Q_OS_WIN
    if (const auto rest = commandLineAfterProgram()) {
        if (rest->isEmpty())
            return {};
        // Without ", ", or quoted, the line was typed (or written by a shortcut) rather than by
        // the help call: file and topic may be arguments of their own, or one in quotes.
        if (!rest->contains(separator) || rest->startsWith(u'"'))
            return QCoreApplication::arguments().mid(1);
        return {*rest};
    }
#endif
    return QCoreApplication::arguments().mid(1);
}

} // namespace helpviewer
