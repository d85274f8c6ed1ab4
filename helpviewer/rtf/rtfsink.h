#pragma once

#include "rtfcontent.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace helpviewer {

// Receives what the parser finds. Tabs come as '\t' and line breaks as U+2028 inside the text.
class RtfSink
{
public:
    virtual ~RtfSink() = default;
    virtual void text(const QString &text, const RtfCharFormat &format) = 0;
    virtual void paragraphEnd(const RtfParagraphFormat &format) = 0;
    // The text's last paragraph, which no \par ends.
    virtual void documentEnd(const RtfParagraphFormat &format) = 0;
    // A picture in the running text; format.link is set when it stands in a link.
    virtual void picture(const RtfPicture &picture, const RtfCharFormat &format) = 0;
    // A table, handed over once its last row has ended.
    virtual void table(const RtfTable &table) = 0;
    // A bookmark where the text goes on: a link of the same text may lead to it.
    virtual void bookmark(const QString &) { }
    // An index entry marked in the text (see rtfindexentries.h): its main entry first, then its
    // subentries, blanks tidied and never empty. It is no text of the topic.
    virtual void indexEntry(const QStringList &) { }
    // Whether pictures' data is wanted; the search only needs the text and saves the copying.
    virtual bool wantsPictureData() const { return true; }
    // Whether the text is wanted at all; the index only needs the entries.
    virtual bool wantsText() const { return true; }
};

// Hands recorded items to the sink.
void replayItems(const std::vector<RtfItem> &items, RtfSink &sink);
// Hands a cell's items to the sink, the cell's last paragraph as the sink's documentEnd.
void replayCell(const RtfCell &cell, RtfSink &sink);

// Records what is written into it: a footnote's text until it is shown after the topic's.
class RtfRecorder final : public RtfSink
{
public:
    // Where what follows is recorded; nothing is written before it is set.
    void setTarget(RtfCell &into) { m_into = &into; }

    void text(const QString &text, const RtfCharFormat &format) override;
    void paragraphEnd(const RtfParagraphFormat &format) override;
    void documentEnd(const RtfParagraphFormat &format) override;
    void picture(const RtfPicture &picture, const RtfCharFormat &format) override;
    void table(const RtfTable &table) override;
    void bookmark(const QString &name) override;

private:
    RtfCell *m_into = nullptr;
};

} // namespace helpviewer
