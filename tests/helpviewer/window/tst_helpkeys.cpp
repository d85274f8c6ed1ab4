#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/viewerstyle.h"
#include "shownhelp.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::command;
using helpwindowtest::focusName;
using helpwindowtest::pageText;
using helpwindowtest::press;
using helpwindowtest::topicPane;

namespace {

void type(const char *text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

// The colour of the topic pane's frame, at the middle of its left edge.
QColor frameColour(HelpWindow &window)
{
    const QImage image = topicPane(window)->grab().toImage();
    return QColor(image.pixel(0, image.height() / 2));
}

QColor focusColour(HelpWindow &window)
{
    return topicPane(window)->palette().color(QPalette::Active, QPalette::Highlight);
}

} // namespace

// What the keys do in the window, and that nothing a key shows is left over from before: a
// narrowed index, the marks of an earlier search, a hit list of a help file since rebuilt.
class TestHelpKeys : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void downInTheQueryLeadsIntoTheHits();
    void enterOnAnUnchangedQueryOpensTheChosenHit();
    void browsingAListIsOneStepInTheHistory_data();
    void browsingAListIsOneStepInTheHistory();
    void topicPaneShowsItHasTheFocus();
    void indexCommandShowsTheWholeIndex_data();
    void indexCommandShowsTheWholeIndex();
    void newSearchUnmarksTheShownTopic();
    void rebuiltHelpIsSearchedAgain();

private:
    QLineEdit *field(const char *name) const
    {
        return shownWindow().findChild<QLineEdit *>(QLatin1String(name));
    }
    QTreeWidget *hits() const
    {
        return shownWindow().findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    }
    // Alt+S, the words typed into the field and Enter: the hits are listed.
    void search(const char *words);
};

void TestHelpKeys::initTestCase()
{
    // As the viewer draws itself.
    QApplication::setStyle(new helpviewer::ViewerStyle);
}

void TestHelpKeys::search(const char *words)
{
    press(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtSuchbegriff"));
    type(words);
    press(Qt::Key_Return);
}

void TestHelpKeys::downInTheQueryLeadsIntoTheHits()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    search("Rohstoff");
    QCOMPARE(hits()->topLevelItemCount(), 2);
    const QString first = hits()->topLevelItem(0)->text(0);
    const QString second = hits()->topLevelItem(1)->text(0);

    press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("lstTreffer"));
    QCOMPARE(hits()->currentItem()->text(0), first);
    QVERIFY(hits()->currentItem()->isSelected());
    press(Qt::Key_Down);
    QCOMPARE(hits()->currentItem()->text(0), second);
    // Enter opens the hit at once, its words marked.
    press(Qt::Key_Return);
    QVERIFY(window.windowTitle().startsWith(second));
    QVERIFY(!topicPane(window)->extraSelections().isEmpty());
}

void TestHelpKeys::enterOnAnUnchangedQueryOpensTheChosenHit()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    search("Rohstoff");
    QCOMPARE(hits()->topLevelItemCount(), 2);
    QCOMPARE(pageText(window).trimmed(), QStringLiteral("Der Zug fährt."));
    QCOMPARE(focusName(), QStringLiteral("txtSuchbegriff"));

    // The query searched already: Enter opens its first hit.
    press(Qt::Key_Return);
    QVERIFY(window.windowTitle().startsWith(hits()->topLevelItem(0)->text(0)));

    // The hit chosen in the list, back in the field.
    hits()->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtSuchbegriff"));
    press(Qt::Key_Return);
    QVERIFY(window.windowTitle().startsWith(hits()->topLevelItem(1)->text(0)));

    // A changed query is searched, not opened.
    const QString shown = pageText(window);
    press(Qt::Key_End);
    type(" Affe");
    press(Qt::Key_Return);
    QCOMPARE(pageText(window), shown);
    QCOMPARE(hits()->topLevelItemCount(), 3);
}

void TestHelpKeys::browsingAListIsOneStepInTheHistory_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("contents") << "lstInhalt";
    QTest::newRow("index") << "lstIndex";
    QTest::newRow("hits") << "lstTreffer";
}

void TestHelpKeys::browsingAListIsOneStepInTheHistory()
{
    QFETCH(QString, list);
    HelpWindow &window = openShown(QStringLiteral("Verweise"));
    const QString before = pageText(window);
    QAbstractItemView *browsed = nullptr;
    if (list == u"lstTreffer") {
        search("Rohstoff Affe Zug");
        QVERIFY(hits()->topLevelItemCount() >= 4);
        browsed = hits();
    } else {
        press(list == u"lstInhalt" ? Qt::Key_I : Qt::Key_D, Qt::AltModifier);
        browsed = window.findChild<QAbstractItemView *>(list);
    }
    browsed->setFocus();
    QCOMPARE(pageText(window), before);

    // Three rows, a rest on each: the page follows each time.
    QStringList shown;
    for (int row = 0; row < 3; ++row) {
        press(Qt::Key_Down);
        QTRY_VERIFY(pageText(window) != before && !shown.contains(pageText(window)));
        shown.append(pageText(window));
    }
    // Back leaves the whole browse, forward comes back to where it ended.
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pageText(window), before);
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(pageText(window), shown.last());
    QVERIFY(!command(window, QStringLiteral("cmdVorwärts"))->isEnabled());

    // A topic chosen ends the browse: the next one is a step of its own.
    press(Qt::Key_Return);
    const QString chosen = pageText(window);
    press(Qt::Key_Up);
    QTRY_VERIFY(pageText(window) != chosen);
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pageText(window), chosen);
}

