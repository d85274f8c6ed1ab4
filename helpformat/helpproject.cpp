/*
 * Reads and changes help projects as lists of lines and builds RTF help from them. LineCursor
 * splits the bytes for the reading functions, while appendLine() gives each line written by
 * joinLines(), addTopic() and deleteTopic() its line end. The editing functions return a whole new
 * text and leave their input alone. buildRtfHelp() streams its output through BufferedSink, which
 * must be flushed before the build returns success.
 */
#include "helpproject.h"

#include <algorithm>

namespace helpformat {

namespace {

// Counted in blocks whose sums fit a byte, which the compiler turns into vector code; a plain
// std::count takes three instructions a byte.
std::size_t carriageReturns(std::string_view bytes)
{
    // 255 is the largest block whose count cannot overflow inBlock, even if each byte is a CR. For
    // 600 bytes the blocks are 255, 255 and 90 long.
    constexpr std::size_t block = 255;
    std::size_t total = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t end = std::min(bytes.size(), i + block);
        unsigned char inBlock = 0;
        for (; i < end; ++i)
            inBlock = static_cast<unsigned char>(inBlock + (bytes[i] == '\r' ? 1 : 0));
        total += inBlock;
    }
    return total;
}

bool isEmptyLine(std::string_view line)
{
    return line.empty();
}

std::string sectionHeader(std::string_view name)
{
    std::string header = "[";
    header += trimBlanks(name);
    header += ']';
    return header;
}

std::size_t joinedSize(const Lines &lines)
{
    std::size_t size = 0;
    for (const auto &line : lines)
        size += line.size() + lineEnd.size();
    return size;
}

void appendLine(std::string &out, std::string_view line)
{
    out += line;
    out += lineEnd;
}

// Collects small pieces of output and hands them on in large ones, so that a help file of many
// short lines does not cost one sink call per line, while a huge line passes straight through.
class BufferedSink
{
public:
    explicit BufferedSink(const OutputSink &write)
        : m_write(write)
    {
        m_buffer.reserve(bufferSize);
    }

    bool writeLine(std::string_view line)
    {
        if (line.size() >= bufferSize) {
            // What is already buffered goes out first, or the long line would overtake the lines
            // before it. Its line end then waits in the emptied buffer.
            return flush() && m_write(line) && put(lineEnd);
        }
        return put(line) && put(lineEnd);
    }

    bool flush()
    {
        // The sink is not called for an empty buffer.
        if (m_buffer.empty())
            return true;
        const bool written = m_write(m_buffer);
        m_buffer.clear();
        return written;
    }

private:
    static constexpr std::size_t bufferSize = 64 * 1024;

    bool put(std::string_view piece)
    {
        // Flushes before the buffer would outgrow its reserve: with 65,530 bytes held, a piece of
        // 10 would make 65,540, more than 65,536. Pieces are shorter than bufferSize, so each fits
        // after a flush.
        if (m_buffer.size() + piece.size() > bufferSize && !flush())
            return false;
        m_buffer += piece;
        return true;
    }

    // Held by reference, so the sink has to outlive this object.
    const OutputSink &m_write;
    std::string m_buffer;
};

bool startsWithBracket(std::string_view line)
{
    return !line.empty() && line.front() == '[';
}

} // namespace

Lines splitLines(std::string_view bytes)
{
    Lines lines;
    // Costs a second pass over the bytes, but the list of strings never has to grow while it is
    // filled.
    lines.reserve(countLines(bytes));
    LineCursor cursor(bytes);
    while (!cursor.atEnd())
        lines.emplace_back(cursor.next());
    return lines;
}

std::size_t countLines(std::string_view bytes)
{
    std::size_t count = 0;
    LineCursor cursor(bytes);
    while (!cursor.atEnd()) {
        cursor.next();
        ++count;
    }
    return count;
}

std::vector<std::string_view> lineViews(std::string_view bytes)
{
    // Every line but the last ends with a CR. Reserved at once, a large file's table is written
    // once, instead of being copied at each growth and faulting in twice the memory.
    std::vector<std::string_view> lines;
    lines.reserve(carriageReturns(bytes) + 1);
    LineCursor cursor(bytes);
    while (!cursor.atEnd())
        lines.push_back(cursor.next());
    return lines;
}

std::string joinLines(const Lines &lines)
{
    std::string out;
    out.reserve(joinedSize(lines));
    for (const auto &line : lines)
        appendLine(out, line);
    return out;
}

