// The help window as a screen reader meets it: caret browsing (F7) in the topic, every node of
// the accessible tree with a role and a name, links and pictures named by what they are, and
// the number of hits told when it changes.

#include "helpviewer/window/helpwindow.h"
#include "shownhelp.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

using helpviewer::HelpWindow;
using helpwindowtest::pageText;
using helpwindowtest::press;
using helpwindowtest::topicPane;

namespace {

// What the window told the accessibility layer, as a screen reader would hear it: the event's
// type and the name of its object at that moment.
struct Heard
{
    QAccessible::Event type;
    QString objectName;
    QString name;
    int caret = -1;
};

std::vector<Heard> &heard()
{
    static std::vector<Heard> events;
    return events;
}

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *object = event->accessibleInterface();
    Heard told {event->type(), event->object() ? event->object()->objectName() : QString(),
                object ? object->text(QAccessible::Name) : QString()};
    if (event->type() == QAccessible::TextCaretMoved)
        told.caret = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
    heard().push_back(told);
}

bool wasHeard(QAccessible::Event type, const QString &objectName, const QString &name)
{
    for (const Heard &event : heard()) {
        if (event.type == type && event.objectName == objectName && event.name == name)
            return true;
    }
    return false;
}

// The caret offsets the accessibility layer was told for the object.
QList<int> caretMoves(const QString &objectName)
{
    QList<int> offsets;
    for (const Heard &event : heard()) {
        if (event.type == QAccessible::TextCaretMoved && event.objectName == objectName)
            offsets.append(event.caret);
    }
    return offsets;
}

// A screen reader listens, as the desktop tells Qt when one starts; false where the platform
// has no accessibility at all.
bool setScreenReaderListening(bool listening)
{
    QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        return false;
    platform->setActive(listening);
    return true;
}

QAction *caretCommand(HelpWindow &window)
{
    auto *command = window.findChild<QAction *>(QStringLiteral("cmdTextcursor"));
    if (!command)
        qFatal("no command cmdTextcursor");
    return command;
}

QByteArray pngHex()
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toHex();
}

// The window test help with a topic of pictures: one shown, one damaged, one a link, one
// described as word processors describe a picture.
QByteArray helpWithPictures()
{
    return helpwindowtest::windowTestHelp()
        + "[Bilder]\r\n{\\rtf1 Vorher {\\pict\\pngblip\\picw8\\pich6 " + pngHex()
        + "} Mitte {\\pict\\pngblip\\picw8\\pich6 0102030405} Dann "
          "{\\field{\\*\\fldinst HYPERLINK \"#Zug\"}{\\fldrslt {\\pict\\pngblip\\picw8\\pich6 "
        + pngHex()
        + "}}} Zuletzt {\\pict{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv Fenster "
          "\\'84Quirnal\\'93}}}\\pngblip\\picw8\\pich6 "
        + pngHex() + "} Ende.\\par}\r\n\r\n";
}

// The children of the role of the topic pane, in their order.
QList<QAccessibleInterface *> childrenOfRole(QTextBrowser *topic, QAccessible::Role role)
{
    QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(topic);
    QList<QAccessibleInterface *> found;
    for (int i = 0; i < pane->childCount(); ++i) {
        QAccessibleInterface *child = pane->child(i);
        if (child && child->role() == role)
            found.append(child);
    }
    return found;
}

QList<QAccessibleInterface *> linkChildren(QTextBrowser *topic)
{
    return childrenOfRole(topic, QAccessible::Link);
}

// A topic as the help files write one: a title, sections with headings, a link among them.
QByteArray helpWithHeadings()
{
    return helpwindowtest::windowTestHelp()
        + "[Gegliedert]\r\n{\\rtf1\\fs20{\\b\\fs32 Kaserne}\\par Baut Infanterie.\\par"
          "{\\b\\fs24 Bewaffnung}\\par Keine.\\par{\\b\\fs24 Siehe auch}\\par "
          "{\\field{\\*\\fldinst HYPERLINK \"#Zug\"}{\\fldrslt Zug}}\\par}\r\n\r\n";
}

