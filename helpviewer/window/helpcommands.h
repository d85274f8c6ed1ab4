#pragma once

#include <QList>
#include <QObject>

class QAction;
class QLabel;
class QMainWindow;
class QToolBar;
class QWidget;

namespace helpviewer {

// The help window's commands: the tool bar's buttons, each reached by Tab and by an access key
// of its own (the side pane's tabs keep Alt+I, Alt+D and Alt+S), the zoom level beside them
// while the text is zoomed, and the commands that have keys only. Where the window is too
// narrow for the buttons' texts, the buttons show their symbols only, the zoom buttons first,
// rather than hide a command behind the tool bar's edge.
class HelpCommands : public QObject
{
    Q_OBJECT

public:
    explicit HelpCommands(QMainWindow *window);

    // The tool bar's buttons in their order.
    QList<QWidget *> buttons() const;
    // Shows the zoom factor as a percentage while it is not 1.
    void showZoom(qreal factor);

    QToolBar *const toolBar;
    QAction *const back;
    QAction *const forward;
    QAction *const contents;
    QAction *const index;
    QAction *const copy;
    QAction *const zoomIn;
    QAction *const zoomOut;
    QAction *const unzoom;
    QAction *const print;
    // Checkable: checked while the side pane is shown.
    QAction *const sidePane;
    // Keys without a button.
    QAction *const find;
    QAction *const findNext;
    QAction *const findPrevious;
    QAction *const closeWindow;
    QAction *const backKey;
    // The side pane's tabs by their access keys while the pane is hidden (then its own keys
    // are not heard): they show it first.
    QAction *const contentsTab;
    QAction *const indexTab;
    QAction *const searchTab;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToolBar();

    QLabel *m_zoomLevel;
    QAction *m_zoomLevelItem;
};

} // namespace helpviewer