Lines newProject(HelpKind kind, std::string_view name)
{
    // Five lines: magic line, kind, name and two empty ones. addTopic() needs an empty line to
    // place the first list entry.
    return {std::string(magicLine), isTxt(kind) ? "TXT" : "RTF", std::string(name), {}, {}};
}

ProjectHeader readHeader(std::string_view bytes)
{
    ProjectHeader header;
    LineCursor cursor(bytes);
    // The second atEnd() rejects a file that stops after the magic line, since it has no kind to
    // read.
    if (cursor.atEnd() || cursor.next() != magicLine || cursor.atEnd())
        return header;
    header.valid = true;
    // Any kind line other than exactly "TXT" counts as RTF.
    header.kind = cursor.next() == "TXT" ? txtHelp : rtfHelp;
    return header;
}

int firstListLine(HelpKind kind)
{
    return isTxt(kind) ? 4 : 5;
}

std::string trimBlanks(std::string_view text)
{
    // Only spaces are trimmed, not tabs. For "  a b " first is 2 and last is 4, so 3 characters
    // remain: "a b".
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string addTopic(const Lines &lines, HelpKind kind, std::string_view name,
                     std::string_view body, bool listed)
{
    const std::string header = sectionHeader(name);
    std::string out;
    // The four line ends belong to the list entry, the header, the body and the closing empty
    // line.
    out.reserve(joinedSize(lines) + name.size() + header.size() + body.size() + 4 * lineEnd.size());

    const std::size_t firstLine = static_cast<std::size_t>(firstListLine(kind));
    bool entryWritten = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        if (listed && !entryWritten && lineNumber >= firstLine && isEmptyLine(lines[i])) {
            appendLine(out, name);
            entryWritten = true;
        }
        appendLine(out, lines[i]);
    }

    appendLine(out, header);
    appendLine(out, body);
    // This empty line closes the topic; deleteTopic() relies on it to know where to stop.
    appendLine(out, "");
    return out;
}

std::string deleteTopic(const Lines &lines, std::string_view selection)
{
    std::string header = "[";
    header += selection;
    header += ']';

    std::string out;
    out.reserve(joinedSize(lines));
    bool skipping = false;
    for (const auto &line : lines) {
        if (line == selection)
            continue;
        if (line == header) {
            skipping = true;
            continue;
        }
        // The closing empty line is dropped along with the topic: "[A]", "text", "", "[B]" without
        // A leaves "[B]".
        if (skipping) {
            if (isEmptyLine(line))
                skipping = false;
            continue;
        }
        appendLine(out, line);
    }
    return out;
}

StreamedBuildResult buildRtfHelp(const Lines &lines, const SourceReader &readSource,
                                 const OutputSink &write)
{
    StreamedBuildResult result;
    BufferedSink out(write);
    const auto outputFailed = [&result] {
        result.status = StreamedBuildResult::Status::OutputFailed;
        return result;
    };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Looks at the project's own previous line, so a "[" inside a copied topic file has no
        // effect. In "[A]", "a.rtf", "" only the second line is replaced. The first line has no
        // predecessor and is copied.
        if (i == 0 || !startsWithBracket(lines[i - 1])) {
            if (!out.writeLine(lines[i]))
                return outputFailed();
            continue;
        }
        const std::string &path = lines[i];
        // No file has an empty name; a reader is not asked for one.
        const std::optional<std::string> source = path.empty() ? std::nullopt : readSource(path);
        if (!source) {
            // If the flush below fails as well, the status changes to OutputFailed, though the
            // path and line stay filled in.
            result.status = StreamedBuildResult::Status::SourceUnreadable;
            result.failedPath = path;
            result.failedLine = i + 1;
            // What was written so far stays in the help file.
            if (!out.flush())
                return outputFailed();
            return result;
        }
        // Each line gets its line end from writeLine(), so the project's next line starts on its
        // own even if the topic file lacks a final line end.
        LineCursor sourceLines(*source);
        while (!sourceLines.atEnd()) {
            if (!out.writeLine(sourceLines.next()))
                return outputFailed();
        }
    }
    // The last lines may still be in the buffer, which does not empty itself when destroyed;
    // without this call the end of the help file would be missing.
    if (!out.flush())
        return outputFailed();
    return result;
}

} // namespace helpformat
