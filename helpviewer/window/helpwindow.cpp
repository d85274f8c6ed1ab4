#include "helpwindow.h"

#include "common/qt/ansicodepage.h"
#include "common/qt/waitcursor.h"
#include "helpviewer/rtf/ansitext.h"
#include "helpviewer/window/findbar.h"
#include "helpviewer/window/helpcommands.h"
#include "helpviewer/window/indexpane.h"
#include "helpviewer/window/listbrowsing.h"
#include "helpviewer/window/searchpane.h"
#include "helpviewer/window/sidepane.h"
#include "helpviewer/window/symbols.h"
#include "helpviewer/window/topicview.h"
#include "helpviewer/window/windowplacement.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace helpviewer {

namespace {

const QString contentsTopic = QStringLiteral("Inhalt");
const QString indexTopic = QStringLiteral("Index");

QString quoted(const QString &text)
{
    return u'\u201E' + text + u'\u201C';
}

// The widget and its descendants that Tab stops at, in the order they were made.
QList<QWidget *> tabStops(QWidget *root)
{
    QList<QWidget *> stops;
    const auto isStop = [](const QWidget *widget) {
        return (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->focusProxy();
    };
    if (isStop(root))
        stops.append(root);
    const auto descendants = root->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        if (isStop(widget))
            stops.append(widget);
    }
    return stops;
}

// What a screen reader tells of the shown page beside the pane's name.
QString pageTitle(const Page &page, const QString &topic)
{
    switch (page.kind) {
    case Page::Kind::Contents:
        return contentsTopic;
    case Page::Kind::Index:
        return indexTopic;
    case Page::Kind::Section:
        return topic;
    case Page::Kind::IndexEntry:
        return QStringLiteral("Themen zu %1").arg(quoted(page.heading));
    case Page::Kind::Message:
        return page.heading;
    }
    return {};
}

// The topics an item of the index leads to: the contents' own topic first, then those that mark
// the name, each once. None for a contents entry alone, which leads as the contents do.
std::vector<std::size_t>
topicsOfIndexItem(const IndexPane::Item &item,
                  const std::vector<std::optional<std::size_t>> &sectionOfEntry)
{
    std::vector<std::size_t> sections;
    if (item.sections.empty())
        return sections;
    if (item.contentsRow >= 0) {
        if (const auto own = sectionOfEntry[static_cast<std::size_t>(item.contentsRow)])
            sections.push_back(*own);
    }
    for (const std::size_t section : item.sections) {
        if (std::find(sections.begin(), sections.end(), section) == sections.end())
            sections.push_back(section);
    }
    return sections;
}

} // namespace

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

    connectCommands();
    updateActions();
    arrangeTabOrder();
    fitToScreen(this, QSize(900, 650));
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::connectCommands()
{
    const HelpCommands &c = *commands_;
    connect(c.back, &QAction::triggered, this, &HelpWindow::goBack);
    connect(c.forward, &QAction::triggered, this, &HelpWindow::goForward);
    connect(c.backKey, &QAction::triggered, this, &HelpWindow::goBack);
    connect(c.contents, &QAction::triggered, this, [this] { showTopic(contentsTopic); });
    connect(c.index, &QAction::triggered, this, [this] { showTopic(indexTopic); });
    connect(c.contentsTab, &QAction::triggered, this, [this] { goToTab(0); });
    connect(c.indexTab, &QAction::triggered, this, [this] { goToTab(1); });
    connect(c.searchTab, &QAction::triggered, this, [this] { goToTab(2); });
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
    indexPane_ = new IndexPane;
    connect(indexPane_, &IndexPane::itemChosen, this, &HelpWindow::showIndexItem);
    connect(indexPane_, &IndexPane::itemRestedOn, this, &HelpWindow::showRestedItem);
    connect(indexPane_, &IndexPane::leftWithEscape, text_, [this] { text_->setFocus(); });
    searchPane_ = new SearchPane;
    // The index entries the topics mark are gathered as the search reads the topics.
    indexPane_->setKeywordSource(
        [this]() -> const std::vector<TopicKeyword> & { return searchPane_->keywords(); });
    connect(searchPane_, &SearchPane::hitChosen, this, &HelpWindow::showSection);
    connect(searchPane_, &SearchPane::leftWithEscape, text_, [this] { text_->setFocus(); });
    text_->setMarker(
        [this](QStringView text, const QString &query) { return searchPane_->marks(text, query); });

    navigation_ = new QTabWidget;
    navigation_->setObjectName(QStringLiteral("tabNavigation"));
    navigation_->setAccessibleName(QStringLiteral("Seitenleiste"));
    navigation_->addTab(createContentsTab(), QStringLiteral("&Inhalt"));
    navigation_->addTab(indexPane_, QStringLiteral("In&dex"));
    navigation_->addTab(searchPane_, QStringLiteral("&Suchen"));
    // The tabs' access keys lead into the tab, not only to it.
    navigation_->tabBar()->installEventFilter(this);
    return navigation_;
}

