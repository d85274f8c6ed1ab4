/*
 * Builds the viewer's main window and routes signals between its parts. The constructor makes the
 * commands and the topic view, then the tabs, page navigation and help file that work on them, and
 * joins these last before it first sets the commands. A topic asked for by command or link goes to
 * PageNavigation, which reports the shown page back to followShownPage for the title and the
 * commands. A changed help file comes in through followHelp, which also arms the search
 * preparation that the next paint starts. The find bar, print module and window memory are made
 * only when they are called for.
 */
#include "helpwindow.h"

#include "common/qt/quoted.h"
#include "helpviewer/help/helppages.h"
#include "helpviewer/help/loadedhelp.h"
#include "helpviewer/window/accessiblegroups.h"
#include "helpviewer/window/accessibletopic.h"
#include "helpviewer/window/findbar.h"
#include "helpviewer/window/followedhelpfile.h"
#include "helpviewer/window/helpcommands.h"
#include "helpviewer/window/navigationtabs.h"
#include "helpviewer/window/pagenavigation.h"
#include "helpviewer/window/printmodule.h"
#include "helpviewer/window/sidepane.h"
#include "helpviewer/window/symbols.h"
#include "helpviewer/window/topicview.h"
#include "helpviewer/window/windowplacement.h"
#include "helpviewer/window/windowrecall.h"

#include <QAction>
#include <QCloseEvent>
#include <QMessageBox>
#include <QVBoxLayout>

namespace helpviewer {

// The order of the steps matters: createNavigation dereferences m_text, connectCommands connects
// to the tabs and page navigation that createNavigation made, and updateActions reads m_file and
// m_splitter. Moving one of these up would use a pointer that is still null.
HelpWindow::HelpWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(QStringLiteral("Hilfe"));
    setWindowIcon(symbolIcon(Symbol::Help));
    // The tool bar first: Tab walks the controls in the order they join the window.
    m_commands = new HelpCommands(this);
    nameToolBarParts(m_commands->toolBar);

    m_text = new TopicView;
    useAccessibleTopic(m_text);
    // Each paint of the topic calls this, but m_searchPreparationDue lets only the first one after
    // a change of help through.
    connect(m_text, &TopicView::painted, this, &HelpWindow::startSearchPreparation);

    auto *topic = new QWidget;
    showAsGroup(topic, QStringLiteral("Themenbereich"));
    m_topicLayout = new QVBoxLayout(topic);
    m_topicLayout->setContentsMargins({});
    m_topicLayout->setSpacing(0);
    // The stretch of 1 gives the topic all spare height, so the find bar added below it later
    // takes only what it needs.
    m_topicLayout->addWidget(m_text, 1);

    m_splitter = new SidePaneSplitter(createNavigation(), topic, m_text, m_commands->sidePane);
    setCentralWidget(m_splitter);
    m_splitter->setAccessibleName(QStringLiteral("Seitenleiste und Thema"));
    m_splitter->handle(1)->setAccessibleName(QStringLiteral("Breite der Seitenleiste"));
    connect(m_tabs, &NavigationTabs::entering, m_splitter, &SidePaneSplitter::revealSidePane);

    connectCommands();
    updateActions();
    arrangeTabOrder();
    fitToScreen(this);
}

// Defaulted here and not in the header: the unique_ptr members need the complete PrintModule and
// WindowRecall to delete them, and the header only declares these names.
HelpWindow::~HelpWindow() = default;

