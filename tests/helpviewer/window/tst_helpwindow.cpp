#include "ansilines.h"
#include "common/qt/ansicodepage.h"
#include "common/qt/links.h"
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/searchpane.h"
#include "loadedplugins.h"
#include "modaldriver.h"
#include "shownhelp.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::listTexts;
using helpwindowtest::pageText;
using helpwindowtest::printToFile;

namespace {

const QByteArray rtfHelp
    = crlf({"PAGELORN",
            "RTF",
            "Kordex-Hilfe",
            "",
            "Zug",
            "Öl",
            " Ober ",
            "Affe",
            "Ärger",
            "Verwaist",
            "",
            "[Zug]",
            "{\\rtf1 Der \\b Zug\\b0  f\\'e4hrt.\\par}",
            "",
            "[Öl]",
            "{\\rtf1 \\fs32 \\'d6l ist ein Rohstoff. Rohstoff, Rohstoff.\\par}",
            "",
            "[Ober]",
            "{\\rtf1 Der Ober bringt den Rohstoff.}",
            "",
            "[Affe]",
            "{\\rtf1 Ein Affe.}",
            "",
            "[Ärger]",
            "{\\rtf1 Viel \\i \\'c4rger\\i0 .}",
            "",
            "[Versteckt]",
            "{\\rtf1 Nur \\'fcber die Suche: Geheimgang.}",
            "",
            "[Lang]",
            "{\\rtf1 " + QStringLiteral("Absatz\\par ").repeated(80) + "Ende.}",
            "",
            "[Verweise]",
            "{\\rtf1 Siehe {\\field{\\*\\fldinst HYPERLINK \"#\\'c4rger\"}{\\fldrslt "
            "\\'c4rger-Verweis}} und {\\field{\\*\\fldinst {HYPERLINK \\\\l \"Versteckt\" }}"
            "{\\fldrslt {Textmarken-Verweis}}}.\\par}",
            "",
            "[Gliederung]",
            "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \\\\l \"_Toc1\"}{\\fldrslt Zum Schluss}}\\par "
                + QStringLiteral("Absatz\\par ").repeated(80)
                + "{\\*\\bkmkstart _Toc1}Schluss{\\*\\bkmkend _Toc1}.}",
            ""});

void clickRow(QAbstractItemView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tellsWhatWentWrong_data();
    void tellsWhatWentWrong();
    void showsTopicFormattedAndMarksIt();
    void showsContents();
    void showsTxtTopicAsPlainText();
    void showsIndexInGermanOrderWithFilter();
    void searchFindsAndHighlights();
    void searchTellsNoHits();
    void searchesAsTheReaderTypes();
    void goesBackAndForwardWithKeys();
    void zoomsWithKeys();
    void copiesSelectedText();
    void keysScrollTheTopicWithoutATextCursor();
    void readsWithTheKeyboard();
    void followsLinks_data();
    void followsLinks();
    void followsJumpsAsWordProcessorsWriteThem();
    void followsLinksToBookmarksInTheTopic();
    void handedOverTopicComesFromTheRebuiltFile();
    void findsInTheTopic();
    void findsFromWhereTheReaderIs();
    void printsTheTopicToAPdfFile();
    void tellsWhenPrintingFails();
    void tellsWhenThePrintingModuleIsMissing();
    void everyCommandShowsASymbolOfItsOwn();
    void sidePaneNeverCollapses();
    void sidePaneYieldsInANarrowWindow();
    void sidePaneCommandShowsAndHidesIt();
    void noCommandFocusesAHiddenField_data();
    void noCommandFocusesAHiddenField();
    void tabReachesEveryControlInOrder();
    void accessKeysOfTheToolBar_data();
    void accessKeysOfTheToolBar();
    void accessKeysAreUnique();
    void accessKeysOfTheTabsLeadIntoThem();
    void commandsNeedAHelpFile_data();
    void commandsNeedAHelpFile();
    void showsTheZoomLevel();
    void everyControlHasAnAccessibleName();
    void topicPaneDescribesTheShownPage();

private:
    HelpWindow *openShown(const QString &topic, const QByteArray &content = rtfHelp);
    QString writeFile(const QString &name, const QByteArray &content);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<HelpWindow> m_window;
};

void TestHelpWindow::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestHelpWindow::cleanup()
{
    m_window.reset();
    m_folder.reset();
}

QString TestHelpWindow::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_folder->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

HelpWindow *TestHelpWindow::openShown(const QString &topic, const QByteArray &content)
{
    m_window = std::make_unique<HelpWindow>();
    m_window->openHelp(writeFile(QStringLiteral("Kordex Hilfe, neu.pgl"), content), topic);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("window did not become active");
    return m_window.get();
}

void TestHelpWindow::tellsWhatWentWrong_data()
{
    QTest::addColumn<QString>("fileName"); // empty: no file is written
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    QTest::newRow("missing topic")
        << "k.pgl" << rtfHelp << "Gibt es nicht"
        << QStringLiteral("Thema nicht gefunden\n\nDas Thema „Gibt es nicht“ gibt es in dieser "
                          "Hilfe nicht. Wählen Sie links ein Thema aus dem Inhalt oder dem Index, "
                          "oder suchen Sie nach einem Stichwort.")
        << "Kordex-Hilfe";
    QTest::newRow("topic that cannot be written in the code page")
        << "k.pgl" << rtfHelp << QStringLiteral("Łódź")
        << QStringLiteral("Thema nicht gefunden\n\nDas Thema „Łódź“ gibt es in dieser Hilfe "
                          "nicht. Wählen Sie links ein Thema aus dem Inhalt oder dem Index, oder "
                          "suchen Sie nach einem Stichwort.")
        << "Kordex-Hilfe";
    QTest::newRow("missing file")
        << "" << QByteArray() << "Inhalt"
        << QStringLiteral("Hilfedatei nicht gefunden\n\nDie Hilfedatei „%1“ gibt es nicht. Sie "
                          "gehört in denselben Ordner wie das Programm, das diese Hilfe "
                          "aufgerufen hat.")
        << "Hilfe";
    QTest::newRow("not a help file")
        << "k.pgl" << QByteArray("pagelorn\r\nRTF\r\n") << "Inhalt"
        << QStringLiteral("Keine Hilfedatei\n\nDie Datei „%1“ ist keine Hilfedatei: Ihre erste "
                          "Zeile lautet nicht „PAGELORN“.")
        << "Hilfe";
    QTest::newRow("empty file") << "k.pgl" << QByteArray() << "Info"
                                << QStringLiteral("Keine Hilfedatei\n\nDie Datei „%1“ ist keine "
                                                  "Hilfedatei: Ihre erste Zeile lautet nicht "
                                                  "„PAGELORN“.")
                                << "Hilfe";
    QTest::newRow("folder instead of a file")
        << "." << QByteArray() << "Inhalt"
        << QStringLiteral("Hilfedatei nicht lesbar\n\nDie Hilfedatei „%1“ kann nicht gelesen "
                          "werden.")
        << "Hilfe";
}

void TestHelpWindow::tellsWhatWentWrong()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, topic);
    QFETCH(QString, message);
    QString path = m_folder->filePath(QStringLiteral("fehlt.pgl"));
    if (fileName == ".")
        path = m_folder->path();
    else if (!fileName.isEmpty())
        path = writeFile(fileName, content);

    HelpWindow window;
    window.openHelp(path, topic);
    window.show();
    if (message.contains(QStringLiteral("%1")))
        message = message.arg(QDir::toNativeSeparators(path));
    QCOMPARE(pageText(window), message);
    QTEST(window.windowTitle(), "title");
    auto *back = window.findChild<QAction *>(QStringLiteral("cmdZurück"));
    QVERIFY(!back->isEnabled());
}