QWidget *HelpWindow::createContentsTab()
{
    contentsModel_ = new QStringListModel(this);
    contentsList_ = new QListView;
    contentsList_->setObjectName(QStringLiteral("lstInhalt"));
    contentsList_->setAccessibleName(QStringLiteral("Inhalt"));
    contentsList_->setAccessibleDescription(
        QStringLiteral("Die Themen dieser Hilfe. Die Eingabetaste zeigt das gewählte Thema."));
    contentsList_->setModel(contentsModel_);
    contentsList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    contentsList_->setUniformItemSizes(true);
    contentsBrowsing_ = new ListBrowsing(contentsList_);
    const auto show = [this](const QModelIndex &index) {
        contentsBrowsing_->cancel();
        showContentsEntry(index.row());
    };
    connect(contentsList_, &QListView::clicked, this, show);
    connect(contentsList_, &QListView::activated, this, show);
    connect(contentsBrowsing_, &ListBrowsing::restedOn, this,
            [this](const QModelIndex &index) { showRestedEntry(index.row()); });
    return contentsList_;
}

void HelpWindow::resetHelp()
{
    searchPreparationDue_ = false;
    searchPane_->setHelp(nullptr);
    indexPane_->setEntries({});
    help_.reset();
    sectionOfEntry_.clear();
    entryOfSection_.clear();
    history_.clear();
    contentsModel_->setStringList({});
    helpName_ = QStringLiteral("Hilfe");
    setWindowTitle(helpName_);
}

std::optional<QByteArray> HelpWindow::readHelpBytes(const QString &path)
{
    if (path.trimmed().isEmpty()) {
        showMessage(QStringLiteral("Keine Hilfedatei angegeben"),
                    QStringLiteral("Die Hilfe wurde ohne Hilfedatei aufgerufen. Aufruf: "
                                   "pagelorn <Hilfedatei>, <Thema>"));
        return std::nullopt;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        showMessage(QStringLiteral("Hilfedatei nicht gefunden"),
                    QStringLiteral("Die Hilfedatei %1 gibt es nicht. Sie gehört in denselben "
                                   "Ordner wie das Programm, das diese Hilfe aufgerufen hat.")
                        .arg(quoted(QDir::toNativeSeparators(path))));
        return std::nullopt;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        showMessage(QStringLiteral("Hilfedatei nicht lesbar"),
                    QStringLiteral("Die Hilfedatei %1 kann nicht gelesen werden.")
                        .arg(quoted(QDir::toNativeSeparators(path))));
        return std::nullopt;
    }
    return file.readAll();
}

void HelpWindow::openHelp(const QString &helpFilePath, const QString &topic)
{
    common::WaitCursor wait;
    resetHelp();
    const QFileInfo read(helpFilePath);
    helpFilePath_ = helpFilePath;
    helpFileStamp_ = read.lastModified();
    helpFileSize_ = read.size();
    const std::optional<QByteArray> content = readHelpBytes(helpFilePath);
    if (!content)
        return;
    auto owner = std::make_shared<const QByteArray>(*content);
    const std::string_view bytes(owner->constData(), static_cast<std::size_t>(owner->size()));
    help_ = std::make_unique<HelpFile>(readHelpFile(bytes, std::move(owner)));
    if (!help_->isHelpFile) {
        help_.reset();
        showMessage(QStringLiteral("Keine Hilfedatei"),
                    QStringLiteral("Die Datei %1 ist keine Hilfedatei: Ihre erste Zeile lautet "
                                   "nicht \u201EPAGELORN\u201C.")
                        .arg(quoted(QDir::toNativeSeparators(helpFilePath))));
        return;
    }

    const QString name = ansiText(help_->name);
    helpName_ = name.trimmed().isEmpty() ? QStringLiteral("Hilfe") : name;
    setWindowTitle(helpName_);
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(help_->contents.size()));
    entryOfSection_.assign(help_->sections.size(), -1);
    for (std::size_t row = 0; row < help_->contents.size(); ++row) {
        entries.append(ansiText(help_->contents[row]));
        const auto section = help_->findSection(help_->contents[row]);
        sectionOfEntry_.push_back(section);
        if (section && entryOfSection_[*section] < 0)
            entryOfSection_[*section] = static_cast<int>(row);
    }
    contentsModel_->setStringList(entries);
    searchPane_->setHelp(help_.get()); // first: a shown index takes its keywords from it
    indexPane_->setEntries(entries);
    // The texts are read once the topic is on the screen: read first, they would only hold
    // up the window. A search before that reads what it needs itself.
    searchPreparationDue_ = true;
    updateActions(); // the side pane takes the focus only once it is enabled
    showTopic(topic);
}

