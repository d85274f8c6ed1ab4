/*
 * Checks how the help window finds a topic by name and what it offers for the links on a page. The
 * tests open a topic with openShown, read the page back as plain text, and reach a link by
 * searching the page for its label and aiming at the spot where it is drawn. Context menus run
 * while the event that opens them is still being handled, so a timer set beforehand reads and
 * closes them. The clipboard is shared by the tests, so those that copy through a menu first set
 * or clear it.
 */
#include "ansilines.h"
#include "helpviewer/window/helpwindow.h"
#include "shownhelp.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using helpviewer::HelpWindow;

namespace {

// Kasten and KASTEN have sections but are not in the list at the top, so they can be asked for
// without being marked in the contents. Affe holds one jump within the help and one link out,
// which lets the two kinds be compared on the same page.
const QByteArray help = crlf({"PAGELORN",
                              "RTF",
                              "Kordex-Hilfe",
                              "",
                              "Wartung, Kosten",
                              "Energiebedarf",
                              "Energieproduktion",
                              "Affe",
                              "",
                              "[Wartung, Kosten]",
                              "{\\rtf1 Was die Wartung kostet.}",
                              "",
                              "[Energiebedarf]",
                              "{\\rtf1 Bedarf.}",
                              "",
                              "[Energieproduktion]",
                              "{\\rtf1 Produktion.}",
                              "",
                              "[Affe]",
                              "{\\rtf1 Ein Affe. Siehe {\\field{\\*\\fldinst HYPERLINK "
                              "\"#Energiebedarf\"}{\\fldrslt Bedarfs-Verweis}} und "
                              "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/k\"}"
                              "{\\fldrslt Netz-Verweis}}.\\par}",
                              "",
                              "[Kasten]",
                              "{\\rtf1 Kleiner Kasten.}",
                              "",
                              "[KASTEN]",
                              "{\\rtf1 Grosser Kasten.}",
                              ""});

QTextBrowser *topicPane(HelpWindow &window)
{
    return window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
}

QString pageText(HelpWindow &window)
{
    return topicPane(window)->toPlainText();
}

// Gives a point in viewport coordinates inside the first place where the label stands. The search
// minds case because a page can show Kasten and KASTEN together.
QPoint pointOn(QTextBrowser *text, const QString &label)
{
    QTextCursor found = text->document()->find(label, 0, QTextDocument::FindCaseSensitively);
    // A helper that returns a point cannot use QVERIFY, which returns without a value, so a label
    // that is not found ends the whole run.
    if (found.isNull())
        qFatal("no %s on the page", qPrintable(label));
    // Moves one character into the label and drops the selection. For KASTEN the cursor then
    // stands between K and A, within the link and not on its edge.
    found.setPosition(found.selectionStart() + 1);
    return text->cursorRect(found).center();
}

void clickText(QTextBrowser *text, const QString &label)
{
    // The click goes to the viewport, since cursorRect counts from there and not from the frame of
    // the text pane.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, pointOn(text, label));
}

// The context menu over a text of the page, as the right mouse button opens it: the names of
// its commands, after the one named (if any) was chosen.
QStringList contextMenuOver(QTextBrowser *text, const QString &label, const QString &choose = {})
{
    QStringList shown;
    bool opened = false;
    // Has to be queued before the event is sent: sendEvent does not return while the menu is open,
    // and the timer fires within the menu's own event loop.
    QTimer::singleShot(0, text, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Name and text are joined, as in "cmdThemennamenKopieren=&Namen des Themas kopieren",
            // so a test can look for either one in the same list.
            shown << action->objectName() + u'=' + action->text();
            if (!choose.isEmpty() && action->objectName() == choose)
                chosen = action;
        }
        // The command is triggered after the loop and after closing, so the list holds the names
        // of all commands even when one was chosen.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    // A menu left open would hold the test forever.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Steps in when the first timer fired before a menu was up and so left it open. The timer
    // lives on the stack and ends with this call, so it cannot close a popup of a later test.
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    watchdog.start(5000);
    const QPoint at = pointOn(text, label);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, text->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(text->viewport(), &event);
    // Only a warning, and the list stays empty. An empty list passes a check that a command is
    // absent, so callers also check for something that only an opened menu can give.
    if (!opened)
        qWarning("no context menu");
    return shown;
}

// Looks for the part anywhere in an entry. A part that begins with "=" is tied to the start of the
// command's text, since that sign follows the object name.
bool anyContains(const QStringList &texts, const QString &part)
{
    return std::any_of(texts.cbegin(), texts.cend(),
                       [&](const QString &text) { return text.contains(part); });
}

} // namespace

class TestHelpLookup : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

public:
    TestHelpLookup()
        : ShownHelpTest(QStringLiteral("Kordex.pgl"), help)
    { }

