#pragma once

#include "rtfpictures.h"
#include "rtfsink.h"

#include <QHash>
#include <QList>
#include <QTextCursor>
#include <QTextOption>
#include <utility>
#include <vector>

class QTextDocument;
class QTextTable;
class QTextTableCellFormat;

namespace helpviewer {

// What the pictures of one document share while it is filled: their decoder and the names of
// the images it holds.
struct DocumentPictures
{
    QTextDocument *page = nullptr; // which holds the images
    RtfPictureDecoder decoder;
    QHash<qint64, QString> names; // of the images the page holds, by their cache keys

    // The name the page knows the image by; the page takes it when it is new.
    QString resourceName(const QImage &image);
};

class DocumentStage;

// Writes what the parser finds into a text document at a cursor: the document's body (through
// a stage, see documentstage.h), or a cell of one of its tables.
class DocumentSink : public RtfSink
{
public:
    DocumentSink(QTextCursor cursor, qreal fontScale, DocumentPictures &pictures,
                 DocumentStage *stage = nullptr);

    void text(const QString &text, const RtfCharFormat &format) override;
    void paragraphEnd(const RtfParagraphFormat &format) override;
    void documentEnd(const RtfParagraphFormat &format) override;
    void picture(const RtfPicture &picture, const RtfCharFormat &format) override;
    void table(const RtfTable &table) override;
    void bookmark(const QString &name) override;

private:
    static QString monospaceFamily();
    qreal pixels(int twips) const;
    void apply(const RtfParagraphFormat &paragraph);
    QList<QTextOption::Tab> tabPositions(const RtfParagraphFormat &paragraph) const;
    void applyLineSpacing(const RtfParagraphFormat &paragraph, QTextBlockFormat &format) const;
    qreal labelWidth() const;
    void fillCell(QTextTable &table, const struct RtfPlacedCell &cell);
    void setBorders(QTextTableCellFormat &format, const std::array<RtfBorder, 4> &borders) const;
    static bool hasBorders(const RtfParagraphFormat &format);
    void clearBookmarks();
    void putInBox(const RtfParagraphFormat &format);
    QTextTable *insertBox(const RtfParagraphFormat &format);
    void writeText();
    enum class FrameKind { Table, Box };
    void moveStageToPageIfFull(FrameKind kind);
    QString withLineBreakOpportunities(const QString &text);

    QTextCursor m_cursor;
    qreal m_fontScale;
    DocumentPictures &m_pictures;
    DocumentStage *m_stage; // none in a table's cell
    QTextTable *m_box = nullptr; // the box the last bordered paragraph went into
    RtfParagraphFormat m_boxFormat; // that paragraph's format
    // The runs not yet written, and how many characters the paragraph has had since its last
    // place where a line may break.
    std::vector<std::pair<QString, QTextCharFormat>> m_pendingRuns;
    qsizetype m_unbrokenLength = 0;
};

} // namespace helpviewer
