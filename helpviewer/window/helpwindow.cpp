#include "helpwindow.h"

#include "common/qt/quoted.h"
#include "common/qt/waitcursor.h"
#include "helpviewer/window/findbar.h"
#include "helpviewer/window/helpcommands.h"
#include "helpviewer/window/helpfilewatcher.h"
#include "helpviewer/window/helppages.h"
#include "helpviewer/window/loadedhelp.h"
#include "helpviewer/window/navigationtabs.h"
#include "helpviewer/window/pagewriting.h"
#include "helpviewer/window/printmodule.h"
#include "helpviewer/window/sidepane.h"
#include "helpviewer/window/symbols.h"
#include "helpviewer/window/topicview.h"
#include "helpviewer/window/windowplacement.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QScrollBar>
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
    commands_ = new HelpCommands(this);

    text_ = new TopicView;
    connect(text_, &TopicView::entryChosen, this, &HelpWindow::chooseListedEntry);
    connect(text_, &TopicView::topicJumped, this, &HelpWindow::showTopic);
    connect(text_, &TopicView::bookmarkFollowed, this, &HelpWindow::showBookmark);
    connect(text_, &TopicView::backRequested, this, &HelpWindow::goBack);
    connect(text_, &TopicView::forwardRequested, this, &HelpWindow::goForward);
    connect(text_, &TopicView::zoomChanged, this, &HelpWindow::rewriteForZoom);
    connect(text_, &TopicView::painted, this, &HelpWindow::startSearchPreparation);

    text_->setAccessibleName(QStringLiteral("Thema"));

    auto *topic = new QWidget;
    topicLayout_ = new QVBoxLayout(topic);
    topicLayout_->setContentsMargins({});
    topicLayout_->setSpacing(0);
    topicLayout_->addWidget(text_, 1);

    splitter_ = new SidePaneSplitter(createNavigation(), topic, text_, commands_->sidePane);
    setCentralWidget(splitter_);
    connect(navigation_, &NavigationTabs::entering, splitter_, &SidePaneSplitter::revealSidePane);

    connectCommands();
    updateActions();
    arrangeTabOrder();
    fitToScreen(this, QSize(900, 650));

    watcher_ = new HelpFileWatcher(this);
    connect(watcher_, &HelpFileWatcher::changed, this, &HelpWindow::followFileOnDisk);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::connectCommands()
{
    const HelpCommands &c = *commands_;
    connect(c.back, &QAction::triggered, this, &HelpWindow::goBack);
    connect(c.forward, &QAction::triggered, this, &HelpWindow::goForward);
    connect(c.backKey, &QAction::triggered, this, &HelpWindow::goBack);
    connect(c.contents, &QAction::triggered, this, [this] { showTopic(contentsTopic.toString()); });
    connect(c.index, &QAction::triggered, this, [this] { showTopic(indexTopic.toString()); });
    connect(c.contentsTab, &QAction::triggered, this, [this] { navigation_->goToTab(0); });
    connect(c.indexTab, &QAction::triggered, this, [this] { navigation_->goToTab(1); });
    connect(c.searchTab, &QAction::triggered, this, [this] { navigation_->goToTab(2); });
    connect(text_, &QTextBrowser::copyAvailable, this, &HelpWindow::updateActions);
    connect(c.copy, &QAction::triggered, text_, &QTextBrowser::copy);
    connect(c.zoomIn, &QAction::triggered, this, [this] { text_->zoomBy(1); });
    connect(c.zoomOut, &QAction::triggered, this, [this] { text_->zoomBy(-1); });
    connect(c.unzoom, &QAction::triggered, text_, &TopicView::resetZoom);
    connect(c.print, &QAction::triggered, this, &HelpWindow::print);
    connect(c.sidePane, &QAction::toggled, this, &HelpWindow::updateActions);
    connect(c.find, &QAction::triggered, this, [this] { findBar().open(); });
    connect(c.findNext, &QAction::triggered, this, [this] { findBar().findNext(false); });
    connect(c.findPrevious, &QAction::triggered, this, [this] { findBar().findNext(true); });
    connect(c.closeWindow, &QAction::triggered, this, &QWidget::close);
}

