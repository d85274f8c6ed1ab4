/*
 * Builds the window's actions once, in the constructor, and keeps the tool bar within its width
 * afterwards. The actions are public so that the window can connect them; nothing here carries out
 * a command. Those with a button belong to the tool bar, those with keys alone to the window. Each
 * resize of the bar, and each time the zoom level appears or goes, leads to fitToolBar(), which
 * decides anew which buttons keep their text.
 */
#include "helpcommands.h"

#include "helpviewer/window/symbols.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

namespace helpviewer {

namespace {

QToolBar *newToolBar(QMainWindow *window)
{
    auto *toolBar = window->addToolBar(QStringLiteral("Navigation"));
    toolBar->setObjectName(QStringLiteral("tlbNavigation"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return toolBar;
}

// A tool bar command; its button shows the text with its access key ("&").
QAction *addCommand(QToolBar *toolBar, const QString &name, const QString &text, Symbol symbol,
                    const QList<QKeySequence> &keys = {})
{
    // The text without "&" serves for the tooltip, while the button takes its label and access key
    // from the icon text: "In&halt" gives the text "Inhalt" and a button that answers to Alt+H.
    // The icon text has to be set explicitly, since Qt would otherwise derive it from the text,
    // which has no "&" left.
    auto *action = new QAction(symbolIcon(symbol), QString(text).remove(u'&'), toolBar);
    action->setObjectName(name);
    action->setIconText(text);
    action->setShortcuts(keys);
    // Only the first key is named: zoomIn answers to Ctrl with plus and with equals, but its
    // tooltip shows the plus. Without keys Qt uses the text as the tooltip.
    if (!keys.isEmpty())
        action->setToolTip(action->text() + QStringLiteral(" (")
                           + keys.first().toString(QKeySequence::NativeText) + u')');
    toolBar->addAction(action);
    return action;
}

// An action's shortcut is heard only once the action is added to a widget; adding it to the window
// makes the keys work throughout it without a button.
QAction *addKeys(QMainWindow *window, const QString &name, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    window->addAction(action);
    return action;
}

// The tool bar with a separator added, before the command that follows it.
QToolBar *gap(QToolBar *toolBar)
{
    toolBar->addSeparator();
    return toolBar;
}

} // namespace

// The members are initialised in the order the header declares them, which is therefore also the
// order of the buttons: toolBar has to come first, and moving a declaration moves its button.
// gap() runs as an argument, so its separator lands before the new command.
HelpCommands::HelpCommands(QMainWindow *window)
    : QObject(window)
    , toolBar(newToolBar(window))
    , back(addCommand(toolBar, QStringLiteral("cmdZurück"), QStringLiteral("&Zurück"), Symbol::Back,
                      {QKeySequence(Qt::ALT | Qt::Key_Left)}))
    , forward(addCommand(toolBar, QStringLiteral("cmdVorwärts"), QStringLiteral("&Vorwärts"),
                         Symbol::Forward, {QKeySequence(Qt::ALT | Qt::Key_Right)}))
    , contents(addCommand(gap(toolBar), QStringLiteral("cmdInhalt"), QStringLiteral("In&halt"),
                          Symbol::Contents))
    , index(
          addCommand(toolBar, QStringLiteral("cmdIndex"), QStringLiteral("Inde&x"), Symbol::Index))
    , copy(addCommand(gap(toolBar), QStringLiteral("cmdKopieren"), QStringLiteral("&Kopieren"),
                      Symbol::Copy))
    , zoomIn(addCommand(
          toolBar, QStringLiteral("cmdGrößer"), QStringLiteral("&Größer"), Symbol::ZoomIn,
          {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}))
    , zoomOut(addCommand(toolBar, QStringLiteral("cmdKleiner"), QStringLiteral("Kl&einer"),
                         Symbol::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}))
    , unzoom(addCommand(toolBar, QStringLiteral("cmdNormalgröße"), QStringLiteral("&Normalgröße"),
                        Symbol::ZoomReset, {QKeySequence(Qt::CTRL | Qt::Key_0)}))
    , print(addCommand(toolBar, QStringLiteral("cmdDrucken"), QStringLiteral("Dr&ucken…"),
                       Symbol::Print, {QKeySequence(Qt::CTRL | Qt::Key_P)}))
    , sidePane(addCommand(gap(toolBar), QStringLiteral("cmdSeitenleiste"),
                          QStringLiteral("Seiten&leiste"), Symbol::SidePane,
                          {QKeySequence(Qt::Key_F9)}))
    , find(
          addKeys(window, QStringLiteral("cmdImThemaSuchen"), {QKeySequence(Qt::CTRL | Qt::Key_F)}))
    , findNext(addKeys(window, QStringLiteral("cmdWeitersuchen"), {QKeySequence(Qt::Key_F3)}))
    , findPrevious(addKeys(window, QStringLiteral("cmdRückwärtsSuchen"),
                           {QKeySequence(Qt::SHIFT | Qt::Key_F3)}))
    , closeWindow(addKeys(window, QStringLiteral("cmdFensterSchließen"),
                          {QKeySequence(Qt::CTRL | Qt::Key_W)}))
    // Backspace goes back where it edits nothing: fields take it for themselves.
    , backKey(addKeys(window, QStringLiteral("cmdZurückTaste"), {QKeySequence(Qt::Key_Backspace)}))
    , contentsTab(
          addKeys(window, QStringLiteral("cmdInhaltTab"), {QKeySequence(Qt::ALT | Qt::Key_I)}))
    , indexTab(addKeys(window, QStringLiteral("cmdIndexTab"), {QKeySequence(Qt::ALT | Qt::Key_D)}))
    , searchTab(
          addKeys(window, QStringLiteral("cmdSuchenTab"), {QKeySequence(Qt::ALT | Qt::Key_S)}))
    , m_zoomLevel(new QLabel)
{
    // The zoom level beside the zoom commands.
    m_zoomLevel->setObjectName(QStringLiteral("lblZoomstufe"));
    m_zoomLevel->setAccessibleName(QStringLiteral("Zoomstufe"));
    m_zoomLevel->setContentsMargins(6, 0, 6, 0);
    // Both insertions go directly before print, so the bar reads unzoom, level, separator, print.
    // The returned action is kept because a widget in a tool bar is shown and hidden through its
    // action, not by its own setVisible().
    m_zoomLevelItem = toolBar->insertWidget(print, m_zoomLevel);
    toolBar->insertSeparator(print);
    m_zoomLevelItem->setVisible(false);
    sidePane->setCheckable(true);
    sidePane->setChecked(true);
    // Replaces the tooltip made by addCommand(), so the key is named here by hand and has to be
    // changed along with the shortcut.
    sidePane->setToolTip(
        QStringLiteral("Seitenleiste mit Inhalt, Index und Suche zeigen oder ausblenden (F9)"));

    // Every button is reached by Tab, but a click leaves the focus where the reader was.
    for (QWidget *button : buttons())
        button->setFocusPolicy(Qt::TabFocus);
    toolBar->installEventFilter(this);
}

// The filter runs before the bar handles the event, but the bar already has its new width, which
// fitToolBar() reads. The event is then passed on, so that the bar still lays itself out.
bool HelpCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == toolBar && event->type() == QEvent::Resize)
        fitToolBar();
    return QObject::eventFilter(watched, event);
}

