#pragma once

#include "rtfcontent.h"
#include "rtffootnotes.h"
#include "rtfsink.h"
#include "rtfstyletables.h"
#include "rtftablebuilder.h"

#include <QChar>
#include <QString>
#include <cstdint>

namespace helpviewer {

// What the group being read says of its text.
struct RtfTextState
{
    RtfCharFormat format;
    RtfParagraphFormat paragraph;
    // Which change made `paragraph` what it is: a new number for each change.
    std::uint64_t paragraphEdit = 0;
    bool footnote = false; // the text is a footnote's, shown after the topic's
    bool listLabel = false; // a list's bullet or number, as word processors write it
};

// Puts the text's characters together into runs of one format, paragraphs, table cells and
// footnotes, and hands them to the sink. The parser says what it reads; the state it keeps
// for the group being read says in which format.
class RtfTextAssembler
{
public:
    RtfTextAssembler(RtfSink &sink, const RtfStyleTables &styles, const RtfTextState &state);

    void character(QChar c);
    void picture(const RtfPicture &picture);
    void bookmark(const QString &name);
    void paragraph();
    // The topic's paragraph (not a footnote's) has text or a picture.
    bool paragraphOpen() const { return m_textSinceParagraph; }
    void startListLabel() { m_listLabelStarted = false; }

    void endCell(int level);
    void endRow(int level);
    RtfTableBuilder &tables() { return m_tables; }

    void startFootnote();
    void endFootnote();
    // The number a footnote mark (\chftn) shows.
    std::size_t footnoteNumber() const;

    // Hands over the text not yet handed over; the sink has the whole document after it.
    void finish();

private:
    void flush();
    RtfSink &output();
    void endOpenParagraph();
    void keepOpenParagraph();

    RtfSink &m_sink;
    const RtfStyleTables &m_styles;
    const RtfTextState &m_state;
    QString m_pendingText;
    RtfCharFormat m_pendingFormat;
    RtfParagraphFormat m_openParagraph;
    static constexpr std::uint64_t noParagraphEdit = ~std::uint64_t(0);
    std::uint64_t m_openParagraphEdit = noParagraphEdit; // the change m_openParagraph holds
    bool m_textSinceParagraph = false; // the topic's text, not a footnote's
    bool m_listLabelStarted = false; // the list label being read has shown a character
    RtfTableBuilder m_tables;
    RtfFootnotes m_footnotes;
};

} // namespace helpviewer