void HelpWindow::showHandedOverTopic(const QString &topic)
{
    const QFileInfo onDisk(helpFilePath_);
    if (!helpFilePath_.isEmpty()
        && (onDisk.lastModified() != helpFileStamp_ || onDisk.size() != helpFileSize_))
        openHelp(helpFilePath_, topic);
    else
        showTopic(topic);
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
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
        goToTab(0);
    } else if (topic == indexTopic) {
        page.kind = Page::Kind::Index;
        goToTab(1);
    } else {
        text_->setFocus(); // the arrow keys scroll the topic at once
        const auto ansi = common::toAnsi(topic);
        const auto section = ansi.bytes ? help_->findSection(ansi.bytes->toStdString())
                                        : std::optional<std::size_t>();
        if (!section) {
            showMessage(QStringLiteral("Thema nicht gefunden"),
                        QStringLiteral("Das Thema %1 gibt es in dieser Hilfe nicht. Wählen Sie "
                                       "links ein Thema aus dem Inhalt oder dem Index, oder "
                                       "suchen Sie nach einem Stichwort.")
                            .arg(quoted(topic)));
            return;
        }
        page.kind = Page::Kind::Section;
        page.section = *section;
    }
    navigate(page);
}

void HelpWindow::showContentsEntry(int contentsRow)
{
    if (!help_ || contentsRow < 0
        || static_cast<std::size_t>(contentsRow) >= sectionOfEntry_.size())
        return;
    Page page;
    page.contentsRow = contentsRow;
    if (const auto section = sectionOfEntry_[static_cast<std::size_t>(contentsRow)]) {
        page.kind = Page::Kind::Section;
        page.section = *section;
    } else {
        page.kind = Page::Kind::Message;
        page.heading = QStringLiteral("Thema nicht gefunden");
        page.message = QStringLiteral("Das Thema %1 steht im Inhalt, aber die Hilfedatei enthält "
                                      "keinen Text dazu.")
                           .arg(quoted(entryName(contentsRow)));
    }
    navigate(page);
}

// The reader went through the list with the keys and stopped here: the page follows, unless it
// shows the topic already.
void HelpWindow::showRestedEntry(int contentsRow)
{
    if (contentsRow < 0 || static_cast<std::size_t>(contentsRow) >= sectionOfEntry_.size())
        return;
    const auto section = sectionOfEntry_[static_cast<std::size_t>(contentsRow)];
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
    const std::vector<IndexPane::Item> &items = indexPane_->items();
    if (!help_ || item < 0 || static_cast<std::size_t>(item) >= items.size())
        return;
    const IndexPane::Item &chosen = items[static_cast<std::size_t>(item)];
    std::vector<std::size_t> sections = topicsOfIndexItem(chosen, sectionOfEntry_);
    if (sections.empty()) {
        showContentsEntry(chosen.contentsRow); // missing topic and all
        return;
    }
    Page page;
    page.indexName = chosen.name;
    if (sections.size() == 1) {
        page.kind = Page::Kind::Section;
        page.section = sections.front();
    } else {
        page.kind = Page::Kind::IndexEntry;
        page.heading = chosen.name;
        page.sections = std::move(sections);
    }
    navigate(page);
}

// The reader went through the index with the keys and stopped here: the page follows, unless
// it shows what the item leads to already.
void HelpWindow::showRestedItem(int item)
{
    const std::vector<IndexPane::Item> &items = indexPane_->items();
    if (!help_ || item < 0 || static_cast<std::size_t>(item) >= items.size())
        return;
    const IndexPane::Item &rested = items[static_cast<std::size_t>(item)];
    const std::vector<std::size_t> sections = topicsOfIndexItem(rested, sectionOfEntry_);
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
    if (!help_ || section >= help_->sections.size())
        return;
    Page page;
    page.kind = Page::Kind::Section;
    page.section = section;
    page.highlighted = highlighted;
    navigate(page);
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
    writePage(page);
    // The title names the shown topic first: a window list or task bar shows where one is.
    const QString topic = page.kind == Page::Kind::Section
        ? ansiText(help_->sections[page.section].name).trimmed()
        : QString();
    setWindowTitle(topic.isEmpty() ? helpName_ : topic + QStringLiteral(" \u2013 ") + helpName_);
    text_->setAccessibleDescription(pageTitle(page, topic));
    text_->scrollToTop();
    text_->highlight(page.highlighted);
    markShownTopic(page);
    updateActions();
}

