#include "pagemarks.h"

#include "helpviewer/window/pagecolours.h"

#include <QTextBlock>
#include <QTextDocument>

namespace helpviewer {

void PageMarks::clear()
{
    searchMarks_.clear();
    findHits_.clear();
    currentFind_ = -1;
}

std::optional<QTextCursor> PageMarks::markSearch(const QTextDocument &page, const Marker &marker,
                                                 const QString &query)
{
    searchMarks_.clear();
    for (QTextBlock block = page.begin(); marker && !query.isEmpty() && block.isValid();
         block = block.next()) {
        for (const auto &[start, length] : marker(block.text(), query)) {
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + static_cast<int>(start));
            cursor.setPosition(block.position() + static_cast<int>(start + length),
                               QTextCursor::KeepAnchor);
            searchMarks_.append(cursor);
        }
    }
    if (searchMarks_.isEmpty())
        return std::nullopt;
    return searchMarks_.first();
}

void PageMarks::findAll(const QTextDocument &page, const QString &text, int from)
{
    findHits_.clear();
    currentFind_ = -1;
    if (text.isEmpty())
        return;
    for (QTextCursor found = page.find(text); !found.isNull(); found = page.find(text, found)) {
        if (!found.hasSelection())
            break; // a text the document cannot match as a whole
        findHits_.append(found);
    }
    if (findHits_.isEmpty())
        return;
    currentFind_ = 0;
    for (int i = 0; i < findHits_.size(); ++i) {
        if (findHits_.at(i).selectionStart() >= from) {
            currentFind_ = i;
            break;
        }
    }
}

void PageMarks::findNext(bool backwards)
{
    if (findHits_.isEmpty())
        return;
    const int count = findCount();
    currentFind_ = (currentFind_ + (backwards ? count - 1 : 1)) % count;
}

std::optional<QTextCursor> PageMarks::currentHit() const
{
    if (currentFind_ < 0)
        return std::nullopt;
    return findHits_.at(currentFind_);
}

QList<QTextEdit::ExtraSelection> PageMarks::selections(const QPalette &palette) const
{
    QList<QTextEdit::ExtraSelection> marks;
    if (searchMarks_.isEmpty() && findHits_.isEmpty())
        return marks; // most pages: no colours to work out
    const auto markFormat = [](const MarkColours &colours) {
        QTextCharFormat format;
        format.setBackground(colours.background);
        format.setForeground(colours.text);
        return format;
    };
    const QTextCharFormat hit = markFormat(markColours(palette));
    const QTextCharFormat current = markFormat(currentHitColours(palette));
    for (const QTextCursor &mark : searchMarks_)
        marks.append({mark, hit});
    for (int i = 0; i < findHits_.size(); ++i)
        marks.append({findHits_.at(i), i == currentFind_ ? current : hit});
    return marks;
}

} // namespace helpviewer
