#include "helpwindow.h"

#include "common/qt/ansicodepage.h"
#include "common/qt/waitcursor.h"
#include "helpviewer/rtf/ansitext.h"
#include "helpviewer/window/findbar.h"
#include "helpviewer/window/indexpane.h"
#include "helpviewer/window/searchpane.h"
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
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace helpviewer {

namespace {

const QString contentsTopic = QStringLiteral("Inhalt");
const QString indexTopic = QStringLiteral("Index");

QString quoted(const QString &text)
{
    return u'\u201E' + text + u'\u201C';
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(QStringLiteral("Hilfe"));
    setWindowIcon(symbolIcon(Symbol::Help));

    text_ = new TopicView;
    connect(text_, &TopicView::entryChosen, this, [this](int row) { showContentsEntry(row); });
    connect(text_, &TopicView::topicJumped, this, &HelpWindow::showTopic);
    connect(text_, &TopicView::backRequested, this, &HelpWindow::goBack);
    connect(text_, &TopicView::forwardRequested, this, &HelpWindow::goForward);
    connect(text_, &TopicView::zoomChanged, this, &HelpWindow::rewriteForZoom);
    connect(text_, &TopicView::painted, this, &HelpWindow::startSearchPreparation);

    auto *topic = new QWidget;
    topicLayout_ = new QVBoxLayout(topic);
    topicLayout_->setContentsMargins({});
    topicLayout_->setSpacing(0);
    topicLayout_->addWidget(text_, 1);

    auto *splitter = new QSplitter;
    splitter->addWidget(createNavigation());
    splitter->addWidget(topic);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    setCentralWidget(splitter);

    createActions();
    updateActions();
    fitToScreen(this, QSize(900, 650));
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::createActions()
{
    auto *toolBar = addToolBar(QStringLiteral("Navigation"));
    toolBar->setObjectName(QStringLiteral("tlbNavigation"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    const auto add = [&](const QString &name, const QString &text, Symbol symbol,
                         const QList<QKeySequence> &keys) {
        auto *action = toolBar->addAction(symbolIcon(symbol), text);
        action->setObjectName(name);
        action->setShortcuts(keys);
        if (!keys.isEmpty())
            action->setToolTip(text + QStringLiteral(" (")
                               + keys.first().toString(QKeySequence::NativeText) + u')');
        return action;
    };
    backAction_ = add(QStringLiteral("cmdZurück"), QStringLiteral("Zurück"), Symbol::Back,
                      {QKeySequence(Qt::ALT | Qt::Key_Left)});
    forwardAction_ = add(QStringLiteral("cmdVorwärts"), QStringLiteral("Vorwärts"), Symbol::Forward,
                         {QKeySequence(Qt::ALT | Qt::Key_Right)});
    toolBar->addSeparator();
    auto *contents
        = add(QStringLiteral("cmdInhalt"), QStringLiteral("Inhalt"), Symbol::Contents, {});
    auto *index = add(QStringLiteral("cmdIndex"), QStringLiteral("Index"), Symbol::Index, {});
    toolBar->addSeparator();
    auto *copy = add(QStringLiteral("cmdKopieren"), QStringLiteral("Kopieren"), Symbol::Copy, {});
    zoomInAction_
        = add(QStringLiteral("cmdGrößer"), QStringLiteral("Größer"), Symbol::ZoomIn,
              {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction_ = add(QStringLiteral("cmdKleiner"), QStringLiteral("Kleiner"), Symbol::ZoomOut,
                         {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    auto *unzoom = add(QStringLiteral("cmdNormalgröße"), QStringLiteral("Normalgröße"),
                       Symbol::ZoomReset, {QKeySequence(Qt::CTRL | Qt::Key_0)});
    toolBar->addSeparator();
    printAction_ = add(QStringLiteral("cmdDrucken"), QStringLiteral("Drucken…"), Symbol::Print,
                       {QKeySequence(Qt::CTRL | Qt::Key_P)});

    // Finding in the topic has its bar below it, and keys only.
    const auto addKeys = [this](const QString &name, const QList<QKeySequence> &keys) {
        auto *action = new QAction(this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        addAction(action);
        return action;
    };
    findAction_ = addKeys(QStringLiteral("cmdImThemaSuchen"), {QKeySequence(Qt::CTRL | Qt::Key_F)});
    auto *findNext = addKeys(QStringLiteral("cmdWeitersuchen"), {QKeySequence(Qt::Key_F3)});
    auto *findPrevious
        = addKeys(QStringLiteral("cmdRückwärtsSuchen"), {QKeySequence(Qt::SHIFT | Qt::Key_F3)});
    auto *close
        = addKeys(QStringLiteral("cmdFensterSchließen"), {QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    // Backspace goes back where it edits nothing: fields take it for themselves.
    auto *backKey = addKeys(QStringLiteral("cmdZurückTaste"), {QKeySequence(Qt::Key_Backspace)});
    connect(backKey, &QAction::triggered, this, &HelpWindow::goBack);
    connect(findAction_, &QAction::triggered, this, [this] { findBar().open(); });
    connect(findNext, &QAction::triggered, this, [this] { findBar().findNext(false); });
    connect(findPrevious, &QAction::triggered, this, [this] { findBar().findNext(true); });
    connect(printAction_, &QAction::triggered, this, &HelpWindow::print);

    connect(backAction_, &QAction::triggered, this, &HelpWindow::goBack);
    connect(forwardAction_, &QAction::triggered, this, &HelpWindow::goForward);
    connect(contents, &QAction::triggered, this, [this] { showTopic(contentsTopic); });
    connect(index, &QAction::triggered, this, [this] { showTopic(indexTopic); });
    copy->setEnabled(false);
    connect(text_, &QTextBrowser::copyAvailable, copy, &QAction::setEnabled);
    connect(copy, &QAction::triggered, text_, &QTextBrowser::copy);
    connect(zoomInAction_, &QAction::triggered, this, [this] { text_->zoomBy(1); });
    connect(zoomOutAction_, &QAction::triggered, this, [this] { text_->zoomBy(-1); });
    connect(unzoom, &QAction::triggered, text_, &TopicView::resetZoom);
}

QWidget *HelpWindow::createNavigation()
{
    indexPane_ = new IndexPane;
    connect(indexPane_, &IndexPane::entryChosen, this, [this](int row) { showContentsEntry(row); });
    connect(indexPane_, &IndexPane::leftWithEscape, text_, [this] { text_->setFocus(); });
    searchPane_ = new SearchPane;
    connect(searchPane_, &SearchPane::hitChosen, this, &HelpWindow::showSection);
    connect(searchPane_, &SearchPane::leftWithEscape, text_, [this] { text_->setFocus(); });
    text_->setMarker(
        [this](QStringView text, const QString &query) { return searchPane_->marks(text, query); });

    navigation_ = new QTabWidget;
    navigation_->setObjectName(QStringLiteral("tabNavigation"));
    navigation_->addTab(createContentsTab(), QStringLiteral("&Inhalt"));
    navigation_->addTab(indexPane_, QStringLiteral("In&dex"));
    navigation_->addTab(searchPane_, QStringLiteral("&Suchen"));
    return navigation_;
}

QWidget *HelpWindow::createContentsTab()
{
    contentsModel_ = new QStringListModel(this);
    contentsList_ = new QListView;
    contentsList_->setObjectName(QStringLiteral("lstInhalt"));
    contentsList_->setModel(contentsModel_);
    contentsList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    contentsList_->setUniformItemSizes(true);
    const auto show = [this](const QModelIndex &index) {
        showContentsEntry(index.row());
    };
    connect(contentsList_, &QListView::clicked, this, show);
    connect(contentsList_, &QListView::activated, this, show);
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
    indexPane_->setEntries(entries);
    searchPane_->setHelp(help_.get());
    // The texts are read once the topic is on the screen: read first, they would only hold
    // up the window. A search before that reads what it needs itself.
    searchPreparationDue_ = true;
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
        navigation_->setCurrentIndex(0);
        contentsList_->setFocus();
    } else if (topic == indexTopic) {
        page.kind = Page::Kind::Index;
        navigation_->setCurrentIndex(1);
        indexPane_->focusFilter();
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

void HelpWindow::showContentsEntry(int contentsRow, const QStringList &highlighted)
{
    if (!help_ || contentsRow < 0
        || static_cast<std::size_t>(contentsRow) >= sectionOfEntry_.size())
        return;
    const auto section = sectionOfEntry_[static_cast<std::size_t>(contentsRow)];
    if (!section) {
        showMessage(QStringLiteral("Thema nicht gefunden"),
                    QStringLiteral("Das Thema %1 steht im Inhalt, aber die Hilfedatei enthält "
                                   "keinen Text dazu.")
                        .arg(quoted(entryName(contentsRow))));
        return;
    }
    showSection(*section, highlighted);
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
        const std::vector<int> &order = indexPane_->orderedEntries();
        std::vector<std::pair<int, QString>> entries;
        entries.reserve(order.size());
        for (const int row : order)
            entries.emplace_back(row, entryName(row).trimmed());
        text_->showEntryList(QStringLiteral("Index"), entries,
                             QStringLiteral("Diese Hilfe hat keinen Index."));
        break;
    }
    case Page::Kind::Section: {
        const std::string body = help_->body(help_->sections[page.section]);
        text_->showBody(body, help_->kind == HelpKind::Rtf);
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

void HelpWindow::markShownTopic(const Page &page)
{
    const int row = page.kind == Page::Kind::Section && page.section < entryOfSection_.size()
        ? entryOfSection_[page.section]
        : -1;
    if (row < 0) {
        contentsList_->clearSelection();
        contentsList_->setCurrentIndex({});
        return;
    }
    const QModelIndex index = contentsModel_->index(row);
    contentsList_->setCurrentIndex(index);
    contentsList_->scrollTo(index);
}

void HelpWindow::updateActions()
{
    backAction_->setEnabled(history_.canGoBack());
    forwardAction_->setEnabled(history_.canGoForward());
    zoomInAction_->setEnabled(text_->canZoomIn());
    zoomOutAction_->setEnabled(text_->canZoomOut());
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
    text_->print(&printer);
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
