#pragma once

#include <QString>

namespace editor {

// The main window's common file dialog: a fresh dialog each time, without owner, with one filter
// whose description and pattern are both the given pattern, an empty file name, and no extension
// added to what the user types. The save dialog asks before replacing a file. Returns the chosen
// path in native spelling, or an empty text when the user cancelled.
enum class CommonDialogMode { Open, Save };
QString showCommonDialog(CommonDialogMode mode, const QString &pattern);

} // namespace editor
