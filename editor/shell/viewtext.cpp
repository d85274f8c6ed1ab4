#include "viewtext.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace editor {

namespace {

std::vector<QStringView> splitAt(const QString &text, QChar separator)
{
    std::vector<QStringView> lines;
    const QChar *characters = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype at = 0; at < size; ++at) {
        if (characters[at] == separator) {
            lines.emplace_back(characters + start, at - start);
            start = at + 1;
        }
    }
    lines.emplace_back(characters + start, size - start);
    return lines;
}

// Runs of equal lines, old and new side by side, found while walking back through the search.
struct EqualRun
{
    qsizetype oldFirst;
    qsizetype newFirst;
    qsizetype length;
};

// The greedy shortest-edit search over the lines that differ between the common beginning and
// end (a and b, n and m lines). trace[d] keeps, for every diagonal k = x - y within reach after
// d - 1 changes, how far along the old lines it got; walking back through it gives the equal
// runs. Empty when more than maxChanges changes would be needed, or when the search would
// compare far more lines than the texts have (many changes spread over a long text), where
// replacing everything between the common ends is cheaper than searching further.
class ShortestEdit
{
public:
    ShortestEdit(const QStringView *a, qsizetype n, const QStringView *b, qsizetype m)
        : m_a(a)
        , m_b(b)
        , m_n(n)
        , m_m(m)
    { }

    std::optional<std::vector<EqualRun>> equalRuns(qsizetype maxChanges)
    {
        const qsizetype largest = std::min(m_n + m_m, maxChanges);
        const qsizetype offset = largest + 1;
        std::vector<qsizetype> furthest(std::size_t(2 * largest + 3), 0);
        const auto at = [&](qsizetype k) -> qsizetype & {
            return furthest[std::size_t(k + offset)];
        };
        const qsizetype budget = 8 * (m_n + m_m) + 1'000'000;
        qsizetype comparisons = 0;
        for (qsizetype d = 0; d <= largest; ++d) {
            m_trace.emplace_back(furthest.begin() + (offset - d - 1),
                                 furthest.begin() + (offset + d + 2));
            for (qsizetype k = -d; k <= d; k += 2) {
                qsizetype x
                    = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
                qsizetype y = x - k;
                const qsizetype snakeStart = x;
                while (x < m_n && y < m_m && m_a[x] == m_b[y]) {
                    ++x;
                    ++y;
                }
                comparisons += x - snakeStart + 1;
                if (comparisons > budget)
                    return std::nullopt;
                at(k) = x;
                if (x >= m_n && y >= m_m)
                    return walkBack(d);
            }
        }
        return std::nullopt;
    }

private:
    std::vector<EqualRun> walkBack(qsizetype changes) const
    {
        std::vector<EqualRun> runs;
        qsizetype x = m_n;
        qsizetype y = m_m;
        for (qsizetype d = changes; d >= 0; --d) {
            const std::vector<qsizetype> &row = m_trace[std::size_t(d)];
            const auto at = [&](qsizetype k) {
                return row[std::size_t(k + d + 1)];
            };
            const qsizetype k = x - y;
            const qsizetype previousK
                = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
            const qsizetype previousX = at(previousK);
            const qsizetype previousY = previousX - previousK;
            const qsizetype diagonal = std::min(x - previousX, y - previousY);
            if (diagonal > 0)
                runs.push_back({x - diagonal, y - diagonal, diagonal});
            x = previousX;
            y = previousY;
        }
        std::reverse(runs.begin(), runs.end());
        return runs;
    }

    const QStringView *m_a;
    const QStringView *m_b;
    qsizetype m_n;
    qsizetype m_m;
    std::vector<std::vector<qsizetype>> m_trace;
};

} // namespace

std::vector<LineChange> lineChanges(const std::vector<QStringView> &oldLines,
                                    const std::vector<QStringView> &newLines, qsizetype maxChanges)
{
    const auto oldSize = qsizetype(oldLines.size());
    const auto newSize = qsizetype(newLines.size());
    qsizetype prefix = 0;
    while (prefix < oldSize && prefix < newSize
           && oldLines[std::size_t(prefix)] == newLines[std::size_t(prefix)])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < oldSize - prefix && suffix < newSize - prefix
           && oldLines[std::size_t(oldSize - 1 - suffix)]
               == newLines[std::size_t(newSize - 1 - suffix)])
        ++suffix;
    const qsizetype n = oldSize - prefix - suffix;
    const qsizetype m = newSize - prefix - suffix;
    if (n == 0 && m == 0)
        return {};
    const LineChange whole {prefix, n, prefix, m};
    if (n == 0 || m == 0)
        return {whole};

    ShortestEdit search(oldLines.data() + prefix, n, newLines.data() + prefix, m);
    const auto runs = search.equalRuns(maxChanges);
    if (!runs)
        return {whole};
    std::vector<LineChange> changes;
    qsizetype oldAt = 0;
    qsizetype newAt = 0;
    const auto changeUpTo = [&](qsizetype oldEnd, qsizetype newEnd) {
        if (oldEnd > oldAt || newEnd > newAt)
            changes.push_back({prefix + oldAt, oldEnd - oldAt, prefix + newAt, newEnd - newAt});
    };
    for (const EqualRun &run : *runs) {
        changeUpTo(run.oldFirst, run.newFirst);
        oldAt = run.oldFirst + run.length;
        newAt = run.newFirst + run.length;
    }
    changeUpTo(n, m);
    return changes;
}

