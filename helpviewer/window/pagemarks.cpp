/*
 * Keeps two independent lists of selections on a page, the search's marks and the find hits, and
 * turns both into coloured selections for a text view. markSearch() and findAll() each replace
 * their own list and leave the other alone. The current hit is an index into the find hits: -1
 * exactly when there are none, otherwise within the list, which findNext() and currentHit() rely
 * on.
 */
#include "pagemarks.h"

#include "helpviewer/window/pagecolours.h"

#include <QTextBlock>
#include <QTextDocument>

namespace helpviewer {

void PageMarks::clear()
{
    m_searchMarks.clear();
    m_findHits.clear();
    m_currentFind = -1;
}

std::optional<QTextCursor> PageMarks::markSearch(const QTextDocument &page, const Marker &marker,
                                                 const QString &query)
{
    m_searchMarks.clear();
    // An empty marker can't be called, so it is tested here and leaves the page without marks, as
    // an empty query does.
    for (QTextBlock block = page.begin(); marker && !query.isEmpty() && block.isValid();
         block = block.next()) {
        for (const auto &[start, length] : marker(block.text(), query)) {
            QTextCursor cursor(block);
            // The marker counts from the start of the paragraph, the cursor from the start of the
            // document: a mark (4, 3) in a paragraph at 100 selects 104 to 107.
            cursor.setPosition(block.position() + static_cast<int>(start));
            cursor.setPosition(block.position() + static_cast<int>(start + length),
                               QTextCursor::KeepAnchor);
            m_searchMarks.append(cursor);
        }
    }
    if (m_searchMarks.isEmpty())
        return std::nullopt;
    return m_searchMarks.first();
}

void PageMarks::findAll(const QTextDocument &page, const QString &text, int from)
{
    m_findHits.clear();
    m_currentFind = -1;
    if (text.isEmpty())
        return;
    // Each search goes on from the end of the last hit, so hits come in page order and don't
    // overlap: "aa" is found twice in "aaaa".
    for (QTextCursor found = page.find(text); !found.isNull(); found = page.find(text, found)) {
        if (!found.hasSelection())
            break; // a text the document cannot match as a whole
        m_findHits.append(found);
    }
    if (m_findHits.isEmpty())
        return;
    // Stays 0 when no hit lies at or after the position. With hits at 5, 20 and 40, from 12 gives
    // index 1 and from 50 gives 0.
    m_currentFind = 0;
    for (int i = 0; i < m_findHits.size(); ++i) {
        if (m_findHits.at(i).selectionStart() >= from) {
            m_currentFind = i;
            break;
        }
    }
}

void PageMarks::findNext(bool backwards)
{
    if (m_findHits.isEmpty())
        return;
    const int count = findCount();
    // Going back adds count - 1 rather than -1, as % would give a negative result below 0: of 3
    // hits, back from 0 is 2 % 3 = 2.
    m_currentFind = (m_currentFind + (backwards ? count - 1 : 1)) % count;
}

std::optional<QTextCursor> PageMarks::currentHit() const
{
    if (m_currentFind < 0)
        return std::nullopt;
    return m_findHits.at(m_currentFind);
}

QList<QTextEdit::ExtraSelection> PageMarks::selections(const QPalette &palette) const
{
    QList<QTextEdit::ExtraSelection> marks;
    if (m_searchMarks.isEmpty() && m_findHits.isEmpty())
        return marks; // most pages: no colours to work out
    const auto markFormat = [](const MarkColours &colours) {
        QTextCharFormat format;
        format.setBackground(colours.background);
        format.setForeground(colours.text);
        return format;
    };
    const QTextCharFormat hit = markFormat(markColours(palette));
    const QTextCharFormat current = markFormat(currentHitColours(palette));
    for (const QTextCursor &mark : m_searchMarks)
        marks.append({mark, hit});
    // A hit that isn't current looks the same as a search mark.
    for (int i = 0; i < m_findHits.size(); ++i)
        marks.append({m_findHits.at(i), i == m_currentFind ? current : hit});
    return marks;
}

} // namespace helpviewer
