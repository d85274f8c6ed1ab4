#pragma once

#include "helpformat/helpproject.h"

#include <QString>

namespace editor {

// The open project: owned by the main window for as long as it is open, and handed to the
// dialogs and commands that work on it.
struct OpenProject
{
    // Full path of the open project file; empty while none is open and after Öffnen refused a
    // file.
    QString Projektdatei;
    // The kind of the open project: 1 (helpformat::txtHelp) a TXT help, any other value an RTF
    // help.
    helpformat::HelpKind Hilfeart = helpformat::rtfHelp;
};

} // namespace editor
