#pragma once

#include <QSplitter>

class QAction;

namespace helpviewer {

// The side pane (contents, index, search) beside the topic. The pane never collapses to
// nothing and the topic keeps a width to read in: in a narrow window the pane yields first,
// down to its own minimum. A checkable command shows and hides the pane.
class SidePaneSplitter : public QSplitter
{
    Q_OBJECT

public:
    // topicFocus takes the focus when the pane is hidden while it holds it; toggle is the
    // checkable command that shows and hides the pane.
    SidePaneSplitter(QWidget *sidePane, QWidget *topic, QWidget *topicFocus, QAction *toggle,
                     QWidget *parent = nullptr);

    bool isSidePaneShown() const;
    // Shows the pane if it is hidden: before a command puts the focus into one of its fields.
    void revealSidePane();

    // The pane's width as the reader last made it, whether the window has room for it or not.
    int wantedSidePaneWidth() const;
    void setWantedSidePaneWidth(int width);

    static constexpr int sidePaneMinimumWidth = 160;
    static constexpr int topicMinimumWidth = 280;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSidePaneShown(bool shown);
    void fitSidePane();

    QWidget *m_sidePane;
    QWidget *m_topicFocus;
    QAction *m_toggle;
    // Below this the topic gives way only once the side pane is at its minimum.
    static constexpr int topicComfortableWidth = 420;

    int m_wantedSidePaneWidth = 260; // as the reader last dragged it
    int m_topicRoom = topicComfortableWidth;
};

} // namespace helpviewer
