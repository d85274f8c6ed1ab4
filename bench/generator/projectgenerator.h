#pragma once

// Help projects of any size for the benchmarks, written the way the editor's own commands
// would have written them: every topic listed, each TXT topic a few lines of text, each RTF
// topic its own RTF file beside the project.

#include "helpformat/helpproject.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace bench {

struct GeneratedProject
{
    helpformat::HelpKind kind = helpformat::rtfHelp;
    int topics = 0;
    std::filesystem::path projectFile;
    std::string middleTopic; // a listed topic halfway through, for deleting
};

// The name of topic number index (from 1).
std::string topicName(int index);

// Writes the project (and for RTF its topic files) into folder, which must exist.
GeneratedProject generateProject(helpformat::HelpKind kind, int topics,
                                 const std::filesystem::path &folder);

} // namespace bench
