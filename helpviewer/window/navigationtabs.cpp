#include "navigationtabs.h"

#include "helpviewer/window/history.h"
#include "helpviewer/window/listbrowsing.h"
#include "helpviewer/window/loadedhelp.h"
#include "helpviewer/window/searchpane.h"

#include <QEvent>
#include <QListView>
#include <QStringListModel>
#include <QTabBar>

namespace helpviewer {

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

NavigationTabs::NavigationTabs(QWidget *parent)
    : QTabWidget(parent)
{
    indexPane_ = new IndexPane;
    connect(indexPane_, &IndexPane::itemChosen, this, &NavigationTabs::indexItemChosen);
    connect(indexPane_, &IndexPane::itemRestedOn, this, &NavigationTabs::indexItemRestedOn);
    connect(indexPane_, &IndexPane::leftWithEscape, this, &NavigationTabs::leftWithEscape);
    searchPane_ = new SearchPane;
    // The index entries the topics mark are gathered as the search reads the topics.
    indexPane_->setKeywordSource(
        [this]() -> const std::vector<TopicKeyword> & { return searchPane_->keywords(); });
    connect(searchPane_, &SearchPane::hitChosen, this, &NavigationTabs::hitChosen);
    connect(searchPane_, &SearchPane::leftWithEscape, this, &NavigationTabs::leftWithEscape);

    setObjectName(QStringLiteral("tabNavigation"));
    setAccessibleName(QStringLiteral("Seitenleiste"));
    addTab(createContentsTab(), QStringLiteral("&Inhalt"));
    addTab(indexPane_, QStringLiteral("In&dex"));
    addTab(searchPane_, QStringLiteral("&Suchen"));
    // The tabs' access keys lead into the tab, not only to it.
    tabBar()->installEventFilter(this);
}

QWidget *NavigationTabs::createContentsTab()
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
        emit contentsEntryChosen(index.row());
    };
    connect(contentsList_, &QListView::clicked, this, show);
    connect(contentsList_, &QListView::activated, this, show);
    connect(contentsBrowsing_, &ListBrowsing::restedOn, this,
            [this](const QModelIndex &index) { emit contentsEntryRestedOn(index.row()); });
    return contentsList_;
}

void NavigationTabs::setHelp(const LoadedHelp *help)
{
    if (!help) {
        searchPane_->setHelp(nullptr);
        indexPane_->setEntries({});
        contentsModel_->setStringList({});
        return;
    }
    contentsModel_->setStringList(help->entries());
    searchPane_->setHelp(&help->file()); // first: a shown index takes its keywords from it
    indexPane_->setEntries(help->entries());
}

void NavigationTabs::goToTab(int tab)
{
    emit entering();
    setCurrentIndex(tab);
    if (tab == 0)
        contentsList_->setFocus();
    else if (tab == 1)
        indexPane_->focusFilter();
    else
        searchPane_->focusQuery();
}

bool NavigationTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tabBar() && event->type() == QEvent::Shortcut) {
        watched->event(event); // the tab bar chooses the tab of the key
        goToTab(currentIndex());
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

// The index keeps the entry its filter proposes while the page is one of the viewer's own.
void NavigationTabs::markShownTopic(const Page &page, int contentsRow)
{
    if (!page.indexName.isEmpty())
        indexPane_->markItem(page.indexName);
    else if (page.kind == Page::Kind::Section || page.contentsRow >= 0)
        indexPane_->markEntry(contentsRow);
    if (contentsRow < 0) {
        contentsList_->clearSelection();
        contentsBrowsing_->setCurrentQuietly({});
        return;
    }
    contentsBrowsing_->setCurrentQuietly(contentsModel_->index(contentsRow));
}

void NavigationTabs::setIndexFilter(const QString &text)
{
    indexPane_->setFilterText(text);
}

QList<QWidget *> NavigationTabs::tabStopsOfTabs() const
{
    QList<QWidget *> stops;
    for (int tab = 0; tab < count(); ++tab)
        stops.append(tabStops(widget(tab)));
    return stops;
}

QString NavigationTabs::entryName(int contentsRow) const
{
    return contentsModel_->data(contentsModel_->index(contentsRow)).toString();
}

const std::vector<IndexPane::Item> &NavigationTabs::indexItems()
{
    return indexPane_->items();
}

std::vector<std::pair<qsizetype, qsizetype>> NavigationTabs::searchMarks(QStringView text,
                                                                         const QString &query)
{
    return searchPane_->marks(text, query);
}

void NavigationTabs::prepareSearchWhenIdle()
{
    searchPane_->prepareWhenIdle();
}

} // namespace helpviewer
