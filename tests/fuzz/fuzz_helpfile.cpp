// The help viewer's reading of an arbitrary help file: its lines, contents and sections, each
// topic's body and text, finding a topic by name, the full-text search and the index entries
// the topics mark.

#include "fuzzinput.h"
#include "helpformat/helpproject.h"
#include "helpviewer/helpfile/helpfile.h"
#include "helpviewer/search/topicsearch.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const auto query = input.field();
    // The query ends at the first NUL, so only the file's bytes can hold one.
    const std::string bytes(input.rest());

    const auto help = helpviewer::readHelpFile(bytes);
    const auto lines = helpformat::splitLines(bytes);
    FUZZ_CHECK(help.lines.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        FUZZ_CHECK(help.lines[i] == lines[i]);
    // The first line alone decides, and an empty input is no help file.
    FUZZ_CHECK(help.isHelpFile == (!lines.empty() && lines[0] == helpformat::magicLine));
    if (!help.isHelpFile) {
        FUZZ_CHECK(help.sections.empty() && help.contents.empty());
        return 0;
    }

    // Sections must come in file order without overlapping. A header at index 6 with three body
    // lines sets this to 10, so the next header may stand at index 10 or later.
    std::size_t previousEnd = 0;
    for (std::size_t i = 0; i < help.sections.size(); ++i) {
        const auto &section = help.sections[i];
        FUZZ_CHECK(section.headerLine >= previousEnd);
        FUZZ_CHECK(section.firstBodyLine == section.headerLine + 1);
        // As firstBodyLine is headerLine + 1, this bound also keeps the index in the next check
        // within lines.
        FUZZ_CHECK(section.firstBodyLine + section.bodyLineCount <= lines.size());
        FUZZ_CHECK(lines[section.headerLine] == "[" + section.name + "]");
        previousEnd = section.firstBodyLine + section.bodyLineCount;

        const auto body = help.body(section);
        FUZZ_CHECK(helpformat::splitLines(body).size() <= section.bodyLineCount);
        const auto found = help.findSection(section.name);
        // Names may repeat, so the lookup may return an earlier section, but it must bear the same
        // name.
        FUZZ_CHECK(found && *found <= i && help.sections[*found].name == section.name);
        // The result is dropped: the call only has to get through whatever the body holds.
        helpviewer::topicText(help, section);
    }

    helpviewer::TopicSearch search(help);
    const auto text = QString::fromUtf8(query.data(), static_cast<qsizetype>(query.size()));
    const auto prepared = search.prepareQuery(text);
    const auto parts = static_cast<int>(prepared.parts.size());
    FUZZ_CHECK(parts <= static_cast<int>(helpviewer::search::maxQueryParts));
    // Hits must be ordered by parts found, best first. For a query of three parts, 3, 2, 2, 1
    // passes and 2, 3 fails.
    int previousParts = parts;
    std::size_t shown = 0;
    for (const auto &hit : search.find(prepared)) {
        FUZZ_CHECK(hit.section < help.sections.size());
        FUZZ_CHECK(hit.partsFound > 0 && hit.partsFound <= previousParts);
        previousParts = hit.partsFound;
        // Contexts are built for the first three hits only, which limits the work on an input with
        // many.
        if (shown++ < 3) {
            const auto context = search.context(hit.section, prepared);
            for (const auto &mark : context.marks)
                FUZZ_CHECK(mark.start >= 0 && mark.length > 0
                           && mark.start + mark.length <= context.line.size());
        }
    }
    // These marks are positions in the decoded text, not in the query's bytes.
    for (const auto &mark : search.marks(text, prepared))
        FUZZ_CHECK(mark.start >= 0 && mark.length > 0 && mark.start + mark.length <= text.size());
    // Keywords follow section order; equal neighbours are allowed, since one topic may mark
    // several.
    std::size_t previousSection = 0;
    for (const auto &keyword : search.keywords()) {
        FUZZ_CHECK(keyword.section < help.sections.size() && keyword.section >= previousSection);
        FUZZ_CHECK(!keyword.name.isEmpty());
        previousSection = keyword.section;
    }
    return 0;
}