ViewText::ViewText(QPlainTextEdit *view)
    : m_view(view)
{
    m_following = QObject::connect(
        m_view->document(), &QTextDocument::contentsChange, m_view,
        [this](int position, int removed, int added) { follow(position, removed, added); });
}

ViewText::~ViewText()
{
    QObject::disconnect(m_following);
}

void ViewText::follow(int position, int removed, int added)
{
    if (m_replacing || !m_remembered)
        return;
    // Anything that does not add up is not followed: the text is then taken from the view
    // when it is next asked for.
    const qsizetype length = m_view->document()->characterCount() - 1;
    if (position < 0 || removed < 0 || added < 0 || position + removed > m_text.size()
        || position + added > length || m_text.size() - removed + added != length) {
        m_remembered = false;
        return;
    }
    QTextCursor cursor(m_view->document());
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    QString piece = cursor.selectedText();
    if (m_separator != QChar::ParagraphSeparator)
        piece.replace(QChar::ParagraphSeparator, m_separator);
    m_text.replace(position, removed, piece);
}

void ViewText::load(const QString &text)
{
    const QScopedValueRollback replacing(m_replacing, true);
    m_view->setPlainText(text);
    remember(text, QChar(u'\n'));
    leaveAsLoaded();
}

void ViewText::update(const QString &text)
{
    const QString old = this->text();
    const std::vector<QStringView> oldLines = splitAt(old, m_separator);
    const std::vector<QStringView> newLines = splitAt(text, QChar(u'\n'));
    const std::vector<LineChange> changes = lineChanges(oldLines, newLines);

    QTextDocument *document = m_view->document();
    const QScopedValueRollback replacing(m_replacing, true);
    QTextCursor cursor(document);
    // From the end backwards, so that the block numbers of the changes still to come stay valid.
    // Each change is an edit of its own: the view then lays out only the lines of that change,
    // not everything between the first change and the last.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        QString replacement;
        qsizetype from = 0;
        qsizetype to = document->characterCount() - 1;
        const auto newLine = [&](qsizetype i) {
            return newLines[std::size_t(change->newFirst + i)];
        };
        if (change->oldFirst + change->oldCount < qsizetype(oldLines.size())) {
            // Up to the start of the first line kept after the change, each new line ended.
            from = document->findBlockByNumber(int(change->oldFirst)).position();
            to = document->findBlockByNumber(int(change->oldFirst + change->oldCount)).position();
            for (qsizetype i = 0; i < change->newCount; ++i)
                replacement.append(newLine(i)).append(u'\n');
        } else if (change->oldFirst > 0) {
            // To the end: from the end of the last line kept, each new line begun.
            const QTextBlock before = document->findBlockByNumber(int(change->oldFirst - 1));
            from = before.position() + before.length() - 1;
            for (qsizetype i = 0; i < change->newCount; ++i)
                replacement.append(u'\n').append(newLine(i));
        } else {
            for (qsizetype i = 0; i < change->newCount; ++i) {
                if (i > 0)
                    replacement.append(u'\n');
                replacement.append(newLine(i));
            }
        }
        cursor.beginEditBlock();
        cursor.setPosition(int(from));
        cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        if (replacement.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(replacement);
        cursor.endEditBlock();
    }

    // Should the view have ended up different after all, the whole text is loaded instead.
    if (document->blockCount() != qsizetype(newLines.size())
        || document->characterCount() != text.size() + 1) {
        load(text);
        return;
    }
    remember(text, QChar(u'\n'));
    leaveAsLoaded();
}

QString ViewText::text()
{
    if (!remembered())
        remember(m_view->document()->toRawText(), QChar::ParagraphSeparator);
    return m_text;
}

void ViewText::remember(const QString &text, QChar separator)
{
    m_text = text;
    m_separator = separator;
    m_remembered = true;
}

bool ViewText::remembered() const
{
    return m_remembered && m_view->document()->characterCount() == m_text.size() + 1;
}

void ViewText::leaveAsLoaded()
{
    QTextDocument *document = m_view->document();
    document->clearUndoRedoStacks();
    document->setModified(false);
    m_view->setTextCursor(QTextCursor(document));
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);
}

} // namespace editor