private slots:
    void findsATopicAskedInAnotherCase_data();
    void findsATopicAskedInAnotherCase();
    void notFoundPageLeadsToNearTopics();
    void linksWithinTheHelpOfferTheirTopicNotTheirAddress_data();
    void linksWithinTheHelpOfferTheirTopicNotTheirAddress();
    void linksOutKeepTheirAddress();
    void linkChosenWithTheKeyboardOffersItsTopic();
    void copiedContentsKeepNoInternalAddress();
};

void TestHelpLookup::findsATopicAskedInAnotherCase_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");

    QTest::newRow("one word in small letters")
        << "wartung, kosten" << QStringLiteral("Was die Wartung kostet.")
        << QStringLiteral("Wartung, Kosten – Kordex-Hilfe");
    QTest::newRow("in capitals") << "ENERGIEBEDARF" << QStringLiteral("Bedarf.")
                                 << QStringLiteral("Energiebedarf – Kordex-Hilfe");
    // Kasten stands before KASTEN in the help, so a lookup that took the first match regardless of
    // case would show "Kleiner Kasten." here.
    QTest::newRow("exactly, where another differs only in case")
        << "KASTEN" << QStringLiteral("Grosser Kasten.") << QStringLiteral("KASTEN – Kordex-Hilfe");
}

void TestHelpLookup::findsATopicAskedInAnotherCase()
{
    QFETCH(QString, topic);
    HelpWindow &window = openShown(topic);
    // QTEST compares with the named column of the current row, so page and title need no fetch of
    // their own.
    QTEST(pageText(window), "page");
    QTEST(window.windowTitle(), "title");
    // Shown as if named exactly: marked in the contents where it is listed.
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    // KASTEN is not listed, so there is no current row and its text is empty. For "wartung,
    // kosten" the row reads "Wartung, Kosten", which is also how the title begins.
    const QString listed = contents->currentIndex().data().toString();
    QVERIFY(listed.isEmpty() || window.windowTitle().startsWith(listed));
}

void TestHelpLookup::notFoundPageLeadsToNearTopics()
{
    HelpWindow &window = openShown(QStringLiteral("Energie"));
    // "Energie" is no topic itself but begins two of them, and these follow the usual message in
    // the order of the help.
    QCOMPARE(pageText(window),
             QStringLiteral("Thema nicht gefunden\n\nDas Thema „Energie“ gibt es in dieser Hilfe "
                            "nicht. Wählen Sie links ein Thema aus dem Inhalt oder dem Index, oder "
                            "suchen Sie nach einem Stichwort.\n\nÄhnlich heißen diese Themen:\n"
                            "Energiebedarf\nEnergieproduktion"));
    // The index shows what starts so, ready to be narrowed further.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    tabs->setCurrentIndex(1);
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    // The name that was not found is already in the filter, which leaves the two entries that
    // start with it.
    QCOMPARE(filter->text(), QStringLiteral("Energie"));
    auto *index = window.findChild<QListView *>(QStringLiteral("lstIndex"));
    QCOMPARE(index->model()->rowCount(), 2);

    // A near name leads to its topic; Back returns to the page that offered it.
    QTextBrowser *text = topicPane(window);
    clickText(text, QStringLiteral("Energieproduktion"));
    QCOMPARE(pageText(window), QStringLiteral("Produktion."));
    // The keys go to the text pane, where the click has just shown the topic.
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(pageText(window).startsWith(QStringLiteral("Thema nicht gefunden")));

    // Names that differ only in case are both offered, since neither is the one meant.
    window.showTopic(QStringLiteral("kasten"));
    // "kasten" matches neither name exactly and both when case is ignored, so there is no single
    // topic to open.
    QVERIFY(
        pageText(window).endsWith(QStringLiteral("Ähnlich heißen diese Themen:\nKasten\nKASTEN")));
    // The page also has "kasten" in its message and "Kasten" above the wanted line; the search in
    // pointOn passes over both because it minds case.
    clickText(text, QStringLiteral("KASTEN"));
    QCOMPARE(pageText(window), QStringLiteral("Grosser Kasten."));

    // Nothing near: no list.
    window.showTopic(QStringLiteral("Mammutpanzer"));
    // The usual message ends with this sentence, so nothing may follow it, not even the heading of
    // an empty list.
    QVERIFY(pageText(window).endsWith(QStringLiteral("nach einem Stichwort.")));
}

void TestHelpLookup::linksWithinTheHelpOfferTheirTopicNotTheirAddress_data()
{
    QTest::addColumn<QString>("topic"); // the page shown
    QTest::addColumn<QString>("link"); // the text of the link
    QTest::addColumn<QString>("copied");

    // The label is just the beginning of the entry, enough to aim at it; what is copied must be
    // the full name with its comma.
    QTest::newRow("contents entry") << "Inhalt"
                                    << "Wartung"
                                    << "Wartung, Kosten";
    QTest::newRow("index entry") << "Index"
                                 << "Energiebedarf"
                                 << "Energiebedarf";
    // Here the words of the link differ from its target, which shows that the topic's name is
    // copied and not the text on the page.
    QTest::newRow("jump to a topic") << "Affe"
                                     << "Bedarfs-Verweis"
                                     << "Energiebedarf";
    QTest::newRow("near name on the not-found page") << "Energie"
                                                     << "Energieproduktion"
                                                     << "Energieproduktion";
}

