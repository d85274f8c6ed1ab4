#include "helpwindow.h"

#include "common/qt/ansicodepage.h"
#include "common/qt/waitcursor.h"
#include "helpviewer/rtf/ansitext.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/window/symbols.h"

#include <QAction>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <array>

namespace helpviewer {

namespace {

constexpr std::array<qreal, 13> zoomFactors {0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                             1.25, 1.5,  1.75, 2.0, 2.5, 3.0};
constexpr int unzoomedIndex = 5;
constexpr std::size_t linksOnAPage = 300;

const QString contentsTopic = QStringLiteral("Inhalt");
const QString indexTopic = QStringLiteral("Index");
const QString entryScheme = QStringLiteral("eintrag");

QString quoted(const QString &text)
{
    return u'\u201E' + text + u'\u201C';
}

QUrl entryLink(int contentsRow)
{
    QUrl url;
    url.setScheme(entryScheme);
    url.setPath(QString::number(contentsRow));
    return url;
}

QTextCharFormat headingFormat(qreal scale)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontPointSize(defaultPointSize * 1.5 * scale);
    return format;
}

QTextCharFormat bodyFormat(qreal scale)
{
    QTextCharFormat format;
    format.setFontPointSize(defaultPointSize * scale);
    return format;
}

void startDocument(QTextDocument &document, qreal scale)
{
    document.clear();
    QFont font = document.defaultFont();
    font.setPointSizeF(defaultPointSize * scale);
    document.setDefaultFont(font);
}

void writeHeading(QTextCursor &cursor, const QString &heading, qreal scale)
{
    cursor.insertText(heading, headingFormat(scale));
}

// A list of links, one a line, each to an entry of the contents list. A help of thousands of
// topics would take a moment to lay out in full; the lists beside the text hold them all.
void writeEntryLinks(QTextCursor &cursor, const std::vector<std::pair<int, QString>> &entries,
                     qreal scale)
{
    QTextCharFormat link = bodyFormat(scale);
    link.setAnchor(true);
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 0, 160));
    const std::size_t shown = std::min(entries.size(), linksOnAPage);
    for (std::size_t i = 0; i < shown; ++i) {
        cursor.insertBlock();
        link.setAnchorHref(entryLink(entries[i].first).toString());
        cursor.insertText(entries[i].second, link);
    }
    if (shown < entries.size()) {
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("… und %1 weitere Themen in der Liste links.")
                              .arg(entries.size() - shown),
                          bodyFormat(scale));
    }
}

} // namespace

bool HelpWindow::Page::sameTopic(const Page &other) const
{
    if (kind != other.kind)
        return false;
    if (kind == Kind::Section)
        return section == other.section;
    if (kind == Kind::Message)
        return heading == other.heading && message == other.message;
    return true;
}

