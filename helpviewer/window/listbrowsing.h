#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QAbstractItemView;
class QTimer;

namespace helpviewer {

// Makes a list of topics readable with the keys. The focused list shows its current row
// selected, not only by a faint focus rectangle; and a row the reader moves to is reported once
// he rests on it for a moment, so that holding an arrow key runs down the list without opening
// every topic on the way.
class ListBrowsing : public QObject
{
    Q_OBJECT

public:
    // The view must have its model already; the helper belongs to it.
    explicit ListBrowsing(QAbstractItemView *view);

    // Makes a row current (and selected) for the program's own reasons: nothing is reported.
    void setCurrentQuietly(const QModelIndex &index);
    // Forgets a move not yet reported: the row was chosen at once (a click, Enter) or the page
    // shows something else now.
    void cancel();

signals:
    // The reader rests on this row.
    void restedOn(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void currentMoved(const QModelIndex &current);
    void pauseEnded();
    void showFocusedRow();

    QAbstractItemView *m_view;
    QTimer *m_pause;
    QPersistentModelIndex m_moved;
    bool m_quiet = false;
};

} // namespace helpviewer
