// The find bar below the topic: Ctrl+F, the hits marked and counted, F3 and Enter through them,
// the same text found in the next topic, and Esc.

#include "helpviewer/window/helpwindow.h"
#include "shownhelp.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::clickRow;

namespace {

struct FindBarWidgets
{
    QWidget *bar;
    QLineEdit *text;
    QLabel *count;
};

FindBarWidgets findBar(HelpWindow &window)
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

class TestFindBar : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void findsInTheTopic();
    void findsFromWhereTheReaderIs();
};

void TestFindBar::findsInTheTopic()
{
    HelpWindow &window = openShown(QStringLiteral("Öl"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    const auto *noBar = window.findChild<QWidget *>(QStringLiteral("fraTextSuche"));
    QVERIFY(!noBar || !noBar->isVisible());

    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    const FindBarWidgets find = findBar(window);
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

void TestFindBar::findsFromWhereTheReaderIs()
{
    HelpWindow &window = openShown(QStringLiteral("Lang"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QScrollBar *scrollBar = text->verticalScrollBar();

    // A hit far down is scrolled into view.
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    const FindBarWidgets find = findBar(window);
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

QTEST_MAIN(TestFindBar)
#include "tst_findbar.moc"
