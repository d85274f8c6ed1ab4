#pragma once

// Builds a help file from its help project while the programs are being built, with the
// editor's build code (helpformat), so that the help files shipped beside the programs are exactly
// what Quirnal makes of their sources.

#include <filesystem>
#include <string>
#include <vector>

namespace helpbuild {

struct Outcome
{
    bool ok = false;
    std::string message; // when not ok: what went wrong, naming the file (and line) concerned
    // Every file the build read, the project first: what the help file depends on.
    std::vector<std::filesystem::path> inputs;
};

// Writes the help file of a project by the editor's rule (helpformat/helpbuild.h), a topic path
// decoded from the ANSI code page as the editor decodes it. A relative topic path is taken
// relative to the project's own folder: the sources can then live anywhere in a checkout and
// still name their topic files by name alone.
//
// The help file is replaced only when the whole build succeeded; a failed build leaves an
// earlier help file as it was and no partial one behind, so the next build starts afresh.
Outcome buildHelpFile(const std::filesystem::path &projectFile,
                      const std::filesystem::path &helpFile);

// A dependency file in the form make and Ninja read: "target: input input ...", with blanks,
// "#" and "$" in paths escaped.
std::string dependencyFile(const std::filesystem::path &target,
                           const std::vector<std::filesystem::path> &inputs);

} // namespace helpbuild
