// helpbuild PROJECT.qrp HELPFILE.pgl [--depfile FILE]
// Builds the help file of a help project; with --depfile also writes which files it read.

#include "tools/helpbuild/helpbuild.h"

#include <cstdio>
#include <fstream>
#include <string_view>

namespace {

// Exit code 2 marks a wrong command line, 1 a failed build or write.
int usage()
{
    std::fputs("usage: helpbuild PROJECT.qrp HELPFILE.pgl [--depfile FILE]\n", stderr);
    return 2;
}

bool writeDependencyFile(const std::filesystem::path &file, const std::string &text)
{
    // A failed open, write or flush leaves the stream in an error state, so one test after close
    // covers them all.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && !(argc == 5 && std::string_view(argv[3]) == "--depfile"))
        return usage();

    const std::filesystem::path project = argv[1];
    const std::filesystem::path helpFile = argv[2];
    const helpbuild::Outcome outcome = helpbuild::buildHelpFile(project, helpFile);
    if (!outcome.ok) {
        std::fprintf(stderr, "helpbuild: %s\n", outcome.message.c_str());
        return 1;
    }
    // Reached only once the help file is in place. If this write fails, the program reports
    // failure although the new help file stays.
    if (argc == 5
        && !writeDependencyFile(argv[4], helpbuild::dependencyFile(helpFile, outcome.inputs))) {
        std::fprintf(stderr, "helpbuild: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
