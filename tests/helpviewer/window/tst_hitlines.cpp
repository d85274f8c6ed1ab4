// The search tab's hit lines on Kordex's help as shipped, at the narrowest side pane: every row
// shows the word it was found for, whole; a phrase's line and the shown topic mark the phrase.

#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/pagecolours.h"
#include "helpviewer/window/searchpane.h"
#include "helpviewer/window/sidepane.h"
#include "shownhelp.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>
#include <optional>

using helpviewer::HelpWindow;
using helpviewer::SearchPane;
using helpviewer::SidePaneSplitter;

namespace {

// Reads the whole help file at once. It is called from the test class's constructor, before Qt
// Test runs any test function, so a QVERIFY could not report a missing file here; qFatal ends the
// program instead.
QByteArray kordexHelp()
{
    QFile file(QStringLiteral(KORDEX_OUTPUT_DIR "/Kordex.pgl"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", KORDEX_OUTPUT_DIR "/Kordex.pgl");
    return file.readAll();
}

// The space the delegate leaves around a row's text.
constexpr int rowPadding = 2;

// The columns of an image of a row's hit line where the mark's colour shows: the first run of
// them, as first and last column.
std::optional<std::pair<int, int>> firstMarkedColumns(const QImage &line, const QColor &mark)
{
    // Stays empty until a marked column turns up, so a line without the mark's colour gives
    // nullopt and not a run of width zero.
    std::optional<std::pair<int, int>> run;
    for (int x = 0; x < line.width(); ++x) {
        bool marked = false;
        // One pixel of the exact colour is enough for a column to count, because the letters drawn
        // over the mark cover part of it.
        for (int y = 0; !marked && y < line.height(); ++y)
            marked = line.pixelColor(x, y).rgb() == mark.rgb();
        // With columns 5 to 7 marked and again from 12 on, the run opens as {5, 5}, grows to {5,
        // 7}, and the unmarked column 8 ends the loop. A second mark is thus never joined to the
        // first.
        if (marked && !run)
            run = {x, x};
        else if (marked && run->second == x - 1)
            run->second = x;
        else if (!marked && run)
            break;
    }
    return run;
}

// A mark is stored as a point: x is where it starts in the text, y how many characters it has. The
// marks (0, 5) and (6, 5) on "erste Level" give "erste" and "Level".
QStringList markedTexts(const QString &text, const QVariantList &marks)
{
    QStringList texts;
    for (const QVariant &mark : marks)
        texts.append(text.mid(mark.toPoint().x(), mark.toPoint().y()));
    return texts;
}

} // namespace

class TestHitLines : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

public:
    TestHitLines()
        : ShownHelpTest(QStringLiteral("Kordex.pgl"), kordexHelp())
    { }

private slots:
    void everyRowShowsItsHitAtTheNarrowestPane_data();
    void everyRowShowsItsHitAtTheNarrowestPane();
    void aPhraseIsMarkedAsAPhrase_data();
    void aPhraseIsMarkedAsAPhrase();

private:
    QTreeWidget *search(HelpWindow &window, const QString &query);
};

// Searches as a reader would. The tab is brought to the front first, so that the button is visible
// when the click reaches it. The returned list belongs to the window, and the callers read it
// straight away, so the hits must be there when the click returns.
QTreeWidget *TestHitLines::search(HelpWindow &window, const QString &query)
{
    window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"))->setCurrentIndex(2);
    window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"))->setText(query);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdSuchen")), Qt::LeftButton);
    return window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
}

void TestHitLines::everyRowShowsItsHitAtTheNarrowestPane_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("a word that stands late in its lines") << "Panzer";
    QTest::newRow("a word typed without umlaut") << "gebaeude";
    // The quotation marks are part of the query; they make it a phrase.
    QTest::newRow("a phrase") << "\"erste Level\"";
}