HelpWindow::HelpWindow(QWidget *parent)
    : QMainWindow(parent)
    , zoomIndex_(unzoomedIndex)
{
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(QStringLiteral("Hilfe"));
    setWindowIcon(symbolIcon(Symbol::Help));

    text_ = new QTextBrowser;
    text_->setObjectName(QStringLiteral("txtThema"));
    text_->setOpenLinks(false);
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->viewport()->installEventFilter(this);
    connect(text_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    auto *splitter = new QSplitter;
    splitter->addWidget(createNavigation());
    splitter->addWidget(text_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    setCentralWidget(splitter);

    // The texts of a large help are read for the search between the user's actions, a few
    // milliseconds at a time, so that the first search does not wait for all of them.
    searchPreparation_ = new QTimer(this);
    searchPreparation_->setInterval(0);
    connect(searchPreparation_, &QTimer::timeout, this, &HelpWindow::prepareSearch);

    createActions();
    resize(900, 650);
    updateActions();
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

    connect(backAction_, &QAction::triggered, this, &HelpWindow::goBack);
    connect(forwardAction_, &QAction::triggered, this, &HelpWindow::goForward);
    connect(contents, &QAction::triggered, this, [this] { showTopic(contentsTopic); });
    connect(index, &QAction::triggered, this, [this] { showTopic(indexTopic); });
    copy->setEnabled(false);
    connect(text_, &QTextBrowser::copyAvailable, copy, &QAction::setEnabled);
    connect(copy, &QAction::triggered, text_, &QTextBrowser::copy);
    connect(zoomInAction_, &QAction::triggered, this, [this] { zoomBy(1); });
    connect(zoomOutAction_, &QAction::triggered, this, [this] { zoomBy(-1); });
    connect(unzoom, &QAction::triggered, this, &HelpWindow::resetZoom);
}

QWidget *HelpWindow::createNavigation()
{
    navigation_ = new QTabWidget;
    navigation_->setObjectName(QStringLiteral("tabNavigation"));
    navigation_->addTab(createContentsTab(), QStringLiteral("Inhalt"));
    navigation_->addTab(createIndexTab(), QStringLiteral("Index"));
    navigation_->addTab(createSearchTab(), QStringLiteral("Suchen"));
    connect(navigation_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            ensureIndex();
    });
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

QWidget *HelpWindow::createIndexTab()
{
    indexFilter_ = new QLineEdit;
    indexFilter_->setObjectName(QStringLiteral("txtStichwort"));
    indexFilter_->setPlaceholderText(QStringLiteral("Stichwort eingeben"));
    indexFilter_->setClearButtonEnabled(true);
    indexFilter_->installEventFilter(this);
    connect(indexFilter_, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(indexFilter_, &QLineEdit::returnPressed, this, &HelpWindow::showSelectedIndexEntry);

    indexModel_ = new QStringListModel(this);
    indexList_ = new QListView;
    indexList_->setObjectName(QStringLiteral("lstIndex"));
    indexList_->setModel(indexModel_);
    indexList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    indexList_->setUniformItemSizes(true);
    const auto show = [this](const QModelIndex &index) {
        if (index.isValid() && static_cast<std::size_t>(index.row()) < indexShown_.size())
            showContentsEntry(indexShown_[static_cast<std::size_t>(index.row())]);
    };
    connect(indexList_, &QListView::clicked, this, show);
    connect(indexList_, &QListView::activated, this, show);

    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(indexFilter_);
    layout->addWidget(indexList_);
    return tab;
}

QWidget *HelpWindow::createSearchTab()
{
    searchText_ = new QLineEdit;
    searchText_->setObjectName(QStringLiteral("txtSuchbegriff"));
    searchText_->setPlaceholderText(QStringLiteral("Gesuchte Wörter"));
    searchButton_ = new QPushButton(QStringLiteral("Suchen"));
    searchButton_->setObjectName(QStringLiteral("cmdSuchen"));
    searchResult_ = new QLabel;
    searchResult_->setObjectName(QStringLiteral("lblSuchergebnis"));
    searchResult_->setWordWrap(true);
    searchHits_ = new QTreeWidget;
    searchHits_->setObjectName(QStringLiteral("lstTreffer"));
    searchHits_->setColumnCount(2);
    searchHits_->setHeaderLabels({QStringLiteral("Thema"), QStringLiteral("Treffer")});
    searchHits_->setRootIsDecorated(false);
    searchHits_->setUniformRowHeights(true);
    searchHits_->header()->setStretchLastSection(false);
    searchHits_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    searchHits_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    connect(searchText_, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    connect(searchButton_, &QPushButton::clicked, this, &HelpWindow::runSearch);
    connect(searchHits_, &QTreeWidget::itemClicked, this, &HelpWindow::showSearchHit);
    connect(searchHits_, &QTreeWidget::itemActivated, this, &HelpWindow::showSearchHit);

    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    row->addWidget(searchText_);
    row->addWidget(searchButton_);
    layout->addLayout(row);
    layout->addWidget(searchResult_);
    layout->addWidget(searchHits_);
    return tab;
}

void HelpWindow::resetHelp()
{
    searchPreparation_->stop();
    searchPreparationDue_ = false;
    search_.reset();
    help_.reset();
    sectionOfEntry_.clear();
    entryOfSection_.clear();
    indexOrder_.clear();
    indexShown_.clear();
    indexBuilt_ = false;
    history_.clear();
    historyPosition_ = 0;
    contentsModel_->setStringList({});
    indexModel_->setStringList({});
    searchHits_->clear();
    searchResult_->clear();
    setWindowTitle(QStringLiteral("Hilfe"));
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
    setWindowTitle(name.trimmed().isEmpty() ? QStringLiteral("Hilfe") : name);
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
    search_ = std::make_unique<TopicSearch>(*help_);
    // The texts are read once the topic is on the screen: read first, they would only hold
    // up the window. A search before that reads what it needs itself.
    searchPreparationDue_ = true;
    if (navigation_->currentIndex() == 1)
        ensureIndex();
    showTopic(topic);
}

qreal HelpWindow::zoomFactor() const
{
    return zoomFactors[static_cast<std::size_t>(zoomIndex_)];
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
        indexFilter_->setFocus();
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
    Page page;
    page.kind = Page::Kind::Section;
    page.section = *section;
    page.highlighted = highlighted;
    navigate(page);
}

void HelpWindow::navigate(const Page &page)
{
    if (!history_.empty() && history_[historyPosition_].sameTopic(page)) {
        history_[historyPosition_] = page;
    } else {
        if (!history_.empty())
            history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(historyPosition_) + 1,
                           history_.end());
        history_.push_back(page);
        historyPosition_ = history_.size() - 1;
    }
    render(page);
}

void HelpWindow::goBack()
{
    if (historyPosition_ == 0 || history_.empty())
        return;
    --historyPosition_;
    render(history_[historyPosition_]);
}

void HelpWindow::goForward()
{
    if (historyPosition_ + 1 >= history_.size())
        return;
    ++historyPosition_;
    render(history_[historyPosition_]);
}

void HelpWindow::render(const Page &page)
{
    switch (page.kind) {
    case Page::Kind::Contents:
        renderContents(page);
        break;
    case Page::Kind::Index:
        renderIndex();
        break;
    case Page::Kind::Section:
        renderSection(page);
        break;
    case Page::Kind::Message:
        renderMessage(page);
        break;
    }
    text_->moveCursor(QTextCursor::Start);
    text_->ensureCursorVisible();
    highlight(page.highlighted);
    markShownTopic(page);
    updateActions();
}

void HelpWindow::renderContents(const Page &)
{
    QTextDocument &document = *text_->document();
    startDocument(document, zoomFactor());
    QTextCursor cursor(&document);
    writeHeading(cursor, windowTitle(), zoomFactor());
    std::vector<std::pair<int, QString>> entries;
    entries.reserve(help_->contents.size());
    for (std::size_t row = 0; row < help_->contents.size(); ++row)
        entries.emplace_back(static_cast<int>(row), entryName(static_cast<int>(row)));
    if (entries.empty()) {
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Diese Hilfe hat kein Inhaltsverzeichnis."),
                          bodyFormat(zoomFactor()));
    }
    writeEntryLinks(cursor, entries, zoomFactor());
}

void HelpWindow::renderIndex()
{
    ensureIndex();
    QTextDocument &document = *text_->document();
    startDocument(document, zoomFactor());
    QTextCursor cursor(&document);
    writeHeading(cursor, QStringLiteral("Index"), zoomFactor());
    std::vector<std::pair<int, QString>> entries;
    entries.reserve(indexOrder_.size());
    for (const int row : indexOrder_)
        entries.emplace_back(row, entryName(row).trimmed());
    if (entries.empty()) {
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Diese Hilfe hat keinen Index."),
                          bodyFormat(zoomFactor()));
    }
    writeEntryLinks(cursor, entries, zoomFactor());
}

void HelpWindow::renderSection(const Page &page)
{
    const Section &section = help_->sections[page.section];
    const std::string body = help_->body(section);
    QTextDocument &document = *text_->document();
    if (help_->kind == HelpKind::Rtf && looksLikeRtf(body)) {
        renderRtf(body, document, zoomFactor());
        return;
    }
    startDocument(document, zoomFactor());
    QTextCursor(&document).insertText(ansiText(body), bodyFormat(zoomFactor()));
}

void HelpWindow::renderMessage(const Page &page)
{
    QTextDocument &document = *text_->document();
    startDocument(document, zoomFactor());
    QTextCursor cursor(&document);
    writeHeading(cursor, page.heading, zoomFactor());
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(page.message, bodyFormat(zoomFactor()));
}

void HelpWindow::highlight(const QStringList &words)
{
    QList<QTextEdit::ExtraSelection> selections;
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 235, 90));
    QTextDocument *document = text_->document();
    for (const QString &word : words) {
        for (QTextCursor found = document->find(word); !found.isNull();
             found = document->find(word, found)) {
            selections.append({found, marked});
        }
    }
    text_->setExtraSelections(selections);
    if (!selections.isEmpty()) {
        QTextCursor first = selections.first().cursor;
        first.clearSelection();
        text_->setTextCursor(first);
        text_->ensureCursorVisible();
    }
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
    backAction_->setEnabled(historyPosition_ > 0 && !history_.empty());
    forwardAction_->setEnabled(historyPosition_ + 1 < history_.size());
    zoomInAction_->setEnabled(zoomIndex_ + 1 < static_cast<int>(zoomFactors.size()));
    zoomOutAction_->setEnabled(zoomIndex_ > 0);
}

