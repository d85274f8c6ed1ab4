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
    RtfSink &output() { return recorder_; }
    // Text or a picture went into the open note, in a paragraph of this format.
    void contentIn(const RtfParagraphFormat &paragraph) { openParagraph_ = paragraph; }
    void paragraphEnd(const RtfParagraphFormat &paragraph);

    // The number a footnote mark (\chftn) shows: in a note its own, else the next note's.
    std::size_t number(bool inNote) const;
    bool empty() const { return notes_.empty(); }
    // Ends the document with the notes; the topic's text has ended its last paragraph.
    void showAfterText(RtfSink &document) const;

private:
    std::vector<RtfCell> notes_;
    RtfRecorder recorder_; // records into the last of notes_
    RtfParagraphFormat openParagraph_;

    // Far more than any topic has; the text of further notes joins the last one.
    static constexpr std::size_t maximumNotes = 1000;
};

} // namespace helpviewer
