// The RTF build over an arbitrary project and arbitrary topic files, some of them unreadable,
// both as the programs run it (a sink that takes everything) and streamed into a sink that may
// refuse.

#include "fuzzinput.h"
#include "helpformat/helpbuild.h"
#include "helpformat/helpproject.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace {

using Files = std::map<std::string, std::string, std::less<>>;

struct Expected
{
    bool ok = true;
    std::string bytes;
    std::string failedPath;
    std::size_t failedLine = 0;
};

// The rule written out the plain way, line by line, as the reference for the library.
Expected expectedBuild(const helpformat::Lines &lines, const Files &files)
{
    Expected expected;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool namesTopicFile = i > 0 && !lines[i - 1].empty() && lines[i - 1].front() == '[';
        if (!namesTopicFile) {
            expected.bytes.append(lines[i]).append("\r\n");
            continue;
        }
        const auto file = files.find(lines[i]);
        if (lines[i].empty() || file == files.end()) {
            expected.ok = false;
            expected.failedPath = lines[i];
            expected.failedLine = i + 1;
            return expected;
        }
        for (const auto &line : helpformat::splitLines(file->second))
            expected.bytes.append(line).append("\r\n");
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const auto fileCount = input.byte() % 5;
    const std::size_t sinkLimit = input.byte() * 16u;
    Files files;
    for (int i = 0; i < fileCount; ++i) {
        const auto path = input.field();
        files.insert_or_assign(std::string(path), std::string(input.field()));
    }
    const std::string_view project = input.rest();
    const auto lines = helpformat::splitLines(project);

    bool emptyPathAsked = false;
    const helpformat::SourceReader reader = [&](const std::string &path) {
        emptyPathAsked = emptyPathAsked || path.empty();
        const auto file = files.find(path);
        return file == files.end() ? std::nullopt : std::optional<std::string>(file->second);
    };
    const auto expected = expectedBuild(lines, files);

    // No project folder: a topic's path is then taken as written, and is the key of its file.
    const helpformat::HelpBuildSources sources {
        {},
        project,
        helpformat::rtfHelp,
        [](std::string_view line) { return std::filesystem::path(std::string(line)); },
        [&](const std::filesystem::path &file) {
            return reader(file.string());
        }};
    std::string whole;
    const auto built = helpformat::buildHelpFile(sources, [&whole](std::string_view piece) {
        whole.append(piece);
        return true;
    });
    FUZZ_CHECK(!emptyPathAsked);
    FUZZ_CHECK(whole == expected.bytes);
    FUZZ_CHECK((built.status == helpformat::HelpBuildResult::Status::Ok) == expected.ok);
    if (!expected.ok) {
        FUZZ_CHECK(built.status == helpformat::HelpBuildResult::Status::SourceUnreadable);
        FUZZ_CHECK(built.failedFile.string() == expected.failedPath);
        FUZZ_CHECK(built.failedLine == expected.failedLine);
    }

    std::string streamed;
    bool calledAfterRefusal = false;
    bool refused = false;
    const helpformat::OutputSink sink = [&](std::string_view bytes) {
        calledAfterRefusal = calledAfterRefusal || refused;
        streamed.append(bytes);
        refused = sinkLimit != 0 && streamed.size() > sinkLimit;
        return !refused;
    };
    const auto result = helpformat::buildRtfHelp(lines, reader, sink);
    using Status = helpformat::StreamedBuildResult::Status;
    FUZZ_CHECK(!calledAfterRefusal);
    FUZZ_CHECK(!emptyPathAsked);
    if (refused) {
        // A refusal while the bytes before an unreadable topic file are handed on may be
        // reported as either fault.
        FUZZ_CHECK(result.status == Status::OutputFailed
                   || (result.status == Status::SourceUnreadable && !expected.ok));
        FUZZ_CHECK(expected.bytes.starts_with(streamed));
        return 0;
    }
    // Everything before an unreadable topic file still reaches the help file.
    FUZZ_CHECK(streamed == expected.bytes);
    FUZZ_CHECK((result.status == Status::Ok) == expected.ok);
    if (!expected.ok) {
        FUZZ_CHECK(result.status == Status::SourceUnreadable);
        FUZZ_CHECK(result.failedPath == expected.failedPath);
        FUZZ_CHECK(result.failedLine == expected.failedLine);
    }
    return 0;
}