void HelpWindow::zoomBy(int steps)
{
    const int index = std::clamp(zoomIndex_ + steps, 0, static_cast<int>(zoomFactors.size()) - 1);
    if (index == zoomIndex_)
        return;
    zoomIndex_ = index;
    if (history_.empty()) {
        updateActions();
        return;
    }
    QScrollBar *scrollBar = text_->verticalScrollBar();
    const qreal position
        = scrollBar->maximum() > 0 ? qreal(scrollBar->value()) / scrollBar->maximum() : 0.0;
    render(history_[historyPosition_]);
    scrollBar->setValue(qRound(position * scrollBar->maximum()));
}

void HelpWindow::resetZoom()
{
    zoomBy(unzoomedIndex - zoomIndex_);
}

void HelpWindow::ensureIndex()
{
    if (indexBuilt_ || !help_)
        return;
    indexBuilt_ = true;
    QCollator collator {QLocale(QLocale::German)};
    collator.setNumericMode(true);
    struct Key
    {
        QCollatorSortKey key;
        int row;
    };
    std::vector<Key> keys;
    QSet<QString> seen;
    for (int row = 0; row < static_cast<int>(help_->contents.size()); ++row) {
        const QString name = entryName(row).trimmed();
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        keys.push_back({collator.sortKey(name), row});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key &a, const Key &b) { return a.key.compare(b.key) < 0; });
    indexOrder_.clear();
    for (const Key &key : keys)
        indexOrder_.push_back(key.row);
    filterIndex(indexFilter_->text());
}