void HelpWindow::writePage(const Page &page)
{
    switch (page.kind) {
    case Page::Kind::Contents: {
        std::vector<std::pair<int, QString>> entries;
        entries.reserve(help_->contents.size());
        for (int row = 0; row < static_cast<int>(help_->contents.size()); ++row)
            entries.emplace_back(row, entryName(row));
        text_->showEntryList(helpName_, entries,
                             QStringLiteral("Diese Hilfe hat kein Inhaltsverzeichnis."));
        break;
    }
    case Page::Kind::Index: {
        const std::vector<IndexPane::Item> &items = indexPane_->items();
        std::vector<std::pair<int, QString>> entries;
        entries.reserve(items.size());
        for (std::size_t item = 0; item < items.size(); ++item)
            entries.emplace_back(static_cast<int>(item), items[item].name);
        text_->showEntryList(QStringLiteral("Index"), entries,
                             QStringLiteral("Diese Hilfe hat keinen Index."));
        break;
    }
    case Page::Kind::IndexEntry: {
        std::vector<std::pair<int, QString>> topics;
        for (const std::size_t section : page.sections)
            topics.emplace_back(static_cast<int>(section),
                                ansiText(help_->sections[section].name).trimmed());
        text_->showEntryList(pageTitle(page, {}), topics, {});
        break;
    }
    case Page::Kind::Section: {
        const auto &section = help_->sections[page.section];
        text_->showBody(ansiText(section.name), help_->body(section), help_->kind == HelpKind::Rtf);
        break;
    }
    case Page::Kind::Message:
        text_->showMessage(page.heading, page.message);
        break;
    }
}

void HelpWindow::rewriteForZoom()
{
    if (!history_.isEmpty()) {
        const Page &page = history_.current();
        writePage(page);
        text_->highlight(page.highlighted);
    }
    updateActions();
}

// The lists show the entry the page was chosen by, or the first of the shown topic's entries.
// The index keeps the entry its filter proposes while the page is one of the viewer's own.
void HelpWindow::markShownTopic(const Page &page)
{
    int row = page.contentsRow;
    if (row < 0 && page.kind == Page::Kind::Section && page.section < entryOfSection_.size())
        row = entryOfSection_[page.section];
    if (!page.indexName.isEmpty())
        indexPane_->markItem(page.indexName);
    else if (page.kind == Page::Kind::Section || page.contentsRow >= 0)
        indexPane_->markEntry(row);
    if (row < 0) {
        contentsList_->clearSelection();
        contentsBrowsing_->setCurrentQuietly({});
        return;
    }
    contentsBrowsing_->setCurrentQuietly(contentsModel_->index(row));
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

void HelpWindow::goToTab(int tab)
{
    splitter_->revealSidePane();
    navigation_->setCurrentIndex(tab);
    if (tab == 0)
        contentsList_->setFocus();
    else if (tab == 1)
        indexPane_->focusFilter();
    else
        searchPane_->focusQuery();
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == navigation_->tabBar() && event->type() == QEvent::Shortcut) {
        watched->event(event); // the tab bar chooses the tab of the key
        goToTab(navigation_->currentIndex());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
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
    for (int tab = 0; tab < navigation_->count(); ++tab)
        order.append(tabStops(navigation_->widget(tab)));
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

void HelpWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Thema drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    text_->printPage(&printer);
    if (printer.printerState() == QPrinter::Error) {
        QMessageBox::warning(
            this, QStringLiteral("Drucken"),
            printer.outputFileName().isEmpty()
                ? QStringLiteral("Das Thema konnte nicht gedruckt werden.")
                : QStringLiteral("Das Thema konnte nicht in die Datei %1 "
                                 "gedruckt werden.")
                      .arg(quoted(QDir::toNativeSeparators(printer.outputFileName()))));
    }
}

void HelpWindow::startSearchPreparation()
{
    if (!searchPreparationDue_)
        return;
    searchPreparationDue_ = false;
    searchPane_->prepareWhenIdle();
}

QString HelpWindow::entryName(int contentsRow) const
{
    return contentsModel_->data(contentsModel_->index(contentsRow)).toString();
}

} // namespace helpviewer
