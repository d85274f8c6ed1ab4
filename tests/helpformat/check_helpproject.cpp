// The help-project library checked without Qt, for the Windows cross-build under Wine: the two
// example projects byte for byte, line reading, deletion, the RTF build and where a topic path
// points, with the platform's own path rules. The full suite is tst_helpproject.

#include "helpformat/helpproject.h"
#include "helpformat/topicpath.h"
#include "tests/support/plaincheck.h"

#include <initializer_list>
#include <map>

using namespace helpformat;
using namespace std::string_literals;

namespace {

std::string crlf(std::initializer_list<const char *> lines)
{
    std::string bytes;
    for (const char *line : lines)
        bytes += std::string(line) + "\r\n";
    return bytes;
}

struct TopicStep
{
    const char *name;
    const char *body;
    bool listed;
};

void checkExampleProjects()
{
    struct Row
    {
        const char *name;
        HelpKind kind;
        TopicStep first, second;
        std::string expected;
    };
    const Row rows[] = {
        {"RTF example",
         rtfHelp,
         {"Start", "C:\\Hilfe\\start.rtf", true},
         {"Anhang", "C:\\Hilfe\\anhang.rtf", false},
         crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]", "C:\\Hilfe\\start.rtf",
               "", "[Anhang]", "C:\\Hilfe\\anhang.rtf", ""})},
        {"TXT example",
         txtHelp,
         {"Start", "Willkommen\r\nZweite Zeile", true},
         {"Anhang", "Ende", false},
         crlf({"PAGELORN", "TXT", "Beispiel", "Start", "", "", "[Start]", "Willkommen",
               "Zweite Zeile", "", "[Anhang]", "Ende", ""})},
    };
    for (const Row &row : rows) {
        std::string file = joinLines(newProject(row.kind, "Beispiel"));
        for (const TopicStep &step : {row.first, row.second})
            file = addTopic(splitLines(file), row.kind, step.name, step.body, step.listed);
        CHECK_BYTES(file, row.expected, row.name);
    }
}

void checkLineReading()
{
    struct Row
    {
        const char *name;
        std::string bytes;
        std::string rejoined; // the lines read, each written back with CR LF
    };
    const Row rows[] = {
        {"empty content", "", ""},
        {"only CR LF", "\r\n", "\r\n"},
        {"CR CR LF", "\r\r\n", "\r\n\r\n"},
        {"lone CR ends a line, lone LF stays", "a\rb\nc", "a\r\nb\nc\r\n"},
        {"no final line end", "a\r\nb", "a\r\nb\r\n"},
    };
    for (const Row &row : rows) {
        const Lines lines = splitLines(row.bytes);
        CHECK_BYTES(joinLines(lines), row.rejoined, row.name);
        CHECK(countLines(row.bytes) == lines.size(), row.name);
    }
}

void checkDeletion()
{
    const std::string project
        = crlf({"PAGELORN", "RTF", "H", "", "A", "", "[A]", "a.rtf", "", "[B]", "b.rtf", ""});
    struct Row
    {
        const char *selection;
        std::string expected;
    };
    const Row rows[] = {
        {"A", crlf({"PAGELORN", "RTF", "H", "", "", "[B]", "b.rtf", ""})},
        {"[A]", crlf({"PAGELORN", "RTF", "H", "", "A", "", "a.rtf", "", "[B]", "b.rtf", ""})},
        {"B", crlf({"PAGELORN", "RTF", "H", "", "A", "", "[A]", "a.rtf", ""})},
    };
    for (const Row &row : rows)
        CHECK_BYTES(deleteTopic(splitLines(project), row.selection), row.expected, row.selection);
}

void checkRtfBuild()
{
    const std::map<std::string, std::string> sources {{"C:\\Hilfe\\a.rtf", "eins\ra\nb"},
                                                      {"C:\\Hilfe\\leer.rtf", ""}};
    const SourceReader reader = [&sources](const std::string &path) -> std::optional<std::string> {
        const auto found = sources.find(path);
        return found == sources.end() ? std::nullopt : std::optional(found->second);
    };
    const Lines project
        = splitLines(crlf({"PAGELORN", "RTF", "H", "", "", "[A]", "C:\\Hilfe\\a.rtf", "", "[L]",
                           "C:\\Hilfe\\leer.rtf", "", "[F]", "C:\\fehlt.rtf", ""}));

    const BuildResult result = buildRtfHelp(project, reader);
    CHECK_BYTES(result.bytes,
                crlf({"PAGELORN", "RTF", "H", "", "", "[A]", "eins", "a\nb", "", "[L]", "", "[F]"}),
                "RTF build up to the missing file");
    CHECK(result.status == BuildResult::Status::SourceUnreadable, "missing file");
    CHECK_BYTES(result.failedPath, "C:\\fehlt.rtf", "missing file");
    CHECK(result.failedLine == 13, "missing file");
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

int main()
{
    checkExampleProjects();
    checkLineReading();
    checkDeletion();
    checkRtfBuild();
    checkTopicPaths();
    return plaincheck::finish("check_helpproject");
}
