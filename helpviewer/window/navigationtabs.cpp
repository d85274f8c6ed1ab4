/*
 * Builds the side pane's three tabs and carries signals between the window and the lists. What the
 * reader chooses or rests on is sent on as a signal of the tab widget; in the other direction
 * setHelp refills the tabs and markShownTopic moves their marks to the page shown. The contents
 * list is made here and goes through ListBrowsing, so that marking a row does not count as the
 * reader's move.
 */
#include "navigationtabs.h"

#include "helpviewer/help/history.h"
#include "helpviewer/help/loadedhelp.h"
#include "helpviewer/window/indexpane.h"
#include "helpviewer/window/listbrowsing.h"
#include "helpviewer/window/searchpane.h"

#include <QEvent>
#include <QListView>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTabBar>

namespace helpviewer {

QList<QWidget *> tabStops(QWidget *root)
{
    QList<QWidget *> stops;
    const auto isStop = [](const QWidget *widget) {
        // A bit test, because StrongFocus and WheelFocus include TabFocus. A widget with a focus
        // proxy hands its focus on, so it is no stop itself.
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
    // The panes are made without a parent; addTab below puts them into the tab widget, which then
    // owns them.
    m_indexPane = new IndexPane;
    connect(m_indexPane, &IndexPane::itemChosen, this, &NavigationTabs::indexItemChosen);
    connect(m_indexPane, &IndexPane::itemRestedOn, this, &NavigationTabs::indexItemRestedOn);
    connect(m_indexPane, &IndexPane::leftWithEscape, this, &NavigationTabs::leftWithEscape);
    m_searchPane = new SearchPane;
    connect(m_searchPane, &SearchPane::hitChosen, this, &NavigationTabs::hitChosen);
    connect(m_searchPane, &SearchPane::hitRestedOn, this, &NavigationTabs::hitRestedOn);
    connect(m_searchPane, &SearchPane::searchBegun, this, &NavigationTabs::searchBegun);
    connect(m_searchPane, &SearchPane::leftWithEscape, this, &NavigationTabs::leftWithEscape);

    setObjectName(QStringLiteral("tabNavigation"));
    setAccessibleName(QStringLiteral("Seitenleiste"));
    // The order of these calls sets the tab numbers that goToTab relies on.
    addTab(createContentsTab(), QStringLiteral("&Inhalt"));
    addTab(m_indexPane, QStringLiteral("In&dex"));
    addTab(m_searchPane, QStringLiteral("&Suchen"));
    // The tabs' access keys lead into the tab, not only to it.
    tabBar()->installEventFilter(this);
    // The stack of the tabs' pages is a node of its own to a screen reader.
    if (auto *pages = findChild<QStackedWidget *>(QStringLiteral("qt_tabwidget_stackedwidget")))
        pages->setAccessibleName(QStringLiteral("Reiterseiten"));
}

QWidget *NavigationTabs::createContentsTab()
{
    m_contentsModel = new QStringListModel(this);
    m_contentsList = new QListView;
    m_contentsList->setObjectName(QStringLiteral("lstInhalt"));
    m_contentsList->setAccessibleName(QStringLiteral("Inhalt"));
    m_contentsList->setAccessibleDescription(
        QStringLiteral("Die Themen dieser Hilfe. Die Eingabetaste zeigt das gewählte Thema."));
    m_contentsList->setModel(m_contentsModel);
    m_contentsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_contentsList->setUniformItemSizes(true);
    // Only after setModel, which gives the view a new selection model: the helper connects to the
    // one it finds.
    m_contentsBrowsing = new ListBrowsing(m_contentsList);
    const auto show = [this](const QModelIndex &index) {
        // The move that led to this row may still be waiting for its pause; without cancel the row
        // would be reported again as rested on.
        m_contentsBrowsing->cancel();
        emit contentsEntryChosen(index.row());
    };
    connect(m_contentsList, &QListView::clicked, this, show);
    connect(m_contentsList, &QListView::activated, this, show);
    connect(m_contentsBrowsing, &ListBrowsing::restedOn, this,
            [this](const QModelIndex &index) { emit contentsEntryRestedOn(index.row()); });
    return m_contentsList;
}

void NavigationTabs::setHelp(LoadedHelp *help)
{
    // Resetting the model drops the current row and the selection until markShownTopic sets them
    // again. A move still waiting loses its index and is not reported.
    m_contentsModel->setStringList(help ? help->entries() : QStringList());
    m_searchPane->setHelp(help);
    m_indexPane->setHelp(help);
}

void NavigationTabs::goToTab(int tab)
{
    // Before the focus is set, since a widget in a hidden pane cannot take it at once.
    emit entering();
    setCurrentIndex(tab);
    if (tab == 0)
        m_contentsList->setFocus();
    else if (tab == 1)
        m_indexPane->focusFilter();
    else
        m_searchPane->focusQuery();
}

bool NavigationTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tabBar() && event->type() == QEvent::Shortcut) {
        // Called directly, event() passes by the event filters, so this one is not entered again;
        // returning true keeps the tab bar from handling the key twice.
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
        m_indexPane->markItem(page.indexName);
    else if (page.kind == Page::Kind::Section || page.contentsRow >= 0)
        m_indexPane->markEntry(contentsRow);
    if (contentsRow < 0) {
        // Selection and current row are separate in Qt, so both are taken away. If the list has
        // the focus, setCurrentQuietly then selects its first row, where it has one.
        m_contentsList->clearSelection();
        m_contentsBrowsing->setCurrentQuietly({});
        return;
    }
    m_contentsBrowsing->setCurrentQuietly(m_contentsModel->index(contentsRow));
}

void NavigationTabs::setIndexFilter(const QString &text)
{
    m_indexPane->setFilterText(text);
}

QList<QWidget *> NavigationTabs::tabStopsOfTabs() const
{
    QList<QWidget *> stops;
    // Tabs not in front are covered too, as tabStops does not ask whether a widget is visible.
    for (int tab = 0; tab < count(); ++tab)
        stops.append(tabStops(widget(tab)));
    return stops;
}

void NavigationTabs::prepareSearchWhenIdle()
{
    m_searchPane->prepareWhenIdle();
}

} // namespace helpviewer
