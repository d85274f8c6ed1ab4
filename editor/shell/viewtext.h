#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class QPlainTextEdit;

namespace editor {

// A run of lines that differ between two texts: oldCount lines from oldFirst of the old text
// stand where newCount lines from newFirst of the new text belong (lines counted from 0).
struct LineChange
{
    qsizetype oldFirst = 0;
    qsizetype oldCount = 0;
    qsizetype newFirst = 0;
    qsizetype newCount = 0;

    friend bool operator==(const LineChange &, const LineChange &) = default;
};

// The fewest changes that turn oldLines into newLines, in order. Finding them costs about one
// comparison per line for each changed line; when the texts differ in more than maxChanges
// places (or in so many that the search would cost more than a few comparisons per line), the
// lines between their common beginning and end are given as one change instead.
std::vector<LineChange> lineChanges(const std::vector<QStringView> &oldLines,
                                    const std::vector<QStringView> &newLines,
                                    qsizetype maxChanges = 1000);

// The text of a plain-text view, kept in step with the file it shows. A reload after the file
// has been rewritten replaces only the lines that differ instead of the whole text: for a
// project of 100,000 topics that is milliseconds instead of more than a second.
class ViewText
{
public:
    explicit ViewText(QPlainTextEdit *view);
    ~ViewText();
    ViewText(const ViewText &) = delete;
    ViewText &operator=(const ViewText &) = delete;

    // The whole text replaced, as a fresh load leaves a view: the cursor at the start, no undo
    // history, scrolled to the top left.
    void load(const QString &text);
    // The same state as load(text) gives, reached by replacing only the lines that differ.
    // Lines in text are separated by "\n".
    void update(const QString &text);
    // The view's text, paragraphs separated by U+2029 or "\n" (no paragraph holds either).
    // Edits in the view are followed as they happen, so the whole text has to be taken from the
    // view only when an edit could not be followed.
    QString text();

private:
    // The view's change at position: removed characters replaced by added ones.
    void follow(int position, int removed, int added);
    void remember(const QString &text, QChar separator);
    bool remembered() const;
    void leaveAsLoaded();

    QPlainTextEdit *m_view;
    QMetaObject::Connection m_following;
    QString m_text; // what the view shows, while m_remembered
    QChar m_separator;
    bool m_remembered = false;
    bool m_replacing = false; // while load() or update() change the view themselves
};

} // namespace editor
