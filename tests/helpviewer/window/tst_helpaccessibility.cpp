// The help window without a mouse and to assistive tools: where Tab stops, the tabs' access keys,
// and the names and descriptions the controls give.

#include "helpviewer/window/helpwindow.h"
#include "shownhelp.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::focusName;
using helpwindowtest::topicPane;

// Most of these tests send keys to whichever widget has the focus, so they need the window to be
// the active one. They use the fixture's default help.
class TestHelpAccessibility : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void tabReachesEveryControlInOrder();
    void accessKeysOfTheTabsLeadIntoThem();
    void everyControlHasAnAccessibleName();
    void topicPaneDescribesTheShownPage();
};

void TestHelpAccessibility::tabReachesEveryControlInOrder()
{
    HelpWindow &window = openShown(QStringLiteral("Lang"));
    QWidget *topic = topicPane(window);
    QVERIFY(topic->hasFocus());
    // Starts from the topic and records each stop until the focus is back there, so a full round
    // ends in "txtThema". The limit of 30 ends a round that never returns to the topic; the
    // comparison then fails instead of the test hanging.
    const auto walk = [&] {
        QStringList stops;
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops.append(focusName());
            if (topic->hasFocus())
                break;
        }
        return stops;
    };
    // Tool bar (where its commands are available), side pane, topic.
    QCOMPARE(walk(),
             QStringList({"cmdInhalt", "cmdIndex", "cmdGrößer", "cmdKleiner", "cmdNormalgröße",
                          "cmdDrucken", "cmdSeitenleiste", "Reiter", "lstInhalt", "txtThema"}));

    // The index and the search tabs, their controls made when first shown, and the find bar.
    QTest::keyClick(topic, Qt::Key_D, Qt::AltModifier);
    // The access key has moved the focus into the tab, but a round has to start at the topic.
    topic->setFocus();
    // Skips the seven tool bar stops, cmdInhalt to cmdSeitenleiste, which were compared above, so
    // the list begins at the tab bar.
    QCOMPARE(walk().mid(7), QStringList({"Reiter", "txtStichwort", "lstIndex", "txtThema"}));
    QTest::keyClick(topic, Qt::Key_S, Qt::AltModifier);
    topic->setFocus();
    QCOMPARE(walk().mid(7),
             QStringList({"Reiter", "txtSuchbegriff", "cmdSuchen", "lstTreffer", "txtThema"}));
    QTest::keyClick(topic, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("txtTextSuche"));
    // The shown topic has this word 80 times, so the bar is walked through with hits to step
    // between.
    QTest::keyClicks(QApplication::focusWidget(), "Absatz");
    QStringList stops;
    // Counted from the find bar's field, not from the topic: three buttons of the bar, then the
    // round goes on at the first tool bar button.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops.append(focusName());
    }
    QCOMPARE(stops,
             QStringList(
                 {"cmdVorherigerTreffer", "cmdNächsterTreffer", "cmdSucheSchließen", "cmdInhalt"}));

    // Shift+Tab walks back.
    topic->setFocus();
    // Qt reports Shift+Tab as a key of its own, Key_Backtab. The search tab is still the current
    // one, so its hit list is the last stop before the topic.
    QTest::keyClick(topic, Qt::Key_Backtab);
    QCOMPARE(focusName(), QStringLiteral("lstTreffer"));
}

void TestHelpAccessibility::accessKeysOfTheTabsLeadIntoThem()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    QWidget *topic = topicPane(window);
    QTest::keyClick(topic, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtSuchbegriff"));
    // Typed at once, the words are searched for.
    QTest::keyClicks(QApplication::focusWidget(), "Rohstoff");
    // Goes to whatever has the focus, as a reader's typing would, so the search also shows that
    // the access key led into the right field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto *hits = window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    // Topics are counted, not occurrences: Öl has the word three times and Ober once, which makes
    // two rows.
    QCOMPARE(hits->topLevelItemCount(), 2);
    topic->setFocus();
    QTest::keyClick(topic, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtStichwort"));
    // Sent from the index field this time, not from the topic: the access keys must work from
    // inside a tab too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("lstInhalt"));
}

void TestHelpAccessibility::everyControlHasAnAccessibleName()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    // Every tab and the find bar shown once, so that their controls are made.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    // Counting down leaves the first tab as the current one at the end.
    for (int tab = tabs->count() - 1; tab >= 0; --tab)
        tabs->setCurrentIndex(tab);
    QTest::keyClick(topicPane(window), Qt::Key_F, Qt::ControlModifier);

    const auto widgets = window.findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *widget : widgets) {
        // Checks what Tab can stop at, hidden controls included. A widget with a focus proxy hands
        // the focus on and is not a stop itself.
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(),
                 qPrintable(widget->metaObject()->className() + QStringLiteral(" ")
                            + widget->objectName()));
        // An ampersand marks the access key in a label and must not reach the spoken name:
        // "&Suche" should be given as "Suche".
        QVERIFY2(!name.contains(u'&'), qPrintable(name));
        ++checked;
    }
    // Guards against a pass with hardly anything checked, should the filter above skip too much.
    QVERIFY(checked >= 20);
    // The lists and fields say what they are for.
    for (const char *name : {"lstInhalt", "lstIndex", "txtStichwort", "txtSuchbegriff",
                             "lstTreffer", "txtTextSuche"}) {
        // Reads the widget's own properties, not the accessible interface, which can also take a
        // name from elsewhere, such as a buddy label. These controls must have both texts set
        // explicitly.
        auto *widget = window.findChild<QWidget *>(QString::fromUtf8(name));
        QVERIFY2(!widget->accessibleName().isEmpty(), name);
        QVERIFY2(!widget->accessibleDescription().isEmpty(), name);
    }
}

void TestHelpAccessibility::topicPaneDescribesTheShownPage()
{
    HelpWindow &window = openShown(QStringLiteral("Öl"));
    // The same interface is asked again after every change of page, so the description has to
    // follow the page while the name stays "Thema".
    QAccessibleInterface *topic = QAccessible::queryAccessibleInterface(topicPane(window));
    QCOMPARE(topic->text(QAccessible::Name), QStringLiteral("Thema"));
    QCOMPARE(topic->text(QAccessible::Description), QStringLiteral("Öl"));
    window.showTopic(QStringLiteral("Ärger"));
    QCOMPARE(topic->text(QAccessible::Description), QStringLiteral("Ärger"));
    // The test help has no topic of this name, so the page comes from the window itself.
    window.showTopic(QStringLiteral("Index"));
    QCOMPARE(topic->text(QAccessible::Description), QStringLiteral("Index"));
    // An unknown topic must be announced as not found; neither the wanted name nor the previous
    // page's title may remain.
    window.showTopic(QStringLiteral("Gibt es nicht"));
    QCOMPARE(topic->text(QAccessible::Description), QStringLiteral("Thema nicht gefunden"));
}

QTEST_MAIN(TestHelpAccessibility)
#include "tst_helpaccessibility.moc"
