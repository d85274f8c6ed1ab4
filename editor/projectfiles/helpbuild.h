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
    // The project's lines once an RTF build has read them, also when it failed afterwards; a
    // TXT help's build copies the file and reads no lines.
    std::optional<helpformat::Lines> zeilen;
};

inline constexpr auto helpFileTopicNotWritable = "Hilfedatei erstellen: Fehler 1";
inline constexpr auto helpFileTopicSourceUnreadable = "Hilfedatei erstellen: Fehler 2";

// Refuses a help-file path that names the project file itself, in whatever spelling: building
// would overwrite the project with the help file.
std::optional<FileFault> refuseProjectAsHelpFile(const QString &projektdatei,
                                                 const QString &hilfedatei);

// Writes the help file from the saved project: a copy for a TXT help, the project with each
// topic's RTF file spliced in for an RTF help (a relative path to it taken relative to the
// project's folder). The help file is replaced only when written completely, except that a
// source that cannot be read leaves what was written before it, as the help topic for that
// error says.
HelpBuildResult buildHelpFile(const QString &projektdatei, helpformat::HelpKind hilfeart,
                              const QString &hilfedatei);

} // namespace editor