QStringList namesOf(const QList<QAccessibleInterface *> &nodes)
{
    QStringList names;
    for (QAccessibleInterface *node : nodes)
        names.append(node->text(QAccessible::Name));
    return names;
}

// A topic of one paragraph that wraps in a narrow pane.
QByteArray helpWithLongParagraph()
{
    return helpwindowtest::windowTestHelp() + "[Absatz]\r\n{\\rtf1 "
        + QByteArray("Eins zwei drei vier f\\'fcnf sechs sieben acht neun zehn. ").repeated(12)
        + "\\par Danach.}\r\n\r\n";
}

// Where a node is in the tree, for the message of a failing check.
QString pathOf(const QStringList &path)
{
    return path.join(QStringLiteral(" > "));
}

// Roles that the accessibility bus of Linux has no role for: a node with one reaches a screen
// reader as "unknown".
bool roleUnknownOnTheBus(QAccessible::Role role)
{
    return role == QAccessible::NoRole || role == QAccessible::Grip;
}

// A control a reader can use; such a control needs its name even while it is hidden, since a
// screen reader lists it as soon as it shows (a tool bar's button for what does not fit, a
// field's clear button). Hidden frames and scroll bars are not listed.
bool usable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Every node below node that a screen reader reaches or lists once it shows, with its path.
void collectReachable(QAccessibleInterface *node, QStringList path, QStringList &unnamed,
                      int depth = 0)
{
    if (!node || depth > 30)
        return;
    const QString name = node->text(QAccessible::Name);
    const QAccessible::Role role = node->role();
    const QObject *object = node->object();
    path.append(QString::number(role, 16) + u':' + name
                + (object ? u'(' + QString::fromUtf8(object->metaObject()->className()) + u' '
                           + object->objectName() + u')'
                          : QString()));
    if (node->state().invisible && !usable(role))
        return;
    if (roleUnknownOnTheBus(role) || name.trimmed().isEmpty())
        unnamed.append(pathOf(path));
    for (int i = 0; i < node->childCount(); ++i)
        collectReachable(node->child(i), path, unnamed, depth + 1);
}

} // namespace

class TestScreenReader : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutCaretTheKeysScroll();
    void f7SwitchesACaretThatTheKeysMove();
    void caretBrowsingStaysForOtherTopics();
    void contextMenuShowsAndSwitchesCaretBrowsing();
    void screenReaderAtTheStartSwitchesCaretBrowsingOn();
    void tabAndEnterFollowLinksWithTheCaret();
    void linksAreNamedByWhereTheyLead_data();
    void linksAreNamedByWhereTheyLead();
    void linksAreChildrenOfTheTopic();
    void pressingALinkChildFollowsIt();
    void linkChildrenFollowTheShownTopic();
    void headingsAreChildrenOfTheTopic();
    void lineAtTheCaretIsTheShownLine();
    void picturesAreNamed_data();
    void picturesAreNamed();
    void everyReachableNodeHasARoleAndAName();
    void hitCountsAreTold();
};

void TestScreenReader::init()
{
    heard().clear();
    setScreenReaderListening(false);
    ShownHelpTest::init();
}

void TestScreenReader::cleanup()
{
    ShownHelpTest::cleanup();
    setScreenReaderListening(false);
    QAccessible::installUpdateHandler(nullptr);
}

void TestScreenReader::withoutCaretTheKeysScroll()
{
    HelpWindow &window = openShown(QStringLiteral("Lang"));
    QTextBrowser *topic = topicPane(window);
    QVERIFY(topic->hasFocus());
    QVERIFY(!caretCommand(window)->isChecked());
    QVERIFY(!(topic->textInteractionFlags() & Qt::TextSelectableByKeyboard));
    const int cursor = topic->textCursor().position();
    press(Qt::Key_Down);
    QVERIFY(topic->verticalScrollBar()->value() > 0);
    QCOMPARE(topic->textCursor().position(), cursor);
}

