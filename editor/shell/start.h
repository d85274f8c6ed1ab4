#pragma once

#include "helpformat/helpproject.h"

#include <QString>

// Module Start: the state of the open project for the whole run, and the start routine.
namespace Start {

// Full path of the open project file; empty while none is open and after Öffnen refused a file.
extern QString Projektdatei;
// The kind of the open project: 1 (project::txtHelp) a TXT help, any other value an RTF help.
extern project::Hilfeart Hilfeart;
// The working copy of the project file's lines, filled by adding, deleting and the RTF build.
extern project::Lines Zeilen;

// The start routine: shows the main window once its start-up checks have found the help viewer
// and the editor's help file beside the program, then runs until the last window is closed.
int Main();

// Shows the main window if the help viewer and the editor's help file lie in programFolder;
// otherwise the user has been told which is missing, and the program must end at once.
bool hauptfensterZeigen(const QString &programFolder);

} // namespace Start