QWidget *HelpWindow::createNavigation()
{
    navigation_ = new NavigationTabs;
    connect(navigation_, &NavigationTabs::contentsEntryChosen, this,
            &HelpWindow::showContentsEntry);
    connect(navigation_, &NavigationTabs::contentsEntryRestedOn, this,
            &HelpWindow::showRestedEntry);
    connect(navigation_, &NavigationTabs::indexItemChosen, this, &HelpWindow::showIndexItem);
    connect(navigation_, &NavigationTabs::indexItemRestedOn, this, &HelpWindow::showRestedItem);
    connect(navigation_, &NavigationTabs::hitChosen, this, &HelpWindow::showSection);
    connect(navigation_, &NavigationTabs::leftWithEscape, text_, [this] { text_->setFocus(); });
    text_->setMarker([this](QStringView text, const QString &query) {
        return navigation_->searchMarks(text, query);
    });
    return navigation_;
}

void HelpWindow::resetHelp()
{
    searchPreparationDue_ = false;
    navigation_->setHelp(nullptr);
    help_.reset();
    history_.clear();
    setWindowTitle(helpName());
}

void HelpWindow::installHelp(std::unique_ptr<LoadedHelp> help)
{
    help_ = std::move(help);
    awaitedPage_.reset();
    setWindowTitle(helpName());
    navigation_->setHelp(help_.get());
    // The texts are read once the topic is on the screen: read first, they would only hold
    // up the window. A search before that reads what it needs itself.
    searchPreparationDue_ = true;
    updateActions(); // the side pane takes the focus only once it is enabled
}

QString HelpWindow::helpName() const
{
    return help_ ? help_->name() : QStringLiteral("Hilfe");
}

void HelpWindow::openHelp(const QString &helpFilePath, const QString &topic)
{
    common::WaitCursor wait;
    resetHelp();
    helpFilePath_ = helpFilePath;
    watcher_->watch(helpFilePath);
    LoadedHelp::Reading reading = LoadedHelp::read(helpFilePath);
    if (!reading.help) {
        showProblem(reading.problem);
        // Once the file can be read, the topic asked for; as a message until then.
        Page asked;
        asked.kind = Page::Kind::Contents;
        if (topic == indexTopic) {
            asked.kind = Page::Kind::Index;
        } else if (!topic.isEmpty() && topic != contentsTopic) {
            asked.kind = Page::Kind::Message;
            asked.topic = topic;
        }
        awaitedPage_ = asked;
        return;
    }
    installHelp(std::move(reading.help));
    showTopic(topic);
}