void TestScreenReader::f7SwitchesACaretThatTheKeysMove()
{
    HelpWindow &window = openShown(QStringLiteral("Lang"));
    QTextBrowser *topic = topicPane(window);
    press(Qt::Key_F7);
    QVERIFY(caretCommand(window)->isChecked());
    QVERIFY(topic->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(topic->hasFocus());
    QCOMPARE(topic->textCursor().position(), 0);

    // Down moves the caret a line ("Absatz" a paragraph), and the view stays.
    press(Qt::Key_Down);
    QCOMPARE(topic->textCursor().blockNumber(), 1);
    QCOMPARE(topic->verticalScrollBar()->value(), 0);
    press(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(topic->textCursor().selectedText(), QStringLiteral("A"));
    press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(topic->textCursor().selectedText(), QStringLiteral("Absatz"));
    press(Qt::Key_End, Qt::ControlModifier);
    QVERIFY(topic->textCursor().atEnd());
    QVERIFY(topic->verticalScrollBar()->value() > 0);

    // The accessibility layer reads the topic as a text with that caret.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(topic);
    // A read-only document (on the bus a document frame), with the cursor or without.
    QCOMPARE(accessible->role(), QAccessible::Document);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->state().editable);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->cursorPosition(), topic->textCursor().position());
    press(Qt::Key_Home, Qt::ControlModifier);
    press(Qt::Key_Down);
    QCOMPARE(text->cursorPosition(), topic->textCursor().position());
    QCOMPARE(text->cursorPosition(), QStringLiteral("Absatz\n").size());
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                 .trimmed(),
             QStringLiteral("Absatz"));
    // A selection made with Shift is the accessible text's too.
    press(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), QStringLiteral("A"));

    // F7 again: the keys scroll once more.
    press(Qt::Key_F7);
    QVERIFY(!caretCommand(window)->isChecked());
    QVERIFY(!(topic->textInteractionFlags() & Qt::TextSelectableByKeyboard));
    const int cursor = topic->textCursor().position();
    press(Qt::Key_Down);
    QCOMPARE(topic->textCursor().position(), cursor);
    QVERIFY(topic->verticalScrollBar()->value() > 0);
}

