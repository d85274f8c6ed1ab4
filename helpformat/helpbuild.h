#pragma once

// Building a help file from its help project: the one rule that the editor and the build tool
// both follow. A TXT project is copied byte for byte; in an RTF project every line after a line
// beginning with "[" names a topic file whose lines take its place, a relative path taken
// relative to the project's folder (topicFilePath). The program that builds reads and writes
// the files, names them in its own way and tells the user; the rule itself lives here only.

#include "helpformat/helpproject.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace helpformat {

// What the program that builds hands to the build.
struct HelpBuildSources
{
    std::filesystem::path projectFile; // for its folder, against which topic paths are taken
    std::string_view projectBytes; // the project file's content, as the program read it
    HelpKind kind = rtfHelp;
    // The file name that a topic's path line stands for: the line is bytes in the ANSI code
    // page, which the program decodes into one of its own file names.
    std::function<std::filesystem::path(std::string_view line)> decodePath;
    // Reads a whole topic file; nullopt when it cannot be read.
    std::function<std::optional<std::string>(const std::filesystem::path &file)> readTopic;
};

struct HelpBuildResult
{
    enum class Status { Ok, SourceUnreadable, OutputFailed };
    Status status = Status::Ok;
    // With SourceUnreadable: the topic file that could not be read (empty for an empty path
    // line, which names no file and is not read) and the project's line that names it.
    std::filesystem::path failedFile;
    std::size_t failedLine = 0;
};

// Writes the help file's bytes to write, piece by piece. After an unreadable topic file what
// was written before it has reached write; after a write that failed nothing more is written.
HelpBuildResult buildHelpFile(const HelpBuildSources &sources, const OutputSink &write);

} // namespace helpformat
