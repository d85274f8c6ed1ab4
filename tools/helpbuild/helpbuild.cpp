/*
 * Turns a help project into a help file and lists the files that went into it as a dependency
 * rule. buildHelpFile reads the project, checks its header and then hands helpformat's builder two
 * callbacks: one reads topic files and notes their paths, the other streams the output into a
 * scratch file. The scratch file takes the help file's place only after the stream has closed
 * without an error. A failure returns a message together with the inputs noted so far.
 */
#include "tools/helpbuild/helpbuild.h"

#include "common/regularfile.h"
#include "common/windowsansi.h"
#include "helpformat/helpbuild.h"
#include "helpformat/helpproject.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace helpbuild {

namespace {

// No source of a help file is larger (the editor reads none larger either); anything bigger is
// refused instead of exhausting the memory.
constexpr std::uint64_t largestSource = std::uint64_t(256) * 1024 * 1024;

std::optional<std::string> readBytes(const fs::path &file)
{
    common::RegularFileRead read = common::readRegularFile(file, largestSource);
    if (read.fault != common::ReadFault::None)
        return std::nullopt;
    // A member of a local is not moved implicitly; without the move up to 256 MB would be copied.
    return std::move(read.bytes);
}

// A topic's path line is bytes in the ANSI code page; decoded as the editor decodes it, so that
// both open the same file.
fs::path pathFromLine(std::string_view line)
{
    return fs::path(common::decodeAnsi(line));
}

// Written beside the help file and renamed over it only once complete.
fs::path scratchFileFor(const fs::path &helpFile)
{
    fs::path scratch = helpFile;
    // Appends to the file name without a separator: out/a.pgl becomes out/a.pgl.part in the same
    // folder, so the rename has no need to cross file systems.
    scratch += ".part";
    return scratch;
}

Outcome failure(std::string message, std::vector<fs::path> inputs)
{
    return Outcome {false, std::move(message), std::move(inputs)};
}

std::string quoted(const fs::path &path)
{
    // Appended piece by piece: GCC 12 misreads `"\"" + std::string` as an overlapping copy.
    std::string text(1, '"');
    text += path.string();
    text += '"';
    return text;
}

bool replaceWithScratch(const fs::path &scratch, const fs::path &helpFile, std::string &message)
{
    std::error_code error;
    fs::rename(scratch, helpFile, error);
    if (error) {
        // The message is built first because the remove below reuses error and would overwrite the
        // reason why the rename failed.
        message = "cannot replace " + quoted(helpFile) + ": " + error.message();
        fs::remove(scratch, error);
        return false;
    }
    return true;
}

} // namespace

Outcome buildHelpFile(const fs::path &projectFile, const fs::path &helpFile)
{
    std::vector<fs::path> inputs {projectFile};
    const std::optional<std::string> project = readBytes(projectFile);
    if (!project)
        return failure("cannot read the help project " + quoted(projectFile), inputs);

    const helpformat::ProjectHeader header = helpformat::readHeader(*project);
    if (!header.valid)
        return failure(quoted(projectFile) + " is no help project: its first line is not "
                           + std::string(helpformat::magicLine),
                       inputs);

    const fs::path scratch = scratchFileFor(helpFile);
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    if (!out)
        return failure("cannot write " + quoted(scratch), inputs);

    const auto readTopic = [&inputs](const fs::path &source) {
        // Noted before the read, so that a topic that cannot be read is still among the inputs of
        // the failed outcome.
        inputs.push_back(source);
        return readBytes(source);
    };
    const helpformat::HelpBuildSources sources {projectFile, *project, header.kind, pathFromLine,
                                                readTopic};
    const helpformat::HelpBuildResult result
        = helpformat::buildHelpFile(sources, [&out](std::string_view bytes) {
              out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
              return static_cast<bool>(out);
          });
    std::string message;
    if (result.status == helpformat::HelpBuildResult::Status::SourceUnreadable)
        message = projectFile.string() + ":" + std::to_string(result.failedLine)
            + ": cannot read the topic file " + quoted(result.failedFile);
    // Closing flushes what is still buffered, so a full disk may show only here; out is therefore
    // tested afterwards. Windows also needs the file closed before it can be removed or renamed.
    out.close();
    if (message.empty() && !out)
        message = "cannot write " + quoted(scratch);

    if (!message.empty()) {
        std::error_code ignored;
        fs::remove(scratch, ignored);
        return failure(message, inputs);
    }
    if (!replaceWithScratch(scratch, helpFile, message))
        return failure(message, inputs);
    return Outcome {true, {}, inputs};
}

std::string dependencyFile(const fs::path &target, const std::vector<fs::path> &inputs)
{
    const auto escaped = [](const fs::path &path) {
        std::string text;
        for (const char c : path.generic_string()) {
            if (c == ' ' || c == '#')
                text += '\\';
            if (c == '$')
                text += '$';
            text += c;
        }
        return text;
    };
    std::string text = escaped(target) + ":";
    for (const fs::path &input : inputs)
        text += " \\\n  " + escaped(input);
    return text + "\n";
}

} // namespace helpbuild