void TestScreenReader::caretBrowsingStaysForOtherTopics()
{
    HelpWindow &window = openShown(QStringLiteral("Lang"));
    QTextBrowser *topic = topicPane(window);
    press(Qt::Key_F7);
    window.showTopic(QStringLiteral("Zug"));
    QVERIFY(caretCommand(window)->isChecked());
    QVERIFY(topic->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // The caret starts at the top of the new topic.
    QCOMPARE(topic->textCursor().position(), 0);
    press(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(topic->textCursor().position(), QStringLiteral("Der ").size());
    // The window's own keys keep working in the topic.
    press(Qt::Key_Left, Qt::AltModifier);
    QVERIFY(pageText(window).contains(QStringLiteral("Absatz")));
    QVERIFY(caretCommand(window)->isChecked());
}

void TestScreenReader::contextMenuShowsAndSwitchesCaretBrowsing()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    QTextBrowser *topic = topicPane(window);
    bool checkedInMenu = true;
    bool found = false;
    QTimer::singleShot(0, topic, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->objectName() == u"cmdTextcursor") {
                found = true;
                checkedInMenu = action->isChecked();
                QVERIFY(action->isCheckable());
                QCOMPARE(action->text(), QStringLiteral("Textcursor (F7)"));
                menu->close();
                action->trigger();
                return;
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            topic->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(topic, &event);
    QVERIFY(found);
    QVERIFY(!checkedInMenu);
    QVERIFY(caretCommand(window)->isChecked());
    QVERIFY(topic->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

void TestScreenReader::screenReaderAtTheStartSwitchesCaretBrowsingOn()
{
    QAccessible::installUpdateHandler(listen);
    if (!setScreenReaderListening(true))
        QSKIP("The platform has no accessibility.");
    QVERIFY(QAccessible::isActive());
    HelpWindow &window = openShown(QStringLiteral("Lang"));
    QVERIFY(caretCommand(window)->isChecked());
    heard().clear();
    press(Qt::Key_Down);
    QCOMPARE(topicPane(window)->textCursor().blockNumber(), 1);
    // The screen reader is told where the caret went.
    QCOMPARE(caretMoves(QStringLiteral("txtThema")),
             QList<int>({static_cast<int>(QStringLiteral("Absatz\n").size())}));
}

void TestScreenReader::tabAndEnterFollowLinksWithTheCaret()
{
    HelpWindow &window = openShown(QStringLiteral("Verweise"));
    QTextBrowser *topic = topicPane(window);
    press(Qt::Key_F7);
    press(Qt::Key_Tab);
    QVERIFY(topic->hasFocus());
    QCOMPARE(topic->textCursor().selectedText(), QStringLiteral("Ärger-Verweis"));
    QCOMPARE(QAccessible::queryAccessibleInterface(topic)->text(QAccessible::Name),
             QStringLiteral("Verweis: Ärger"));
    press(Qt::Key_Return);
    QCOMPARE(pageText(window).trimmed(), QStringLiteral("Viel Ärger."));
    QCOMPARE(QAccessible::queryAccessibleInterface(topic)->text(QAccessible::Name),
             QStringLiteral("Thema"));
}

void TestScreenReader::linksAreNamedByWhereTheyLead_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QString>("name");
    QTest::newRow("jump to a topic") << QByteArray("HYPERLINK \"#Zug\"") << "Verweis: Zug";
    QTest::newRow("jump as word processors write it")
        << QByteArray("{HYPERLINK \\\\l \"\\'c4rger\" }") << "Verweis: Ärger";
    QTest::newRow("web page") << QByteArray("HYPERLINK \"https://example.org/a\"")
                              << "Webseite: https://example.org/a";
    QTest::newRow("mail") << QByteArray("HYPERLINK \"mailto:hilfe@example.org\"")
                          << "E-Mail an hilfe@example.org";
}

void TestScreenReader::linksAreNamedByWhereTheyLead()
{
    QFETCH(QByteArray, link);
    QFETCH(QString, name);
    HelpWindow &window = openShown(QStringLiteral("Link"),
                                   helpwindowtest::windowTestHelp()
                                       + "[Link]\r\n{\\rtf1 Siehe {\\field{\\*\\fldinst " + link
                                       + "}{\\fldrslt dort}}.\\par}\r\n\r\n");
    QTextBrowser *topic = topicPane(window);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(topic);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Thema"));
    // Whether Tab chose it or the caret stands on it.
    press(Qt::Key_Tab);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QTextCursor onLink = topic->textCursor();
    onLink.setPosition(static_cast<int>(QStringLiteral("Siehe d").size()));
    topic->setTextCursor(onLink);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    onLink.setPosition(1);
    topic->setTextCursor(onLink);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Thema"));
    // The link's own node in the pane has that name too.
    QCOMPARE(namesOf(linkChildren(topic)), QStringList({name}));
}

void TestScreenReader::linksAreChildrenOfTheTopic()
{
    HelpWindow &window = openShown(QStringLiteral("Verweise"));
    QTextBrowser *topic = topicPane(window);
    QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(topic);
    const QList<QAccessibleInterface *> links = linkChildren(topic);
    QCOMPARE(namesOf(links),
             QStringList({QStringLiteral("Verweis: Ärger"), QStringLiteral("Verweis: Versteckt")}));
    const QRect paneOnScreen(topic->viewport()->mapToGlobal(QPoint(0, 0)),
                             topic->viewport()->size());
    for (QAccessibleInterface *link : links) {
        QCOMPARE(link->parent(), pane);
        QCOMPARE(pane->child(pane->indexOfChild(link)), link);
        QVERIFY(link->state().focusable);
        QVERIFY(!link->state().focused);
        QVERIFY2(paneOnScreen.contains(link->rect()), qPrintable(link->text(QAccessible::Name)));
        QVERIFY(link->actionInterface());
        QVERIFY(link->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // The node under the link's middle is the link.
        QCOMPARE(pane->childAt(link->rect().center().x(), link->rect().center().y()), link);
    }
    QVERIFY(links[0]->rect().right() < links[1]->rect().left());
    QStringList unnamed;
    collectReachable(pane, {}, unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    // Tab chooses the first link: its node has the focus.
    press(Qt::Key_F7);
    press(Qt::Key_Tab);
    QVERIFY(links[0]->state().focused);
    QVERIFY(!links[1]->state().focused);
    press(Qt::Key_Tab);
    QVERIFY(!links[0]->state().focused);
    QVERIFY(links[1]->state().focused);
}

void TestScreenReader::pressingALinkChildFollowsIt()
{
    HelpWindow &window = openShown(QStringLiteral("Verweise"));
    const QList<QAccessibleInterface *> links = linkChildren(topicPane(window));
    QCOMPARE(links.size(), 2);
    links[0]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pageText(window).trimmed(), QStringLiteral("Viel Ärger."));
}

void TestScreenReader::linkChildrenFollowTheShownTopic()
{
    QAccessible::installUpdateHandler(listen);
    if (!setScreenReaderListening(true))
        QSKIP("The platform has no accessibility.");
    HelpWindow &window = openShown(QStringLiteral("Verweise"));
    QTextBrowser *topic = topicPane(window);
    const QList<QAccessibleInterface *> links = linkChildren(topic);
    QCOMPARE(links.size(), 2);
    const QAccessible::Id first = QAccessible::uniqueId(links[0]);
    heard().clear();
    window.showTopic(QStringLiteral("Zug"));
    // The old page's links are gone, and the reader is told that the pane's children changed.
    QVERIFY(!QAccessible::accessibleInterface(first));
    QVERIFY(
        wasHeard(QAccessible::ObjectReorder, QStringLiteral("txtThema"), QStringLiteral("Thema")));
    QVERIFY(linkChildren(topic).isEmpty());
    window.showTopic(QStringLiteral("Verweise"));
    QCOMPARE(linkChildren(topic).size(), 2);
}

// Headings are read as such, with their level, among the links in the text's order; the
// viewer's own pages have theirs too (the contents page's is the help's title).
void TestScreenReader::headingsAreChildrenOfTheTopic()
{
    HelpWindow &window = openShown(QStringLiteral("Gegliedert"), helpWithHeadings());
    QTextBrowser *topic = topicPane(window);
    QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(topic);
    const QList<QAccessibleInterface *> headings = childrenOfRole(topic, QAccessible::Heading);
    QCOMPARE(namesOf(headings),
             QStringList({QStringLiteral("Kaserne"), QStringLiteral("Bewaffnung"),
                          QStringLiteral("Siehe auch")}));
    QStringList levels;
    for (QAccessibleInterface *heading : headings) {
        levels.append(heading->text(QAccessible::Description));
        QCOMPARE(heading->parent(), pane);
        QVERIFY(!heading->state().focusable);
        QVERIFY(!heading->actionInterface());
        QVERIFY(!heading->rect().isEmpty());
    }
    QCOMPARE(levels,
             QStringList({QStringLiteral("Ebene 1"), QStringLiteral("Ebene 2"),
                          QStringLiteral("Ebene 2")}));
    // In the text's order: the link after the last heading.
    const QList<QAccessibleInterface *> links = linkChildren(topic);
    QCOMPARE(links.size(), 1);
    QVERIFY(pane->indexOfChild(headings.last()) < pane->indexOfChild(links.first()));
    QVERIFY(headings.first()->rect().bottom() <= headings.last()->rect().top());

    window.showTopic(QStringLiteral("Inhalt"));
    QCOMPARE(namesOf(childrenOfRole(topic, QAccessible::Heading)),
             QStringList({QStringLiteral("Kordex-Hilfe")}));
}

void TestScreenReader::lineAtTheCaretIsTheShownLine()
{
    HelpWindow &window = openShown(QStringLiteral("Absatz"), helpWithLongParagraph());
    window.resize(420, 600);
    QCoreApplication::processEvents();
    QTextBrowser *topic = topicPane(window);
    press(Qt::Key_F7);
    press(Qt::Key_Home, Qt::ControlModifier);
    press(Qt::Key_Down);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(topic)->textInterface();
    const int caret = text->cursorPosition();
    QVERIFY(caret > 0);
    QCOMPARE(topic->textCursor().blockNumber(), 0); // the paragraph wraps
    int start = -1;
    int end = -1;
    const QString line = text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, caret);
    QCOMPARE(line, text->text(start, end));
    // The line ends where Down takes the caret next.
    press(Qt::Key_Down);
    QCOMPARE(end, text->cursorPosition());
    // The lines before and after: the first line, and the one Down reaches.
    int beforeStart = -1;
    int beforeEnd = -1;
    text->textBeforeOffset(caret, QAccessible::LineBoundary, &beforeStart, &beforeEnd);
    QCOMPARE(beforeStart, 0);
    QCOMPARE(beforeEnd, caret);
    int afterStart = -1;
    int afterEnd = -1;
    text->textAfterOffset(caret, QAccessible::LineBoundary, &afterStart, &afterEnd);
    QCOMPARE(afterStart, end);
    // The last line of the paragraph takes its break with it; the next paragraph is a line.
    press(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
             QStringLiteral("Danach."));
    QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end).back(), u'\n');
}

void TestScreenReader::picturesAreNamed_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("name");
    QTest::newRow("shown") << "Vorher "
                           << "Bild";
    QTest::newRow("damaged") << "Vorher \uFFFC Mitte "
                             << "Bild beschädigt";
    QTest::newRow("a link") << "Vorher \uFFFC Mitte \uFFFC Dann "
                            << "Bild, Verweis: Zug";
    QTest::newRow("described") << "Vorher \uFFFC Mitte \uFFFC Dann \uFFFC Zuletzt "
                               << "Bild: Fenster „Quirnal“";
}

