/*
 * Records each note into an RtfCell while the topic is read and replays the notes at the end.
 * start() opens a note, end() closes its last paragraph, and showAfterText() comes after the last
 * note.
 */
#include "rtffootnotes.h"

#include <algorithm>

namespace helpviewer {

void RtfFootnotes::start()
{
    if (m_notes.size() < maximumNotes)
        m_notes.emplace_back();
    // Set for each note, since a growing vector moves its elements; at the limit this is the last
    // note again.
    m_recorder.setTarget(m_notes.back());
    m_openParagraph = RtfParagraphFormat();
}

void RtfFootnotes::end()
{
    m_recorder.documentEnd(m_openParagraph);
}

void RtfFootnotes::paragraphEnd(const RtfParagraphFormat &paragraph)
{
    m_recorder.paragraphEnd(paragraph);
    m_openParagraph = RtfParagraphFormat();
}

std::size_t RtfFootnotes::number(bool inNote) const
{
    return inNote ? m_notes.size() : std::min(m_notes.size() + 1, maximumNotes);
}

void RtfFootnotes::showAfterText(RtfSink &document) const
{
    document.paragraphEnd(RtfParagraphFormat());
    for (std::size_t i = 0; i < m_notes.size(); ++i) {
        replayItems(m_notes[i].items, document);
        if (i + 1 < m_notes.size())
            document.paragraphEnd(m_notes[i].lastParagraph);
    }
    // The last note's closing paragraph goes here and not in the loop, so that no empty one
    // follows.
    document.documentEnd(m_notes.empty() ? RtfParagraphFormat() : m_notes.back().lastParagraph);
}

} // namespace helpviewer
