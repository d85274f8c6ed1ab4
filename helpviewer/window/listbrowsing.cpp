/*
 * Turns moves of a view's current row into reports that wait for a pause. currentMoved keeps the
 * row and starts the timer, and pauseEnded reports it only if it is still current.
 * setCurrentQuietly and showFocusedRow raise m_quiet around their own moves, which currentMoved
 * then answers with cancel.
 */
#include "listbrowsing.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTimer>

namespace helpviewer {

namespace {

// Long enough for a held key's repeats to run on, short enough to feel like an answer.
constexpr int restingPauseMs = 300;

} // namespace

ListBrowsing::ListBrowsing(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
    , m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(restingPauseMs);
    connect(m_pause, &QTimer::timeout, this, &ListBrowsing::pauseEnded);
    // This holds for the selection model the view has now; a later setModel would leave the
    // connection behind.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ListBrowsing::currentMoved);
    view->installEventFilter(this);
}

void ListBrowsing::setCurrentQuietly(const QModelIndex &index)
{
    m_quiet = true;
    m_view->setCurrentIndex(index);
    m_quiet = false;
    if (index.isValid())
        m_view->scrollTo(index);
    else if (m_view->hasFocus())
        showFocusedRow();
}

void ListBrowsing::cancel()
{
    m_pause->stop();
    m_moved = QPersistentModelIndex();
}

void ListBrowsing::currentMoved(const QModelIndex &current)
{
    if (m_quiet || !current.isValid()) {
        cancel();
        return;
    }
    m_moved = current;
    // Starting a running timer begins the pause anew: moves 100 ms apart report nothing until 300
    // ms after the last.
    m_pause->start();
}

void ListBrowsing::pauseEnded()
{
    // The persistent index turns invalid when its row is removed or the model reset, so a refilled
    // list reports no old row.
    const QModelIndex rested = m_moved;
    m_moved = QPersistentModelIndex();
    if (rested.isValid() && rested == m_view->currentIndex())
        emit restedOn(rested);
}

bool ListBrowsing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::FocusIn)
        showFocusedRow();
    return QObject::eventFilter(watched, event);
}

// The keys work from the current row: it is shown selected, the first one where there is none.
void ListBrowsing::showFocusedRow()
{
    if (m_view->model()) {
        QModelIndex current = m_view->currentIndex();
        if (!current.isValid() && m_view->model()->rowCount(m_view->rootIndex()) > 0) {
            current = m_view->model()->index(0, 0, m_view->rootIndex());
            m_quiet = true;
            // NoUpdate moves the current row alone; the check below selects it, as it does a
            // current row found unselected.
            m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            m_quiet = false;
        }
        if (current.isValid() && !m_view->selectionModel()->isSelected(current))
            m_view->selectionModel()->select(
                current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

} // namespace helpviewer
