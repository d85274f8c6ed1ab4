#pragma once

// The help project (*.qrp) and the help file (*.pgl) it builds, as operations over bytes and
// line tables. Nothing here touches a file or knows a toolkit: the program reads and writes the
// files at its edge. Text is bytes in the system's ANSI code page throughout.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helpformat {

// One line of a file, without its line end.
using Line = std::string;
// The line table (Zeilen): element 0 is line 1 of the file.
using Lines = std::vector<Line>;

inline constexpr std::string_view magicLine = "PAGELORN";
inline constexpr std::string_view lineEnd = "\r\n";

// Splits file content into lines. A line ends at CR LF or at a CR that no LF follows; the line
// end is not part of the line and a lone LF stays inside it. A final line end starts no further
// line; a last line without a line end is still a line. Empty content has no line.
Lines splitLines(std::string_view bytes);

// The number of lines splitLines() would find, without building them.
std::size_t countLines(std::string_view bytes);

// The lines splitLines() would find, as views into bytes: for files of many lines that are
// only read, without a copy of each line.
std::vector<std::string_view> lineViews(std::string_view bytes);

// Walks the lines of file content by the rule of splitLines(), without copying them.
class LineCursor
{
public:
    explicit LineCursor(std::string_view bytes)
        : m_bytes(bytes)
    { }

    bool atEnd() const { return m_position >= m_bytes.size(); }

    // The next line without its line end; only valid while !atEnd().
    std::string_view next()
    {
        const std::size_t start = m_position;
        const std::size_t cr = m_bytes.find('\r', start);
        if (cr == std::string_view::npos) {
            m_position = m_bytes.size();
            return m_bytes.substr(start);
        }
        const bool crLf = cr + 1 < m_bytes.size() && m_bytes[cr + 1] == '\n';
        m_position = cr + (crLf ? 2 : 1);
        return m_bytes.substr(start, cr - start);
    }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

// Every line followed by CR LF, the last one included.
std::string joinLines(const Lines &lines);

// The kind of a help project: 1 means a TXT help, every other value an RTF help.
using HelpKind = std::int16_t;
inline constexpr HelpKind rtfHelp = 0;
inline constexpr HelpKind txtHelp = 1;
constexpr bool isTxt(HelpKind kind)
{
    return kind == txtHelp;
}

// The five lines of a new project: magic, "TXT" or "RTF", the name, two empty lines.
Lines newProject(HelpKind kind, std::string_view name);

// What opening a file learns from its first two lines.
struct ProjectHeader
{
    bool valid = false; // line 1 is exactly "PAGELORN" and a line 2 exists
    HelpKind kind = rtfHelp; // txtHelp only when line 2 is exactly "TXT"
};
ProjectHeader readHeader(std::string_view bytes);

// The first line number (1-based) at which a contents entry may stand: 5 for RTF, 4 for TXT.
int firstListLine(HelpKind kind);

// Spaces (only spaces) removed at both ends, as in a section's header line.
std::string trimBlanks(std::string_view text);

// Adds a topic: the contents entry (the name as typed) goes before the first empty line at
// firstListLine(kind) or later, at most once and only when listed; then the section is
// appended: "[" + trimmed name + "]", the body, an empty line. The body is written in one piece
// and followed by CR LF: for RTF the file path, for TXT the typed text with CR LF line breaks.
// Returns the new file content.
std::string addTopic(const Lines &lines, HelpKind kind, std::string_view name,
                     std::string_view body, bool listed);

// Deletes the topic named selection: every line equal to it is dropped, and the section whose
// header is "[" + selection + "]" up to and including its ending empty line (or the end of the
// file). Returns the new file content. The program refuses an empty selection before calling:
// here it would drop every empty line.
std::string deleteTopic(const Lines &lines, std::string_view selection);

// Reads one topic source file for the RTF build; nullopt when it cannot be read.
using SourceReader = std::function<std::optional<std::string>(const std::string &path)>;

// Called for each piece of output as it is produced, so a large help file need not be held in
// memory twice. Returns false to stop the build (for example when the disk is full); it is not
// called again after that. Small lines reach it gathered into larger pieces.
using OutputSink = std::function<bool(std::string_view bytes)>;
struct StreamedBuildResult
{
    enum class Status { Ok, SourceUnreadable, OutputFailed };
    Status status = Status::Ok;
    std::string failedPath;
    std::size_t failedLine = 0;
};
// The RTF build (helpbuild.h runs it for the programs): the project's lines, each followed by
// CR LF, except that every line whose preceding line (in the project, not in the output) begins
// with "[" is replaced by the lines of the file it names, each followed by CR LF. Stops at the
// first source that cannot be read, what was written before it handed on; an empty path counts
// as unreadable without asking the reader.
StreamedBuildResult buildRtfHelp(const Lines &lines, const SourceReader &readSource,
                                 const OutputSink &write);

} // namespace helpformat
