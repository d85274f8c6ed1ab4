// The help window's commands: their symbols, their access keys, the zoom level beside them, and
// that they wait for a help file.

#include "helpviewer/window/helpwindow.h"
#include "shownhelp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::command;
using helpwindowtest::sidePane;
using helpwindowtest::topicPane;
using helpwindowtest::windowTestHelp;

namespace {

// Counts each pixel that shows at all, so the half-transparent pixels of a smooth edge weigh as
// much as solid ones.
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

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test: it
// fills the table for the slot of the same name, which then runs once for each row.
class TestHelpCommands : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void everyCommandShowsASymbolOfItsOwn();
    void accessKeysOfTheToolBar_data();
    void accessKeysOfTheToolBar();
    void accessKeysAreUnique();
    void commandsNeedAHelpFile_data();
    void commandsNeedAHelpFile();
    void showsTheZoomLevel();
};

void TestHelpCommands::everyCommandShowsASymbolOfItsOwn()
{
    HelpWindow &window = openShown(QStringLiteral("Inhalt"));
    // Keyed by object name, so that a failure can name the symbol. The window's own icon joins in
    // under "window".
    QMap<QString, QImage> symbols {
        {QStringLiteral("window"), window.windowIcon().pixmap(32, 32).toImage()}};
    const auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("tlbNavigation"));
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
        // QIcon does not enlarge: an icon with nothing bigger than 24 pixels would give a smaller
        // pixmap here and fail.
        QCOMPARE(dense.size(), QSize(48, 48));
        QCOMPARE(dense.devicePixelRatio(), 2.0);
    }
    // Ten tool buttons and the window. Two actions that share an object name would overwrite each
    // other in the map and leave the count short.
    QCOMPARE(symbols.size(), 11);
    const QList<QString> names = symbols.keys();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QImage &symbol = symbols.value(names.at(i));
        // An empty or nearly empty symbol fails: at 24 by 24 pixels a tenth of 576 is 57, so at
        // least 58 must show something.
        QVERIFY2(opaquePixels(symbol) > symbol.width() * symbol.height() / 10,
                 qPrintable(names.at(i)));
        // Starting at i + 1 compares each pair once, 55 pairs for 11 symbols, and no symbol with
        // itself.
        for (qsizetype j = i + 1; j < names.size(); ++j)
            QVERIFY2(symbols.value(names.at(j)) != symbol,
                     qPrintable(names.at(i) + QStringLiteral(" = ") + names.at(j)));
    }
}

void TestHelpCommands::accessKeysOfTheToolBar_data()
{
    // Must be a capital letter: the test casts it to Qt::Key, whose letter values are those of the
    // ASCII capitals.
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

void TestHelpCommands::accessKeysOfTheToolBar()
{
    QFETCH(char, key);
    // This local hides the helper function of the same name, hence ::command below.
    QFETCH(QString, command);
    // From Zug to Inhalt to Index and one step back: the history then stands on Inhalt, with Zug
    // behind it and Index ahead.
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    QWidget *topic = topicPane(window);
    // Every command available: a page to go back to and forward, zoomed, a selection.
    ::command(window, QStringLiteral("cmdInhalt"))->trigger();
    ::command(window, QStringLiteral("cmdIndex"))->trigger();
    ::command(window, QStringLiteral("cmdZurück"))->trigger();
    ::command(window, QStringLiteral("cmdGrößer"))->trigger();
    // Selected after the page changes, so that the selection is on the page now shown.
    topic->setFocus();
    QTest::keyClick(topic, Qt::Key_A, Qt::ControlModifier);
    QAction *action = ::command(window, command);
    QVERIFY(action->isEnabled());
    QSignalSpy triggered(action, &QAction::triggered);
    // The print dialog is closed as soon as it shows.
    QTimer closeDialog;
    // The timer has to run before the key is pressed, as a modal dialog may hold up the code that
    // opened it. It fires every 20 ms until the test ends and does nothing while no dialog is
    // open.
    connect(&closeDialog, &QTimer::timeout, this, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    closeDialog.start(20);
    QTest::keyClick(topic, Qt::Key(key), Qt::AltModifier);
    // Waits, because a button reached by its access key clicks only after it has shown itself
    // pressed for a moment.
    QTRY_COMPARE(triggered.count(), 1);
}

void TestHelpCommands::accessKeysAreUnique()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    // Holds the keys as text such as "Alt+Z", first those of the buttons, then those of the tabs.
    QStringList keys;
    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("tlbNavigation"));
    for (QAction *action : toolBar->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
            keys.append(QKeySequence::mnemonic(button->text()).toString());
    }
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    for (int tab = 0; tab < tabs->count(); ++tab)
        keys.append(QKeySequence::mnemonic(tabs->tabText(tab)).toString());
    // Ten buttons and three tabs.
    QCOMPARE(keys.size(), 13);
    // A text without an access key gives an empty string. Checked first, so that a missing key is
    // not reported as a duplicate.
    QVERIFY2(!keys.contains(QString()), qPrintable(keys.join(u' ')));
    // The set drops duplicates: two equal keys would leave 12 of 13.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

void TestHelpCommands::commandsNeedAHelpFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("enabled");

    QTest::newRow("no file") << QByteArray() << false;
    // Not empty, so it is opened like a real file, yet the commands must stay as unavailable as
    // with no file.
    QTest::newRow("not a help file") << QByteArray("pagelorn\r\nRTF\r\n") << false;
    QTest::newRow("a help file") << windowTestHelp() << true;
}

