#include "rtftextassembler.h"

#include <algorithm>

namespace helpviewer {

RtfTextAssembler::RtfTextAssembler(RtfSink &sink, const RtfStyleTables &styles,
                                   const RtfTextState &state)
    : m_sink(sink)
    , m_styles(styles)
    , m_state(state)
    , m_tables(sink)
{ }

// The open paragraph takes the format now in force. Copying it is dear (its tab stops are kept
// in place) and text comes character by character: it is copied only when it has changed.
inline void RtfTextAssembler::keepOpenParagraph()
{
    if (m_openParagraphEdit != m_state.paragraphEdit) {
        m_openParagraph = m_state.paragraph;
        m_openParagraphEdit = m_state.paragraphEdit;
    }
    m_textSinceParagraph = true;
}

void RtfTextAssembler::character(QChar c)
{
    if (m_state.listLabel && !m_listLabelStarted) {
        // LibreOffice writes a blank before each label; word processors, which draw the labels
        // from the list's definition, show none.
        if (c == u' ')
            return;
        m_listLabelStarted = true;
    }
    if (!m_state.footnote
        && m_tables.level()
            != std::clamp(m_state.paragraph.tableLevel, 0, RtfTableBuilder::maximumLevel)) {
        flush();
        m_tables.enterLevel(m_state.paragraph.tableLevel);
    }
    if (m_pendingText.isEmpty()) {
        m_pendingFormat = m_state.format;
    } else if (!(m_pendingFormat == m_state.format)) {
        flush();
        m_pendingFormat = m_state.format;
    }
    m_pendingText.append(c);
    if (m_state.footnote)
        m_footnotes.contentIn(m_state.paragraph);
    else
        keepOpenParagraph();
}

void RtfTextAssembler::picture(const RtfPicture &picture)
{
    flush();
    if (m_state.footnote) {
        m_footnotes.output().picture(picture, m_state.format);
        m_footnotes.contentIn(m_state.paragraph);
        return;
    }
    m_tables.enterLevel(m_state.paragraph.tableLevel);
    m_tables.output().picture(picture, m_state.format);
    keepOpenParagraph();
}

void RtfTextAssembler::bookmark(const QString &name)
{
    flush();
    if (!m_state.footnote)
        m_tables.enterLevel(m_state.paragraph.tableLevel);
    output().bookmark(name);
}

void RtfTextAssembler::paragraph()
{
    flush();
    if (m_state.footnote) {
        m_footnotes.paragraphEnd(m_state.paragraph);
        return;
    }
    m_tables.enterLevel(m_state.paragraph.tableLevel);
    m_tables.output().paragraphEnd(m_state.paragraph);
    endOpenParagraph();
}

void RtfTextAssembler::endCell(int level)
{
    flush();
    m_tables.endCell(level, m_openParagraph);
    endOpenParagraph();
}

void RtfTextAssembler::endRow(int level)
{
    flush();
    m_tables.endRow(level);
    endOpenParagraph();
}

// A footnote's text is kept to be shown after the topic's; the reference stays in the text.
void RtfTextAssembler::startFootnote()
{
    flush();
    m_footnotes.start();
}

void RtfTextAssembler::endFootnote()
{
    flush();
    m_footnotes.end();
}

std::size_t RtfTextAssembler::footnoteNumber() const
{
    return m_footnotes.number(m_state.footnote);
}

void RtfTextAssembler::finish()
{
    flush();
    if (m_state.footnote)
        endFootnote(); // a note the text does not close
    m_tables.endAll();
    if (!m_footnotes.empty()) {
        if (m_textSinceParagraph)
            m_sink.paragraphEnd(m_openParagraph);
        m_footnotes.showAfterText(m_sink);
        return;
    }
    // The closing brace has restored the outer state; the last paragraph keeps its own.
    m_sink.documentEnd(m_openParagraph);
}

void RtfTextAssembler::flush()
{
    if (m_pendingText.isEmpty())
        return;
    output().text(m_pendingText, m_styles.resolved(m_pendingFormat));
    m_pendingText.clear();
}

// Where the text goes: a footnote's, the cell being filled, or the topic's.
RtfSink &RtfTextAssembler::output()
{
    if (m_state.footnote)
        return m_footnotes.output();
    return m_tables.output();
}

// The topic's paragraph has ended; the next text starts another.
void RtfTextAssembler::endOpenParagraph()
{
    m_openParagraph = RtfParagraphFormat();
    m_openParagraphEdit = noParagraphEdit;
    m_textSinceParagraph = false;
}

} // namespace helpviewer
