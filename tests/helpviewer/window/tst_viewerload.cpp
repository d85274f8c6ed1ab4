// Help files under a megabyte that once blocked the viewer for seconds or took it a gigabyte
// (kept in viewer-load/): each opens in the real window, its topic shown, its pictures held no
// larger than shown.

#include "shownhelp.h"

#include <QPixmap>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

namespace {

struct ShownPictures
{
    int count = 0;
    QSize largest; // the largest image the page holds
    bool noneLargerThanShown = true;
};

ShownPictures picturesOf(QTextDocument &page, qreal devicePixelRatio)
{
    ShownPictures found;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            const QPixmap pixmap
                = page.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QPixmap>();
            found.count += it.fragment().length();
            found.largest = found.largest.expandedTo(pixmap.size());
            found.noneLargerThanShown = found.noneLargerThanShown
                && pixmap.width() <= qCeil(image.width() * devicePixelRatio)
                && pixmap.height() <= qCeil(image.height() * devicePixelRatio);
        }
    }
    return found;
}

// The letters of the page, without the invisible places where an overlong word may break.
QString letters(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (c.isLetter())
            kept += c;
    }
    return kept;
}

} // namespace

class TestViewerLoad : public QObject
{
    Q_OBJECT

private slots:
    void showsTheTopic_data();
    void showsTheTopic();
};

void TestViewerLoad::showsTheTopic_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("largestSide"); // of the images the page holds
    QTest::addColumn<bool>("boxes"); // drawn small, stretched to the size shown

    QTest::newRow("a one-bit picture of 5600 x 5600 pixels")
        << "picture-mono-5600px-8KB.pgl" << QString() << 1 << 2048 << false;
    QTest::newRow("100 pictures claiming a million pixels square, as boxes")
        << "picture-boxes-1GB-9KB.pgl" << QString() << 100 << 256 << true;
    QTest::newRow("10,000 bold and plain runs in one paragraph")
        << "runs-one-paragraph-70KB.pgl" << QString(20000, u'a') << 0 << 0 << false;
    QTest::newRow("4,000 paragraphs in boxes of two kinds")
        << "bordered-boxes-4000-92KB.pgl" << QStringLiteral("ba").repeated(2000) << 0 << 0 << false;
    QTest::newRow("4,000 tables of one cell between paragraphs")
        << "tables-4000-172KB.pgl" << QStringLiteral("xa").repeated(4000) << 0 << 0 << false;
    QTest::newRow("one word of 250,000 letters")
        << "one-word-250KB.pgl" << QString(250000, u'x') << 0 << 0 << false;
}

void TestViewerLoad::showsTheTopic()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, pictures);
    QFETCH(int, largestSide);
    QFETCH(bool, boxes);
    const auto window
        = helpwindowtest::showHelp(QStringLiteral(VIEWER_LOAD_DIR "/") + file, QStringLiteral("T"));
    auto *topic = window->findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QVERIFY(topic);
    QCOMPARE(letters(topic->toPlainText()), text);
    const ShownPictures shown = picturesOf(*topic->document(), topic->devicePixelRatioF());
    QCOMPARE(shown.count, pictures);
    QVERIFY(shown.noneLargerThanShown || boxes);
    QVERIFY(shown.largest.width() <= largestSide && shown.largest.height() <= largestSide);
}

QTEST_MAIN(TestViewerLoad)
#include "tst_viewerload.moc"
