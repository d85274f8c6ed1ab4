#pragma once

#include <string>
#include <string_view>

namespace common {

// How the help viewer is started on one topic of a help file beside the program.
struct HelpViewerCall
{
    std::string viewerPath; // full path of the viewer program, never searched on a PATH
    std::string argument;   // "<dir><sep><help file>, <topic>"

    // The viewer's path, one blank and the argument: on Windows the process's whole command line.
    std::string commandLine() const { return viewerPath + ' ' + argument; }
};

inline constexpr char windowsSeparator = '\\';
inline constexpr std::string_view windowsViewerName = "pagelorn.exe";

// Builds the call from the program's folder. A trailing separator of the folder is dropped;
// nothing is quoted, also when the folder holds blanks, because the viewer reads its one
// argument up to the ", " that ends an existing file's path.
HelpViewerCall helpViewerCall(std::string_view programDir, std::string_view helpFile,
                              std::string_view topic, char separator = windowsSeparator,
                              std::string_view viewerName = windowsViewerName);

// The same for the platform this program was built for.
HelpViewerCall nativeHelpViewerCall(std::string_view programDir, std::string_view helpFile,
                                    std::string_view topic);

// Starts the viewer without a shell and without waiting. On Windows the viewer's path is the
// application name and commandLine() the command line, unchanged; elsewhere the viewer is
// executed with argument as its one argument. Returns whether the process could be started;
// callers of the help go on either way.
bool startHelpViewer(const HelpViewerCall &call);

} // namespace common
