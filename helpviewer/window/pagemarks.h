#pragma once

#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPalette;
class QTextDocument;

namespace helpviewer {

// The marks on the shown page: the words the search found, and the hits of finding a text in
// the page, one of them the current hit. They belong to one page and are cleared for the next.
class PageMarks
{
public:
    // The stretches of a text that a search's query marks (start, length).
    using Marker = std::function<std::vector<std::pair<qsizetype, qsizetype>>(
        QStringView text, const QString &query)>;

    void clear();
    // Marks what the search's query found, as the marker tells; returns the first mark.
    std::optional<QTextCursor> markSearch(const QTextDocument &page, const Marker &marker,
                                          const QString &query);
    // Finds every occurrence of the text (case ignored); the current hit is the first one at
    // or after `from`, or the first of all. An empty text finds nothing.
    void findAll(const QTextDocument &page, const QString &text, int from);
    // Makes the next (or previous) hit current, round the end of the page.
    void findNext(bool backwards);
    int findCount() const { return static_cast<int>(m_findHits.size()); }
    // 0 for the first hit, -1 without hits.
    int currentFind() const { return m_currentFind; }
    std::optional<QTextCursor> currentHit() const;

    // The marks as a text view shows them, in the palette's colours for marks.
    QList<QTextEdit::ExtraSelection> selections(const QPalette &palette) const;

private:
    QList<QTextCursor> m_searchMarks;
    QList<QTextCursor> m_findHits;
    int m_currentFind = -1;
};

} // namespace helpviewer
