#pragma once

#include <QTextCursor>
#include <QTextDocument>

namespace helpviewer {

// Where the top level of a topic is written before it goes onto the page. After each table it
// inserts, Qt looks through every frame of the document again: a topic of thousands of tables
// or bordered paragraphs would take time by the square of their number. Written into a small
// document first, the topic moves onto the page a few dozen frames at a time.
class DocumentStage
{
public:
    explicit DocumentStage(QTextDocument &page);

    QTextDocument &page() { return m_page; }
    // Where the stage's text begins.
    QTextCursor cursor();
    void frameAdded() { ++m_frames; }
    // Whether the stage holds enough frames to be moved onto the page.
    bool isFull() const;
    // Moves what the stage holds before the paragraph of the cursor to the end of the page;
    // the paragraph stays, the first of the stage.
    void moveToPageBefore(const QTextCursor &paragraph);
    // Moves all the stage holds to the end of the page.
    void moveAllToPage();

private:
    void moveToPage(int end);

    QTextDocument &m_page;
    QTextDocument m_stage;
    qint64 m_frames = 0; // on the stage
    qint64 m_framesOnPage = 0;
};

} // namespace helpviewer
