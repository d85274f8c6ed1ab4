#include "helpwindow.h"

#include "common/qt/quoted.h"
#include "common/qt/waitcursor.h"
#include "helpviewer/help/helpfilewatcher.h"
#include "helpviewer/help/helppages.h"
#include "helpviewer/help/loadedhelp.h"
#include "helpviewer/window/accessiblegroups.h"
#include "helpviewer/window/findbar.h"
#include "helpviewer/window/helpcommands.h"
#include "helpviewer/window/navigationtabs.h"
#include "helpviewer/window/pagewriting.h"
#include "helpviewer/window/printmodule.h"
#include "helpviewer/window/sidepane.h"
#include "helpviewer/window/symbols.h"
#include "helpviewer/window/topicview.h"
#include "helpviewer/window/windowmemory.h"
#include "helpviewer/window/windowplacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace helpviewer {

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
    connect(m_text, &TopicView::entryChosen, this, &HelpWindow::chooseListedEntry);
    connect(m_text, &TopicView::topicJumped, this, &HelpWindow::showTopic);
    connect(m_text, &TopicView::bookmarkFollowed, this, &HelpWindow::showBookmark);
    connect(m_text, &TopicView::backRequested, this, &HelpWindow::goBack);
    connect(m_text, &TopicView::forwardRequested, this, &HelpWindow::goForward);
    connect(m_text, &TopicView::zoomChanged, this, &HelpWindow::rewriteForZoom);
    connect(m_text, &TopicView::painted, this, &HelpWindow::startSearchPreparation);
    connect(m_text, &TopicView::painted, this, &HelpWindow::markOpenAfterThisPaint);

    auto *topic = new QWidget;
    showAsGroup(topic, QStringLiteral("Themenbereich"));
    m_topicLayout = new QVBoxLayout(topic);
    m_topicLayout->setContentsMargins({});
    m_topicLayout->setSpacing(0);
    m_topicLayout->addWidget(m_text, 1);

    m_splitter = new SidePaneSplitter(createNavigation(), topic, m_text, m_commands->sidePane);
    setCentralWidget(m_splitter);
    m_splitter->setAccessibleName(QStringLiteral("Seitenleiste und Thema"));
    m_splitter->handle(1)->setAccessibleName(QStringLiteral("Breite der Seitenleiste"));
    connect(m_navigation, &NavigationTabs::entering, m_splitter, &SidePaneSplitter::revealSidePane);

    connectCommands();
    updateActions();
    arrangeTabOrder();
    fitToScreen(this);

    m_watcher = new HelpFileWatcher(this);
    connect(m_watcher, &HelpFileWatcher::changed, this, &HelpWindow::followFileOnDisk);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::connectCommands()
{
    const HelpCommands &c = *m_commands;
    connect(c.back, &QAction::triggered, this, &HelpWindow::goBack);
    connect(c.forward, &QAction::triggered, this, &HelpWindow::goForward);
    connect(c.backKey, &QAction::triggered, this, &HelpWindow::goBack);
    connect(c.contents, &QAction::triggered, this, [this] { showTopic(contentsTopic.toString()); });
    connect(c.index, &QAction::triggered, this, [this] { showTopic(indexTopic.toString()); });
    connect(c.contentsTab, &QAction::triggered, this, [this] { m_navigation->goToTab(0); });
    connect(c.indexTab, &QAction::triggered, this, [this] { m_navigation->goToTab(1); });
    connect(c.searchTab, &QAction::triggered, this, [this] { m_navigation->goToTab(2); });
    connect(m_text, &QTextBrowser::copyAvailable, this, &HelpWindow::updateActions);
    connect(c.copy, &QAction::triggered, m_text, &QTextBrowser::copy);
    connect(c.zoomIn, &QAction::triggered, this, [this] { m_text->zoomBy(1); });
    connect(c.zoomOut, &QAction::triggered, this, [this] { m_text->zoomBy(-1); });
    connect(c.unzoom, &QAction::triggered, m_text, &TopicView::resetZoom);
    connect(c.print, &QAction::triggered, this, &HelpWindow::print);
    connect(c.sidePane, &QAction::toggled, this, &HelpWindow::updateActions);
    connect(c.find, &QAction::triggered, this, [this] { findBar().open(); });
    connect(c.findNext, &QAction::triggered, this, [this] { findBar().findNext(false); });
    connect(c.findPrevious, &QAction::triggered, this, [this] { findBar().findNext(true); });
    connect(c.closeWindow, &QAction::triggered, this, &QWidget::close);
}