void TestHelpCommands::commandsNeedAHelpFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, enabled);
    HelpWindow &window = content.isEmpty() ? showHelpFile(QStringLiteral("Inhalt"))
                                           : openShown(QStringLiteral("Inhalt"), content);
    // The focus and the key presses below need the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Zurück and Vorwärts are left out, since they depend on the history as well.
    for (const char *name :
         {"cmdInhalt", "cmdIndex", "cmdGrößer", "cmdKleiner", "cmdNormalgröße", "cmdDrucken",
          "cmdImThemaSuchen", "cmdWeitersuchen", "cmdRückwärtsSuchen"})
        QVERIFY2(command(window, QString::fromUtf8(name))->isEnabled() == enabled, name);
    QCOMPARE(sidePane(window)->isEnabled(), enabled);
    // Copying needs a selection too; the side pane's command is the window's own.
    QWidget *topic = topicPane(window);
    topic->setFocus();
    QTest::keyClick(topic, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(command(window, QStringLiteral("cmdKopieren"))->isEnabled(), enabled);
    QVERIFY(command(window, QStringLiteral("cmdSeitenleiste"))->isEnabled());
    // Nor do their keys do anything.
    QTest::keyClick(topic, Qt::Key_F, Qt::ControlModifier);
    // The find field may not exist or may be hidden; either counts as not shown.
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("txtTextSuche")) != nullptr
                 && window.findChild<QLineEdit *>(QStringLiteral("txtTextSuche"))->isVisible(),
             enabled);
}

void TestHelpCommands::showsTheZoomLevel()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    auto *level = window.findChild<QLabel *>(QStringLiteral("lblZoomstufe"));
    QVERIFY(level);
    // At the normal size the level is hidden.
    QVERIFY(!level->isVisible());
    QWidget *topic = topicPane(window);
    QTest::keyClick(topic, Qt::Key_Plus, Qt::ControlModifier);
    QTRY_VERIFY(level->isVisible());
    // One step is ten points, and a no-break space precedes the percent sign.
    QCOMPARE(level->text(), QStringLiteral("110\u00A0%"));
    QTest::keyClick(topic, Qt::Key_Minus, Qt::ControlModifier);
    QTRY_VERIFY(!level->isVisible());
    // Two steps down from 100: 90, then 80.
    QTest::keyClick(topic, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(topic, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(level->text(), QStringLiteral("80\u00A0%"));
    QTRY_VERIFY(level->isVisible());
    // Ctrl+0 returns to the normal size from any level, here from 80, and the label goes again.
    QTest::keyClick(topic, Qt::Key_0, Qt::ControlModifier);
    QTRY_VERIFY(!level->isVisible());
}

QTEST_MAIN(TestHelpCommands)
#include "tst_helpcommands.moc"