void TestScreenReader::picturesAreNamed()
{
    QFETCH(QString, before);
    QFETCH(QString, name);
    const int at = static_cast<int>(before.size());
    HelpWindow &window = openShown(QStringLiteral("Bilder"), helpWithPictures());
    QTextBrowser *topic = topicPane(window);
    press(Qt::Key_F7);
    QTextCursor cursor = topic->textCursor();
    cursor.setPosition(at);
    topic->setTextCursor(cursor);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(topic);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // The picture's place in the text, as the accessible text has it.
    QCOMPARE(accessible->textInterface()->text(at, at + 1), QStringLiteral("\uFFFC"));
    press(Qt::Key_Right);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Thema"));
}

void TestScreenReader::everyReachableNodeHasARoleAndAName()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    // Every tab and the find bar shown once, so that their controls are made, and a zoom level
    // shown in the tool bar.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    for (int tab = tabs->count() - 1; tab >= 0; --tab)
        tabs->setCurrentIndex(tab);
    QTest::keyClick(topicPane(window), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(topicPane(window), Qt::Key_Plus, Qt::ControlModifier);
    for (const int width : {1000, 420}) {
        window.resize(width, 600);
        QCoreApplication::processEvents();
        QStringList unnamed;
        collectReachable(QAccessible::queryAccessibleInterface(&window), {}, unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    }
}

void TestScreenReader::hitCountsAreTold()
{
    QAccessible::installUpdateHandler(listen);
    if (!setScreenReaderListening(true))
        QSKIP("The platform has no accessibility.");
    openShown(QStringLiteral("Zug"));
    const auto search = [&](const char *words) {
        press(Qt::Key_S, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), words);
        press(Qt::Key_Return);
    };
    const QString result = QStringLiteral("lblSuchergebnis");
    search("Rohstoff");
    QVERIFY(wasHeard(QAccessible::NameChanged, result, QStringLiteral("2 Themen gefunden")));
    QVERIFY(wasHeard(QAccessible::Alert, result, QStringLiteral("2 Themen gefunden")));
    search("Geheimgang");
    QVERIFY(wasHeard(QAccessible::Alert, result, QStringLiteral("1 Thema gefunden")));
    search("Nirgendwo");
    QVERIFY(wasHeard(QAccessible::Alert, result, QStringLiteral("Keine Themen gefunden")));

    heard().clear();
    press(Qt::Key_D, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), "Zu");
    const QString index = QStringLiteral("lblKeinEintrag");
    QVERIFY(wasHeard(QAccessible::Alert, index, QStringLiteral("1 Eintrag gefunden")));
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QVERIFY(wasHeard(QAccessible::Alert, index, QStringLiteral("Keine Einträge gefunden")));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