QWidget *HelpWindow::createNavigation()
{
    m_navigation = new NavigationTabs;
    connect(m_navigation, &NavigationTabs::contentsEntryChosen, this,
            [this](int contentsRow) { showContentsEntry(contentsRow); });
    connect(m_navigation, &NavigationTabs::contentsEntryRestedOn, this,
            [this](int contentsRow) { showRestedEntry(contentsRow, BrowsedList::Contents); });
    connect(m_navigation, &NavigationTabs::indexItemChosen, this,
            [this](int item) { showIndexItem(item); });
    connect(m_navigation, &NavigationTabs::indexItemRestedOn, this, &HelpWindow::showRestedItem);
    connect(m_navigation, &NavigationTabs::hitChosen, this,
            [this](std::size_t section, const QStringList &highlighted) {
                showSection(section, highlighted);
            });
    connect(m_navigation, &NavigationTabs::hitRestedOn, this, &HelpWindow::showRestedHit);
    connect(m_navigation, &NavigationTabs::searchBegun, this, &HelpWindow::unmarkOtherSearch);
    connect(m_navigation, &NavigationTabs::leftWithEscape, m_text, [this] { m_text->setFocus(); });
    m_text->setMarker([this](QStringView text, const QString &query) {
        return m_help ? m_help->search().marks(text, query)
                      : std::vector<std::pair<qsizetype, qsizetype>> {};
    });
    return m_navigation;
}

void HelpWindow::resetHelp()
{
    m_searchPreparationDue = false;
    m_navigation->setHelp(nullptr);
    m_help.reset();
    m_history.clear();
    setWindowTitle(helpName());
}

void HelpWindow::installHelp(std::unique_ptr<LoadedHelp> help)
{
    m_help = std::move(help);
    m_awaitedPage.reset();
    setWindowTitle(helpName());
    m_navigation->setHelp(m_help.get());
    // The texts are read once the topic is on the screen: read first, they would only hold
    // up the window. A search before that reads what it needs itself.
    m_searchPreparationDue = true;
    updateActions(); // the side pane takes the focus only once it is enabled
}

QString HelpWindow::helpName() const
{
    return m_help ? m_help->name() : QStringLiteral("Hilfe");
}

void HelpWindow::openHelp(const QString &helpFilePath, const QString &topic)
{
    common::WaitCursor wait;
    resetHelp();
    m_helpFilePath = helpFilePath;
    m_watcher->watch(helpFilePath);
    LoadedHelp::Reading reading = LoadedHelp::read(helpFilePath);
    if (!reading.help) {
        showProblem(reading.problem);
        // Once the file can be read, the topic asked for.
        m_awaitedPage = topicPage(nullptr, topic);
        return;
    }
    installHelp(std::move(reading.help));
    showTopic(topic);
}

