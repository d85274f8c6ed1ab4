// The help-project library checked without Qt, for the Windows cross-build under Wine: every row
// that tst_helpproject checks (helpprojectrows.h), and where a topic path points, with the
// platform's own path rules.

#include "helpformat/helpproject.h"
#include "helpformat/topicpath.h"
#include "helpprojectrows.h"
#include "tests/support/plaincheck.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

using namespace helpformat;

namespace {

using namespace helpprojectrows;

// countLines has to agree with splitLines on the same bytes, so both are held against the one list
// of expected lines.
void checkLineReading()
{
    for (const LineReadingRow &row : lineReadingRows()) {
        const Lines lines = splitLines(row.bytes);
        CHECK(lines.size() == row.lines.size(), row.name);
        // Goes only as far as the shorter list, so a differing number of lines does not lead to an
        // index beyond the end of either.
        for (std::size_t line = 0; line < std::min(lines.size(), row.lines.size()); ++line)
            CHECK_BYTES(lines[line], row.lines[line], row.name);
        CHECK(countLines(row.bytes) == row.lines.size(), row.name);
    }
}

void checkNewProjects()
{
    for (const NewProjectRow &row : newProjectRows())
        CHECK_BYTES(joinLines(newProject(row.kind, row.helpName)), row.expected, row.name);
}

void checkHeaders()
{
    for (const HeaderRow &row : headerRows()) {
        const ProjectHeader header = readHeader(row.bytes);
        CHECK(header.valid == row.valid, row.name);
        // The kind is compared only for a header that should be valid; for the others the first
        // half of the condition already makes the check pass.
        CHECK(!row.valid || isTxt(header.kind) == row.txt, row.name);
    }
}

// Starts from a new project and adds one topic after another. The file is split again before each
// step, so what addTopic writes has to be readable as its own input. Only the bytes after the last
// step are compared.
void checkGrowingProjects()
{
    for (const GrowingRow &row : growingRows()) {
        // This help name becomes part of the file, so the expected bytes in the rows depend on it.
        std::string file = joinLines(newProject(row.kind, "Beispiel"));
        for (const TopicStep &step : row.steps)
            file = addTopic(splitLines(file), row.kind, step.name, step.body, step.listed);
        CHECK_BYTES(file, row.expected, row.name);
    }
}

void checkAdding()
{
    for (const AddingRow &row : addingRows())
        CHECK_BYTES(addTopic(splitLines(row.before), row.kind, row.topic, row.body, row.listed),
                    row.after, row.name);
}

void checkDeletion()
{
    for (const DeletingRow &row : deletingRows())
        CHECK_BYTES(deleteTopic(splitLines(row.before), row.selection), row.after, row.name);
}

// Runs each row through both builders, buildHelpFile and buildRtfHelp, and expects the same bytes
// and the same failure from them. The output is compared for failing rows too, so row.help also
// fixes what has been handed out by the time a source cannot be read.
void checkRtfBuild()
{
    for (const RtfBuildRow &row : rtfBuildRows()) {
        const Lines project = splitLines(row.project);
        // A failed line of 0 in a row stands for a build that succeeds.
        const bool fails = row.failedLine != 0;
        std::string builtBytes;
        const HelpBuildResult built
            = buildHelpFile(rtfBuildOf(row.project, row.sources), [&](std::string_view piece) {
                  builtBytes.append(piece);
                  return true;
              });
        CHECK_BYTES(builtBytes, row.help, row.name);
        // An equality, so it works both ways: a failing row has to report the unreadable source,
        // and a succeeding one must not.
        CHECK((built.status == HelpBuildResult::Status::SourceUnreadable) == fails, row.name);
        CHECK_BYTES(built.failedFile.string(), row.failedPath, row.name);
        CHECK(built.failedLine == row.failedLine, row.name);

        std::string streamedBytes;
        const StreamedBuildResult streamed
            = buildRtfHelp(project, readerFor(row.sources), [&](std::string_view piece) {
                  streamedBytes.append(piece);
                  return true;
              });
        CHECK_BYTES(streamedBytes, row.help, row.name);
        CHECK((streamed.status == StreamedBuildResult::Status::SourceUnreadable) == fails,
              row.name);
        CHECK_BYTES(streamed.failedPath, row.failedPath, row.name);
        CHECK(streamed.failedLine == row.failedLine, row.name);
    }
}

void checkTopicPaths()
{
    struct Row
    {
        const char *name;
        const char *project;
        const char *written;
        const char *expected;
    };
#ifdef _WIN32
    // Here a path can be absolute, start at the root of a drive or name a share. "\Texte\a.rtf"
    // has no drive of its own and takes C: from the project's path, while "D:\Texte\a.rtf"
    // replaces the project's folder altogether.
    const Row rows[] = {
        {"name alone", "C:\\Hilfe\\p.qrp", "a.rtf", "C:\\Hilfe\\a.rtf"},
        {"subfolder", "C:\\Hilfe\\p.qrp", "themen\\a.rtf", "C:\\Hilfe\\themen\\a.rtf"},
        {"absolute", "C:\\Hilfe\\p.qrp", "D:\\Texte\\a.rtf", "D:\\Texte\\a.rtf"},
        {"from the drive's root", "C:\\Hilfe\\p.qrp", "\\Texte\\a.rtf", "C:\\Texte\\a.rtf"},
        {"network share", "C:\\Hilfe\\p.qrp", "\\\\server\\share\\a.rtf",
         "\\\\server\\share\\a.rtf"},
        {"empty names no file", "C:\\Hilfe\\p.qrp", "", ""},
        {"project without folder", "p.qrp", "a.rtf", "a.rtf"},
    };
#else
    // The paths are compared as text, so "../a.rtf" beside /hilfe/kordex/p.qrp is expected as
    // /hilfe/kordex/../a.rtf, with the step upwards left in.
    const Row rows[] = {
        {"name alone", "/hilfe/p.qrp", "a.rtf", "/hilfe/a.rtf"},
        {"subfolder", "/hilfe/p.qrp", "themen/a.rtf", "/hilfe/themen/a.rtf"},
        {"parent folder", "/hilfe/kordex/p.qrp", "../a.rtf", "/hilfe/kordex/../a.rtf"},
        {"absolute", "/hilfe/p.qrp", "/texte/a.rtf", "/texte/a.rtf"},
        {"empty names no file", "/hilfe/p.qrp", "", ""},
        {"project without folder", "p.qrp", "a.rtf", "a.rtf"},
        {"relative project", "hilfe/p.qrp", "a.rtf", "hilfe/a.rtf"},
    };
#endif
    for (const Row &row : rows)
        CHECK_BYTES(topicFilePath(row.project, row.written).string(), row.expected, row.name);
}

} // namespace

// The checks share no data, so their order is free. What finish returns becomes the exit code, so
// it has to come last.
int main()
{
    checkLineReading();
    checkNewProjects();
    checkHeaders();
    checkGrowingProjects();
    checkAdding();
    checkDeletion();
    checkRtfBuild();
    checkTopicPaths();
    return plaincheck::finish("check_helpproject");
}
