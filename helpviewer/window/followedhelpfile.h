#pragma once

#include "helpviewer/help/history.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace helpviewer {

class HelpFileWatcher;
struct HelpProblem;
class LoadedHelp;
class NavigationTabs;
class PageNavigation;
class TopicView;

// The help file a window shows, read and read anew when it changes on disk (an author rebuilt
// it): the reader stays where he was, on the same topic scrolled as far, as long as the help
// still has it. What cannot be read is told in place of the topic, and the page asked for comes
// once the file can be read. The window owns the history, the navigation, the tabs and the
// topic view, and hands them over.
class FollowedHelpFile : public QObject
{
    Q_OBJECT

public:
    FollowedHelpFile(History &history, PageNavigation &navigation, NavigationTabs &tabs,
                     TopicView &text, QObject *parent = nullptr);
    ~FollowedHelpFile() override;

    // The help as read; none while the file cannot be read.
    LoadedHelp *help() const { return m_help.get(); }
    const QString &path() const { return m_path; }

    // Reads the help file and shows the topic (named as for PageNavigation::showTopic).
    void open(const QString &path, const QString &topic);
    // Shows a topic that a later start of the viewer handed over. A help file changed on disk
    // since it was read is read anew first, as that start would have read it; the history
    // stays.
    void showHandedOverTopic(const QString &topic);

signals:
    // The help was read, or can no longer be: the window names it and follows what it allows.
    void helpChanged();

private:
    void reset();
    void install(std::unique_ptr<LoadedHelp> help);
    void showProblem(const HelpProblem &problem);
    void followFileOnDisk();
    bool losesShownTopic(const LoadedHelp &rebuilt) const;
    void showRebuilt(std::unique_ptr<LoadedHelp> help);

    History &m_history;
    PageNavigation &m_navigation;
    NavigationTabs &m_tabs;
    TopicView &m_text;
    std::unique_ptr<LoadedHelp> m_help;
    QString m_path;
    HelpFileWatcher *m_watcher = nullptr;
    // While the help file cannot be shown: the page to come back to once it can.
    std::optional<Page> m_awaitedPage;
};

} // namespace helpviewer
