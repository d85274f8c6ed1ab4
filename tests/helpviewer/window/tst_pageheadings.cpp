// The headings of a page as a screen reader and printing find them, and headings kept with the
// paragraph after them on printed pages.

#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/window/pageheadings.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using namespace helpviewer;

namespace {

struct Heading
{
    QString text;
    int level;
    bool operator==(const Heading &) const = default;
};

QList<Heading> headingsOf(const QTextDocument &page)
{
    QList<Heading> found;
    for (const PageHeading &heading : pageHeadings(page)) {
        QTextCursor cursor(const_cast<QTextDocument *>(&page));
        cursor.setPosition(heading.start);
        cursor.setPosition(heading.end, QTextCursor::KeepAnchor);
        found.append({cursor.selectedText(), heading.level});
    }
    return found;
}

// A help topic as the help files write one: 10-point text, its title 16 points bold, its
// sections' headings 12 points bold.
QByteArray topic(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 " + body + "}";
}

// Found by the comparison of lists of headings, where they differ.
char *toString(const Heading &heading)
{
    return qstrdup(heading.text.toUtf8() + " (" + QByteArray::number(heading.level) + ')');
}

// The page the line of the block is printed on.
int pageOfLine(const QTextDocument &page, const QTextBlock &block, int line = 0)
{
    const QRectF rect = page.documentLayout()->blockBoundingRect(block);
    const qreal y = rect.top() + block.layout()->lineAt(line).y() + 1;
    return static_cast<int>(y / page.pageSize().height());
}

QTextBlock blockWith(const QTextDocument &page, const QString &text)
{
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        if (block.text() == text)
            return block;
    }
    return {};
}

// More lines than a page holds, whatever the fonts.
constexpr int linesPerPage = 25;

// A topic with filler lines before a heading and its paragraph, laid out on small pages.
void writePrintedTopic(QTextDocument &page, int fillerLines, const QByteArray &afterHeading)
{
    QByteArray body = "{\\b\\fs32 Titel}\\par ";
    for (int i = 0; i < fillerLines; ++i)
        body += "Zeile " + QByteArray::number(i) + "\\par ";
    body += "{\\b\\fs24 Siehe auch}\\par " + afterHeading + "}";
    renderRtf(topic(body), page);
    page.setPageSize(QSizeF(400, 300));
    page.pageCount(); // laid out
}