void TestHelpWindow::showsTopicFormattedAndMarksIt()
{
    HelpWindow &window = *openShown(QStringLiteral("Öl"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Öl – Kordex-Hilfe"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Öl ist ein Rohstoff. Rohstoff, Rohstoff.\n"));
    const QTextCharFormat format = text->document()->begin().begin().fragment().charFormat();
    QCOMPARE(format.fontPointSize(), 16.0);

    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    QCOMPARE(contents->currentIndex().data().toString(), QStringLiteral("Öl"));
    QVERIFY(contents->selectionModel()->isSelected(contents->currentIndex()));

    // A listed name with blanks leads to its trimmed header; choosing it marks it.
    clickRow(contents, contents->model()->index(2, 0));
    QCOMPARE(pageText(window), QStringLiteral("Der Ober bringt den Rohstoff."));
    QCOMPARE(contents->currentIndex().row(), 2);
    QCOMPARE(window.windowTitle(), QStringLiteral("Ober – Kordex-Hilfe"));

    // A listed topic without a section tells so instead of showing the last one.
    clickRow(contents, contents->model()->index(5, 0));
    QVERIFY(pageText(window).startsWith(QStringLiteral("Thema nicht gefunden")));
    QVERIFY(pageText(window).contains(QStringLiteral("„Verwaist“")));
    QCOMPARE(window.windowTitle(), QStringLiteral("Kordex-Hilfe"));
    QCOMPARE(contents->currentIndex().row(), 5); // the keys go on from the chosen entry

    // A topic missing from the contents is shown, and nothing is marked.
    window.openHelp(m_folder->filePath(QStringLiteral("Kordex Hilfe, neu.pgl")),
                    QStringLiteral("Versteckt"));
    QCOMPARE(pageText(window), QStringLiteral("Nur über die Suche: Geheimgang."));
    QVERIFY(!contents->currentIndex().isValid());
}

void TestHelpWindow::showsContents()
{
    HelpWindow &window = *openShown(QStringLiteral("Inhalt"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(pageText(window),
             QStringLiteral("Kordex-Hilfe\nZug\nÖl\n Ober \nAffe\nÄrger\nVerwaist"));
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    QCOMPARE(listTexts(contents),
             (QStringList {"Zug", QStringLiteral("Öl"), " Ober ", "Affe", QStringLiteral("Ärger"),
                           "Verwaist"}));
    // No topic is shown; the focused list shows the row its keys start from.
    QVERIFY(contents->hasFocus());
    QCOMPARE(contents->currentIndex().row(), 0);
    QCOMPARE(contents->selectionModel()->selectedIndexes(),
             QModelIndexList {contents->currentIndex()});

    // The page's entries are links, reached with Tab and followed with Enter.
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Tab);
    QVERIFY(text->hasFocus());
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(pageText(window).startsWith(QStringLiteral("Öl ist")));
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);

    QTextCursor onAffe(text->document()->findBlockByNumber(4));
    onAffe.movePosition(QTextCursor::NextCharacter);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(onAffe).center());
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
    QCOMPARE(contents->currentIndex().row(), 3);

    clickRow(contents, contents->model()->index(0, 0));
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
}

