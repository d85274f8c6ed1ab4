#pragma once

// What the viewer was asked to show: the help call passes "<folder>/<help file>, <topic>" as one
// argument, nothing quoted, so the path may hold blanks, commas and even ", ".

#include <QString>
#include <QStringList>
#include <functional>

namespace helpviewer {

struct HelpRequest
{
    QString helpFile;
    QString topic; // empty when the text holds no ", ": the viewer then shows its contents
};

using FileExists = std::function<bool(const QString &path)>;

// Reads the request from the program's arguments (without the program itself). Several
// arguments are the one text split at blanks, as a shell or the Windows command line does: they
// are joined again with single blanks. The help file is the longest text before a ", " that
// names an existing file; the rest is the topic. When an unquoted viewer path with blanks
// leaked into the arguments, the file may also start after a blank. Typed by hand, file and
// topic may also be arguments of their own ("pagelorn Kordex.pgl Kosten"): where no ", " leads
// to an existing file, the longest run of leading arguments that names one is the file and the
// other arguments are the topic. When no such file exists, the text before the first ", " that
// ends in ".pgl" (else before the first ", ", else the whole text) is taken, so that the viewer
// can name the missing file.
HelpRequest readHelpRequest(const QStringList &arguments, const FileExists &fileExists);

// The program's arguments as the help call meant them. On Windows these come from the raw
// command line, whose blanks the usual splitting would lose, without the viewer's own path;
// a line without ", " is split as usual.
QStringList viewerArguments();

} // namespace helpviewer
