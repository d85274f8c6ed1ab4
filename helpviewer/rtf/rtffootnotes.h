#pragma once

#include "rtfcontent.h"
#include "rtfsink.h"

#include <cstddef>
#include <vector>

namespace helpviewer {

// The footnotes of a text. Each note's text is recorded where the note stands and shown after
// the topic's text, after an empty line, in the order the notes stand in it.
class RtfFootnotes
{
public:
    // A note begins: what follows, until end(), is its text.
    void start();
    void end();
    // Where the open note's text goes.
    RtfSink &output() { return m_recorder; }
    // Text or a picture went into the open note, in a paragraph of this format.
    void contentIn(const RtfParagraphFormat &paragraph) { m_openParagraph = paragraph; }
    void paragraphEnd(const RtfParagraphFormat &paragraph);

    // The number a footnote mark (\chftn) shows: in a note its own, else the next note's.
    std::size_t number(bool inNote) const;
    bool empty() const { return m_notes.empty(); }
    // Ends the document with the notes; the topic's text has ended its last paragraph.
    void showAfterText(RtfSink &document) const;

private:
    std::vector<RtfCell> m_notes;
    RtfRecorder m_recorder; // records into the last of m_notes
    RtfParagraphFormat m_openParagraph;

    // Far more than any topic has; the text of further notes joins the last one.
    static constexpr std::size_t maximumNotes = 1000;
};

} // namespace helpviewer