void HelpWindow::filterIndex(const QString &text)
{
    ensureIndex();
    const QString wanted = text.trimmed();
    indexShown_.clear();
    QStringList names;
    int firstStarting = -1;
    for (const int row : indexOrder_) {
        const QString name = entryName(row).trimmed();
        if (!name.contains(wanted, Qt::CaseInsensitive))
            continue;
        if (firstStarting < 0 && name.startsWith(wanted, Qt::CaseInsensitive))
            firstStarting = static_cast<int>(names.size());
        indexShown_.push_back(row);
        names.append(name);
    }
    indexModel_->setStringList(names);
    if (!names.isEmpty()) {
        const QModelIndex current = indexModel_->index(std::max(firstStarting, 0));
        indexList_->setCurrentIndex(current);
        indexList_->scrollTo(current, QAbstractItemView::PositionAtTop);
    }
}

void HelpWindow::stepIndexSelection(int rows)
{
    const int count = indexModel_->rowCount();
    if (count == 0)
        return;
    const int row = std::clamp(indexList_->currentIndex().row() + rows, 0, count - 1);
    indexList_->setCurrentIndex(indexModel_->index(row));
}

void HelpWindow::showSelectedIndexEntry()
{
    const QModelIndex current = indexList_->currentIndex();
    if (current.isValid() && static_cast<std::size_t>(current.row()) < indexShown_.size())
        showContentsEntry(indexShown_[static_cast<std::size_t>(current.row())]);
}

