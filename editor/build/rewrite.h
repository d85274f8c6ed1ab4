#pragma once

#include "editor/build/projectfiles.h"
#include "helpformat/helpproject.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace editor {

// How a command changes the project: the new file content from the line table.
using ProjectChange = std::function<std::string(const project::Lines &zeilen)>;

// Reads the project file into zeilen and replaces the file with change(zeilen), the old file
// staying intact until the new content is completely written. Returns what went wrong.
std::optional<FileFault> rewriteProjectFile(const QString &projektdatei, project::Lines &zeilen,
                                            const ProjectChange &change);

// Thema löschen on the file: every line equal to the selection and the section headed by it.
// The selection is the view's selected text as the view gives it.
std::optional<FileFault> deleteTopicInFile(const QString &projektdatei, project::Lines &zeilen,
                                           const QString &selection);

} // namespace editor
