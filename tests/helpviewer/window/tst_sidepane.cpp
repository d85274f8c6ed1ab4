// The side pane beside the topic: never collapsed, yielding first in a narrow window, shown and
// hidden by its command, and shown again by every command that leads into it.

#include "helpviewer/window/helpwindow.h"
#include "shownhelp.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::command;
using helpwindowtest::focusName;
using helpwindowtest::sidePane;
using helpwindowtest::topicPane;

class TestSidePane : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void sidePaneNeverCollapses();
    void sidePaneYieldsInANarrowWindow();
    void sidePaneCommandShowsAndHidesIt();
    void noCommandFocusesAHiddenField_data();
    void noCommandFocusesAHiddenField();
};

void TestSidePane::sidePaneNeverCollapses()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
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

void TestSidePane::sidePaneYieldsInANarrowWindow()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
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

void TestSidePane::sidePaneCommandShowsAndHidesIt()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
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

void TestSidePane::noCommandFocusesAHiddenField_data()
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

void TestSidePane::noCommandFocusesAHiddenField()
{
    QFETCH(QString, command);
    QFETCH(int, tab);
    HelpWindow &window = openShown(QStringLiteral("Zug"));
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

QTEST_MAIN(TestSidePane)
#include "tst_sidepane.moc"
