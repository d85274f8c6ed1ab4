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
    , view_(view)
    , pause_(new QTimer(this))
{
    pause_->setSingleShot(true);
    pause_->setInterval(restingPauseMs);
    connect(pause_, &QTimer::timeout, this, &ListBrowsing::pauseEnded);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ListBrowsing::currentMoved);
    view->installEventFilter(this);
}

void ListBrowsing::setCurrentQuietly(const QModelIndex &index)
{
    quiet_ = true;
    view_->setCurrentIndex(index);
    quiet_ = false;
    if (index.isValid())
        view_->scrollTo(index);
    else if (view_->hasFocus())
        showFocusedRow();
}

void ListBrowsing::cancel()
{
    pause_->stop();
    moved_ = QPersistentModelIndex();
}

void ListBrowsing::currentMoved(const QModelIndex &current)
{
    if (quiet_ || !current.isValid()) {
        cancel();
        return;
    }
    moved_ = current;
    pause_->start();
}

void ListBrowsing::pauseEnded()
{
    const QModelIndex rested = moved_;
    moved_ = QPersistentModelIndex();
    if (rested.isValid() && rested == view_->currentIndex())
        emit restedOn(rested);
}

bool ListBrowsing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view_ && event->type() == QEvent::FocusIn)
        showFocusedRow();
    return QObject::eventFilter(watched, event);
}

// The keys work from the current row: it is shown selected, the first one where there is none.
void ListBrowsing::showFocusedRow()
{
    if (view_->model()) {
        QModelIndex current = view_->currentIndex();
        if (!current.isValid() && view_->model()->rowCount(view_->rootIndex()) > 0) {
            current = view_->model()->index(0, 0, view_->rootIndex());
            quiet_ = true;
            view_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            quiet_ = false;
        }
        if (current.isValid() && !view_->selectionModel()->isSelected(current))
            view_->selectionModel()->select(
                current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

} // namespace helpviewer