void TestHitLines::everyRowShowsItsHitAtTheNarrowestPane()
{
    QFETCH(QString, query);
    HelpWindow &window = openShown(QStringLiteral("Kordex"));
    auto *splitter = window.findChild<SidePaneSplitter *>(QStringLiteral("splSeitenleiste"));
    QVERIFY(splitter);
    // Asks for no width at all and lets the splitter raise it to the least it grants. The check
    // that follows also fails if the pane is folded away to nothing.
    splitter->setSizes({0, splitter->width()});
    QCOMPARE(helpwindowtest::sidePane(window)->width(), SidePaneSplitter::sidePaneMinimumWidth);
    QTreeWidget *hits = search(window, query);
    // Without a hit the loop below would check nothing and the test would pass.
    QVERIFY(hits->topLevelItemCount() > 0);
    // The tab's controls are laid out in the pane once the events of their first showing are.
    QTRY_VERIFY(hits->width() < SidePaneSplitter::sidePaneMinimumWidth);

    // Taken from the list's own palette, since the pixels are later compared with this colour
    // exactly.
    const QColor mark = helpviewer::markColours(hits->palette()).background;
    const QFontMetricsF metrics(hits->font());
    const int lineHeight = QFontMetrics(hits->font()).height();
    for (int row = 0; row < hits->topLevelItemCount(); ++row) {
        const QModelIndex index = hits->model()->index(row, 0);
        const QString line = index.data(SearchPane::contextRole).toString();
        const QVariantList marks = index.data(SearchPane::marksRole).toList();
        if (marks.isEmpty())
            continue; // found by its name alone
        hits->scrollTo(index);
        // Cutting the rectangle to the viewport makes a row that is partly scrolled out lower than
        // its full height, which the next check finds.
        const QRect rect = hits->visualRect(index) & hits->viewport()->rect();
        QVERIFY2(rect.height() == hits->visualRect(index).height(), "row not wholly in view");
        // On a screen with a scale factor the grab has more pixels than the rectangle. Scaling it
        // back makes a column equal one unit of the font metrics; the default fast scaling picks
        // pixels without blending them, so the mark's colour stays exact.
        const QImage image = hits->viewport()->grab(rect).toImage().scaled(rect.size());
        // Leaves out the padding and the row's first text line. With a line height of 16 and a row
        // of 36, the copy starts at 18 and is 36 - 16 - 4 = 16 high.
        const QImage hitLine = image.copy(0, rowPadding + lineHeight, image.width(),
                                          image.height() - lineHeight - 2 * rowPadding);
        const auto columns = firstMarkedColumns(hitLine, mark);
        const QString word = markedTexts(line, marks).first();
        const QByteArray where = QStringLiteral("row %1 (%2), \"%3\" in \"%4\"")
                                     .arg(row)
                                     .arg(index.data().toString(), word, line)
                                     .toUtf8();
        QVERIFY2(columns, where.constData());
        // In a row 200 wide this is column 195, and a word counts as fitting up to a width of 191.
        const int lineEnd = rect.width() - 1 - 2 * rowPadding; // where the line is cut
        if (metrics.horizontalAdvance(word) > lineEnd - 2 * rowPadding) {
            // A word wider than the row begins it.
            QVERIFY2(columns->first <= 2 * rowPadding + 1 && columns->second == lineEnd,
                     where.constData());
            continue;
        }
        // Whole: as wide as the word, and ending short of the edge the line is cut at.
        QVERIFY2(columns->second - columns->first + 2 >= metrics.horizontalAdvance(word),
                 where.constData());
        QVERIFY2(columns->second < lineEnd, where.constData());
    }
}

void TestHitLines::aPhraseIsMarkedAsAPhrase_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("topic");
    // The marked words as they stand in the text, not as typed: "ersten Levels" has to mark
    // "erste" and "Level".
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("not in a compound of its last word")
        << "\"erste Level\""
        << "Erstes Bau - Level" << QStringList {"erste", "Level"};
    QTest::newRow("the compound when it is quoted")
        << "\"erste Baulevel\""
        << "Erstes Bau - Level" << QStringList {"erste", "Baulevel"};
    QTest::newRow("its words in other forms")
        << "\"ersten Levels\""
        << "Erstes Bau - Level" << QStringList {"erste", "Level"};
}

void TestHitLines::aPhraseIsMarkedAsAPhrase()
{
    QFETCH(QString, query);
    QFETCH(QString, topic);
    HelpWindow &window = openShown(QStringLiteral("Kordex"));
    QTreeWidget *hits = search(window, query);
    const QList<QTreeWidgetItem *> found = hits->findItems(topic, Qt::MatchExactly);
    // Exactly one hit may bear the topic's title; this also guards the call to first() below.
    QCOMPARE(found.size(), 1);
    QTreeWidgetItem *hit = found.first();
    // The hit's line in the list.
    QTEST(markedTexts(hit->data(0, SearchPane::contextRole).toString(),
                      hit->data(0, SearchPane::marksRole).toList()),
          "marked");
    // The topic it shows.
    helpwindowtest::clickRow(hits, hits->indexFromItem(hit));
    QTextBrowser *page = helpwindowtest::topicPane(window);
    QVERIFY(page->toPlainText().startsWith(topic));
    QStringList marked;
    // The page carries its marks as extra selections. The list is compared whole, so an additional
    // mark elsewhere on the page or another order fails too.
    for (const QTextEdit::ExtraSelection &selection : page->extraSelections())
        marked.append(selection.cursor.selectedText());
    QTEST(marked, "marked");
}

QTEST_MAIN(TestHitLines)
#include "tst_hitlines.moc"
