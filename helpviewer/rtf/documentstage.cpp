#include "documentstage.h"

#include <QTextBlock>
#include <QTextDocumentFragment>

namespace helpviewer {

namespace {

// Qt looks through the stage's frames after each insertion as it looks through the page's at
// each move: a stage of about the square root of the page's frames keeps the sum of both
// smallest, and never fewer than this.
constexpr qint64 fewestFramesPerMove = 32;

} // namespace

DocumentStage::DocumentStage(QTextDocument &page)
    : m_page(page)
{
    m_stage.setUndoRedoEnabled(false);
    m_stage.setDefaultFont(page.defaultFont());
}

QTextCursor DocumentStage::cursor()
{
    return QTextCursor(&m_stage);
}

bool DocumentStage::isFull() const
{
    const qint64 frames = m_frames;
    return frames >= fewestFramesPerMove && frames * frames >= m_framesOnPage;
}

void DocumentStage::moveToPageBefore(const QTextCursor &paragraph)
{
    const QTextBlock kept = paragraph.block();
    if (kept.position() == 0)
        return;
    const QTextBlockFormat keptFormat = kept.blockFormat();
    const QTextCharFormat keptCharFormat = kept.charFormat();
    moveToPage(kept.position());
    m_framesOnPage += m_frames;
    QTextCursor moved(&m_stage);
    moved.setPosition(kept.position(), QTextCursor::KeepAnchor);
    moved.removeSelectedText();
    // Qt gives what is left the format of the first paragraph removed.
    moved.setBlockFormat(keptFormat);
    moved.setBlockCharFormat(keptCharFormat);
    m_frames = 0;
}

void DocumentStage::moveAllToPage()
{
    moveToPage(m_stage.characterCount() - 1);
    m_stage.clear();
    m_frames = 0;
}

void DocumentStage::moveToPage(int end)
{
    const QTextBlock first = m_stage.firstBlock();
    const QTextBlockFormat firstFormat = first.blockFormat();
    const QTextCharFormat firstCharFormat = first.charFormat();
    QTextCursor moved(&m_stage);
    moved.setPosition(end, QTextCursor::KeepAnchor);

    QTextCursor pageEnd(&m_page);
    pageEnd.movePosition(QTextCursor::End);
    const int joined = pageEnd.block().position();
    pageEnd.insertFragment(moved.selection());
    // The stage's first paragraph continues the page's last one, which is empty: Qt gives the
    // two the page's format.
    QTextCursor joinedParagraph(&m_page);
    joinedParagraph.setPosition(joined);
    joinedParagraph.setBlockFormat(firstFormat);
    joinedParagraph.setBlockCharFormat(firstCharFormat);
}

} // namespace helpviewer