void TestHelpWindow::showsTxtTopicAsPlainText()
{
    const QByteArray txtHelp
        = crlf({"PAGELORN", "TXT", "Editor", "Neu", "", "", "[Neu]", "Ein {\\b neues} Projekt:", "",
                "\tSpeichern [Strg+S]", "", "[Ende]", "x", ""});
    HelpWindow &window = *openShown(QStringLiteral("Neu"), txtHelp);
    QCOMPARE(window.windowTitle(), QStringLiteral("Neu – Editor"));
    // Under its name as its title, as an RTF topic under the heading its author wrote.
    QCOMPARE(pageText(window),
             QStringLiteral("Neu\n\nEin {\\b neues} Projekt:\n\n\tSpeichern [Strg+S]"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    const QTextCharFormat title = text->document()->begin().begin().fragment().charFormat();
    const QTextCharFormat body = text->document()->lastBlock().begin().fragment().charFormat();
    QCOMPARE(title.fontWeight(), int(QFont::Bold));
    QVERIFY(title.fontPointSize() > body.fontPointSize());
    QCOMPARE(body.fontWeight(), int(QFont::Normal));
    QVERIFY(text->hasFocus());
}

void TestHelpWindow::showsIndexInGermanOrderWithFilter()
{
    HelpWindow &window = *openShown(QStringLiteral("Index"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    QCOMPARE(tabs->currentIndex(), 1);
    auto *index = window.findChild<QListView *>(QStringLiteral("lstIndex"));
    const QStringList german {
        "Affe", QStringLiteral("Ärger"), "Ober", QStringLiteral("Öl"), "Verwaist", "Zug"};
    QCOMPARE(listTexts(index), german);
    QCOMPARE(pageText(window), QStringLiteral("Index\n") + german.join(u'\n'));

    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    QVERIFY(filter->hasFocus());
    QTest::keyClicks(filter, "er");
    QCOMPARE(listTexts(index), (QStringList {QStringLiteral("Ärger"), "Ober", "Verwaist"}));
    QTest::keyClick(filter, Qt::Key_Backspace);
    QTest::keyClick(filter, Qt::Key_Backspace);
    QTest::keyClicks(filter, "ob");
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Ober"));
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(pageText(window), QStringLiteral("Der Ober bringt den Rohstoff."));

    // Umlauts fold: written out or left out, they find the entry.
    filter->clear();
    QTest::keyClicks(filter, "aerg");
    QCOMPARE(listTexts(index), (QStringList {QStringLiteral("Ärger")}));
    filter->clear();
    QTest::keyClicks(filter, "ARG");
    QCOMPARE(listTexts(index), (QStringList {QStringLiteral("Ärger")}));

    // Type-ahead selects the first entry that starts with the text; the arrows move on.
    filter->clear();
    QTest::keyClicks(filter, "v");
    QCOMPARE(listTexts(index), (QStringList {"Verwaist"}));
    filter->clear();
    QCOMPARE(listTexts(index), german);
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Affe"));
    QTest::keyClick(filter, Qt::Key_Down);
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Ärger"));
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(pageText(window), QStringLiteral("Viel Ärger."));
}

void TestHelpWindow::searchFindsAndHighlights()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    tabs->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    QTest::keyClicks(query, "rohstoff");
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdSuchen")), Qt::LeftButton);

    auto *hits = window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    QCOMPARE(hits->topLevelItemCount(), 2);
    QCOMPARE(hits->topLevelItem(0)->text(0), QStringLiteral("Öl"));
    // Under the name, the line of the best hit with the hits marked.
    QCOMPARE(hits->topLevelItem(0)->data(0, helpviewer::SearchPane::contextRole).toString(),
             QStringLiteral("Öl ist ein Rohstoff. Rohstoff, Rohstoff."));
    QCOMPARE(hits->topLevelItem(0)->data(0, helpviewer::SearchPane::marksRole).toList(),
             (QVariantList {QPoint(11, 8), QPoint(21, 8), QPoint(31, 8)}));
    QCOMPARE(hits->topLevelItem(1)->text(0), QStringLiteral("Ober"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblSuchergebnis"))->text(),
             QStringLiteral("2 Themen gefunden."));

    clickRow(hits, hits->model()->index(0, 0));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("Öl ist")));
    const auto marked = text->extraSelections();
    QCOMPARE(marked.size(), 3);
    for (const auto &selection : marked)
        QCOMPARE(selection.cursor.selectedText(), QStringLiteral("Rohstoff"));

    // A word only in a body, with an umlaut typed in capitals.
    query->clear();
    QTest::sendKeyEvent(QTest::Click, query, Qt::Key_unknown, QStringLiteral("Ü"), {});
    QTest::keyClicks(query, "ber");
    QTest::keyClick(query, Qt::Key_Return);
    QCOMPARE(hits->topLevelItemCount(), 1);
    QCOMPARE(hits->topLevelItem(0)->text(0), QStringLiteral("Versteckt"));
    clickRow(hits, hits->model()->index(0, 0));
    QCOMPARE(text->extraSelections().size(), 1);
    QCOMPARE(text->extraSelections().first().cursor.selectedText(), QStringLiteral("über"));

    // Leaving the search for the contents takes the marks away.
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    tabs->setCurrentIndex(0);
    clickRow(contents, contents->model()->index(0, 0));
    QVERIFY(text->extraSelections().isEmpty());
}

void TestHelpWindow::searchTellsNoHits()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"))->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    QTest::keyClicks(query, " Mammut  Panzer");
    QTest::keyClick(query, Qt::Key_Return);
    QCOMPARE(window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"))->topLevelItemCount(), 0);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblSuchergebnis"))->text(),
             QStringLiteral("Kein Thema enthält „Mammut Panzer“."));
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
}

void TestHelpWindow::searchesAsTheReaderTypes()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"))->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    auto *hits = window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    auto *result = window.findChild<QLabel *>(QStringLiteral("lblSuchergebnis"));
    // Another word form, without Enter: found once the typing pauses.
    QTest::keyClicks(query, "Rohstoffe");
    QTRY_COMPARE(hits->topLevelItemCount(), 2);
    QCOMPARE(result->text(), QStringLiteral("2 Themen gefunden."));

    // A query without hits empties the list at once.
    query->clear();
    QTest::keyClicks(query, "Mammut");
    QTest::keyClick(query, Qt::Key_Return);
    QCOMPARE(hits->topLevelItemCount(), 0);
    QCOMPARE(result->text(), QStringLiteral("Kein Thema enthält „Mammut“."));
}

void TestHelpWindow::goesBackAndForwardWithKeys()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    auto *back = window.findChild<QAction *>(QStringLiteral("cmdZurück"));
    auto *forward = window.findChild<QAction *>(QStringLiteral("cmdVorwärts"));
    QVERIFY(!back->isEnabled());
    clickRow(contents, contents->model()->index(3, 0)); // Affe
    clickRow(contents, contents->model()->index(4, 0)); // Ärger
    QCOMPARE(pageText(window), QStringLiteral("Viel Ärger."));

    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
    QCOMPARE(contents->currentIndex().row(), 3);
    QTest::keyClick(contents, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    QVERIFY(!back->isEnabled());
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier); // nothing further back
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
    QVERIFY(forward->isEnabled());

    // A new choice drops the way forward.
    clickRow(contents, contents->model()->index(1, 0)); // Öl
    QVERIFY(!forward->isEnabled());
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    QVERIFY(pageText(window).startsWith(QStringLiteral("Öl ist")));
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));

    // The mouse's back and forward buttons over the text do the same.
    QTest::mouseClick(text->viewport(), Qt::BackButton);
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    QTest::mouseClick(text->viewport(), Qt::ForwardButton);
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
}

void TestHelpWindow::zoomsWithKeys()
{
    HelpWindow &window = *openShown(QStringLiteral("Öl"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    const auto firstSize = [text] {
        return text->document()->begin().begin().fragment().charFormat().fontPointSize();
    };
    QCOMPARE(firstSize(), 16.0);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.zoomFactor(), 1.1);
    QCOMPARE(firstSize(), 16.0 * 1.1);
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window.zoomFactor(), 0.9);
    QCOMPARE(firstSize(), 16.0 * 0.9);
    // The zoom stays while moving on.
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    clickRow(contents, contents->model()->index(0, 0));
    QCOMPARE(firstSize(), 12.0 * 0.9);
}