void TestHelpKeys::topicPaneShowsItHasTheFocus()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    // At start.
    QCOMPARE(focusName(), QStringLiteral("txtThema"));
    QCOMPARE(frameColour(window), focusColour(window));

    press(Qt::Key_I, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("lstInhalt"));
    QVERIFY(frameColour(window) != focusColour(window));

    // At its Tab stop.
    for (int step = 0; step < 20 && focusName() != u"txtThema"; ++step)
        press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("txtThema"));
    QCOMPARE(frameColour(window), focusColour(window));
}

void TestHelpKeys::indexCommandShowsTheWholeIndex_data()
{
    QTest::addColumn<QString>("asked"); // by the key, or by the help call of a program
    QTest::addColumn<bool>("wholeIndex");
    QTest::newRow("Alt+X") << "Alt+X" << true;
    // The help call of a program's F2 asks a running viewer for its index.
    QTest::newRow("F2 of the program") << "F2" << true;
    // The tab's own key keeps the filter, selected.
    QTest::newRow("Alt+D") << "Alt+D" << false;
}

void TestHelpKeys::indexCommandShowsTheWholeIndex()
{
    QFETCH(QString, asked);
    QFETCH(bool, wholeIndex);
    HelpWindow &window = openShown(QStringLiteral("Index"));
    auto *index = window.findChild<QListView *>(QStringLiteral("lstIndex"));
    const int all = index->model()->rowCount();
    QVERIFY(all > 2);
    type("aff");
    QCOMPARE(index->model()->rowCount(), 1);
    press(Qt::Key_Escape);
    QCOMPARE(focusName(), QStringLiteral("txtThema"));

    if (asked == u"F2")
        window.showHandedOverTopic(QStringLiteral("Index"));
    else
        press(asked == u"Alt+X" ? Qt::Key_X : Qt::Key_D, Qt::AltModifier);
    // A button's access key clicks it after showing it pressed for a moment.
    QTRY_COMPARE(focusName(), QStringLiteral("txtStichwort"));
    auto *filter = field("txtStichwort");
    if (wholeIndex) {
        QCOMPARE(filter->text(), QString());
        QCOMPARE(index->model()->rowCount(), all);
    } else {
        QCOMPARE(filter->selectedText(), QStringLiteral("aff"));
        QCOMPARE(index->model()->rowCount(), 1);
    }
    // What the reader types is the whole filter.
    type("zu");
    QCOMPARE(filter->text(), QStringLiteral("zu"));
}

void TestHelpKeys::newSearchUnmarksTheShownTopic()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    search("Rohstoff");
    helpwindowtest::clickRow(hits(), hits()->model()->index(0, 0));
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Öl")));
    QCOMPARE(topicPane(window)->extraSelections().size(), 3);

    press(Qt::Key_S, Qt::AltModifier);
    type("Affe");
    press(Qt::Key_Return);
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Öl")));
    QVERIFY(topicPane(window)->extraSelections().isEmpty());
    // Nor do they come back when the page is written anew.
    press(Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(topicPane(window)->extraSelections().isEmpty());
}

void TestHelpKeys::rebuiltHelpIsSearchedAgain()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    search("Rohstoff");
    QCOMPARE(hits()->topLevelItemCount(), 2);
    auto *result = window.findChild<QLabel *>(QStringLiteral("lblSuchergebnis"));

    // The author adds a topic with the word, and the editor writes the file anew.
    QByteArray rebuilt = helpwindowtest::windowTestHelp();
    rebuilt.replace("Verwaist\r\n", "Verwaist\r\nLager\r\n");
    rebuilt.append("[Lager]\r\n{\\rtf1 Der Rohstoff im Lager.}\r\n\r\n");
    QSaveFile file(helpPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rebuilt);
    QVERIFY(file.commit());

    QTRY_COMPARE(hits()->topLevelItemCount(), 3);
    QCOMPARE(result->text(), QStringLiteral("3 Themen gefunden."));
    QCOMPARE(pageText(window).trimmed(), QStringLiteral("Der Zug fährt."));
}

QTEST_MAIN(TestHelpKeys)
#include "tst_helpkeys.moc"
