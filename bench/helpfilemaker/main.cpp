// Writes a help file of the given number of topics, built by the editor's own build from a
// generated RTF project, for measuring the help viewer on a large help.
//   helpfilemaker <folder> <topics>   (prints the help file's path and a topic's name)

#include "bench/generator/projectgenerator.h"
#include "editor/projectfiles/helpbuild.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpfilemaker <folder> <topics>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto generated = bench::generateProject(helpformat::rtfHelp, std::atoi(argv[2]), folder);
    const auto helpFile = folder / "hilfe.pgl";
    const auto result
        = editor::buildHelpFile(QString::fromStdString(generated.projectFile.string()),
                                helpformat::rtfHelp, QString::fromStdString(helpFile.string()));
    if (result.outcome != editor::HelpBuildResult::Outcome::Built) {
        std::fprintf(stderr, "the build failed\n");
        return 1;
    }
    std::printf("%s\n%s\n", helpFile.c_str(), generated.middleTopic.c_str());
    return 0;
}
