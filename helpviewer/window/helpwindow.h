#pragma once

#include "helpviewer/help/history.h"

#include <QMainWindow>
#include <QString>
#include <memory>

class QVBoxLayout;

namespace helpviewer {

class FindBar;
class FollowedHelpFile;
class HelpCommands;
class NavigationTabs;
class PageNavigation;
class PrintModule;
class SidePaneSplitter;
class TopicView;
class WindowRecall;

// The viewer's one window: a help file's contents, index and search beside the shown topic.
// Everything that can go wrong with the request (no file, no help file, no such topic) is told
// in the window itself. Its place, size, side pane width and zoom are remembered between runs
// only where told to (the viewer's settings file). When the help file changes on disk (an
// author rebuilt it), the window shows the new content at the same place. The window makes
// the widgets and joins them; the way through the pages (PageNavigation), the help file as it
// changes (FollowedHelpFile) and the remembered place (WindowRecall) are parts it owns.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    // Reads the help file and shows the topic: "Inhalt" (or no topic) the contents, "Index"
    // the index, any other name the section of that name.
    void openHelp(const QString &helpFilePath, const QString &topic);
    // Shows a topic of the open help, named as for openHelp, as a step in the history.
    void showTopic(const QString &topic);

    // Shows a topic that a later start of the viewer handed over, as a step in the history,
    // and brings the window to the front. A help file changed on disk since it was read (an
    // author rebuilt it) is read anew first, as that start would have read it; the history
    // stays.
    void showHandedOverTopic(const QString &topic);

    // The zoom factor of the text, 1.0 when unzoomed.
    qreal zoomFactor() const;

    // Where the printing module lies: beside the program unless told otherwise.
    void setPrintModule(const QString &path);

    // Takes the place, size, side pane width and zoom that the settings file remembers for the
    // open help file (or the first window's place), clear of the open windows of other help
    // files, and remembers them there when the window closes. Before the window is shown. The
    // window is marked open there once it has been painted (other help files' windows then open
    // beside it).
    void rememberWindowIn(const QString &memoryFile);

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectCommands();
    QWidget *createNavigation();
    void arrangeTabOrder();

    void followHelp();
    QString helpName() const;
    void followShownPage(const Page &page);
    void updateActions();
    void startSearchPreparation();
    void print();
    FindBar &findBar();

    History m_history;
    std::unique_ptr<PrintModule> m_printModule;
    std::unique_ptr<WindowRecall> m_recall;
    bool m_searchPreparationDue = false;

    NavigationTabs *m_tabs = nullptr;
    PageNavigation *m_pageNavigation = nullptr;
    FollowedHelpFile *m_file = nullptr;
    TopicView *m_text = nullptr;
    FindBar *m_findBar = nullptr;
    QVBoxLayout *m_topicLayout = nullptr;
    SidePaneSplitter *m_splitter = nullptr;
    HelpCommands *m_commands = nullptr;
};

} // namespace helpviewer
