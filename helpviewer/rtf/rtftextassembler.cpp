#include "rtftextassembler.h"

#include <algorithm>

namespace helpviewer {

RtfTextAssembler::RtfTextAssembler(RtfSink &sink, const RtfStyleTables &styles,
                                   const RtfTextState &state)
    : sink_(sink)
    , styles_(styles)
    , state_(state)
    , tables_(sink)
{ }

// The open paragraph takes the format now in force. Copying it is dear (its tab stops are kept
// in place) and text comes character by character: it is copied only when it has changed.
inline void RtfTextAssembler::keepOpenParagraph()
{
    if (openParagraphEdit_ != state_.paragraphEdit) {
        openParagraph_ = state_.paragraph;
        openParagraphEdit_ = state_.paragraphEdit;
    }
    textSinceParagraph_ = true;
}

void RtfTextAssembler::character(QChar c)
{
    if (state_.listLabel && !listLabelStarted_) {
        // LibreOffice writes a blank before each label; word processors, which draw the labels
        // from the list's definition, show none.
        if (c == u' ')
            return;
        listLabelStarted_ = true;
    }
    if (!state_.footnote
        && tables_.level()
            != std::clamp(state_.paragraph.tableLevel, 0, RtfTableBuilder::maximumLevel)) {
        flush();
        tables_.enterLevel(state_.paragraph.tableLevel);
    }
    if (pendingText_.isEmpty()) {
        pendingFormat_ = state_.format;
    } else if (!(pendingFormat_ == state_.format)) {
        flush();
        pendingFormat_ = state_.format;
    }
    pendingText_.append(c);
    if (state_.footnote)
        footnotes_.contentIn(state_.paragraph);
    else
        keepOpenParagraph();
}

void RtfTextAssembler::picture(const RtfPicture &picture)
{
    flush();
    if (state_.footnote) {
        footnotes_.output().picture(picture, state_.format);
        footnotes_.contentIn(state_.paragraph);
        return;
    }
    tables_.enterLevel(state_.paragraph.tableLevel);
    tables_.output().picture(picture, state_.format);
    keepOpenParagraph();
}

void RtfTextAssembler::bookmark(const QString &name)
{
    flush();
    if (!state_.footnote)
        tables_.enterLevel(state_.paragraph.tableLevel);
    output().bookmark(name);
}

void RtfTextAssembler::paragraph()
{
    flush();
    if (state_.footnote) {
        footnotes_.paragraphEnd(state_.paragraph);
        return;
    }
    tables_.enterLevel(state_.paragraph.tableLevel);
    tables_.output().paragraphEnd(state_.paragraph);
    endOpenParagraph();
}

void RtfTextAssembler::endCell(int level)
{
    flush();
    tables_.endCell(level, openParagraph_);
    endOpenParagraph();
}

void RtfTextAssembler::endRow(int level)
{
    flush();
    tables_.endRow(level);
    endOpenParagraph();
}

// A footnote's text is kept to be shown after the topic's; the reference stays in the text.
void RtfTextAssembler::startFootnote()
{
    flush();
    footnotes_.start();
}

void RtfTextAssembler::endFootnote()
{
    flush();
    footnotes_.end();
}

std::size_t RtfTextAssembler::footnoteNumber() const
{
    return footnotes_.number(state_.footnote);
}

void RtfTextAssembler::finish()
{
    flush();
    if (state_.footnote)
        endFootnote(); // a note the text does not close
    tables_.endAll();
    if (!footnotes_.empty()) {
        if (textSinceParagraph_)
            sink_.paragraphEnd(openParagraph_);
        footnotes_.showAfterText(sink_);
        return;
    }
    // The closing brace has restored the outer state; the last paragraph keeps its own.
    sink_.documentEnd(openParagraph_);
}

void RtfTextAssembler::flush()
{
    if (pendingText_.isEmpty())
        return;
    output().text(pendingText_, styles_.resolved(pendingFormat_));
    pendingText_.clear();
}

// Where the text goes: a footnote's, the cell being filled, or the topic's.
RtfSink &RtfTextAssembler::output()
{
    if (state_.footnote)
        return footnotes_.output();
    return tables_.output();
}

// The topic's paragraph has ended; the next text starts another.
void RtfTextAssembler::endOpenParagraph()
{
    openParagraph_ = RtfParagraphFormat();
    openParagraphEdit_ = noParagraphEdit;
    textSinceParagraph_ = false;
}

} // namespace helpviewer