void TestHelpWindow::copiesSelectedText()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    auto *copy = window.findChild<QAction *>(QStringLiteral("cmdKopieren"));
    QVERIFY(!copy->isEnabled());
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Der Zug fährt.\n"));
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Der Zug fährt.\n"));
}

void TestHelpWindow::keysScrollTheTopicWithoutATextCursor()
{
    HelpWindow &window = *openShown(QStringLiteral("Lang"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QVERIFY(text->hasFocus());
    QScrollBar *scrollBar = text->verticalScrollBar();
    QVERIFY(scrollBar->maximum() > 0);
    QCOMPARE(scrollBar->value(), 0);

    // Each press moves the page at once, not an invisible cursor towards the bottom edge.
    QTest::keyClick(text, Qt::Key_Down);
    const int oneLine = scrollBar->value();
    QVERIFY(oneLine > 0);
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(scrollBar->value() > oneLine);
    QTest::keyClick(text, Qt::Key_PageDown);
    QVERIFY(scrollBar->value() > 2 * oneLine);
    QTest::keyClick(text, Qt::Key_End);
    QCOMPARE(scrollBar->value(), scrollBar->maximum());
    QTest::keyClick(text, Qt::Key_Home);
    QCOMPARE(scrollBar->value(), 0);

    // After the wheel, a key goes on from where the reader is, not from the top.
    scrollBar->setValue(scrollBar->maximum() / 2);
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(scrollBar->value() > scrollBar->maximum() / 2);
}

namespace {

// A link as the RTF reader writes one for a HYPERLINK field, added to the shown topic.
void appendLink(QTextBrowser *text, const QString &label, const QString &address)
{
    QTextCursor cursor(text->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(address);
    cursor.insertText(label, link);
}

void clickText(QTextBrowser *text, const QString &label)
{
    QTextCursor found = text->document()->find(label);
    QVERIFY(!found.isNull());
    found.setPosition(found.selectionStart() + 1);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(found).center());
}

} // namespace

void TestHelpWindow::readsWithTheKeyboard()
{
    HelpWindow &window = *openShown(QStringLiteral("Lang"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    QScrollBar *scrollBar = text->verticalScrollBar();
    QTest::keyClick(text, Qt::Key_PageDown);
    QTest::keyClick(text, Qt::Key_PageDown);
    const int whereTheReaderWas = scrollBar->value();
    QVERIFY(whereTheReaderWas > 0);

    // Back and Forward return to where the reader was on each page.
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    clickRow(contents, contents->model()->index(0, 0)); // Zug
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(pageText(window).startsWith(QStringLiteral("Absatz")));
    QCOMPARE(scrollBar->value(), whereTheReaderWas);
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));

    // Backspace goes back too, to the end of the page where the reader left it.
    QTest::keyClick(text, Qt::Key_Backspace);
    QVERIFY(pageText(window).startsWith(QStringLiteral("Absatz")));
    QCOMPARE(scrollBar->value(), scrollBar->maximum());

    // The tabs have access keys; in a field Backspace edits, and Esc returns to the topic.
    QTest::keyClick(text, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    filter->setFocus();
    QTest::keyClicks(filter, "ob");
    QTest::keyClick(filter, Qt::Key_Backspace);
    QCOMPARE(filter->text(), QStringLiteral("o"));
    QVERIFY(pageText(window).startsWith(QStringLiteral("Absatz")));
    QTest::keyClick(filter, Qt::Key_Escape);
    QVERIFY(text->hasFocus());
    QTest::keyClick(text, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    query->setFocus();
    QTest::keyClick(query, Qt::Key_Escape);
    QVERIFY(text->hasFocus());
    QTest::keyClick(text, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 0);

    // Ctrl+W closes the window.
    QTest::keyClick(text, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
}

void TestHelpWindow::followsLinks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("page"); // empty: the topic stays
    QTest::addColumn<QString>("opened"); // what the desktop is asked to open

    QTest::newRow("jump to a topic") << "#Affe"
                                     << "Ein Affe."
                                     << "";
    QTest::newRow("jump to a topic with an umlaut")
        << QStringLiteral("#Ärger") << QStringLiteral("Viel Ärger.") << "";
    QTest::newRow("jump to a topic missing from the contents")
        << "#Versteckt" << QStringLiteral("Nur über die Suche: Geheimgang.") << "";
    QTest::newRow("jump to a topic the file does not have")
        << "#Gibt es nicht"
        << QStringLiteral("Thema nicht gefunden\n\nDas Thema „Gibt es nicht“ gibt es in dieser "
                          "Hilfe nicht. Wählen Sie links ein Thema aus dem Inhalt oder dem Index, "
                          "oder suchen Sie nach einem Stichwort.")
        << "";
    QTest::newRow("web address") << "https://example.org/kordex?seite=2"
                                 << ""
                                 << "https://example.org/kordex?seite=2";
    QTest::newRow("plain web address") << "http://example.org/"
                                       << ""
                                       << "http://example.org/";
    QTest::newRow("mail address") << "mailto:hilfe@example.org"
                                  << ""
                                  << "mailto:hilfe@example.org";
    QTest::newRow("local file is never opened") << "file:///etc/passwd"
                                                << ""
                                                << "";
    QTest::newRow("other schemes are never opened") << "ftp://example.org/x"
                                                    << ""
                                                    << "";
}

void TestHelpWindow::followsLinks()
{
    QFETCH(QString, address);
    QFETCH(QString, page);
    QStringList desktop;
    common::setLinkOpenerForTesting([&desktop](const QString &link) { desktop << link; });
    const auto restore = qScopeGuard([] { common::setLinkOpenerForTesting({}); });

    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    appendLink(text, QStringLiteral("Verweis"), address);
    const QString before = pageText(window);
    clickText(text, QStringLiteral("Verweis"));

    QFETCH(QString, opened);
    QCOMPARE(desktop, opened.isEmpty() ? QStringList() : QStringList {opened});
    if (page.isEmpty()) {
        QCOMPARE(pageText(window), before);
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("cmdZurück"))->isEnabled());
        return;
    }
    // A jump is a step in the history: Back returns to the topic that held the link.
    QCOMPARE(pageText(window), page);
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
}

void TestHelpWindow::handedOverTopicComesFromTheRebuiltFile()
{
    HelpWindow &window = *openShown(QStringLiteral("Affe"));
    window.showHandedOverTopic(QStringLiteral("Zug"));
    QCOMPARE(pageText(window), QStringLiteral("Der Zug fährt.\n"));
    QByteArray rebuilt = rtfHelp;
    rebuilt.replace("{\\rtf1 Der \\b Zug\\b0  f\\'e4hrt.\\par}", "{\\rtf1 Der Zug h\\'e4lt.\\par}");
    QVERIFY(rebuilt != rtfHelp);
    writeFile(QStringLiteral("Kordex Hilfe, neu.pgl"), rebuilt);
    window.showHandedOverTopic(QStringLiteral("Zug"));
    QCOMPARE(pageText(window), QStringLiteral("Der Zug hält.\n"));
    // The way back is kept.
    window.findChild<QAction *>(QStringLiteral("cmdZurück"))->trigger();
    QCOMPARE(pageText(window), QStringLiteral("Ein Affe."));
}

void TestHelpWindow::followsJumpsAsWordProcessorsWriteThem()
{
    HelpWindow &window = *openShown(QStringLiteral("Verweise"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    clickText(text, QStringLiteral("Ärger-Verweis"));
    QCOMPARE(pageText(window), QStringLiteral("Viel Ärger."));
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    clickText(text, QStringLiteral("Textmarken-Verweis"));
    QCOMPARE(pageText(window), QStringLiteral("Nur über die Suche: Geheimgang."));
}

// Word's table of contents and cross references in a long topic: the link scrolls to its
// bookmark, and the topic stays. Back returns to where the reader was, Forward to the bookmark.
void TestHelpWindow::followsLinksToBookmarksInTheTopic()
{
    HelpWindow &window = *openShown(QStringLiteral("Gliederung"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QScrollBar *scrollBar = text->verticalScrollBar();
    const QString before = pageText(window);
    QCOMPARE(scrollBar->value(), 0);
    clickText(text, QStringLiteral("Zum Schluss"));
    QCOMPARE(pageText(window), before);
    const int atBookmark = scrollBar->value();
    QVERIFY(atBookmark > 0);
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("cmdKopieren"))->isEnabled());
    const auto endShown = [text] {
        const QTextCursor end = text->document()->find(QStringLiteral("Schluss."));
        return text->viewport()->rect().contains(text->cursorRect(end));
    };
    QVERIFY(endShown());

    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pageText(window), before);
    QCOMPARE(scrollBar->value(), 0);
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(scrollBar->value(), atBookmark);
    QVERIFY(endShown());
}

namespace {

struct FindBarParts
{
    QWidget *bar;
    QLineEdit *text;
    QLabel *count;
};

FindBarParts findBar(HelpWindow &window)
{
    return {window.findChild<QWidget *>(QStringLiteral("fraTextSuche")),
            window.findChild<QLineEdit *>(QStringLiteral("txtTextSuche")),
            window.findChild<QLabel *>(QStringLiteral("lblTextTreffer"))};
}

// The marked words of the page, the current hit in capitals.
QStringList findMarks(QTextBrowser *text)
{
    QStringList marks;
    const QColor current = text->palette().color(QPalette::Highlight);
    for (const auto &mark : text->extraSelections()) {
        const QString word = mark.cursor.selectedText();
        marks << (mark.format.background().color() == current ? word.toUpper() : word);
    }
    return marks;
}

} // namespace

void TestHelpWindow::findsInTheTopic()
{
    HelpWindow &window = *openShown(QStringLiteral("Öl"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    const auto *noBar = window.findChild<QWidget *>(QStringLiteral("fraTextSuche"));
    QVERIFY(!noBar || !noBar->isVisible());

    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    const FindBarParts find = findBar(window);
    QVERIFY(find.bar->isVisible());
    QVERIFY(find.text->hasFocus());
    QTest::keyClicks(find.text, "rohstoff");
    QCOMPARE(find.count->text(), QStringLiteral("1 von 3"));
    QCOMPARE(findMarks(text), (QStringList {"ROHSTOFF", "Rohstoff", "Rohstoff"}));

    // F3 and Shift+F3 step through the hits, round the end.
    QTest::keyClick(find.text, Qt::Key_F3);
    QCOMPARE(find.count->text(), QStringLiteral("2 von 3"));
    QCOMPARE(findMarks(text), (QStringList {"Rohstoff", "ROHSTOFF", "Rohstoff"}));
    QTest::keyClick(text, Qt::Key_F3);
    QTest::keyClick(text, Qt::Key_F3);
    QCOMPARE(find.count->text(), QStringLiteral("1 von 3"));
    QTest::keyClick(find.text, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(find.count->text(), QStringLiteral("3 von 3"));
    QTest::keyClick(find.text, Qt::Key_Return);
    QCOMPARE(find.count->text(), QStringLiteral("1 von 3"));
    QTest::keyClick(find.text, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(find.count->text(), QStringLiteral("3 von 3"));

    QTest::keyClicks(find.text, "e");
    QCOMPARE(find.count->text(), QStringLiteral("Nicht gefunden"));
    QVERIFY(findMarks(text).isEmpty());
    QTest::keyClick(find.text, Qt::Key_Backspace);

    // Another topic is searched for the same text while the bar is open.
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    clickRow(contents, contents->model()->index(2, 0)); // Ober
    QCOMPARE(find.count->text(), QStringLiteral("1 von 1"));
    QCOMPARE(findMarks(text), QStringList {"ROHSTOFF"});

    // Esc closes the bar, takes the marks away and returns to the topic.
    find.text->setFocus();
    QTest::keyClick(find.text, Qt::Key_Escape);
    QVERIFY(!find.bar->isVisible());
    QVERIFY(findMarks(text).isEmpty());
    QVERIFY(text->hasFocus());

    // Ctrl+F again offers the last text, selected to be typed over.
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(find.text->selectedText(), QStringLiteral("rohstoff"));
    QTest::keyClicks(find.text, "bringt");
    QCOMPARE(findMarks(text), QStringList {"BRINGT"});
}

void TestHelpWindow::findsFromWhereTheReaderIs()
{
    HelpWindow &window = *openShown(QStringLiteral("Lang"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QScrollBar *scrollBar = text->verticalScrollBar();

    // A hit far down is scrolled into view.
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    const FindBarParts find = findBar(window);
    QTest::keyClicks(find.text, "ende");
    QCOMPARE(find.count->text(), QStringLiteral("1 von 1"));
    const QTextCursor end = text->document()->find(QStringLiteral("Ende"));
    QVERIFY(scrollBar->value() > 0);
    QVERIFY(text->viewport()->rect().contains(text->cursorRect(end)));

    // From the middle of the page, the first hit is the first one in view, not the page's first.
    find.text->clear();
    QTest::keyClick(find.text, Qt::Key_Escape);
    scrollBar->setValue(scrollBar->maximum() / 2);
    const int middle = scrollBar->value();
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(find.text, "absatz");
    QVERIFY(find.count->text().endsWith(QStringLiteral(" von 80")));
    QVERIFY(!find.count->text().startsWith(QStringLiteral("1 ")));
    QVERIFY(qAbs(scrollBar->value() - middle) < text->viewport()->height());
}

namespace {

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + pdftotext.readAllStandardError();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Prints the shown topic and gives the text of the message box that tells of the failure.
QString messageOnPrinting(HelpWindow &window)
{
    ModalDriver message;
    QString told;
    message.whenModalShown(
        [&](QWidget *box) {
            told = qobject_cast<QMessageBox *>(box)->text();
            box->close();
        },
        "QMessageBox", 10000);
    window.findChild<QAction *>(QStringLiteral("cmdDrucken"))->trigger();
    if (!QTest::qWaitFor([&] { return message.handled(); }, 10000))
        return QStringLiteral("(no message shown)");
    return told;
}

} // namespace

void TestHelpWindow::printsTheTopicToAPdfFile()
{
    HelpWindow &window = *openShown(QStringLiteral("Öl"));
    // The shown window has not loaded printing: the module beside the program brings it.
    QCOMPARE(loadedFiles("libQt6PrintSupport"), QStringList());
    const QString pdf = m_folder->filePath(QStringLiteral("Öl gedruckt.pdf"));
    ModalDriver driver;
    driver.whenModalShown([&](QWidget *dialog) { printToFile(dialog, pdf); }, "QPrintDialog");
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QTest::keyClick(text, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(driver.handled());
    QCOMPARE(loadedFiles("libQt6PrintSupport").size(), 1);
    QVERIFY(!driver.failed());
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The text as printed, ligatures spelt out, with the page's number below it.
    QCOMPARE(pdfText(pdf).normalized(QString::NormalizationForm_KC).simplified(),
             QStringLiteral("Öl ist ein Rohstoff. Rohstoff, Rohstoff. 1"));
}

void TestHelpWindow::tellsWhenPrintingFails()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    const QString pdf = m_folder->filePath(QStringLiteral("fehlt/Zug.pdf"));
    ModalDriver dialog;
    dialog.whenModalShown([&](QWidget *shown) { printToFile(shown, pdf); }, "QPrintDialog");
    QCOMPARE(messageOnPrinting(window),
             QStringLiteral("Das Thema konnte nicht in die Datei „%1“ gedruckt werden.")
                 .arg(QDir::toNativeSeparators(pdf)));
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestHelpWindow::tellsWhenThePrintingModuleIsMissing()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    const QString module = m_folder->filePath(QStringLiteral("fehlt/pagelorn-print.so"));
    window.setPrintModule(module);
    QCOMPARE(messageOnPrinting(window),
             QStringLiteral("Das Thema kann nicht gedruckt werden: Das Druckmodul „%1“ "
                            "fehlt oder ist unbrauchbar.")
                 .arg(QDir::toNativeSeparators(module)));
}

namespace {

int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

} // namespace

void TestHelpWindow::everyCommandShowsASymbolOfItsOwn()
{
    HelpWindow *window = openShown(QStringLiteral("Inhalt"));
    QMap<QString, QImage> symbols {
        {QStringLiteral("window"), window->windowIcon().pixmap(32, 32).toImage()}};
    const auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("tlbNavigation"));
    QVERIFY(toolBar);
    for (QAction *action : toolBar->actions()) {
        if (!qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
            continue; // a separator or the zoom level
        const QIcon icon = action->icon();
        symbols.insert(action->objectName(), icon.pixmap(24, 24).toImage());
        // Dimmed where the command is not available.
        QVERIFY2(icon.pixmap(24, 24, QIcon::Disabled).toImage()
                     != symbols.value(action->objectName()),
                 qPrintable(action->objectName()));
        // Sharp on a screen of twice the density: drawn for it, not enlarged.
        const QPixmap dense = icon.pixmap(QSize(24, 24), 2.0);
        QCOMPARE(dense.size(), QSize(48, 48));
        QCOMPARE(dense.devicePixelRatio(), 2.0);
    }
    QCOMPARE(symbols.size(), 11);
    const QList<QString> names = symbols.keys();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QImage &symbol = symbols.value(names.at(i));
        QVERIFY2(opaquePixels(symbol) > symbol.width() * symbol.height() / 10,
                 qPrintable(names.at(i)));
        for (qsizetype j = i + 1; j < names.size(); ++j)
            QVERIFY2(symbols.value(names.at(j)) != symbol,
                     qPrintable(names.at(i) + QStringLiteral(" = ") + names.at(j)));
    }
}

namespace {

QWidget *sidePane(HelpWindow &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
}

QWidget *topicPane(HelpWindow &window)
{
    return window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
}

QAction *command(HelpWindow &window, const QString &name)
{
    auto *action = window.findChild<QAction *>(name);
    if (!action)
        qFatal("no command %s", qPrintable(name));
    return action;
}

// What Tab stops at: an object name, a tool bar button by its command's.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    if (auto *button = qobject_cast<QToolButton *>(focus); button && button->defaultAction())
        return button->defaultAction()->objectName();
    if (qobject_cast<QTabBar *>(focus))
        return QStringLiteral("Reiter");
    return focus->objectName();
}

} // namespace

void TestHelpWindow::sidePaneNeverCollapses()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splSeitenleiste"));
    QVERIFY(splitter);
    QWidget *pane = sidePane(window);
    const int before = pane->width();
    QVERIFY(before > 160);

    // Dragged as far left as the mouse goes, the pane stays at its minimum, not at nothing.
    QSplitterHandle *handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(before + 200, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(before + 200, 0));
    QVERIFY2(pane->width() < before, "the drag did not move the handle");
    QCOMPARE(pane->width(), 160);
    QVERIFY(pane->isVisible());
    QCOMPARE(splitter->sizes().value(0), 160);

    // Dragged right, the topic keeps room to be read in.
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(window.width(), 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(window.width(), 0));
    QVERIFY(topicPane(window)->width() >= 270);
}

void TestHelpWindow::sidePaneYieldsInANarrowWindow()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    QWidget *pane = sidePane(window);
    QWidget *topic = topicPane(window);
    window.resize(900, 600);
    QTRY_COMPARE(window.width(), 900);
    const int paneWidth = pane->width();
    QVERIFY(paneWidth > 200);

    // Narrower: the pane gives way first, the topic keeps a width to read.
    window.resize(620, 600);
    QTRY_COMPARE(window.width(), 620);
    QVERIFY(pane->width() < paneWidth);
    QVERIFY(pane->width() >= 160);
    QVERIFY2(topic->width() >= 400, qPrintable(QString::number(topic->width())));

    // Narrower still: the pane at its minimum, the topic shares what is left, never squeezed.
    window.resize(300, 600);
    QTest::qWait(0);
    QCOMPARE(pane->width(), 160);
    QVERIFY(topic->width() >= 270);

    // Wide again, the pane has its width back.
    window.resize(900, 600);
    QTRY_COMPARE(pane->width(), paneWidth);
}

void TestHelpWindow::sidePaneCommandShowsAndHidesIt()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    QAction *toggle = command(window, QStringLiteral("cmdSeitenleiste"));
    QVERIFY(toggle->isCheckable());
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggle->text(), QStringLiteral("Seitenleiste"));
    QVERIFY(toggle->toolTip().contains(QStringLiteral("F9")));
    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("tlbNavigation"));
    QVERIFY(toolBar->actions().contains(toggle));

    QWidget *topic = topicPane(window);
    const int topicWidth = topic->width();
    QTest::keyClick(topic, Qt::Key_F9);
    QVERIFY(!sidePane(window)->isVisible());
    QVERIFY(!toggle->isChecked());
    QTRY_VERIFY(topic->width() > topicWidth);
    QTest::keyClick(topic, Qt::Key_F9);
    QVERIFY(sidePane(window)->isVisible());
    QTRY_COMPARE(topic->width(), topicWidth);

    // Hidden while the reader is in one of its fields, the focus goes to the topic.
    QTest::keyClick(topic, Qt::Key_D, Qt::AltModifier);
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
    QVERIFY(filter->hasFocus());
    QTest::keyClick(filter, Qt::Key_F9);
    QVERIFY(!sidePane(window)->isVisible());
    QVERIFY(topic->hasFocus());
}

void TestHelpWindow::noCommandFocusesAHiddenField_data()
{
    QTest::addColumn<QString>("command"); // a command's name, or a key with Alt
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");

    QTest::newRow("Index") << "cmdIndex" << 1 << "txtStichwort";
    QTest::newRow("Inhalt") << "cmdInhalt" << 0 << "lstInhalt";
    QTest::newRow("Alt+I") << "I" << 0 << "lstInhalt";
    QTest::newRow("Alt+D") << "D" << 1 << "txtStichwort";
    QTest::newRow("Alt+S") << "S" << 2 << "txtSuchbegriff";
}

void TestHelpWindow::noCommandFocusesAHiddenField()
{
    QFETCH(QString, command);
    QFETCH(int, tab);
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    QWidget *topic = topicPane(window);
    QTest::keyClick(topic, Qt::Key_F9);
    QVERIFY(!sidePane(window)->isVisible());

    if (command.size() == 1)
        QTest::keyClick(topic, Qt::Key(command.at(0).unicode()), Qt::AltModifier);
    else
        ::command(window, command)->trigger();
    QVERIFY(sidePane(window)->isVisible());
    QVERIFY(::command(window, QStringLiteral("cmdSeitenleiste"))->isChecked());
    QCOMPARE(window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"))->currentIndex(), tab);
    QTEST(focusName(), "focus");
    QVERIFY(QApplication::focusWidget()->isVisible());
}

void TestHelpWindow::tabReachesEveryControlInOrder()
{
    HelpWindow &window = *openShown(QStringLiteral("Lang"));
    QWidget *topic = topicPane(window);
    QVERIFY(topic->hasFocus());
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
    window.grab().save("/tmp/frame-window.png");
    QCOMPARE(walk(),
             QStringList({"cmdInhalt", "cmdIndex", "cmdGrößer", "cmdKleiner", "cmdNormalgröße",
                          "cmdDrucken", "cmdSeitenleiste", "Reiter", "lstInhalt", "txtThema"}));

    // The index and the search tabs, their controls made when first shown, and the find bar.
    QTest::keyClick(topic, Qt::Key_D, Qt::AltModifier);
    topic->setFocus();
    QCOMPARE(walk().mid(7), QStringList({"Reiter", "txtStichwort", "lstIndex", "txtThema"}));
    QTest::keyClick(topic, Qt::Key_S, Qt::AltModifier);
    topic->setFocus();
    QCOMPARE(walk().mid(7),
             QStringList({"Reiter", "txtSuchbegriff", "cmdSuchen", "lstTreffer", "txtThema"}));
    QTest::keyClick(topic, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("txtTextSuche"));
    QTest::keyClicks(QApplication::focusWidget(), "Absatz");
    QStringList stops;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops.append(focusName());
    }
    QCOMPARE(stops,
             QStringList(
                 {"cmdVorherigerTreffer", "cmdNächsterTreffer", "cmdSucheSchließen", "cmdInhalt"}));

    // Shift+Tab walks back.
    topic->setFocus();
    QTest::keyClick(topic, Qt::Key_Backtab);
    QCOMPARE(focusName(), QStringLiteral("lstTreffer"));
}

void TestHelpWindow::accessKeysOfTheToolBar_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("command");

    QTest::newRow("Alt+Z Zurück") << 'Z' << "cmdZurück";
    QTest::newRow("Alt+V Vorwärts") << 'V' << "cmdVorwärts";
    QTest::newRow("Alt+H Inhalt") << 'H' << "cmdInhalt";
    QTest::newRow("Alt+X Index") << 'X' << "cmdIndex";
    QTest::newRow("Alt+K Kopieren") << 'K' << "cmdKopieren";
    QTest::newRow("Alt+G Größer") << 'G' << "cmdGrößer";
    QTest::newRow("Alt+E Kleiner") << 'E' << "cmdKleiner";
    QTest::newRow("Alt+N Normalgröße") << 'N' << "cmdNormalgröße";
    QTest::newRow("Alt+U Drucken") << 'U' << "cmdDrucken";
    QTest::newRow("Alt+L Seitenleiste") << 'L' << "cmdSeitenleiste";
}

void TestHelpWindow::accessKeysOfTheToolBar()
{
    QFETCH(char, key);
    QFETCH(QString, command);
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    QWidget *topic = topicPane(window);
    // Every command available: a page to go back to and forward, zoomed, a selection.
    ::command(window, QStringLiteral("cmdInhalt"))->trigger();
    ::command(window, QStringLiteral("cmdIndex"))->trigger();
    ::command(window, QStringLiteral("cmdZurück"))->trigger();
    ::command(window, QStringLiteral("cmdGrößer"))->trigger();
    topic->setFocus();
    QTest::keyClick(topic, Qt::Key_A, Qt::ControlModifier);
    QAction *action = ::command(window, command);
    QVERIFY(action->isEnabled());
    QSignalSpy triggered(action, &QAction::triggered);
    // The print dialog is closed as soon as it shows.
    QTimer closeDialog;
    connect(&closeDialog, &QTimer::timeout, this, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    closeDialog.start(20);
    QTest::keyClick(topic, Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(triggered.count(), 1);
}

void TestHelpWindow::accessKeysAreUnique()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    QStringList keys;
    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("tlbNavigation"));
    for (QAction *action : toolBar->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
            keys.append(QKeySequence::mnemonic(button->text()).toString());
    }
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    for (int tab = 0; tab < tabs->count(); ++tab)
        keys.append(QKeySequence::mnemonic(tabs->tabText(tab)).toString());
    QCOMPARE(keys.size(), 13);
    QVERIFY2(!keys.contains(QString()), qPrintable(keys.join(u' ')));
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

void TestHelpWindow::accessKeysOfTheTabsLeadIntoThem()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    QWidget *topic = topicPane(window);
    QTest::keyClick(topic, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtSuchbegriff"));
    // Typed at once, the words are searched for.
    QTest::keyClicks(QApplication::focusWidget(), "Rohstoff");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto *hits = window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    QCOMPARE(hits->topLevelItemCount(), 2);
    topic->setFocus();
    QTest::keyClick(topic, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("txtStichwort"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(focusName(), QStringLiteral("lstInhalt"));
}

void TestHelpWindow::commandsNeedAHelpFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("enabled");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("not a help file") << QByteArray("pagelorn\r\nRTF\r\n") << false;
    QTest::newRow("a help file") << rtfHelp << true;
}

void TestHelpWindow::commandsNeedAHelpFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, enabled);
    m_window = std::make_unique<HelpWindow>();
    m_window->openHelp(content.isEmpty() ? m_folder->filePath(QStringLiteral("fehlt.pgl"))
                                         : writeFile(QStringLiteral("k.pgl"), content),
                       QStringLiteral("Inhalt"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    for (const char *name :
         {"cmdInhalt", "cmdIndex", "cmdGrößer", "cmdKleiner", "cmdNormalgröße", "cmdDrucken",
          "cmdImThemaSuchen", "cmdWeitersuchen", "cmdRückwärtsSuchen"})
        QVERIFY2(command(*m_window, QString::fromUtf8(name))->isEnabled() == enabled, name);
    QCOMPARE(sidePane(*m_window)->isEnabled(), enabled);
    // Copying needs a selection too; the side pane's command is the window's own.
    QWidget *topic = topicPane(*m_window);
    topic->setFocus();
    QTest::keyClick(topic, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(command(*m_window, QStringLiteral("cmdKopieren"))->isEnabled(), enabled);
    QVERIFY(command(*m_window, QStringLiteral("cmdSeitenleiste"))->isEnabled());
    // Nor do their keys do anything.
    QTest::keyClick(topic, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("txtTextSuche")) != nullptr
                 && m_window->findChild<QLineEdit *>(QStringLiteral("txtTextSuche"))->isVisible(),
             enabled);
}

void TestHelpWindow::showsTheZoomLevel()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    auto *level = window.findChild<QLabel *>(QStringLiteral("lblZoomstufe"));
    QVERIFY(level);
    QVERIFY(!level->isVisible());
    QWidget *topic = topicPane(window);
    QTest::keyClick(topic, Qt::Key_Plus, Qt::ControlModifier);
    QTRY_VERIFY(level->isVisible());
    QCOMPARE(level->text(), QStringLiteral("110\u00A0%"));
    QTest::keyClick(topic, Qt::Key_Minus, Qt::ControlModifier);
    QTRY_VERIFY(!level->isVisible());
    QTest::keyClick(topic, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(topic, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(level->text(), QStringLiteral("80\u00A0%"));
    QTRY_VERIFY(level->isVisible());
    QTest::keyClick(topic, Qt::Key_0, Qt::ControlModifier);
    QTRY_VERIFY(!level->isVisible());
}

void TestHelpWindow::everyControlHasAnAccessibleName()
{
    HelpWindow &window = *openShown(QStringLiteral("Zug"));
    // Every tab and the find bar shown once, so that their controls are made.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    for (int tab = tabs->count() - 1; tab >= 0; --tab)
        tabs->setCurrentIndex(tab);
    QTest::keyClick(topicPane(window), Qt::Key_F, Qt::ControlModifier);

    const auto widgets = window.findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *widget : widgets) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(),
                 qPrintable(widget->metaObject()->className() + QStringLiteral(" ")
                            + widget->objectName()));
        QVERIFY2(!name.contains(u'&'), qPrintable(name));
        ++checked;
    }
    QVERIFY(checked >= 20);
    // The lists and fields say what they are for.
    for (const char *name : {"lstInhalt", "lstIndex", "txtStichwort", "txtSuchbegriff",
                             "lstTreffer", "txtTextSuche"}) {
        auto *widget = window.findChild<QWidget *>(QString::fromUtf8(name));
        QVERIFY2(!widget->accessibleName().isEmpty(), name);
        QVERIFY2(!widget->accessibleDescription().isEmpty(), name);
    }
}

void TestHelpWindow::topicPaneDescribesTheShownPage()
{
    HelpWindow &window = *openShown(QStringLiteral("Öl"));
    QAccessibleInterface *topic = QAccessible::queryAccessibleInterface(topicPane(window));
    QCOMPARE(topic->text(QAccessible::Name), QStringLiteral("Thema"));
    QCOMPARE(topic->text(QAccessible::Description), QStringLiteral("Öl"));
    window.showTopic(QStringLiteral("Ärger"));
    QCOMPARE(topic->text(QAccessible::Description), QStringLiteral("Ärger"));
    window.showTopic(QStringLiteral("Index"));
    QCOMPARE(topic->text(QAccessible::Description), QStringLiteral("Index"));
    window.showTopic(QStringLiteral("Gibt es nicht"));
    QCOMPARE(topic->text(QAccessible::Description), QStringLiteral("Thema nicht gefunden"));
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
