/*
 * Runs RtfParser over a topic's bytes with a sink that suits the caller: one fills a
 * QTextDocument, one gathers text and index entries, one gathers the entries alone. The parser
 * pushes content into the sink in reading order, and the result is taken from the sink or the
 * stage once run() returns. A table reaches the sink whole, and the plain-text sink replays its
 * cells into itself.
 */
#include "rtfdocument.h"

#include "documentsink.h"
#include "documentstage.h"
#include "rtfparser.h"
#include "rtftablelayout.h"

#include <QTextCursor>
#include <QTextDocument>

namespace helpviewer {

namespace {

// The text alone, in the order the document shows it: a table cell by cell, row by row.
class PlainTextSink : public RtfSink
{
public:
    void text(const QString &text, const RtfCharFormat &) override
    {
        // A line separator becomes a line end, and a soft hyphen is dropped, so that a word with a
        // hyphenation point is found by its plain spelling.
        for (const QChar c : text) {
            if (c == QChar(u'\u2028'))
                m_text.append(u'\n');
            else if (c != QChar(u'\u00AD'))
                m_text.append(c);
        }
    }
    void paragraphEnd(const RtfParagraphFormat &) override { m_text.append(u'\n'); }
    void documentEnd(const RtfParagraphFormat &) override { }
    void picture(const RtfPicture &, const RtfCharFormat &) override { }
    void table(const RtfTable &table) override
    {
        for (const RtfPlacedCell &cell : layOutTable(table).cells) {
            for (const RtfCell *content : cell.contents) {
                replayCell(*content, *this);
                m_text.append(u'\n');
            }
        }
    }
    void indexEntry(const QStringList &levels) override { m_indexEntries.push_back(levels); }
    bool wantsPictureData() const override { return false; }

    QString m_text;
    std::vector<QStringList> m_indexEntries;
};

// The index entries alone.
class IndexEntrySink : public RtfSink
{
public:
    void text(const QString &, const RtfCharFormat &) override { }
    void paragraphEnd(const RtfParagraphFormat &) override { }
    void documentEnd(const RtfParagraphFormat &) override { }
    void picture(const RtfPicture &, const RtfCharFormat &) override { }
    void table(const RtfTable &) override { }
    void indexEntry(const QStringList &levels) override { m_indexEntries.push_back(levels); }
    bool wantsPictureData() const override { return false; }
    // RtfParser asks once, in its constructor, and then drops running text and bookmarks early;
    // entries still come, as they go straight to the sink.
    bool wantsText() const override { return false; }

    std::vector<QStringList> m_indexEntries;
};

} // namespace

bool looksLikeRtf(QByteArrayView text)
{
    qsizetype start = 0;
    while (start < text.size() && QByteArrayView(" \t\r\n").contains(text[start]))
        ++start;
    // For blank input start equals the size, and the slice is empty.
    return text.sliced(start).startsWith("{\\rtf");
}

void renderRtf(QByteArrayView rtf, QTextDocument &document, qreal fontScale)
{
    document.clear();
    QFont font = document.defaultFont();
    font.setPointSizeF(defaultPointSize * fontScale);
    document.setDefaultFont(font);
    DocumentPictures pictures;
    pictures.page = &document;
    DocumentStage stage(document);
    DocumentSink sink(stage.cursor(), fontScale, pictures, &stage);
    RtfParser(rtf, sink).run();
    stage.moveAllToPage();
}

QString rtfPlainText(QByteArrayView rtf)
{
    return rtfTopicText(rtf).text;
}

RtfTopicText rtfTopicText(QByteArrayView rtf)
{
    PlainTextSink sink;
    RtfParser(rtf, sink).run();
    return {std::move(sink.m_text), std::move(sink.m_indexEntries)};
}

std::vector<QStringList> rtfIndexEntries(QByteArrayView rtf)
{
    IndexEntrySink sink;
    RtfParser(rtf, sink).run();
    // A member of a local object is not moved by itself on return, so std::move saves a copy of
    // the list.
    return std::move(sink.m_indexEntries);
}

} // namespace helpviewer
