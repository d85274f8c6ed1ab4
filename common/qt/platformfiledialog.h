#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace common {

enum class FileDialogMode { Open, Save };

// The platform's own file dialog (on Windows the system's, on a GNOME desktop GTK's), modal to
// the whole program and without owner, for one file whose name the user may type as is; saving
// asks before replacing a file. Qt's file dialog is not involved, so nothing of it is recorded
// in the user's settings. Returns nothing where the platform offers no dialog of its own, or
// where the program asked for Qt's own dialogs (Qt::AA_DontUseNativeDialogs): the caller then
// shows Qt's. Otherwise the chosen file, or an empty text when the user cancelled.
std::optional<QString> showPlatformFileDialog(FileDialogMode mode, const QStringList &nameFilters);

} // namespace common
