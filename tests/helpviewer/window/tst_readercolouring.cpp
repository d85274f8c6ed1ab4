#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/window/readercolours.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

Q_DECLARE_METATYPE(helpviewer::ReaderColours)

// The reader's colours are put on a page in one edit: the page is laid out again once, not
// once per link (a contents page of a hundred links was laid out a hundred times at start).
class TestReaderColouring : public QObject
{
    Q_OBJECT

private slots:
    void oneEditForTheWholePage_data();
    void oneEditForTheWholePage();
};

namespace {

const helpviewer::ReaderColours lightPage {Qt::black, Qt::white, QColor(0, 0, 238)};
const helpviewer::ReaderColours darkPage {Qt::white, QColor(30, 30, 30), QColor(42, 130, 218)};

// A contents page: a heading and a list of links.
void writeLinkList(QTextDocument &page, int links)
{
    QTextCursor cursor(&page);
    cursor.insertText(QStringLiteral("Inhalt"));
    QTextCharFormat link;
    link.setAnchor(true);
    for (int i = 0; i < links; ++i) {
        cursor.insertBlock();
        link.setAnchorHref(QStringLiteral("#thema%1").arg(i));
        cursor.insertText(QStringLiteral("Thema %1").arg(i), link);
    }
}

// A shaded table with a link in it and bordered cells, and a marked word.
const char shadedTable[]
    = "{\\rtf1{\\colortbl;\\red217\\green217\\blue217;\\red255\\green255\\blue0;}"
      "\\trowd\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clcbpat1\\cellx2000"
      "\\clbrdrl\\brdrs\\brdrw10\\cellx4000"
      "\\pard\\intbl Kopf {\\field{\\*\\fldinst HYPERLINK \"#Eins\"}{\\fldrslt Verweis}}\\cell"
      " Zelle\\cell\\row"
      "\\pard {\\highlight2 Markiert} und {\\field{\\*\\fldinst HYPERLINK \"#Zwei\"}"
      "{\\fldrslt noch einer}}.\\par}";

} // namespace

void TestReaderColouring::oneEditForTheWholePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<helpviewer::ReaderColours>("colours");
    QTest::newRow("contents page of 96 links, light") << QStringLiteral("links") << lightPage;
    QTest::newRow("contents page of 96 links, dark") << QStringLiteral("links") << darkPage;
    QTest::newRow("shaded table with links and borders") << QStringLiteral("table") << darkPage;
}

void TestReaderColouring::oneEditForTheWholePage()
{
    QFETCH(QString, page);
    QFETCH(helpviewer::ReaderColours, colours);
    QTextDocument document;
    if (page == u"links")
        writeLinkList(document, 96);
    else
        helpviewer::renderRtf(shadedTable, document);

    document.documentLayout(); // as shown: the page is laid out after each edit
    document.setTextWidth(500);
    QSignalSpy changes(&document, &QTextDocument::contentsChange);
    helpviewer::applyReaderColours(document, colours);
    QCOMPARE(changes.count(), 1);

    // And every link has its colour, as before.
    int links = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            ++links;
            QVERIFY2(format.hasProperty(QTextFormat::ForegroundBrush),
                     qPrintable(piece.fragment().text()));
        }
    }
    QVERIFY(links >= 2);
}

QTEST_MAIN(TestReaderColouring)
#include "tst_readercolouring.moc"