void HelpWindow::prepareSearch()
{
    constexpr int slice = 15; // milliseconds: typing and scrolling stay smooth meanwhile
    if (!search_ || search_->prepare(QDeadlineTimer(slice)))
        searchPreparation_->stop();
}

void HelpWindow::runSearch()
{
    searchHits_->clear();
    if (!search_) {
        searchResult_->setText(QStringLiteral("Es ist keine Hilfe geöffnet."));
        return;
    }
    const QStringList words = TopicSearch::words(searchText_->text());
    if (words.isEmpty()) {
        searchResult_->setText(QStringLiteral("Geben Sie ein Wort ein, nach dem gesucht werden "
                                              "soll."));
        return;
    }
    std::vector<TopicSearch::Hit> hits;
    {
        common::WaitCursor wait;
        hits = search_->find(searchText_->text());
    }
    if (hits.empty()) {
        searchResult_->setText(
            QStringLiteral("Kein Thema enthält %1.").arg(quoted(searchText_->text().simplified())));
        return;
    }
    searchResult_->setText(hits.size() == 1
                               ? QStringLiteral("1 Thema gefunden.")
                               : QStringLiteral("%1 Themen gefunden.").arg(hits.size()));
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(hits.size()));
    for (const TopicSearch::Hit &hit : hits) {
        auto *item = new QTreeWidgetItem({sectionName(hit.section), QString::number(hit.count)});
        item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(hit.section));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    searchHits_->addTopLevelItems(items);
    searchHits_->setCurrentItem(items.first());
}

void HelpWindow::showSearchHit(QTreeWidgetItem *item)
{
    if (!item || !help_)
        return;
    Page page;
    page.kind = Page::Kind::Section;
    page.section = static_cast<std::size_t>(item->data(0, Qt::UserRole).toULongLong());
    if (page.section >= help_->sections.size())
        return;
    page.highlighted = TopicSearch::words(searchText_->text());
    navigate(page);
}

void HelpWindow::followLink(const QUrl &url)
{
    if (url.scheme() != entryScheme)
        return;
    bool ok = false;
    const int row = url.path().toInt(&ok);
    if (ok)
        showContentsEntry(row);
}

QString HelpWindow::entryName(int contentsRow) const
{
    return contentsModel_->data(contentsModel_->index(contentsRow)).toString();
}

QString HelpWindow::sectionName(std::size_t section) const
{
    return ansiText(help_->sections[section].name);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text_->viewport() && event->type() == QEvent::Paint && searchPreparationDue_) {
        searchPreparationDue_ = false;
        searchPreparation_->start();
    }
    if (watched == text_->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The mouse's own back and forward buttons, as in any browser.
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            if (button == Qt::BackButton)
                goBack();
            else
                goForward();
            return true;
        }
    }
    if (watched == text_->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (wheel->angleDelta().y() != 0)
                zoomBy(wheel->angleDelta().y() > 0 ? 1 : -1);
            return true;
        }
    }
    if (watched == indexFilter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            stepIndexSelection(key == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace helpviewer
