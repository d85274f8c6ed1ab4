// A topic printed to a PDF file: no printed page ends with a heading whose paragraph is on the
// next, read back from the file as a reader would see it.

#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/window/fittedpictures.h"
#include "helpviewer/window/pageprinting.h"
#include "pdftext.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace helpviewer;

namespace {

// The pages' texts, as pdftotext separates them, each without its page number.
QStringList pdfPages(const QString &path)
{
    QStringList pages = testsupport::pdfText(path).split(u'\f');
    static const QRegularExpression pageNumber(QStringLiteral("\\n+\\d+$"));
    for (QString &page : pages)
        page = page.trimmed().remove(pageNumber);
    pages.removeAll(QString());
    return pages;
}

QByteArray topicWithLines(int lines)
{
    QByteArray body = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 "
                      "{\\b\\fs32 Info}\\par ";
    for (int i = 1; i <= lines; ++i)
        body += "Zeile " + QByteArray::number(i) + "\\par ";
    return body + "\\par{\\b\\fs24 Siehe auch}\\par Kaserne, Fabrik}";
}

} // namespace

class TestPagePrinting : public QObject
{
    Q_OBJECT

private slots:
    void keepsHeadingWithItsParagraph();
};

// Topics of more and more lines, until the heading's paragraph has passed a page's foot: for
// one of them the heading would be the foot's last line.
void TestPagePrinting::keepsHeadingWithItsParagraph()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FittedPictures pictures;
    bool headingOpenedPage = false;
    for (int lines = 40; lines <= 80 && !headingOpenedPage; ++lines) {
        QTextDocument topic;
        renderRtf(topicWithLines(lines), topic);
        const QString path = folder.filePath(QStringLiteral("info-%1.pdf").arg(lines));
        {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::A4));
            printPage(topic, writer, pictures);
        }
        const QStringList pages = pdfPages(path);

        QVERIFY2(!pages.isEmpty() && pages.size() <= 2, qPrintable(pages.join(u'|')));
        QVERIFY2(!pages.first().endsWith(QStringLiteral("Siehe auch")),
                 qPrintable(QStringLiteral("%1 lines: page 1 ends with the heading").arg(lines)));
        headingOpenedPage
            = pages.size() == 2 && pages.last().startsWith(QStringLiteral("Siehe auch"));
    }
    QVERIFY2(headingOpenedPage, "no topic put its heading at a page's foot");
}

QTEST_MAIN(TestPagePrinting)
#include "tst_pageprinting.moc"
