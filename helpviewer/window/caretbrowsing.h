#pragma once

#include <QObject>

class QAction;
class QTextEdit;

namespace helpviewer {

// Caret browsing in a read-only text view: a text cursor that the arrow keys move through the
// text (Shift selects), by which a screen reader reads line by line, word by word or letter by
// letter; without it the view has no cursor and the keys scroll. Switched by its command, in the
// view's context menu and on F7 anywhere in the window; it stays as it is for every page shown.
// On from the start where a screen reader listens.
class CaretBrowsing : public QObject
{
    Q_OBJECT

public:
    explicit CaretBrowsing(QTextEdit &view);

    bool isOn() const;
    void setOn(bool on);
    // The checkable command that switches it.
    QAction *command() const { return m_command; }

signals:
    void switched(bool on);

private:
    void apply(bool on);
    void placeCursorInView();

    QTextEdit &m_view;
    QAction *m_command;
};

} // namespace helpviewer
