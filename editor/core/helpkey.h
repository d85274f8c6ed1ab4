#pragma once

#include <QString>

class QWidget;

namespace editor {

// The window sees F1 before its focused control, whatever modifier keys are held, and opens
// this topic of the editor's own help; the control never sees the key. Ends with the window.
void openHelpTopicOnF1(QWidget *window, const QString &topic);

// The editor's own help file, beside the program.
inline constexpr auto editorHelpFile = "quirnal.pgl";
void openEditorHelp(const QString &topic);

} // namespace editor
