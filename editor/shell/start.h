#pragma once

#include <QString>

// Module Start: the start routine. The open project is the main window's.
namespace editor::Start {

// The start routine: shows the main window once its start-up checks have found the help viewer
// and the editor's help file beside the program, then runs until the last window is closed.
int Main();

// Shows the main window if the help viewer and the editor's help file lie in programFolder;
// otherwise the user has been told which is missing, and the program must end at once.
bool hauptfensterZeigen(const QString &programFolder);

} // namespace editor::Start
