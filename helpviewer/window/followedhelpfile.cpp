#include "followedhelpfile.h"

#include "common/qt/waitcursor.h"
#include "helpviewer/help/helpfilewatcher.h"
#include "helpviewer/help/helppages.h"
#include "helpviewer/help/loadedhelp.h"
#include "helpviewer/window/navigationtabs.h"
#include "helpviewer/window/pagenavigation.h"
#include "helpviewer/window/topicview.h"

#include <QScrollBar>

namespace helpviewer {

FollowedHelpFile::FollowedHelpFile(History &history, PageNavigation &navigation,
                                   NavigationTabs &tabs, TopicView &text, QObject *parent)
    : QObject(parent)
    , m_history(history)
    , m_navigation(navigation)
    , m_tabs(tabs)
    , m_text(text)
    , m_watcher(new HelpFileWatcher(this))
{
    connect(m_watcher, &HelpFileWatcher::changed, this, &FollowedHelpFile::followFileOnDisk);
}

FollowedHelpFile::~FollowedHelpFile() = default;

void FollowedHelpFile::reset()
{
    m_tabs.setHelp(nullptr);
    m_navigation.setHelp(nullptr);
    m_help.reset();
    m_history.clear();
    emit helpChanged();
}

void FollowedHelpFile::install(std::unique_ptr<LoadedHelp> help)
{
    m_help = std::move(help);
    m_navigation.setHelp(m_help.get());
    m_awaitedPage.reset();
    m_tabs.setHelp(m_help.get());
    emit helpChanged();
}

void FollowedHelpFile::open(const QString &path, const QString &topic)
{
    common::WaitCursor wait;
    reset();
    m_path = path;
    m_watcher->watch(path);
    LoadedHelp::Reading reading = LoadedHelp::read(path);
    if (!reading.help) {
        showProblem(reading.problem);
        // Once the file can be read, the topic asked for.
        m_awaitedPage = topicPage(nullptr, topic);
        return;
    }
    install(std::move(reading.help));
    m_navigation.showTopic(topic);
}

void FollowedHelpFile::showHandedOverTopic(const QString &topic)
{
    if (!m_help && !m_path.isEmpty()) {
        open(m_path, topic);
        return;
    }
    // Rebuilt since it was read: anew, as the later start would have read it.
    if (m_help && m_help->changedOnDisk())
        followFileOnDisk();
    m_navigation.showTopic(topic);
}

// Told in place of the topic; the lists stay empty until the file can be read.
void FollowedHelpFile::showProblem(const HelpProblem &problem)
{
    m_navigation.showMessage(problem.heading, problem.message);
}

void FollowedHelpFile::followFileOnDisk()
{
    if (m_path.isEmpty())
        return;
    // Other files of the folder change too: the help file is read only when it may have. Its
    // permissions changed count as a change, so a file that can no longer be read is told.
    if (m_help && !m_help->changedOnDisk())
        return;
    LoadedHelp::Reading reading = LoadedHelp::read(m_path);
    if (!reading.help) {
        if (std::optional<Page> place = m_navigation.shownPlace())
            m_awaitedPage = std::move(place);
        const std::optional<Page> awaited = m_awaitedPage;
        reset();
        showProblem(reading.problem);
        m_awaitedPage = awaited;
        return;
    }
    if (m_help && m_help->sameContent(*reading.help))
        return;
    // A help file copied in slowly lacks the later topics for a while: the reader's topic is
    // left only once the file has rested without it.
    if (losesShownTopic(*reading.help) && m_watcher->awaitRest())
        return;
    showRebuilt(std::move(reading.help));
}

bool FollowedHelpFile::losesShownTopic(const LoadedHelp &rebuilt) const
{
    const std::optional<Page> place
        = m_help && !m_history.isEmpty() ? m_history.current() : m_awaitedPage;
    return place && place->kind == Page::Kind::Section && !rebuilt.findTopic(place->topic);
}

// Pages of the reader's history whose topic is gone tell so when he comes back to them.
void FollowedHelpFile::showRebuilt(std::unique_ptr<LoadedHelp> help)
{
    common::WaitCursor wait;
    std::optional<Page> place = m_navigation.shownPlace();
    if (!place)
        place = m_awaitedPage;
    if (!m_help)
        m_history.clear();
    install(std::move(help));
    if (m_history.isEmpty()) {
        Page page = place ? samePlaceInHelp(*m_help, *place) : contentsPage();
        if (place && place->kind == Page::Kind::Section && page.kind != Page::Kind::Section)
            page = contentsPage();
        m_navigation.navigate(page);
        m_text.verticalScrollBar()->setValue(page.scrollPosition);
        return;
    }
    m_history.changePages([this](Page &page) { page = samePlaceInHelp(*m_help, page); });
    if (place && place->kind == Page::Kind::Section
        && m_history.current().kind != Page::Kind::Section) {
        m_navigation.navigate(contentsPage());
        return;
    }
    m_navigation.returnTo(m_history.current());
}

} // namespace helpviewer
