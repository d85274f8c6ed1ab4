#include "sidepane.h"

#include <QAction>
#include <QApplication>
#include <algorithm>

namespace helpviewer {

SidePaneSplitter::SidePaneSplitter(QWidget *sidePane, QWidget *topic, QWidget *topicFocus,
                                   QAction *toggle, QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
    , sidePane_(sidePane)
    , topicFocus_(topicFocus)
    , toggle_(toggle)
{
    setObjectName(QStringLiteral("splSeitenleiste"));
    setChildrenCollapsible(false);
    sidePane_->setMinimumWidth(sidePaneMinimumWidth);
    topic->setMinimumWidth(topicMinimumWidth);
    addWidget(sidePane_);
    addWidget(topic);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);

    toggle_->setChecked(true);
    connect(toggle_, &QAction::toggled, this, &SidePaneSplitter::setSidePaneShown);
    connect(this, &QSplitter::splitterMoved, this, [this] {
        wantedSidePaneWidth_ = sidePane_->width();
        // A reader who narrowed the topic himself keeps it so.
        topicRoom_ = std::min(topicComfortableWidth, width() - handleWidth() - sidePane_->width());
    });
}

bool SidePaneSplitter::isSidePaneShown() const
{
    return toggle_->isChecked();
}

void SidePaneSplitter::revealSidePane()
{
    toggle_->setChecked(true);
}

void SidePaneSplitter::setSidePaneShown(bool shown)
{
    if (!shown && sidePane_->isAncestorOf(QApplication::focusWidget()))
        topicFocus_->setFocus();
    sidePane_->setVisible(shown);
    toggle_->setChecked(shown);
    if (shown)
        fitSidePane();
}

void SidePaneSplitter::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    fitSidePane();
}

// The pane as wide as the reader made it, as far as the topic keeps a comfortable width.
void SidePaneSplitter::fitSidePane()
{
    if (sidePane_->isHidden())
        return;
    const int room = width() - handleWidth();
    const int side = std::clamp(std::min(wantedSidePaneWidth_, room - topicRoom_),
                                sidePaneMinimumWidth, std::max(sidePaneMinimumWidth, room));
    if (sizes().value(0) != side)
        setSizes({side, std::max(room - side, 0)});
}

} // namespace helpviewer
