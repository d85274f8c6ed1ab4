#pragma once

#include "editor/projectfiles/projectfiles.h"
#include "helpformat/helpproject.h"

#include <QString>
#include <optional>

namespace editor {

struct HelpBuildResult
{
    enum class Outcome {
        Built,
        HelpFileNotWritable, // "Hilfedatei erstellen: Fehler 1"
        SourceUnreadable, // "Hilfedatei erstellen: Fehler 2"
        Fault, // a file fault the user is told about in a message box
    };
    Outcome outcome = Outcome::Built;
    FileFault fault; // with Fault
};

inline constexpr auto helpFileTopicNotWritable = "Hilfedatei erstellen: Fehler 1";
inline constexpr auto helpFileTopicSourceUnreadable = "Hilfedatei erstellen: Fehler 2";

// Refuses a help-file path that names the project file itself, in whatever spelling: building
// would overwrite the project with the help file.
std::optional<FileFault> refuseProjectAsHelpFile(const QString &projektdatei,
                                                 const QString &hilfedatei);

// Writes the help file from the saved project by the rule of helpformat/helpbuild.h. The help
// file is replaced only when written completely, except that a source that cannot be read
// leaves what was written before it, as the help topic for that error says.
HelpBuildResult buildHelpFile(const QString &projektdatei, helpformat::HelpKind hilfeart,
                              const QString &hilfedatei);

} // namespace editor