// Texts on every button where they fit; else the zoom buttons go without theirs first, then
// all but the ones that move through the help, then those too.
void HelpCommands::fitToolBar()
{
    // Each group is added to those before it: step 0 leaves every text, step 1 takes the zoom
    // buttons' texts, step 2 also those of copy, print and sidePane, step 3 the rest. A new button
    // missing from these groups would keep its text at any width.
    const QList<QList<QAction *>> textsLostInTurn {
        {zoomIn, zoomOut, unzoom}, {copy, print, sidePane}, {back, forward, contents, index}};
    QList<QAction *> withoutText;
    for (qsizetype step = 0; step <= textsLostInTurn.size(); ++step) {
        if (step > 0)
            withoutText.append(textsLostInTurn.at(step - 1));
        // Separators and the zoom level are no tool buttons, so the cast gives null and they are
        // passed over.
        for (QAction *action : toolBar->actions()) {
            auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
            if (button)
                button->setToolButtonStyle(withoutText.contains(action)
                                               ? Qt::ToolButtonIconOnly
                                               : Qt::ToolButtonTextBesideIcon);
        }
        // The size hint reflects the styles just set, so the first step that fits wins. Starting
        // from full texts on every call gives them back when the bar widens; if even step 3 is too
        // wide, the buttons stay as symbols.
        if (toolBar->sizeHint().width() <= toolBar->width())
            return;
    }
}

QList<QWidget *> HelpCommands::buttons() const
{
    QList<QWidget *> buttons;
    for (QAction *action : toolBar->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
            buttons.append(button);
    }
    return buttons;
}

// The rounded percentage decides, not the factor: 1.1 shows 110 %, while 1.004 rounds to 100 and
// hides the level. The buttons are fitted again only when the level appears or goes, as that
// changes the room left for them.
void HelpCommands::showZoom(qreal factor)
{
    const int percent = qRound(factor * 100);
    m_zoomLevel->setText(QString::number(percent) + QStringLiteral("\u00A0%"));
    if (m_zoomLevelItem->isVisible() != (percent != 100)) {
        m_zoomLevelItem->setVisible(percent != 100);
        fitToolBar();
    }
}

} // namespace helpviewer