void HelpWindow::showHandedOverTopic(const QString &topic)
{
    if (!help_ && !helpFilePath_.isEmpty()) {
        openHelp(helpFilePath_, topic);
    } else {
        // Rebuilt since it was read: anew, as the later start would have read it.
        if (help_ && help_->changedOnDisk())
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
    if (helpFilePath_.isEmpty())
        return;
    // Other files of the folder change too: the help file is read only when it may have. Its
    // permissions changed count as a change, so a file that can no longer be read is told.
    if (help_ && !help_->changedOnDisk())
        return;
    LoadedHelp::Reading reading = LoadedHelp::read(helpFilePath_);
    if (!reading.help) {
        if (help_ && !history_.isEmpty()) {
            history_.rememberScrollPosition(text_->verticalScrollBar()->value());
            awaitedPage_ = history_.current();
        }
        const std::optional<Page> awaited = awaitedPage_;
        resetHelp();
        showProblem(reading.problem);
        awaitedPage_ = awaited;
        return;
    }
    if (help_ && help_->sameContent(*reading.help))
        return;
    // A help file copied in slowly lacks the later topics for a while: the reader's topic is
    // left only once the file has rested without it.
    if (losesShownTopic(*reading.help) && watcher_->awaitRest())
        return;
    showRebuiltHelp(std::move(reading.help));
}

bool HelpWindow::losesShownTopic(const LoadedHelp &rebuilt) const
{
    const std::optional<Page> place
        = help_ && !history_.isEmpty() ? history_.current() : awaitedPage_;
    return place && place->kind == Page::Kind::Section && !rebuilt.findTopic(place->topic);
}

// The reader stays where he was: on the same topic, scrolled as far, as long as the help still
// has it; pages of his history whose topic is gone tell so when he comes back to them.
void HelpWindow::showRebuiltHelp(std::unique_ptr<LoadedHelp> help)
{
    common::WaitCursor wait;
    std::optional<Page> place = awaitedPage_;
    if (help_ && !history_.isEmpty()) {
        history_.rememberScrollPosition(text_->verticalScrollBar()->value());
        place = history_.current();
    }
    if (!help_)
        history_.clear();
    installHelp(std::move(help));
    if (history_.isEmpty()) {
        Page page = place ? samePlaceInHelp(*help_, *place) : contentsPage();
        if (place && place->kind == Page::Kind::Section && page.kind != Page::Kind::Section)
            page = contentsPage();
        navigate(page);
        text_->verticalScrollBar()->setValue(page.scrollPosition);
        return;
    }
    history_.changePages([this](Page &page) { page = samePlaceInHelp(*help_, page); });
    if (place && place->kind == Page::Kind::Section
        && history_.current().kind != Page::Kind::Section) {
        navigate(contentsPage());
        return;
    }
    returnTo(history_.current());
}

qreal HelpWindow::zoomFactor() const
{
    return text_->zoomFactor();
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
    if (!help_)
        return;
    Page page;
    if (topic.isEmpty() || topic == contentsTopic) {
        page.kind = Page::Kind::Contents;
        navigation_->goToTab(0);
    } else if (topic == indexTopic) {
        page.kind = Page::Kind::Index;
        navigation_->goToTab(1);
    } else {
        text_->setFocus(); // the arrow keys scroll the topic at once
        const auto section = help_->findTopic(topic);
        if (!section) {
            // The index shows the names near the one asked for.
            navigation_->setIndexFilter(topic.trimmed());
            navigate(notFoundPage(*help_, topic));
            return;
        }
        page = sectionPage(*help_, *section);
    }
    navigate(page);
}

void HelpWindow::showContentsEntry(int contentsRow)
{
    if (!help_ || contentsRow < 0 || contentsRow >= help_->entries().size())
        return;
    navigate(contentsEntryPage(*help_, contentsRow, navigation_->entryName(contentsRow)));
}

// The reader went through the list with the keys and stopped here: the page follows, unless it
// shows the topic already.
void HelpWindow::showRestedEntry(int contentsRow)
{
    if (!help_ || contentsRow < 0 || contentsRow >= help_->entries().size())
        return;
    const auto section = help_->sectionOfEntry(contentsRow);
    if (!history_.isEmpty()) {
        const Page &shown = history_.current();
        if (shown.contentsRow == contentsRow
            || (section && shown.kind == Page::Kind::Section && shown.section == *section))
            return;
    }
    showContentsEntry(contentsRow);
}

// An item of the index: its topic, or when several topics have it, a page that lists them.
void HelpWindow::showIndexItem(int item)
{
    const std::vector<IndexPane::Item> &items = navigation_->indexItems();
    if (!help_ || item < 0 || static_cast<std::size_t>(item) >= items.size())
        return;
    const IndexPane::Item &chosen = items[static_cast<std::size_t>(item)];
    if (const std::optional<Page> page = indexItemPage(*help_, chosen))
        navigate(*page);
    else
        showContentsEntry(chosen.contentsRow); // missing topic and all
}

// The reader went through the index with the keys and stopped here: the page follows, unless
// it shows what the item leads to already.
void HelpWindow::showRestedItem(int item)
{
    const std::vector<IndexPane::Item> &items = navigation_->indexItems();
    if (!help_ || item < 0 || static_cast<std::size_t>(item) >= items.size())
        return;
    const IndexPane::Item &rested = items[static_cast<std::size_t>(item)];
    const std::vector<std::size_t> sections = topicsOfIndexItem(rested, *help_);
    if (sections.empty()) {
        showRestedEntry(rested.contentsRow);
        return;
    }
    if (!history_.isEmpty()) {
        const Page &shown = history_.current();
        if (shown.indexName == rested.name
            || (sections.size() == 1 && shown.kind == Page::Kind::Section
                && shown.section == sections.front()))
            return;
    }
    showIndexItem(item);
}

// A link of a list the topic pane shows: its number is a contents row, an item of the index or
// a section, by the list.
void HelpWindow::chooseListedEntry(int entry)
{
    if (history_.isEmpty() || entry < 0)
        return;
    const Page &page = history_.current();
    if (page.kind == Page::Kind::Index)
        showIndexItem(entry);
    else if (page.kind == Page::Kind::IndexEntry)
        showSection(static_cast<std::size_t>(entry), {});
    else
        showContentsEntry(entry);
}

void HelpWindow::showSection(std::size_t section, const QStringList &highlighted)
{
    if (!help_ || section >= help_->file().sections.size())
        return;
    Page page = sectionPage(*help_, section);
    page.highlighted = highlighted;
    navigate(page);
}

// A link to a bookmark of the shown topic: the page stays, scrolled to the bookmark, and Back
// returns to where the reader was on it.
void HelpWindow::showBookmark(const QString &name)
{
    if (history_.isEmpty())
        return;
    history_.rememberScrollPosition(text_->verticalScrollBar()->value());
    Page page = history_.current();
    page.bookmark = name;
    history_.visit(page);
    text_->scrollToBookmark(name);
    updateActions();
}

void HelpWindow::navigate(const Page &page)
{
    history_.rememberScrollPosition(text_->verticalScrollBar()->value());
    history_.visit(page);
    render(page);
}

void HelpWindow::goBack()
{
    history_.rememberScrollPosition(text_->verticalScrollBar()->value());
    if (const Page *page = history_.goBack())
        returnTo(*page);
}

void HelpWindow::goForward()
{
    history_.rememberScrollPosition(text_->verticalScrollBar()->value());
    if (const Page *page = history_.goForward())
        returnTo(*page);
}

// Back on a page the reader has seen: where he was on it.
void HelpWindow::returnTo(const Page &page)
{
    render(page);
    text_->verticalScrollBar()->setValue(page.scrollPosition);
}

void HelpWindow::render(const Page &page)
{
    writePage(*text_, help_.get(), *navigation_, page);
    // The title names the shown topic first: a window list or task bar shows where one is.
    const QString topic
        = page.kind == Page::Kind::Section ? help_->sectionName(page.section) : QString();
    setWindowTitle(topic.isEmpty() ? helpName() : topic + QStringLiteral(" \u2013 ") + helpName());
    text_->setAccessibleDescription(pageTitle(page, topic));
    text_->scrollToTop();
    text_->highlight(page.highlighted);
    markShownTopic(page);
    updateActions();
}

void HelpWindow::rewriteForZoom()
{
    if (!history_.isEmpty()) {
        const Page &page = history_.current();
        writePage(*text_, help_.get(), *navigation_, page);
        text_->highlight(page.highlighted);
    }
    updateActions();
}

// The lists show the entry the page was chosen by, or the first of the shown topic's entries.
void HelpWindow::markShownTopic(const Page &page)
{
    int row = page.contentsRow;
    if (row < 0 && help_ && page.kind == Page::Kind::Section)
        row = help_->entryOfSection(page.section);
    navigation_->markShownTopic(page, row);
}

void HelpWindow::updateActions()
{
    HelpCommands &c = *commands_;
    c.back->setEnabled(history_.canGoBack());
    c.forward->setEnabled(history_.canGoForward());
    // Without a help file there is nothing to show, zoom, copy, find or print.
    const bool open = help_ != nullptr;
    for (QAction *action :
         {c.contents, c.index, c.unzoom, c.print, c.find, c.findNext, c.findPrevious})
        action->setEnabled(open);
    navigation_->setEnabled(open);
    c.zoomIn->setEnabled(open && text_->canZoomIn());
    c.zoomOut->setEnabled(open && text_->canZoomOut());
    c.copy->setEnabled(open && text_->textCursor().hasSelection());
    c.showZoom(text_->zoomFactor());
    // Shown, the pane hears its own access keys.
    const bool paneHidden = !splitter_->isSidePaneShown();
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
    order.append(navigation_->tabStopsOfTabs());
    order.append(text_);
    if (findBar_)
        order.append(tabStops(findBar_));
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Made on first use: the window comes up sooner without it.
FindBar &HelpWindow::findBar()
{
    if (!findBar_) {
        findBar_ = new FindBar(text_);
        topicLayout_->addWidget(findBar_);
    }
    return *findBar_;
}

void HelpWindow::setPrintModule(const QString &path)
{
    printModule_ = std::make_unique<PrintModule>(path);
}

void HelpWindow::print()
{
    if (!printModule_)
        setPrintModule(PrintModule::besideProgram());
    QString outputFile;
    const PrintOutcome outcome = printModule_->print(
        this, windowTitle(), [this](QPagedPaintDevice *printer) { text_->printPage(printer); },
        &outputFile);
    if (outcome != PrintOutcome::Failed)
        return;
    QString message;
    if (!printModule_->loadError().isEmpty())
        message = QStringLiteral("Das Thema kann nicht gedruckt werden: Das Druckmodul %1 "
                                 "fehlt oder ist unbrauchbar.")
                      .arg(common::quoted(printModule_->path()));
    else if (outputFile.isEmpty())
        message = QStringLiteral("Das Thema konnte nicht gedruckt werden.");
    else
        message = QStringLiteral("Das Thema konnte nicht in die Datei %1 gedruckt werden.")
                      .arg(common::quoted(outputFile));
    QMessageBox::warning(this, QStringLiteral("Drucken"), message);
}

void HelpWindow::startSearchPreparation()
{
    if (!searchPreparationDue_)
        return;
    searchPreparationDue_ = false;
    navigation_->prepareSearchWhenIdle();
}

} // namespace helpviewer
