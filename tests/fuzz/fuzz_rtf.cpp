// The help viewer's RTF rendering over arbitrary bytes: formatted into a text document, with
// its pictures, tables and links, and as the plain text the search reads with the index entries
// the topic marks. Both come from one parser, so they must tell the same text.

#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "zoomedrtf.h"

#include <QTextDocument>
#include <cstddef>
#include <cstdint>

namespace {

// The visible text: white space is laid out differently by the two, the search drops
// invisible format characters such as the soft hyphen, which the document keeps for layout,
// and the document marks each picture with an object replacement character, which is no text.
QString visibleText(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace() && c.category() != QChar::Other_Format
            && c != QChar::ObjectReplacementCharacter)
            kept += c;
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ensureGuiApplication();
    fuzz::Input input(data, size);
    const auto [scale, rtf] = fuzz::zoomedRtf(input);

    helpviewer::looksLikeRtf(rtf);
    QTextDocument document;
    helpviewer::renderRtf(rtf, document, scale);
    const helpviewer::RtfTopicText topic = helpviewer::rtfTopicText(rtf);
    FUZZ_CHECK(visibleText(document.toPlainText()) == visibleText(topic.text));
    // The index reads the entries alone, without the text: it finds the same ones.
    FUZZ_CHECK(helpviewer::rtfIndexEntries(rtf) == topic.indexEntries);
    // Index entries are no text: each has a main entry, and no level is empty or untidy.
    for (const QStringList &levels : topic.indexEntries) {
        FUZZ_CHECK(!levels.isEmpty());
        for (const QString &level : levels)
            FUZZ_CHECK(!level.isEmpty() && level == level.simplified());
    }
    return 0;
}