void HelpWindow::connectCommands()
{
    const HelpCommands &c = *m_commands;
    connect(c.back, &QAction::triggered, m_pageNavigation, &PageNavigation::goBack);
    connect(c.forward, &QAction::triggered, m_pageNavigation, &PageNavigation::goForward);
    connect(c.backKey, &QAction::triggered, m_pageNavigation, &PageNavigation::goBack);
    connect(c.contents, &QAction::triggered, this, [this] { showTopic(contentsTopic.toString()); });
    connect(c.index, &QAction::triggered, this, [this] { showTopic(indexTopic.toString()); });
    connect(c.contentsTab, &QAction::triggered, this, [this] { m_tabs->goToTab(0); });
    connect(c.indexTab, &QAction::triggered, this, [this] { m_tabs->goToTab(1); });
    connect(c.searchTab, &QAction::triggered, this, [this] { m_tabs->goToTab(2); });
    connect(m_text, &QTextBrowser::copyAvailable, this, &HelpWindow::updateActions);
    connect(c.copy, &QAction::triggered, m_text, &QTextBrowser::copy);
    connect(c.zoomIn, &QAction::triggered, this, [this] { m_text->zoomBy(1); });
    connect(c.zoomOut, &QAction::triggered, this, [this] { m_text->zoomBy(-1); });
    connect(c.unzoom, &QAction::triggered, m_text, &TopicView::resetZoom);
    connect(c.print, &QAction::triggered, this, &HelpWindow::print);
    // Whether the three tab commands are enabled depends on the pane being shown, so a toggle
    // works them out again.
    connect(c.sidePane, &QAction::toggled, this, &HelpWindow::updateActions);
    connect(c.find, &QAction::triggered, this, [this] { findBar().open(); });
    connect(c.findNext, &QAction::triggered, this, [this] { findBar().findNext(false); });
    connect(c.findPrevious, &QAction::triggered, this, [this] { findBar().findNext(true); });
    // Closing by command goes through closeEvent like the title bar's button, so the window's
    // place is remembered either way.
    connect(c.closeWindow, &QAction::triggered, this, &QWidget::close);
}

// Makes the tabs first, then the page navigation that refers to them, then the help file that
// refers to both; each is handed to the next by reference. Returns the tabs for the splitter to
// place, while the other two are children of the window. The topic view's signals are joined here
// too, since most of them lead into the page navigation.
QWidget *HelpWindow::createNavigation()
{
    m_tabs = new NavigationTabs;
    m_pageNavigation = new PageNavigation(m_history, *m_text, *m_tabs, this);
    PageNavigation *pages = m_pageNavigation;
    connect(pages, &PageNavigation::pageShown, this, &HelpWindow::followShownPage);
    m_file = new FollowedHelpFile(m_history, *pages, *m_tabs, *m_text, this);
    connect(m_file, &FollowedHelpFile::helpChanged, this, &HelpWindow::followHelp);
    connect(m_tabs, &NavigationTabs::contentsEntryChosen, pages,
            [pages](int contentsRow) { pages->showContentsEntry(contentsRow); });
    connect(m_tabs, &NavigationTabs::contentsEntryRestedOn, pages, [pages](int contentsRow) {
        pages->showRestedEntry(contentsRow, BrowsedList::Contents);
    });
    connect(m_tabs, &NavigationTabs::indexItemChosen, pages,
            [pages](int item) { pages->showIndexItem(item); });
    connect(m_tabs, &NavigationTabs::indexItemRestedOn, pages, &PageNavigation::showRestedItem);
    connect(m_tabs, &NavigationTabs::hitChosen, pages,
            [pages](std::size_t section, const QStringList &highlighted) {
                pages->showSection(section, highlighted);
            });
    connect(m_tabs, &NavigationTabs::hitRestedOn, pages, &PageNavigation::showRestedHit);
    connect(m_tabs, &NavigationTabs::searchBegun, pages, &PageNavigation::unmarkOtherSearch);
    connect(m_tabs, &NavigationTabs::leftWithEscape, m_text, [this] { m_text->setFocus(); });
    connect(m_text, &TopicView::entryChosen, pages, &PageNavigation::chooseListedEntry);
    connect(m_text, &TopicView::topicJumped, pages, &PageNavigation::showTopic);
    connect(m_text, &TopicView::bookmarkFollowed, pages, &PageNavigation::showBookmark);
    connect(m_text, &TopicView::backRequested, pages, &PageNavigation::goBack);
    connect(m_text, &TopicView::forwardRequested, pages, &PageNavigation::goForward);
    // The page is written anew first: the commands follow what it can still zoom.
    connect(m_text, &TopicView::zoomChanged, pages, &PageNavigation::rewriteForZoom);
    connect(m_text, &TopicView::zoomChanged, this, &HelpWindow::updateActions);
    // The help is asked for at each call and not captured once, because a rebuilt file can put
    // another one in its place. With no help open nothing is marked.
    m_text->setMarker([this](QStringView text, const QString &query) {
        LoadedHelp *help = m_file->help();
        return help ? help->search().marks(text, query)
                    : std::vector<std::pair<qsizetype, qsizetype>> {};
    });
    return m_tabs;
}