void TestHelpLookup::linksWithinTheHelpOfferTheirTopicNotTheirAddress()
{
    QFETCH(QString, topic);
    QFETCH(QString, link);
    HelpWindow &window = openShown(topic);
    QTextBrowser *text = topicPane(window);
    // A known text is put in first because two rows expect "Energiebedarf": without it, the second
    // could pass on what the first left behind.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    const QStringList menu = contextMenuOver(text, link, QStringLiteral("cmdThemennamenKopieren"));
    // "link-copy" is the object name Qt gives its own command for copying a link's address.
    QVERIFY2(!anyContains(menu, QStringLiteral("link-copy")), qPrintable(menu.join(u'|')));
    QVERIFY2(anyContains(menu, QStringLiteral("=&Namen des Themas kopieren")),
             qPrintable(menu.join(u'|')));
    QTEST(QGuiApplication::clipboard()->text(), "copied");
    // Nothing else on the page carries an address of its own to show.
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            QVERIFY(piece.fragment().charFormat().toolTip().isEmpty());
    }
}

void TestHelpLookup::linksOutKeepTheirAddress()
{
    HelpWindow &window = openShown(QStringLiteral("Affe"));
    QGuiApplication::clipboard()->clear();
    // The reverse of the links within the help: Qt's command is chosen, and the clipboard can hold
    // the address below only if the menu had it.
    const QStringList menu
        = contextMenuOver(topicPane(window), QStringLiteral("Netz-Verweis"), "link-copy");
    QVERIFY2(!anyContains(menu, QStringLiteral("cmdThemennamenKopieren")),
             qPrintable(menu.join(u'|')));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/k"));
}

void TestHelpLookup::linkChosenWithTheKeyboardOffersItsTopic()
{
    HelpWindow &window = openShown(QStringLiteral("Inhalt"));
    QTextBrowser *text = topicPane(window);
    text->setFocus();
    // The first Tab reaches the first entry, "Wartung, Kosten", and the second goes on to the
    // next.
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Tab); // Energiebedarf
    QStringList shown;
    // contextMenuOver sends a mouse event at a label, whereas this menu must be asked for by
    // keyboard, so the test reads the menu itself.
    QTimer::singleShot(0, text, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            shown << action->objectName();
            if (action->objectName() == u"cmdThemennamenKopieren") {
                menu->close();
                action->trigger();
                return;
            }
        }
        menu->close();
    });
    // Cleared before the event is sent, because the command is triggered while sendEvent is still
    // running.
    QGuiApplication::clipboard()->clear();
    // As the menu key or Shift+F10 asks for it: to the pane, not at the mouse.
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, QPoint(1, 1),
                            text->mapToGlobal(QPoint(1, 1)));
    // The point (1, 1) is a corner of the pane and not the entry, so the topic has to come from
    // the link chosen with Tab.
    QCoreApplication::sendEvent(text, &asked);
    QVERIFY2(!shown.contains(QStringLiteral("link-copy")), qPrintable(shown.join(u'|')));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Energiebedarf"));
}

void TestHelpLookup::copiedContentsKeepNoInternalAddress()
{
    HelpWindow &window = openShown(QStringLiteral("Inhalt"));
    QTextBrowser *text = topicPane(window);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // The title and the four listed topics each form a paragraph, and paragraphs are parted by
    // line breaks in the copied text.
    QCOMPARE(
        copied->text(),
        QStringLiteral("Kordex-Hilfe\nWartung, Kosten\nEnergiebedarf\nEnergieproduktion\nAffe"));
    QVERIFY(copied->hasHtml());
    QVERIFY(copied->html().contains(QStringLiteral("Energieproduktion")));
    QVERIFY(!copied->html().contains(QStringLiteral("eintrag")));
    // All links of the contents page lead to topics of this help, so no link at all may be left,
    // while the names stay as text.
    QVERIFY(!copied->html().contains(QStringLiteral("href")));

    // A topic's links out keep their address.
    window.showTopic(QStringLiteral("Affe"));
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    // The clipboard is asked anew: it owns the data behind the earlier pointer, which must not be
    // used after another copy.
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY(html.contains(QStringLiteral("https://example.org/k")));
    // Affe has both kinds of link, so one copy shows that the inner address is dropped and the
    // outer one kept.
    QVERIFY(!html.contains(QStringLiteral("#Energiebedarf")));
}

// The class with Q_OBJECT stands in this source file, so its moc file is included below; without
// it the meta object would not be linked.
QTEST_MAIN(TestHelpLookup)
#include "tst_helplookup.moc"
