#include "helpfile.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace helpviewer {

namespace {

constexpr std::size_t noLine = static_cast<std::size_t>(-1);

bool hasHeaderShape(std::string_view line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Whether a run of bytes, a multiple of 16 long, holds none of the three that change the
// depth: a backslash or a brace.
constexpr std::size_t plainBlockSize = 16;
constexpr std::size_t plainRunSize = 4 * plainBlockSize;
bool isPlain(const char *bytes, std::size_t size)
{
#if defined(__SSE2__)
    __m128i special = _mm_setzero_si128();
    for (std::size_t k = 0; k < size; k += plainBlockSize) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + k));
        special = _mm_or_si128(special, _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')));
        special = _mm_or_si128(special, _mm_cmpeq_epi8(block, _mm_set1_epi8('{')));
        special = _mm_or_si128(special, _mm_cmpeq_epi8(block, _mm_set1_epi8('}')));
    }
    return _mm_movemask_epi8(special) == 0;
#else
    bool special = false;
    for (std::size_t k = 0; k < size; ++k)
        special |= bytes[k] == '\\' || bytes[k] == '{' || bytes[k] == '}';
    return !special;
#endif
}

// Brace depth after a run of RTF; escaped braces and backslashes do not count. Every byte of
// every RTF body passes here, most of it picture data in hexadecimal without a single brace or
// backslash: such blocks are passed over whole, the others read byte by byte.
int depthAfter(std::string_view line, int depth)
{
    std::size_t i = 0;
    while (i < line.size()) {
        if (line.size() - i >= plainRunSize && isPlain(line.data() + i, plainRunSize)) {
            i += plainRunSize;
            continue;
        }
        if (line.size() - i >= plainBlockSize && isPlain(line.data() + i, plainBlockSize)) {
            i += plainBlockSize;
            continue;
        }
        // An escape may reach one byte past the block; the next block starts after it.
        for (const std::size_t end = std::min(line.size(), i + plainBlockSize); i < end; ++i) {
            switch (line[i]) {
            case '\\':
                ++i;
                break;
            case '{':
                ++depth;
                break;
            case '}':
                --depth;
                break;
            default:
                break;
            }
        }
    }
    return depth;
}

class SectionScanner
{
public:
    SectionScanner(const std::vector<std::string_view> &lines, HelpKind kind)
        : m_lines(lines)
        , m_kind(kind)
    { }

    std::vector<Section> scan(std::size_t from) const
    {
        std::vector<Section> sections;
        std::size_t header = from;
        while (header < m_lines.size() && !isCandidate(header))
            ++header;
        while (header < m_lines.size()) {
            const std::size_t next = nextHeader(header);
            sections.push_back(section(header, next));
            header = next;
        }
        return sections;
    }

private:
    bool isCandidate(std::size_t line) const
    {
        return line > 0 && m_lines[line - 1].empty() && hasHeaderShape(m_lines[line]);
    }

    // A body that never closes its group would make every later header look like part of it.
    // It is given up on at the end of the file, or after a few header-like lines inside the
    // group: more than a real RTF text holds, and few enough that a file of many such bodies
    // is not read over and over to its end.
    static constexpr int headerLikeLinesInAGroup = 8;

    std::size_t nextHeader(std::size_t header) const
    {
        std::size_t firstCandidate = noLine;
        int passedOver = 0;
        int depth = 0;
        // The lines lie one after the other in the file: the bytes up to a header-like line are
        // counted in one run, line ends and all, which never hold a brace or a backslash.
        const char *counted = header + 1 < m_lines.size() ? m_lines[header + 1].data() : nullptr;
        std::size_t line = header + 1;
        for (; line < m_lines.size(); ++line) {
            if (!isCandidate(line))
                continue;
            if (m_kind == HelpKind::Rtf) {
                const char *start = m_lines[line].data();
                depth = depthAfter(
                    std::string_view(counted, static_cast<std::size_t>(start - counted)), depth);
                counted = start;
            }
            if (m_kind == HelpKind::Txt || depth <= 0)
                return line;
            if (firstCandidate == noLine)
                firstCandidate = line;
            if (++passedOver > headerLikeLinesInAGroup)
                return firstCandidate;
        }
        return firstCandidate != noLine ? firstCandidate : line;
    }

    Section section(std::size_t header, std::size_t end) const
    {
        Section result;
        const std::string_view headerLine = m_lines[header];
        result.name = std::string(headerLine.substr(1, headerLine.size() - 2));
        result.headerLine = header;
        result.firstBodyLine = header + 1;
        while (end > result.firstBodyLine && m_lines[end - 1].empty())
            --end;
        result.bodyLineCount = end - result.firstBodyLine;
        return result;
    }

    const std::vector<std::string_view> &m_lines;
    HelpKind m_kind;
};

} // namespace

std::optional<std::size_t> HelpFile::findSection(std::string_view topic) const
{
    auto found = m_sectionByName.find(std::string(topic));
    if (found == m_sectionByName.end())
        found = m_sectionByName.find(helpformat::trimBlanks(topic));
    if (found == m_sectionByName.end())
        return std::nullopt;
    return found->second;
}

std::string HelpFile::body(const Section &section) const
{
    std::string text;
    for (std::size_t i = 0; i < section.bodyLineCount; ++i) {
        if (i > 0)
            text += helpformat::lineEnd;
        text += lines[section.firstBodyLine + i];
    }
    return text;
}

HelpFile readHelpFile(std::string content)
{
    auto owned = std::make_shared<const std::string>(std::move(content));
    const std::string_view bytes = *owned;
    return readHelpFile(bytes, std::move(owned));
}

HelpFile readHelpFile(std::string_view bytes, std::shared_ptr<const void> owner)
{
    HelpFile help;
    help.m_content = std::move(owner);
    help.lines = helpformat::lineViews(bytes);
    const std::vector<std::string_view> &lines = help.lines;
    if (lines.empty() || lines[0] != helpformat::magicLine)
        return help;
    help.isHelpFile = true;
    help.kind = lines.size() > 1 && lines[1] == "TXT" ? HelpKind::Txt : HelpKind::Rtf;
    if (lines.size() > 2)
        help.name = std::string(lines[2]);

    const auto kind = help.kind == HelpKind::Txt ? helpformat::txtHelp : helpformat::rtfHelp;
    std::size_t line = static_cast<std::size_t>(helpformat::firstListLine(kind) - 1);
    for (; line < lines.size() && !lines[line].empty(); ++line)
        help.contents.emplace_back(lines[line]);
    if (line >= lines.size())
        return help; // no empty line ends the list: nothing can follow it

    help.sections = SectionScanner(lines, help.kind).scan(line + 1);
    for (std::size_t i = 0; i < help.sections.size(); ++i)
        help.m_sectionByName.try_emplace(help.sections[i].name, i);
    return help;
}

} // namespace helpviewer