void HelpWindow::openHelp(const QString &helpFilePath, const QString &topic)
{
    m_file->open(helpFilePath, topic);
}

void HelpWindow::showHandedOverTopic(const QString &topic)
{
    m_file->showHandedOverTopic(topic);
    // Clears only the minimized flag, so a window that was maximized before it was minimized comes
    // back maximized: Minimized | Maximized (1 | 2) becomes Maximized | Active (2 | 8).
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// Without a help the commands follow the message that tells why, shown next.
void HelpWindow::followHelp()
{
    const bool open = m_file->help() != nullptr;
    // The texts are read once the topic is on the screen: read first, they would only hold
    // up the window. A search before that reads what it needs itself.
    m_searchPreparationDue = open;
    // Names the help alone; followShownPage puts the topic in front once a page is shown.
    setWindowTitle(helpName());
    if (open)
        updateActions(); // the side pane takes the focus only once it is enabled
}

QString HelpWindow::helpName() const
{
    const LoadedHelp *help = m_file->help();
    return help ? help->name() : QStringLiteral("Hilfe");
}

qreal HelpWindow::zoomFactor() const
{
    return m_text->zoomFactor();
}

void HelpWindow::showTopic(const QString &topic)
{
    m_pageNavigation->showTopic(topic);
}

// The title names the shown topic first: a window list or task bar shows where one is.
void HelpWindow::followShownPage(const Page &page)
{
    // Only a section has a topic name for the title. "Drucken" in the help "Handbuch" gives
    // "Drucken – Handbuch"; the contents, the index, a message or a section without a name gives
    // just "Handbuch".
    const QString topic = page.kind == Page::Kind::Section ? page.topic : QString();
    setWindowTitle(topic.isEmpty() ? helpName() : topic + QStringLiteral(" \u2013 ") + helpName());
    updateActions();
}

// Works out every state anew from the history, the help, the text and the splitter and keeps
// nothing between calls, so signals can call it in any order and as often as they like. A new
// command that depends on one of these belongs here.
void HelpWindow::updateActions()
{
    HelpCommands &c = *m_commands;
    // These two follow the history alone, not whether a help is open.
    c.back->setEnabled(m_history.canGoBack());
    c.forward->setEnabled(m_history.canGoForward());
    // Without a help file there is nothing to show, zoom, copy, find or print.
    const bool open = m_file->help() != nullptr;
    for (QAction *action :
         {c.contents, c.index, c.unzoom, c.print, c.find, c.findNext, c.findPrevious})
        action->setEnabled(open);
    m_tabs->setEnabled(open);
    c.zoomIn->setEnabled(open && m_text->canZoomIn());
    c.zoomOut->setEnabled(open && m_text->canZoomOut());
    c.copy->setEnabled(open && m_text->textCursor().hasSelection());
    c.showZoom(m_text->zoomFactor());
    // Shown, the pane hears its own access keys.
    const bool paneHidden = !m_splitter->isSidePaneShown();
    // The tab commands work only with a help open and the pane hidden.
    for (QAction *action : {c.contentsTab, c.indexTab, c.searchTab})
        action->setEnabled(open && paneHidden);
}

// Tab walks the tool bar, the side pane, the topic and the find bar, in this order: the order
// in which they joined the window. The panes and the find bar make their controls when they
// are first shown, and these join at the end; they are put in their place before each step.
bool HelpWindow::focusNextPrevChild(bool next)
{
    arrangeTabOrder();
    return QMainWindow::focusNextPrevChild(next);
}

// Chains the tab stops in pairs: for the tabs' stops A and B, the topic T and a find bar stop F it
// sets A-B, B-T and T-F. The pairs must run from front to back, since each call places the second
// widget right after the first. The tool bar is left out, as it joined the window before all of
// these.
void HelpWindow::arrangeTabOrder()
{
    QList<QWidget *> order;
    order.append(m_tabs->tabStopsOfTabs());
    order.append(m_text);
    if (m_findBar)
        order.append(tabStops(m_findBar));
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Made on first use: the window comes up sooner without it.
FindBar &HelpWindow::findBar()
{
    // All three find commands come through here, so whichever is used first makes the bar. The
    // layout puts it under the topic and gives it a parent that deletes it. Other code must test
    // m_findBar for null, as arrangeTabOrder does.
    if (!m_findBar) {
        m_findBar = new FindBar(m_text);
        m_topicLayout->addWidget(m_findBar);
    }
    return *m_findBar;
}

// Replaces and deletes a module set before. Once one is set, print no longer looks beside the
// program.
void HelpWindow::setPrintModule(const QString &path)
{
    m_printModule = std::make_unique<PrintModule>(path);
}

void HelpWindow::print()
{
    if (!m_printModule)
        setPrintModule(PrintModule::besideProgram());
    QString outputFile;
    // The module calls the lambda to have the topic drawn on the printer it sets up. outputFile
    // stays empty unless the module names a file, and it is read only to word the failure message.
    const PrintOutcome outcome = m_printModule->print(
        this, windowTitle(), [this](QPagedPaintDevice *printer) { m_text->printPage(printer); },
        &outputFile);
    // Any outcome but a failure ends without a message.
    if (outcome != PrintOutcome::Failed)
        return;
    QString message;
    // The load error is asked first: without a usable module no print was tried, and the two other
    // messages would mislead. After that, the message names the output file if there is one.
    if (!m_printModule->loadError().isEmpty())
        message = QStringLiteral("Das Thema kann nicht gedruckt werden: Das Druckmodul %1 "
                                 "fehlt oder ist unbrauchbar.")
                      .arg(common::quoted(m_printModule->path()));
    else if (outputFile.isEmpty())
        message = QStringLiteral("Das Thema konnte nicht gedruckt werden.");
    else
        message = QStringLiteral("Das Thema konnte nicht in die Datei %1 gedruckt werden.")
                      .arg(common::quoted(outputFile));
    QMessageBox::warning(this, QStringLiteral("Drucken"), message);
}

// Call this after openHelp, because the remembered place is looked up by the path of the open
// file. The recall object must exist before the connection, which takes it as receiver.
void HelpWindow::rememberWindowIn(const QString &memoryFile)
{
    m_recall = std::make_unique<WindowRecall>(memoryFile, *this, *m_splitter, *m_text);
    m_recall->takePlace(m_file->path());
    connect(m_text, &TopicView::painted, m_recall.get(), &WindowRecall::markOpenAfterPaint);
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    // Without a call of rememberWindowIn there is no recall, and closing writes nothing.
    if (m_recall)
        m_recall->remember(m_file->path(), false);
    QMainWindow::closeEvent(event);
}

void HelpWindow::startSearchPreparation()
{
    if (!m_searchPreparationDue)
        return;
    // Cleared before the work begins, so later paints return at once until followHelp sets it for
    // another help.
    m_searchPreparationDue = false;
    m_tabs->prepareSearchWhenIdle();
}

} // namespace helpviewer
