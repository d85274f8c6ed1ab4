#include "rtffootnotes.h"

#include <algorithm>

namespace helpviewer {

void RtfFootnotes::start()
{
    if (notes_.size() < maximumNotes)
        notes_.emplace_back();
    recorder_.setTarget(notes_.back());
    openParagraph_ = RtfParagraphFormat();
}

void RtfFootnotes::end()
{
    recorder_.documentEnd(openParagraph_);
}

void RtfFootnotes::paragraphEnd(const RtfParagraphFormat &paragraph)
{
    recorder_.paragraphEnd(paragraph);
    openParagraph_ = RtfParagraphFormat();
}

std::size_t RtfFootnotes::number(bool inNote) const
{
    return inNote ? notes_.size() : std::min(notes_.size() + 1, maximumNotes);
}

void RtfFootnotes::showAfterText(RtfSink &document) const
{
    document.paragraphEnd(RtfParagraphFormat());
    for (std::size_t i = 0; i < notes_.size(); ++i) {
        replayItems(notes_[i].items, document);
        if (i + 1 < notes_.size())
            document.paragraphEnd(notes_[i].lastParagraph);
    }
    document.documentEnd(notes_.empty() ? RtfParagraphFormat() : notes_.back().lastParagraph);
}

} // namespace helpviewer