// The fewest filler lines, from the given page on, that put the heading where asked: at a page's
// foot with its paragraph on the next page, or at the top of a page.
enum class Place { Foot, Top };
int linesPutting(Place place, int fromPage)
{
    for (int lines = fromPage * linesPerPage; lines < (fromPage + 2) * linesPerPage; ++lines) {
        QTextDocument page;
        writePrintedTopic(page, lines, "\\par Mehr.");
        const QTextBlock heading = blockWith(page, QStringLiteral("Siehe auch"));
        const QTextBlock neighbour = place == Place::Foot
            ? blockWith(page, QStringLiteral("Mehr."))
            : heading.previous(); // the last filler line
        if (pageOfLine(page, heading) != pageOfLine(page, neighbour))
            return lines;
    }
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(QList<Heading>)

class TestPageHeadings : public QObject
{
    Q_OBJECT

private slots:
    void findsHeadings_data();
    void findsHeadings();
    void keepsHeadingWithNextParagraph_data();
    void keepsHeadingWithNextParagraph();
};

void TestPageHeadings::findsHeadings_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QList<Heading>>("headings");

    QTest::newRow("a help topic: larger bold paragraphs, the largest level 1")
        << topic("\\pard\\sa160{\\b\\fs32 Kaserne}\\par\\pard Text der Kaserne.\\par"
                 "{\\b\\fs24 Bewaffnung}\\par Text.\\par{\\b\\fs24 Siehe auch}\\par Mehr.")
        << QList<Heading> {{"Kaserne", 1}, {"Bewaffnung", 2}, {"Siehe auch", 2}};
    QTest::newRow("a bold paragraph in the text's size, or a long one, is no heading")
        << topic("{\\b\\fs32 Titel}\\par{\\b Hinweis:} Text.\\par{\\b Fett}\\par{\\b\\fs24 "
                 + QByteArray(250, 'x') + "}\\par Text.")
        << QList<Heading> {{"Titel", 1}};
    QTest::newRow("a larger bold paragraph that is only partly bold or a link is none")
        << topic("{\\b\\fs32 Titel}\\par{\\b\\fs24 Halb} fett\\par{\\field{\\*\\fldinst "
                 "HYPERLINK \"#Ziel\"}{\\fldrslt{\\b\\fs24 Verweis}}}\\par Text.")
        << QList<Heading> {{"Titel", 1}};
    QTest::newRow("larger bold text in a table's cell is none")
        << topic("{\\b\\fs32 Titel}\\par\\trowd\\cellx2000\\cellx4000\\pard\\intbl{\\b\\fs24 "
                 "Spalte}\\cell\\pard\\intbl Wert\\cell\\row\\pard Text.")
        << QList<Heading> {{"Titel", 1}};
    QTest::newRow("outline levels the author gave are the headings, and only they")
        << topic("{\\b\\fs32 Fett und gross}\\par\\pard\\outlinelevel0 Erste Ebene\\par\\pard "
                 "Text.\\par\\pard\\outlinelevel2 Dritte Ebene\\par\\pard\\outlinelevel9 Text")
        << QList<Heading> {{"Erste Ebene", 1}, {"Dritte Ebene", 3}};
    QTest::newRow("a page without larger text has no headings")
        << topic("Text.\\par{\\b Fett}\\par") << QList<Heading> {};
}

void TestPageHeadings::findsHeadings()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QList<Heading>, headings);
    QTextDocument page;
    renderRtf(rtf, page);
    QCOMPARE(headingsOf(page), headings);
}

void TestPageHeadings::keepsHeadingWithNextParagraph_data()
{
    QTest::addColumn<int>("fillerLines");
    QTest::addColumn<QByteArray>("afterHeading");
    QTest::addColumn<bool>("moved");

    // A page holds about 20 lines; the heading's paragraph follows an empty one. The rows
    // that move a heading start from a count of lines that leaves it at a page's foot.
    QTest::newRow("a heading at a page's foot starts the next page")
        << linesPutting(Place::Foot, 0) << QByteArray("\\par Mehr.") << true;
    QTest::newRow("a heading whose paragraph fits on its page stays")
        << 8 << QByteArray("\\par Mehr.") << false;
    QTest::newRow("a heading at the top of a page stays")
        << linesPutting(Place::Top, 0) << QByteArray("\\par Mehr.") << false;
    QTest::newRow("a page of more than 40 printed pages stays as it is")
        << linesPutting(Place::Foot, 41) << QByteArray("\\par Mehr.") << false;
}

void TestPageHeadings::keepsHeadingWithNextParagraph()
{
    QFETCH(int, fillerLines);
    QFETCH(QByteArray, afterHeading);
    QFETCH(bool, moved);
    QVERIFY(fillerLines >= 0);
    QTextDocument page;
    writePrintedTopic(page, fillerLines, afterHeading);
    const QTextBlock heading = blockWith(page, QStringLiteral("Siehe auch"));
    const QTextBlock next = blockWith(page, QStringLiteral("Mehr."));
    QVERIFY(heading.isValid() && next.isValid());
    const int headingPage = pageOfLine(page, heading);

    keepHeadingsWithNext(page);

    page.pageCount();
    QCOMPARE(pageOfLine(page, heading) > headingPage, moved);
    if (page.pageCount() <= 40)
        QCOMPARE(pageOfLine(page, heading), pageOfLine(page, next));
}

QTEST_MAIN(TestPageHeadings)
#include "tst_pageheadings.moc"