void HelpWindow::showHandedOverTopic(const QString &topic)
{
    if (!m_help && !m_helpFilePath.isEmpty()) {
        openHelp(m_helpFilePath, topic);
    } else {
        // Rebuilt since it was read: anew, as the later start would have read it.
        if (m_help && m_help->changedOnDisk())
            followFileOnDisk();
        showTopic(topic);
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// Told in place of the topic; the lists stay empty until the file can be read.
void HelpWindow::showProblem(const HelpProblem &problem)
{
    showMessage(problem.heading, problem.message);
}

void HelpWindow::followFileOnDisk()
{
    if (m_helpFilePath.isEmpty())
        return;
    // Other files of the folder change too: the help file is read only when it may have. Its
    // permissions changed count as a change, so a file that can no longer be read is told.
    if (m_help && !m_help->changedOnDisk())
        return;
    LoadedHelp::Reading reading = LoadedHelp::read(m_helpFilePath);
    if (!reading.help) {
        if (m_help && !m_history.isEmpty()) {
            m_history.rememberScrollPosition(m_text->verticalScrollBar()->value());
            m_awaitedPage = m_history.current();
        }
        const std::optional<Page> awaited = m_awaitedPage;
        resetHelp();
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
    showRebuiltHelp(std::move(reading.help));
}

bool HelpWindow::losesShownTopic(const LoadedHelp &rebuilt) const
{
    const std::optional<Page> place
        = m_help && !m_history.isEmpty() ? m_history.current() : m_awaitedPage;
    return place && place->kind == Page::Kind::Section && !rebuilt.findTopic(place->topic);
}

// The reader stays where he was: on the same topic, scrolled as far, as long as the help still
// has it; pages of his history whose topic is gone tell so when he comes back to them.
void HelpWindow::showRebuiltHelp(std::unique_ptr<LoadedHelp> help)
{
    common::WaitCursor wait;
    std::optional<Page> place = m_awaitedPage;
    if (m_help && !m_history.isEmpty()) {
        m_history.rememberScrollPosition(m_text->verticalScrollBar()->value());
        place = m_history.current();
    }
    if (!m_help)
        m_history.clear();
    installHelp(std::move(help));
    if (m_history.isEmpty()) {
        Page page = place ? samePlaceInHelp(*m_help, *place) : contentsPage();
        if (place && place->kind == Page::Kind::Section && page.kind != Page::Kind::Section)
            page = contentsPage();
        navigate(page);
        m_text->verticalScrollBar()->setValue(page.scrollPosition);
        return;
    }
    m_history.changePages([this](Page &page) { page = samePlaceInHelp(*m_help, page); });
    if (place && place->kind == Page::Kind::Section
        && m_history.current().kind != Page::Kind::Section) {
        navigate(contentsPage());
        return;
    }
    returnTo(m_history.current());
}

qreal HelpWindow::zoomFactor() const
{
    return m_text->zoomFactor();
}

void HelpWindow::showMessage(const QString &heading, const QString &message)
{
    Page page;
    page.kind = Page::Kind::Message;
    page.heading = heading;
    page.message = message;
    navigate(page);
}

void HelpWindow::showTopic(const QString &topic)
{
    if (!m_help)
        return;
    const Page page = topicPage(m_help.get(), topic);
    if (page.kind == Page::Kind::Contents) {
        m_navigation->goToTab(0);
    } else if (page.kind == Page::Kind::Index) {
        // The whole index, as the page lists it: a filter typed earlier would narrow it unseen.
        m_navigation->setIndexFilter({});
        m_navigation->goToTab(1);
    } else {
        m_text->setFocus(); // the arrow keys scroll the topic at once
        if (page.kind == Page::Kind::Message) // the index shows the names near the one asked for
            m_navigation->setIndexFilter(topic.trimmed());
    }
    navigate(page);
}

void HelpWindow::showContentsEntry(int contentsRow, std::optional<BrowsedList> browsed)
{
    if (!m_help || contentsRow < 0 || contentsRow >= m_help->entries().size())
        return;
    navigate(contentsEntryPage(*m_help, contentsRow), browsed);
}

// The reader went through the list with the keys and stopped here: the page follows, unless it
// shows the topic already.
void HelpWindow::showRestedEntry(int contentsRow, BrowsedList browsed)
{
    if (!m_help || contentsRow < 0 || contentsRow >= m_help->entries().size())
        return;
    const auto section = m_help->sectionOfEntry(contentsRow);
    if (!m_history.isEmpty()) {
        const Page &shown = m_history.current();
        if (shown.contentsRow == contentsRow
            || (section && shown.kind == Page::Kind::Section && shown.section == *section))
            return;
    }
    showContentsEntry(contentsRow, browsed);
}

// An item of the index: its topic, or when several topics have it, a page that lists them.
void HelpWindow::showIndexItem(int item, std::optional<BrowsedList> browsed)
{
    const IndexItem *chosen = indexItem(item);
    if (!chosen)
        return;
    if (const std::optional<Page> page = indexItemPage(*m_help, *chosen))
        navigate(*page, browsed);
    else
        showContentsEntry(chosen->contentsRow, browsed); // missing topic and all
}

// The reader went through the index with the keys and stopped here: the page follows, unless
// it shows what the item leads to already.
void HelpWindow::showRestedItem(int item)
{
    const IndexItem *rested = indexItem(item);
    if (!rested)
        return;
    const std::vector<std::size_t> sections = topicsOfIndexItem(*rested, *m_help);
    if (sections.empty()) {
        showRestedEntry(rested->contentsRow, BrowsedList::Index);
        return;
    }
    if (!m_history.isEmpty()) {
        const Page &shown = m_history.current();
        if (shown.indexName == rested->name
            || (sections.size() == 1 && shown.kind == Page::Kind::Section
                && shown.section == sections.front()))
            return;
    }
    showIndexItem(item, BrowsedList::Index);
}

// The item the pane or the index page offered as this one, none without a help or such an item.
const IndexItem *HelpWindow::indexItem(int item) const
{
    if (!m_help)
        return nullptr;
    const std::vector<IndexItem> &items = m_help->index().items();
    return item >= 0 && static_cast<std::size_t>(item) < items.size()
        ? &items[static_cast<std::size_t>(item)]
        : nullptr;
}

// A link of a list the topic pane shows: its number is a contents row, an item of the index or
// a section, by the list.
void HelpWindow::chooseListedEntry(int entry)
{
    if (m_history.isEmpty() || entry < 0)
        return;
    const Page &page = m_history.current();
    if (page.kind == Page::Kind::Index)
        showIndexItem(entry);
    else if (page.kind == Page::Kind::IndexEntry)
        showSection(static_cast<std::size_t>(entry), {});
    else
        showContentsEntry(entry);
}

void HelpWindow::showSection(std::size_t section, const QStringList &highlighted,
                             std::optional<BrowsedList> browsed)
{
    if (!m_help || section >= m_help->file().sections.size())
        return;
    Page page = sectionPage(*m_help, section);
    page.highlighted = highlighted;
    navigate(page, browsed);
}

// The reader went through the hits with the keys and stopped here.
void HelpWindow::showRestedHit(std::size_t section, const QStringList &highlighted)
{
    showSection(section, highlighted, BrowsedList::Hits);
}

// A new search began: the shown topic no longer marks what the one before found.
void HelpWindow::unmarkOtherSearch(const QStringList &query)
{
    if (m_history.isEmpty() || m_history.current().highlighted.isEmpty()
        || m_history.current().highlighted == query)
        return;
    m_history.unmarkCurrentPage();
    m_text->highlight({});
}

// A link to a bookmark of the shown topic: the page stays, scrolled to the bookmark, and Back
// returns to where the reader was on it.
void HelpWindow::showBookmark(const QString &name)
{
    if (m_history.isEmpty())
        return;
    m_history.rememberScrollPosition(m_text->verticalScrollBar()->value());
    Page page = m_history.current();
    page.bookmark = name;
    m_history.visit(page);
    m_text->scrollToBookmark(name);
    updateActions();
}

// A page the reader browsed to with the keys in one of the lists (browsed) joins the step that
// the browse made; any other is a step of its own.
void HelpWindow::navigate(const Page &page, std::optional<BrowsedList> browsed)
{
    m_history.rememberScrollPosition(m_text->verticalScrollBar()->value());
    if (browsed)
        m_history.browse(page, *browsed);
    else
        m_history.visit(page);
    render(page);
}

void HelpWindow::goBack()
{
    m_history.rememberScrollPosition(m_text->verticalScrollBar()->value());
    if (const Page *page = m_history.goBack())
        returnTo(*page);
}

void HelpWindow::goForward()
{
    m_history.rememberScrollPosition(m_text->verticalScrollBar()->value());
    if (const Page *page = m_history.goForward())
        returnTo(*page);
}

// Back on a page the reader has seen: where he was on it.
void HelpWindow::returnTo(const Page &page)
{
    render(page);
    m_text->verticalScrollBar()->setValue(page.scrollPosition);
}

void HelpWindow::render(const Page &page)
{
    writePage(*m_text, m_help.get(), page);
    // The title names the shown topic first: a window list or task bar shows where one is.
    const QString topic = page.kind == Page::Kind::Section ? page.topic : QString();
    setWindowTitle(topic.isEmpty() ? helpName() : topic + QStringLiteral(" \u2013 ") + helpName());
    m_text->setAccessibleDescription(pageTitle(page));
    m_text->scrollToTop();
    m_text->highlight(page.highlighted);
    markShownTopic(page);
    updateActions();
}

void HelpWindow::rewriteForZoom()
{
    if (!m_history.isEmpty()) {
        const Page &page = m_history.current();
        writePage(*m_text, m_help.get(), page);
        m_text->highlight(page.highlighted);
    }
    updateActions();
}

// The lists show the entry the page was chosen by, or the first of the shown topic's entries.
void HelpWindow::markShownTopic(const Page &page)
{
    int row = page.contentsRow;
    if (row < 0 && m_help && page.kind == Page::Kind::Section)
        row = m_help->entryOfSection(page.section);
    m_navigation->markShownTopic(page, row);
}

void HelpWindow::updateActions()
{
    HelpCommands &c = *m_commands;
    c.back->setEnabled(m_history.canGoBack());
    c.forward->setEnabled(m_history.canGoForward());
    // Without a help file there is nothing to show, zoom, copy, find or print.
    const bool open = m_help != nullptr;
    for (QAction *action :
         {c.contents, c.index, c.unzoom, c.print, c.find, c.findNext, c.findPrevious})
        action->setEnabled(open);
    m_navigation->setEnabled(open);
    c.zoomIn->setEnabled(open && m_text->canZoomIn());
    c.zoomOut->setEnabled(open && m_text->canZoomOut());
    c.copy->setEnabled(open && m_text->textCursor().hasSelection());
    c.showZoom(m_text->zoomFactor());
    // Shown, the pane hears its own access keys.
    const bool paneHidden = !m_splitter->isSidePaneShown();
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

void HelpWindow::arrangeTabOrder()
{
    QList<QWidget *> order;
    order.append(m_navigation->tabStopsOfTabs());
    order.append(m_text);
    if (m_findBar)
        order.append(tabStops(m_findBar));
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Made on first use: the window comes up sooner without it.
FindBar &HelpWindow::findBar()
{
    if (!m_findBar) {
        m_findBar = new FindBar(m_text);
        m_topicLayout->addWidget(m_findBar);
    }
    return *m_findBar;
}

void HelpWindow::setPrintModule(const QString &path)
{
    m_printModule = std::make_unique<PrintModule>(path);
}

void HelpWindow::print()
{
    if (!m_printModule)
        setPrintModule(PrintModule::besideProgram());
    QString outputFile;
    const PrintOutcome outcome = m_printModule->print(
        this, windowTitle(), [this](QPagedPaintDevice *printer) { m_text->printPage(printer); },
        &outputFile);
    if (outcome != PrintOutcome::Failed)
        return;
    QString message;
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

void HelpWindow::rememberWindowIn(const QString &memoryFile)
{
    m_memory = std::make_unique<WindowMemory>(memoryFile);
    const QString name = rememberedName();
    takePlace(m_memory->recall(name), m_memory->otherOpenWindows(name));
    // Viewers of other help files started from now on open beside this window. Written once
    // the window has been painted: the file is written whole and synced to the disk, which
    // would hold up the first paint. A window that is not painted (shown minimized, on no
    // screen) is marked all the same, a little later.
    m_openMarkDue = true;
    if (!m_openMark) {
        m_openMark = new QTimer(this);
        m_openMark->setSingleShot(true);
        connect(m_openMark, &QTimer::timeout, this, &HelpWindow::markOpen);
    }
    m_openMark->start(unpaintedOpenMarkMs);
}

void HelpWindow::markOpenAfterThisPaint()
{
    // In a later turn of the event loop: the paint is on the screen by then.
    if (m_openMarkDue)
        m_openMark->start(0);
}

void HelpWindow::markOpen()
{
    if (!m_openMarkDue)
        return;
    m_openMarkDue = false;
    rememberWindow(true);
}

// The help file by its one name, however the viewer was started on it.
QString HelpWindow::rememberedName() const
{
    const QFileInfo file(m_helpFilePath);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

void HelpWindow::takePlace(const std::optional<RememberedWindow> &remembered,
                           const QList<QRect> &others)
{
    const QMargins frame = frameOf(this);
    const QPoint frameCorner(frame.left(), frame.top());
    // Remembered as QWidget::pos() and size() tell them, which move() and resize() take back on
    // any platform, with or without a frame.
    const auto outerOf = [&](const QRect &window) {
        return QRect(window.topLeft(), window.size().grownBy(frame));
    };
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    const QSize minimum = minimumSizeHint().expandedTo(minimumSize());
    std::optional<QRect> client;
    if (remembered)
        client = rememberedGeometry(outerOf(remembered->geometry).marginsRemoved(frame), areas,
                                    frame, minimum);
    if (!client && remembered) // off every screen there is now: the size alone
        fitToScreen(this, remembered->geometry.size());
    const QRect outer = client ? client->marginsAdded(frame) : outerOf(QRect(pos(), size()));
    const QScreen *screen = QGuiApplication::screenAt(outer.topLeft() + frameCorner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QList<QRect> otherFrames;
    for (const QRect &other : others)
        otherFrames.append(outerOf(other));
    const QRect placed = clearOfOthers(
        outer, otherFrames, screen ? screen->availableGeometry() : outer, minimum.grownBy(frame));
    resize(placed.marginsRemoved(frame).size());
    move(placed.topLeft());
    if (!remembered)
        return;
    m_splitter->setWantedSidePaneWidth(remembered->sidePaneWidth);
    m_text->zoomTo(remembered->zoomPercent / 100.0);
    if (remembered->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

bool HelpWindow::rememberWindow(bool open) const
{
    if (!m_memory)
        return false;
    RememberedWindow window;
    window.maximized = isMaximized();
    // The frame's corner keeps its distance to the client area's when maximized.
    const QPoint frameCorner = geometry().topLeft() - pos();
    const QRect normal = window.maximized ? normalGeometry() : geometry();
    window.geometry = QRect(normal.topLeft() - frameCorner, normal.size());
    window.sidePaneWidth = m_splitter->wantedSidePaneWidth();
    window.zoomPercent = qRound(zoomFactor() * 100);
    return m_memory->remember(rememberedName(), window, open);
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    // Closed before it was marked open: the mark must not come after this.
    m_openMarkDue = false;
    rememberWindow(false);
    QMainWindow::closeEvent(event);
}

void HelpWindow::startSearchPreparation()
{
    if (!m_searchPreparationDue)
        return;
    m_searchPreparationDue = false;
    m_navigation->prepareSearchWhenIdle();
}

} // namespace helpviewer
