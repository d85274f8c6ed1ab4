#pragma once

#include "editor/projectfiles/projectfiles.h"
#include "helpformat/helpproject.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace editor {

// How a command changes the project: the new file content from the file's lines, which are
// handed over for the command to keep if it wants them.
using ProjectChange = std::function<std::string(helpformat::Lines zeilen)>;

// Reads the project file's lines and replaces the file with change(lines), the old file staying
// intact until the new content is completely written. Returns what went wrong.
std::optional<FileFault> rewriteProjectFile(const QString &projektdatei,
                                            const ProjectChange &change);

// Thema löschen on the file: every line equal to the selection and the section headed by it.
// The selection is the view's selected text as the view gives it.
std::optional<FileFault> deleteTopicInFile(const QString &projektdatei, const QString &selection);

} // namespace editor
