/*
 * Divides the window between a side pane and the topic. The toggle action holds whether the pane
 * is shown, and its signal leads to setSidePaneShown(). The width the reader wants is kept apart
 * from the width in use: fitSidePane() works out the latter anew on each resize, so a pane
 * squeezed by a narrow window grows back when there is room.
 */
#include "sidepane.h"

#include <QAction>
#include <QApplication>
#include <algorithm>

namespace helpviewer {

SidePaneSplitter::SidePaneSplitter(QWidget *sidePane, QWidget *topic, QWidget *topicFocus,
                                   QAction *toggle, QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
    , m_sidePane(sidePane)
    , m_topicFocus(topicFocus)
    , m_toggle(toggle)
{
    setObjectName(QStringLiteral("splSeitenleiste"));
    setChildrenCollapsible(false);
    m_sidePane->setMinimumWidth(sidePaneMinimumWidth);
    topic->setMinimumWidth(topicMinimumWidth);
    addWidget(m_sidePane);
    addWidget(topic);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);

    m_toggle->setChecked(true);
    connect(m_toggle, &QAction::toggled, this, &SidePaneSplitter::setSidePaneShown);
    // splitterMoved comes from dragging the handle, not from setSizes(), so fitting the pane never
    // overwrites the wanted width.
    connect(this, &QSplitter::splitterMoved, this, [this] {
        m_wantedSidePaneWidth = m_sidePane->width();
        // A reader who narrowed the topic himself keeps it so.
        m_topicRoom
            = std::min(topicComfortableWidth, width() - handleWidth() - m_sidePane->width());
    });
}

bool SidePaneSplitter::isSidePaneShown() const
{
    return m_toggle->isChecked();
}

void SidePaneSplitter::revealSidePane()
{
    m_toggle->setChecked(true);
}

int SidePaneSplitter::wantedSidePaneWidth() const
{
    return m_wantedSidePaneWidth;
}

void SidePaneSplitter::setWantedSidePaneWidth(int width)
{
    m_wantedSidePaneWidth = std::max(width, sidePaneMinimumWidth);
    fitSidePane();
}

void SidePaneSplitter::setSidePaneShown(bool shown)
{
    // The focus moves to the topic before the pane is hidden, as a hidden widget cannot keep it.
    if (!shown && m_sidePane->isAncestorOf(QApplication::focusWidget()))
        m_topicFocus->setFocus();
    m_sidePane->setVisible(shown);
    // When the action itself made the call, this changes nothing and emits no second toggled
    // signal.
    m_toggle->setChecked(shown);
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
    // isHidden() is true only for a pane hidden explicitly, so the width is also fitted before the
    // window appears.
    if (m_sidePane->isHidden())
        return;
    const int room = width() - handleWidth();
    // With room 1000, a wanted width of 400 and 700 kept for the topic, the pane gets 300, or its
    // minimum if that is larger. The inner max keeps the upper bound from falling below the lower
    // one in a very narrow window, which std::clamp does not allow.
    const int side = std::clamp(std::min(m_wantedSidePaneWidth, room - m_topicRoom),
                                sidePaneMinimumWidth, std::max(sidePaneMinimumWidth, room));
    if (sizes().value(0) != side)
        setSizes({side, std::max(room - side, 0)});
}

} // namespace helpviewer
