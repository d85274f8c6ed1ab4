#pragma once

#include "helpviewer/window/windowmemory.h"

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace helpviewer {

class SidePaneSplitter;
class TopicView;

// The window of a help file as the settings file remembers it: its place, size, side pane width
// and zoom are taken before it is shown, clear of the open windows of other help files, and
// remembered when it closes. The window, its splitter and its topic view outlive this object.
class WindowRecall
{
public:
    WindowRecall(const QString &memoryFile, QWidget &window, SidePaneSplitter &splitter,
                 TopicView &text);

    // Takes what is remembered for the help file (or the first window's place) and marks its
    // window open, so that viewers of other help files started from now on open beside it.
    void takePlace(const QString &helpFilePath);
    // Remembers how the window is now, open or closing. Returns false when the file could not
    // be written.
    bool remember(const QString &helpFilePath, bool open) const;

private:
    void place(const std::optional<RememberedWindow> &remembered, const QList<QRect> &others);

    WindowMemory m_memory;
    QWidget &m_window;
    SidePaneSplitter &m_splitter;
    TopicView &m_text;
};

} // namespace helpviewer
