#pragma once

#include "helpviewer/window/windowmemory.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <optional>

class QWidget;

namespace helpviewer {

class SidePaneSplitter;
class TopicView;

// The window of a help file as the settings file remembers it: its place, size, side pane width
// and zoom are taken before it is shown, clear of the open windows of other help files, and
// remembered when it closes. The window, its splitter and its topic view outlive this object.
class WindowRecall : public QObject
{
    Q_OBJECT

public:
    WindowRecall(const QString &memoryFile, QWidget &window, SidePaneSplitter &splitter,
                 TopicView &text);

    // Takes what is remembered for the help file (or the first window's place). The window is
    // marked open, so that viewers of other help files started from then on open beside it, once
    // it has been painted: the file is written whole and synced to the disk, which would hold up
    // the first paint. A window that is not painted (shown minimized, on no screen) is marked
    // all the same, a second later.
    void takePlace(const QString &helpFilePath);
    // After each paint of the window: the mark, if it is due, in the event loop's next turn
    // (the paint is on the screen by then).
    void markOpenAfterPaint();
    // Remembers how the window is now, open or closing; a window closing before it was marked
    // open stays marked closed. Returns false when the file could not be written.
    bool remember(const QString &helpFilePath, bool open);

private:
    void place(const std::optional<RememberedWindow> &remembered, const QList<QRect> &others);
    void markOpen();

    WindowMemory m_memory;
    QWidget &m_window;
    SidePaneSplitter &m_splitter;
    TopicView &m_text;
    QString m_helpFilePath; // whose window is to be marked open
    QTimer m_openMark;
    bool m_openMarkDue = false;
};

} // namespace helpviewer
