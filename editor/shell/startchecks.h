#pragma once

#include <QString>

namespace editor {

// The editor's start-up checks: the help viewer and the editor's own help file must lie in the
// program's folder. For the first one missing, a message box with the critical icon says so;
// the caller then ends the program. True when both are there.
bool startupFilesPresent(const QString &programFolder);

} // namespace editor
