// Pictures, tables and links in help topics, from hand-made RTF and from fixtures a word
// processor wrote.

#include "fixtures.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/rtf/rtflinks.h"
#include "helpviewer/rtf/rtfpictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

using helpviewer::LinkTarget;
using helpviewer::renderRtf;
using helpviewer::rtfPlainText;

namespace {

// RTF carries picture data as two hexadecimal digits for each byte, so the byte 0xff becomes the
// text ff. Most picture tests below pass their bytes through here; the rows with \bin put raw
// bytes into the text instead.
QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex();
}

// Lets Qt's own image writer produce the bytes, so the tests need no picture files on disk. The
// buffer writes into the local array, which is complete once save returns. The result of save is
// not looked at: a format without a writer would give an empty array, and the test using it would
// fail at its comparison.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A Windows metafile of the given records, each its function and parameters, and its end.
QByteArray metafile(const QList<std::pair<quint16, QByteArray>> &records)
{
    // Metafile numbers are stored low byte first, whatever the byte order of the machine running
    // the test: 0x0300 becomes the bytes 00 03. A 32-bit number is then two such halves, the low
    // half first.
    const auto little16 = [](quint16 value) {
        return QByteArray(1, char(value & 0xff)) + QByteArray(1, char(value >> 8));
    };
    const auto little32 = [&](quint32 value) {
        return little16(quint16(value & 0xffff)) + little16(quint16(value >> 16));
    };
    QByteArray body;
    // Sizes in this format count 16-bit words, not bytes. Three words are the record's own size
    // and function, and the parameters add half their byte count, so they must have an even
    // length. A record with four bytes of parameters states 3 + 2 = 5 words.
    for (const auto &[function, parameters] : records)
        body += little32(quint32(3 + parameters.size() / 2)) + little16(function) + parameters;
    // The closing record has no parameters and function 0: three words, which is six bytes. One of
    // the tests for boxes cuts exactly these six bytes off to add a record before the end, so the
    // two places belong together.
    body += little32(3) + little16(0);
    // The header is 18 bytes, the 9 words it states in its second field. Its total also counts
    // words and is known once the body is built: one record of 10 bytes and the end of 6 make a
    // body of 8 words, and a total of 17.
    return little16(1) + little16(9) + little16(0x0300) + little32(quint32(9 + body.size() / 2))
        + little16(0) + little32(0) + little16(0) + body;
}

// The records WordPad writes around a pasted picture: the window it is drawn in, then the
// bitmap stretched into it.
QByteArray metafileOfBitmap(const QImage &image)
{
    // A BMP file starts with a 14-byte file header that a bitmap inside a metafile does not have.
    // What is left is the 40-byte bitmap header and, for a 40 × 20 picture at 24 bits, 20 rows of
    // 120 bytes.
    const QByteArray dib = encoded(image, "BMP").mid(14);
    const QByteArray window("\x28\x00\x14\x00", 4); // 20 high, 40 wide
    // The literals are given with their lengths because they hold zero bytes. Made from a bare C
    // string, the array would end at the first zero, and these four bytes would shrink to one,
    // shifting the fields that follow.
    const QByteArray stretch = QByteArray("\x20\x00\xcc\x00", 4) // copies the source
        + QByteArray(2, '\0') // colours as RGB
        + QByteArray("\x14\x00\x28\x00", 4) + QByteArray(4, '\0') // the whole source
        + QByteArray("\x14\x00\x28\x00", 4) + QByteArray(4, '\0') + dib; // onto the window
    return metafile({{0x0103, QByteArray("\x08\x00", 2)},
                     {0x020B, QByteArray(4, '\0')},
                     {0x020C, window},
                     {0x0F43, stretch}});
}

// Writes the low byte first by shifting 0, 8, 16 and 24 bits: 0x10000 gives the bytes 00 00 01 00.
// The enhanced metafiles are built from this function, while the older metafile format above has a
// lambda of the same name for itself.
QByteArray little32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

// An enhanced metafile of the given records, each its type and parameters, and its end.
QByteArray enhancedMetafile(const QList<std::pair<quint32, QByteArray>> &records)
{
    // Sizes here count bytes, unlike the 16-bit words of the older format: 8 for the type and the
    // size itself, then the parameters. A record with four bytes of parameters states 12.
    QByteArray body;
    for (const auto &[type, parameters] : records)
        body += little32(type) + little32(quint32(8 + parameters.size())) + parameters;
    body += little32(14) + little32(20) + QByteArray(12, '\0'); // the end, without a palette
    // The header is itself the first record, of type 1 and 88 bytes. It is put together after the
    // body because it states the length of the whole file.
    QByteArray header = little32(1) + little32(88) + QByteArray(32, '\0') // bounds and frame
        + little32(0x464D4520) + little32(0x10000); // " EMF", its version
    // At this point the header holds 8 + 32 + 8 = 48 bytes. The total takes four more, and 88 - 48
    // - 4 = 36 zero bytes fill it up to the length it states. The size on the right is read before
    // anything is appended, so the order of the terms does not change the sum.
    header += little32(quint32(88 + body.size())) + QByteArray(88 - header.size() - 4, '\0');
    return header + body;
}

// A screenshot on the clipboard as an enhanced metafile: the mapping mode, then the bitmap
// stretched into its place; the bitmap's header and its pixels at the offsets the record names.
QByteArray enhancedMetafileOfBitmap(const QImage &image, quint32 colourUsage = 0)
{
    // After the file header is gone, the first 40 bytes are the bitmap's header and the rest are
    // its pixels. This split holds because a 24-bit bitmap has no colour table between the two.
    const QByteArray dib = encoded(image, "BMP").mid(14);
    const QByteArray header = dib.left(40);
    const QByteArray pixels = dib.mid(40);
    // Offsets count from the start of the record, including its type and size: 8 bytes for those
    // and 72 for the fixed fields built below make 80. The pixels follow the 40-byte bitmap header
    // and so start at 120. A field added to or taken from the fixed part must change this number
    // too.
    const quint32 headerAt = 80; // after the record's fixed fields
    // The colour usage is the one field that callers vary: 0 for plain colours, which the viewer
    // can show, and 1 for palette colours, for which it is expected to draw a box.
    QByteArray stretch = QByteArray(16, '\0') // bounds
        + QByteArray(16, '\0') + little32(40) + little32(20) // the whole source
        + little32(headerAt) + little32(40) + little32(headerAt + 40)
        + little32(quint32(pixels.size())) + little32(colourUsage) + little32(0x00CC0020)
        + little32(40) + little32(20);
    return enhancedMetafile({{17, little32(8)}, {81, stretch + header + pixels}});
}

// The first ten columns are red and the rest blue, so one pixel at each side tells whether a
// picture was mirrored, cropped or had its colour channels swapped. The width must be at least 10,
// since the loop sets ten columns without looking at it. The rows are all alike, so a picture
// standing on its head would not be noticed.
QImage twoColourImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    }
    return image;
}

// The pictures in the document, in order: their shown size and the image behind them.
struct ShownPicture
{
    // The size in the text's image format, in pixels of the page. It may differ from the pixels of
    // the image: a 40 × 20 picture with a goal of 1200 × 600 twips is shown at 80 × 40.
    QSizeF size;
    // Converted from whatever the document stores under the picture's name, a pixmap included. It
    // is a null image if nothing there can be converted.
    QImage image;
    QString description; // what a screen reader says of it
};

// Goes through the blocks in document order, those in table cells included, and takes one entry
// for each text fragment with an image format. Neighbouring pictures with exactly the same format
// are one fragment and give one entry here; to count such pictures, use imageNames, which counts
// characters.
QList<ShownPicture> pictures(QTextDocument &document)
{
    QList<ShownPicture> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            found.append({QSizeF(image.width(), image.height()),
                          document.resource(QTextDocument::ImageResource, QUrl(image.name()))
                              .value<QImage>(),
                          image.stringProperty(QTextFormat::ImageAltText)});
        }
    }
    return found;
}

// Every table of the document, however deep, in reading order.
QList<QTextTable *> tables(QTextDocument &document)
{
    // The waiting frames work as a stack: a frame's children go before its later siblings. With a
    // table A that holds B, followed by C, the list runs from A and C to B and C, and the result
    // is A, B, C. Appending the children instead would give A, C, B and break the tests that pick
    // tables by index. The document keeps owning the tables.
    QList<QTextTable *> found;
    QList<QTextFrame *> frames {document.rootFrame()};
    while (!frames.isEmpty()) {
        QTextFrame *frame = frames.takeFirst();
        if (auto *table = qobject_cast<QTextTable *>(frame))
            found.append(table);
        frames = frame->childFrames() + frames;
    }
    return found;
}

// Selects from the first to the last position in the cell and reads the selection. Qt separates
// paragraphs in a selection with U+2029, which becomes "|" so that a cell of several paragraphs
// compares as one plain string.
QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'|');
}

// The text of a frame or a cell in reading order, empty lines left out, and each table of one
// cell as a box: "[sides: text]", the sides of its borders from "tlbr", its paragraphs joined by
// "|".
QStringList withBoxes(QTextFrame::iterator it)
{
    QStringList found;
    for (; !it.atEnd(); ++it) {
        // The iterator stands either on a child frame or on a block. The current frame is null for
        // a block, and the cast then gives null as well, so paragraphs take the branch below.
        auto *table = qobject_cast<QTextTable *>(it.currentFrame());
        if (!table) {
            if (const QString text = it.currentBlock().text(); !text.isEmpty())
                found.append(text);
            continue;
        }
        // Tables of more than one cell are only noted, without their contents, because the boxes
        // drawn for bordered paragraphs have a single cell.
        if (table->rows() != 1 || table->columns() != 1) {
            found.append(QStringLiteral("table"));
            continue;
        }
        const QTextTableCell cell = table->cellAt(0, 0);
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        QString sides;
        // The fixed order top, left, bottom, right makes the letters comparable: a full frame
        // reads "tlbr" and a lone rule under a heading "b".
        for (const auto &[letter, width] : {std::pair {u't', format.topBorder()},
                                            {u'l', format.leftBorder()},
                                            {u'b', format.bottomBorder()},
                                            {u'r', format.rightBorder()}}) {
            if (width > 0)
                sides += letter;
        }
        // The cell is listed by the same function, so a box inside a cell shows up nested, as in
        // "[l: [t: B]]". A real table of one cell without borders gives no letters and reads "[:
        // text]", which is how the tests tell it from a box.
        found.append(QStringLiteral("[%1: %2]").arg(sides, withBoxes(cell.begin()).join(u'|')));
    }
    return found;
}

// Each anchored run as "text -> href".
QStringList links(const QTextDocument &document)
{
    QStringList found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A link is listed once for each run of equal format, so a link whose text changes its
        // look halfway would give two entries with the same address. Text without an anchor is
        // passed over.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                found.append(it.fragment().text() + QStringLiteral(" -> ") + format.anchorHref());
        }
    }
    return found;
}

// The words of a text, ignoring how white space and line ends fall.
QStringList words(const QString &text)
{
    QString cleaned = text;
    // Pictures stand in the text as U+FFFC and are taken out without leaving a blank, so "a", a
    // picture and "b" become the one word "ab", just as the plain text for the search has it. A
    // byte order mark at the start of an exported text file would otherwise stick to its first
    // word.
    cleaned.remove(QChar::ObjectReplacementCharacter);
    cleaned.remove(QChar::ByteOrderMark);
    return cleaned.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace

// Feeds RTF to the renderer and reads the finished text document back through the helpers above:
// pictures with their sizes, tables, boxes, links and words. Many tests also run the plain-text
// function used by the search on the same RTF and expect the same text, so a change to one of the
// two readers that the other does not share shows up here. Expected sizes are in pixels at 15
// twips each, multiplied by the zoom where one is given. The tests share no state; each builds its
// own document.
class TestRtfContent : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order. A slot ending in _data fills a table, and the
    // slot of the same name without the ending then runs once for each row, so the two must be
    // renamed together. The names given to QFETCH and QTEST must match the columns added there.
    void showsPictures_data();
    void showsPictures();
    void cropsPictures_data();
    void cropsPictures();
    void boxesWhatCannotBeShown_data();
    void boxesWhatCannotBeShown();
    void prefersTheShapePicture();
    void describesPictures_data();
    void describesPictures();
    void showsFloatingPictures_data();
    void showsFloatingPictures();
    void scalesPicturesWithZoom();
    void checksPictureSizeBeforeDecoding();
    void keepsLargePicturesAtTheSizeShown();
    void tellsWhenAPictureIsTooLargeToShow();
    void drawsBoxesSmallAndOnce();
    void searchPassesOverPictureDigitsWhereverTheyEnd();
    void buildsTables();
    void placesTables_data();
    void placesTables();
    void bordersAndShadesCells();
    void mergesCells();
    void boxesBorderedParagraphs_data();
    void boxesBorderedParagraphs();
    void drawsBoxesAsWritten();
    void keepsTheOrderOfManyTablesAndBoxes();
    void marksBookmarks();
    void nestsTables();
    void keepsTextOfMalformedTables_data();
    void keepsTextOfMalformedTables();
    void linksFields_data();
    void linksFields();
    void tellsLinkTargets_data();
    void tellsLinkTargets();
    void showsWhatWordProcessorsWrite_data();
    void showsWhatWordProcessorsWrite();
    void showsWordProcessorPictures();
    void showsWordProcessorTable();
};

void TestRtfContent::showsPictures_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QSizeF>("size");

    // All rows carry this same picture and differ in how it is stored and which size the text asks
    // for, so one test can check the pixels of every row in the same way.
    const QImage image = twoColourImage(40, 20);
    QTest::newRow("png at its own size")
        << "{\\rtf1 a{\\pict\\pngblip\\picw40\\pich20 " + hex(encoded(image, "PNG")) + "}b}"
        << QSizeF(40, 20);
    // 1200 × 600 twips are 80 × 40 pixels at 15 twips each. The goal size decides over the 40 × 20
    // pixels that the picture itself has.
    QTest::newRow("jpeg at the goal size")
        << "{\\rtf1 a{\\pict\\jpegblip\\picw40\\pich20\\picwgoal1200\\pichgoal600 "
            + hex(encoded(image, "JPEG")) + "}b}"
        << QSizeF(80, 40);
    // The scaling applies to the goal size, separately for each direction: 600 twips are 40 pixels
    // and 50 per cent of that 20, 300 twips are 20 pixels and 200 per cent of that 40.
    QTest::newRow("png scaled by per cent")
        << "{\\rtf1 a{\\pict\\pngblip\\picwgoal600\\pichgoal300\\picscalex50\\picscaley200 "
            + hex(encoded(image, "PNG")) + "}b}"
        << QSizeF(20, 40);
    QByteArray dib = encoded(image, "BMP").mid(14); // without the file header
    QTest::newRow("device-independent bitmap")
        << "{\\rtf1 a{\\pict\\dibitmap0\\picw40\\pich20 " + hex(dib) + "}b}" << QSizeF(40, 20);
    // Raw rows without any header, three bytes for each pixel in the order blue, green, red: 00 00
    // ff is red. A row is 40 × 3 = 120 bytes, the number the RTF states as the row's width, so the
    // rows need no filling.
    QByteArray bits;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x)
            bits += x < 10 ? QByteArray("\x00\x00\xff", 3) : QByteArray("\xff\x00\x00", 3);
    }
    QTest::newRow("device bitmap, true colour")
        << "{\\rtf1 a{\\pict\\wbitmap0\\picw40\\pich20\\wbmbitspixel24\\wbmwidthbytes120 "
            + hex(bits) + "}b}"
        << QSizeF(40, 20);
    // For metafiles the picture's own width and height are in hundredths of a millimetre, not
    // pixels: 1058 of them are about 40 pixels at 96 to the inch. The goal of 600 × 300 twips
    // gives the same 40 × 20.
    QTest::newRow("a bitmap in a Windows metafile, as WordPad writes a pasted picture")
        << "{\\rtf1 a{\\pict\\wmetafile8\\picw1058\\pich529\\picwgoal600\\pichgoal300 "
            + hex(metafileOfBitmap(image)) + "}b}"
        << QSizeF(40, 20);
    QTest::newRow("a bitmap in an enhanced metafile, as a screenshot is pasted")
        << "{\\rtf1 a{\\pict\\emfblip\\picw1058\\pich529\\picwgoal600\\pichgoal300 "
            + hex(enhancedMetafileOfBitmap(image)) + "}b}"
        << QSizeF(40, 20);
    // After \bin come the number of bytes, one blank and then exactly that many raw bytes. They
    // may include braces and backslashes, so a reader has to count them rather than look for the
    // closing brace.
    QTest::newRow("binary data") << "{\\rtf1 a{\\pict\\pngblip\\bin"
            + QByteArray::number(encoded(image, "PNG").size()) + " " + encoded(image, "PNG")
            + "}b}" << QSizeF(40, 20);
}

void TestRtfContent::showsPictures()
{
    QFETCH(QByteArray, rtf);
    QTextDocument document;
    renderRtf(rtf, document);
    const QList<ShownPicture> shown = pictures(document);
    QCOMPARE(shown.size(), 1);
    QTEST(shown[0].size, "size");
    const QImage image = shown[0].image;
    QCOMPARE(image.size(), QSize(40, 20));
    // The limits leave room for the small colour errors of JPEG. Column 0 lies in the red stripe
    // and column 30 in the blue part, so swapped channels or a mirrored picture fail here.
    QVERIFY(qRed(image.pixel(0, 10)) > 200 && qBlue(image.pixel(0, 10)) < 60);
    QVERIFY(qBlue(image.pixel(30, 10)) > 200 && qRed(image.pixel(30, 10)) < 60);
    QCOMPARE(document.toPlainText(), QStringLiteral("a\uFFFCb"));
    QCOMPARE(rtfPlainText(rtf), QStringLiteral("ab")); // a picture adds no text
}

// The search passes over a picture's digits many at a time: whatever the length of the run, and
// whatever ends it, the text after the picture is the same as the one shown.
void TestRtfContent::searchPassesOverPictureDigitsWhereverTheyEnd()
{
    // The pattern is 28 characters long with blanks and line ends near its end. Runs of up to 40
    // characters wrap around it, so even and odd numbers of digits occur, as do runs that stop on
    // white space.
    const QByteArray digits = "0123456789abcdefABCDEF \r\n\t0f";
    for (int length = 0; length <= 40; ++length) {
        QByteArray run;
        for (int i = 0; i < length; ++i)
            run += digits[i % digits.size()];
        // Four ways for the digits to stop: the end of the group, a control word, a letter that is
        // no digit, and a group inside the picture. Each of them also closes the picture's group,
        // so the "b" behind it is ordinary text again. The "c" is hidden and must be missing from
        // both results.
        for (const QByteArray &end : {QByteArray("}"), QByteArray("\\bin0 }"), QByteArray("g}"),
                                      QByteArray("{\\*\\x y}}")}) {
            const QByteArray rtf = "{\\rtf1 a{\\pict\\wmetafile8 " + run + end + "b{\\v c}d}";
            QTextDocument document;
            renderRtf(rtf, document);
            QCOMPARE(document.toPlainText().remove(QChar(0xFFFC)), QStringLiteral("abd"));
            QCOMPARE(rtfPlainText(rtf), QStringLiteral("abd"));
        }
    }
}

void TestRtfContent::cropsPictures_data()
{
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("redLeft"); // the red stripe at the left is still there

    // The picture is 40 × 20 pixels, 600 × 300 twips; its first 10 pixels are red.
    QTest::newRow("the red stripe cut off at the left")
        << QByteArray("\\piccropl150") << QSizeF(30, 20) << QSize(30, 20) << false;
    // 150 twips off the left and the right leave 300 of 600, which is 20 pixels, doubled to 40. 75
    // off the top and bottom leave 150 of 300, which is 10 pixels, doubled to 20. The image itself
    // keeps the 20 × 10 pixels that were not cut, as scaling changes only the shown size.
    QTest::newRow("each side, then scaled")
        << QByteArray("\\piccropl150\\piccropr150\\piccropt75\\piccropb75"
                      "\\picscalex200\\picscaley200")
        << QSizeF(40, 20) << QSize(20, 10) << false;
    // The goal spreads 40 pixels over 1200 twips, so cutting 600 twips off the right removes half
    // of them, 20 pixels. Taking the crop at 15 twips to the pixel of the image would remove all
    // 40.
    QTest::newRow("crop values of the goal size, not of the pixels")
        << QByteArray("\\picwgoal1200\\pichgoal600\\piccropr600") << QSizeF(40, 40) << QSize(20, 20)
        << true;
    QTest::newRow("a negative crop adds no margin")
        << QByteArray("\\piccropl-300") << QSizeF(40, 20) << QSize(40, 20) << true;
    // 400 twips from each side are 800, more than the 600 the picture is wide. The crop is then
    // ignored and the whole picture shown, rather than one with no or negative width.
    QTest::newRow("crops that leave nothing are not used")
        << QByteArray("\\piccropl400\\piccropr400") << QSizeF(40, 20) << QSize(40, 20) << true;
}

// A screenshot cropped in the word processor shows only the part the author kept.
void TestRtfContent::cropsPictures()
{
    // Inside this test the fetched variable hides the helper function of the same name. The blank
    // added after it below ends the last control word, so that the first hexadecimal digits are
    // not read as part of its number.
    QFETCH(QByteArray, words);
    QFETCH(QSizeF, size);
    QFETCH(QSize, pixels);
    QFETCH(bool, redLeft);
    const QByteArray rtf = "{\\rtf1{\\pict\\pngblip\\picw40\\pich20" + words + " "
        + hex(encoded(twoColourImage(40, 20), "PNG")) + "}}";
    QTextDocument document;
    renderRtf(rtf, document);
    const QList<ShownPicture> shown = pictures(document);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].size, size);
    QCOMPARE(shown[0].image.size(), pixels);
    QCOMPARE(qRed(shown[0].image.pixel(0, pixels.height() / 2)) > 200, redLeft);
}

void TestRtfContent::boxesWhatCannotBeShown_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QSizeF>("size");

    // The goal of 1440 × 720 twips gives a box of 96 × 48 pixels, the room the picture would have
    // taken, so the text around it is laid out as its author saw it.
    QTest::newRow("metafile") << QByteArray("{\\rtf1{\\pict\\wmetafile8\\picw2540\\pich1270"
                                            "\\picwgoal1440\\pichgoal720 0100090000}}")
                              << QSizeF(96, 48);
    // Without a goal the metafile's own measure counts: 5080 hundredths of a millimetre are two
    // inches, which is 192 pixels, and 2540 are one inch, 96 pixels.
    QTest::newRow("enhanced metafile without goal: hundredths of a millimetre")
        << QByteArray("{\\rtf1{\\pict\\emfblip\\picw5080\\pich2540 01000000}}") << QSizeF(192, 96);
    QTest::newRow("damaged png") << QByteArray("{\\rtf1{\\pict\\pngblip\\picwgoal900\\pichgoal450 "
                                               "89504e470d0a1a0a0000000d49484452}}")
                                 << QSizeF(60, 30);
    QTest::newRow("cut-off jpeg") << "{\\rtf1{\\pict\\jpegblip\\picwgoal900\\pichgoal450 "
            + hex(encoded(twoColourImage(40, 20), "JPEG").left(40))
            + "}}" << QSizeF(60, 30);
    // At one bit for each pixel a row of 40 needs at least 5 bytes, and 20 rows at least 100; the
    // text gives three. The box takes its size from the 40 × 20 pixels that are stated.
    QTest::newRow("device bitmap short of its data")
        << QByteArray("{\\rtf1{\\pict\\wbitmap0\\picw40\\pich20\\wbmbitspixel1 ff00ff}}")
        << QSizeF(40, 20);
    // With neither a kind nor a measure to go by, the box falls back to a fixed 96 × 64 pixels.
    QTest::newRow("unknown kind, no size") << QByteArray("{\\rtf1{\\pict 0102}}") << QSizeF(96, 64);
    const QByteArray bitmapMetafile = metafileOfBitmap(twoColourImage(40, 20));
    const QByteArray line = metafile({{0x0213, QByteArray(4, '\0')}}); // LineTo
    // Takes the six bytes of the end record off the bitmap's metafile and appends the line's
    // metafile without its 18-byte header, which brings a new end record along. Showing just the
    // bitmap would silently leave out the line, so a box is expected.
    QTest::newRow("a metafile that draws more than its bitmap")
        << "{\\rtf1{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 "
            + hex(bitmapMetafile.left(bitmapMetafile.size() - 6) + line.mid(18)) + "}}"
        << QSizeF(96, 48);
    // The header, the records before the bitmap and the fixed fields take 74 bytes and the
    // bitmap's header 40, so a cut at 200 falls 86 bytes into the pixels. The records up to there
    // are complete; it is the pixels that run out.
    QTest::newRow("a metafile cut off inside its bitmap")
        << "{\\rtf1{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 " + hex(bitmapMetafile.left(200))
            + "}}"
        << QSizeF(96, 48);
    const QByteArray enhanced = enhancedMetafileOfBitmap(twoColourImage(40, 20));
    // The end record is 20 bytes long. The extra record, of 8 bytes for type and size and 8 of
    // parameters, goes in before it, so the file still ends in its proper last record.
    QTest::newRow("an enhanced metafile that draws more than its bitmap")
        << "{\\rtf1{\\pict\\emfblip\\picwgoal1440\\pichgoal720 "
            + hex(enhanced.left(enhanced.size() - 20) + little32(54) + little32(16)
                  + QByteArray(8, '\0') + enhanced.right(20)) // LineTo
            + "}}"
        << QSizeF(96, 48);
    QTest::newRow("an enhanced metafile's bitmap in palette colours")
        << "{\\rtf1{\\pict\\emfblip\\picwgoal1440\\pichgoal720 "
            + hex(enhancedMetafileOfBitmap(twoColourImage(40, 20), 1)) + "}}"
        << QSizeF(96, 48);
    // The file's header takes 88 bytes, the first record 12, the fixed fields of the second 80 and
    // the bitmap's header 40, together 220. A cut at 300 leaves 80 bytes of the pixels.
    QTest::newRow("an enhanced metafile cut off inside its bitmap")
        << "{\\rtf1{\\pict\\emfblip\\picwgoal1440\\pichgoal720 " + hex(enhanced.left(300)) + "}}"
        << QSizeF(96, 48);
    // An embedded object brings its class name and its data beside the result. Only the result may
    // be drawn, and neither the class name nor the digits of the data may turn up as text, which
    // the test checks with the empty plain text.
    QTest::newRow("an embedded object's last look, a metafile, as Word writes a pasted drawing")
        << QByteArray("{\\rtf1{\\object\\objemb\\objw2540\\objh1270{\\*\\objclass PBrush}"
                      "{\\*\\objdata 0105000002000000070000005042727573680000}{\\result"
                      "{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 "
                      "0100090000}}}}")
        << QSizeF(96, 48);
}

void TestRtfContent::boxesWhatCannotBeShown()
{
    QFETCH(QByteArray, rtf);
    QTextDocument document;
    renderRtf(rtf, document);
    const QList<ShownPicture> shown = pictures(document);
    QCOMPARE(shown.size(), 1);
    QTEST(shown[0].size, "size");
    const QImage box = shown[0].image;
    // These boxes are small enough to be drawn at the size shown, pixel for pixel. Larger ones are
    // kept smaller and stretched, as drawsBoxesSmallAndOnce checks.
    QCOMPARE(box.size(), shown[0].size.toSize());
    // A framed box: the frame is darker than the inside.
    QVERIFY(qGray(box.pixel(0, box.height() / 2)) < 160);
    // One pixel below the top edge is already light, so the frame there is a single pixel thick.
    QVERIFY(qGray(box.pixel(box.width() / 2, 1)) > 200);
    QCOMPARE(rtfPlainText(rtf), QString());
}

// Word processors write a picture twice: in the form they prefer and again as a metafile for older
// readers. One picture may appear, and its size tells which: 40 × 20 is the PNG, while the twin's
// 100 hundredths of a millimetre would be about 4 pixels.
void TestRtfContent::prefersTheShapePicture()
{
    const QByteArray png = hex(encoded(twoColourImage(40, 20), "PNG"));
    const QByteArray rtf = "{\\rtf1 {\\*\\shppict{\\pict\\pngblip " + png
        + "}}{\\nonshppict{\\pict\\wmetafile8\\picw100\\pich100 0100}}}";
    QTextDocument document;
    renderRtf(rtf, document);
    const QList<ShownPicture> shown = pictures(document);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].size, QSizeF(40, 20));
}

void TestRtfContent::describesPictures_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("description");

    const QByteArray png = hex(encoded(twoColourImage(40, 20), "PNG"));
    // Puts the properties before the kind and the digits of the picture. They are a group of their
    // own inside the picture's, so reading must go on after it with the picture's state unchanged
    // for the PNG to be found.
    const auto described = [&](const QByteArray &properties) {
        return "{\\rtf1 a{\\pict{\\*\\picprop" + properties + "}\\pngblip\\picw40\\pich20 " + png
            + "}b}";
    };
    QTest::newRow("without a description")
        << "{\\rtf1 a{\\pict\\pngblip " + png + "}b}" << QStringLiteral("Bild");
    // The bytes 84 and 93 are German quotation marks in the Windows code page 1252, so the
    // description has to be decoded like the text of the topic.
    QTest::newRow("its own properties' description, in ANSI")
        << described("{\\sp{\\sn wzDescription}{\\sv Fenster \\'84Quirnal\\'93}}")
        << QStringLiteral("Bild: Fenster „Quirnal“");
    QTest::newRow("as a word processor writes it: among other properties, in Unicode")
        << described(
               "\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fFlipH}{\\sv 0}}"
               "{\\sp{\\sn wzDescription}{\\sv Geb\\u228\\'e4ude \\uc2\\u8222\\'84?"
               "Nod\\u8220\\'93?}}{\\sp{\\sn wzName}{\\sv Grafik 1}}{\\sp{\\sn fLine}{\\sv 0}}")
        << QStringLiteral("Bild: Gebäude „Nod“");
    QTest::newRow("a name is no description")
        << described("{\\sp{\\sn wzName}{\\sv Grafik 1}}") << QStringLiteral("Bild");
    QTest::newRow("an empty description")
        << described("{\\sp{\\sn wzDescription}{\\sv }}") << QStringLiteral("Bild");
    // The control characters 07 and 01 and the zero-width space 8203 disappear, the question mark
    // being the latter's substitute. The line break and the blank after it become one blank, and
    // the tab and paragraph mark at the end leave nothing.
    QTest::newRow("control characters dropped, breaks and blanks one blank")
        << described("{\\sp{\\sn wzDescription}{\\sv \\'07Zwei\\line  Zeilen\\tab\\'01"
                     "\\u8203?\\par}}")
        << QStringLiteral("Bild: Zwei Zeilen");
    // A field inside a description gives its result, "Feld", without the instruction. The picture
    // and the shape in it give nothing, and the test still expects one picture in the document, so
    // they must not be started as real ones.
    QTest::newRow("nothing in it opens a group of its own kind")
        << described("{\\sp{\\sn wzDescription}{\\sv Vor{\\field{\\*\\fldinst HYPERLINK x}"
                     "{\\fldrslt Feld}}{\\pict\\pngblip}{\\*\\shpinst x} nach}}")
        << QStringLiteral("Bild: VorFeld nach");
    // Of 600 characters 500 are kept. The limit counts the description alone, without the "Bild: "
    // before it.
    QTest::newRow("a long one cut")
        << described("{\\sp{\\sn wzDescription}{\\sv " + QByteArray(600, 'x') + "}}")
        << "Bild: " + QString(500, u'x');
    QTest::newRow("damaged data: the note and the description")
        << QByteArray("{\\rtf1 a{\\pict{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv Fenster "
                      "\\'84Info\\'93}}}\\pngblip\\picw40\\pich20 0011}b}")
        << QStringLiteral("Bild beschädigt: Fenster „Info“");
    QTest::newRow("a metafile: the description and why it is not shown")
        << QByteArray("{\\rtf1 a{\\pict{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv Plan}}}"
                      "\\macpict\\picw40\\pich20 0011}b}")
        << QStringLiteral("Bild: Plan (Metafile-Grafik, hier nicht darstellbar)");
    const QByteArray shape
        = "{\\rtf1 a{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright600\\shpbottom300";
    const QByteArray pib = "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " + png + "}}}";
    const QByteArray shapeDescription = "{\\sp{\\sn wzDescription}{\\sv Fenster \\'84GDI\\'93}}";
    // In a shape the description is a property beside the picture, and the properties may come in
    // either order. The next two rows differ in that alone, so the description must reach the
    // picture even when it is read after it.
    QTest::newRow("a shape's description before its picture")
        << shape + shapeDescription + pib + "}}b}" << QStringLiteral("Bild: Fenster „GDI“");
    QTest::newRow("a shape's description after its picture")
        << shape + pib + shapeDescription + "}}b}" << QStringLiteral("Bild: Fenster „GDI“");
    // Both descriptions are present here, "GDI" on the shape and "Eigen" on the picture. The one
    // closer to the picture wins, although the shape's is read first.
    QTest::newRow("the picture's own description before its shape's") << shape + shapeDescription
            + "{\\sp{\\sn pib}{\\sv {\\pict{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv Eigen}}}"
              "\\pngblip "
            + png + "}}}}}b}" << QStringLiteral("Bild: Eigen");
}

// A picture's description is what a screen reader says of it; it is no text of the topic.
void TestRtfContent::describesPictures()
{
    QFETCH(QByteArray, rtf);
    QTextDocument document;
    renderRtf(rtf, document);
    const QList<ShownPicture> shown = pictures(document);
    QCOMPARE(shown.size(), 1);
    QTEST(shown[0].description, "description");
    QCOMPARE(document.toPlainText(), QStringLiteral("a\uFFFCb"));
    QCOMPARE(rtfPlainText(rtf), QStringLiteral("ab"));
}

void TestRtfContent::showsFloatingPictures_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QList<QSizeF>>("sizes");
    QTest::addColumn<QString>("text");

    const QByteArray png = hex(encoded(twoColourImage(40, 20), "PNG"));
    // The frame is 6052 - 4252 = 1800 twips wide and 900 high, which gives 120 × 60 pixels. The
    // picture's own goal and scaling would give about 76 × 56, so the expected size shows that the
    // frame decides.
    QTest::newRow("as LibreOffice writes a picture anchored to its paragraph: the frame's size")
        << "{\\rtf1 Vorher {\\shp{\\*\\shpinst\\shpwr2\\shpbypara\\shptop0\\shpbottom900"
           "\\shpleft4252\\shpright6052{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn wzName}{\\sv "
           "Bild1}}{\\sp{\\sn pib}{\\sv {\\pict\\picscalex189\\picscaley188\\picw40\\pich20"
           "\\picwgoal600\\pichgoal450\\pngblip\r\n"
            + png + "}}}}}nachher.}"
        << QList<QSizeF> {QSizeF(120, 60)} << QStringLiteral("Vorher \uFFFCnachher.");
    // The frame of 1200 × 600 twips gives 80 × 40 pixels, twice the picture's own goal. The result
    // group repeats the picture as a metafile and must add neither a second picture nor text.
    QTest::newRow("as Word writes a floating picture: its result for older readers left out")
        << "{\\rtf1 a{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright1200\\shpbottom600"
           "\\shpfhdr0\\shplid1026{\\sp{\\sn fFlipH}{\\sv 0}}{\\sp{\\sn pib}{\\sv {\\pict"
           "\\picscalex100\\picscaley100\\picw1058\\pich529\\picwgoal600\\pichgoal300\\pngblip"
           "{\\*\\blipuid 0123}"
            + png
            + "}}}{\\sp{\\sn fLine}{\\sv 0}}}{\\shprslt{\\pict\\wmetafile8\\picw1058"
              "\\pich529 0100}}}b}"
        << QList<QSizeF> {QSizeF(80, 40)} << QStringLiteral("a\uFFFCb");
    QTest::newRow("a text box's text, in paragraphs of its own; its result left out")
        << QByteArray("{\\rtf1 a{\\shp{\\*\\shpinst\\shpleft0\\shpright900{\\sp{\\sn "
                      "shapeType}{\\sv 202}}{\\shptxt Kasten\\par Zwei}}{\\shprslt Kasten}}b}")
        << QList<QSizeF> {} << QStringLiteral("a\nKasten\nZwei\nb");
    QTest::newRow("a text box as LibreOffice writes a text frame")
        << QByteArray("{\\rtf1 Vorher.\\par{\\loch{\\shp{\\*\\shpinst\\shpwr2\\shpbypara"
                      "\\shptop114\\shpbottom1248\\shpleft3685\\shpright5953{\\sp{\\sn "
                      "shapeType}{\\sv 202}}{\\sp{\\sn lineWidth}{\\sv 635}}{\\shptxt\\s20\\ql"
                      "{\\loch\r\nText im Rahmen.}\r\n\\par \\pard}}}\r\nAbsatz mit Rahmen.}\\par}")
        << QList<QSizeF> {} << QStringLiteral("Vorher.\nText im Rahmen.\nAbsatz mit Rahmen.\n");
    // The result is the last resort: it is dropped where the shape itself gave a picture or text,
    // and kept here because otherwise the word "Ersatz" would be lost.
    QTest::newRow("a shape with neither picture nor text keeps its result")
        << QByteArray("{\\rtf1 a{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}}"
                      "{\\shprslt Ersatz}}b}")
        << QList<QSizeF> {} << QStringLiteral("aErsatzb");
    // Inside a group the frame's numbers are in units the group defines. Read as twips, 100 would
    // shrink the picture to under 7 pixels, so its own 40 × 20 is used.
    QTest::newRow("shapes in a group: frames in the group's units are not the picture's size")
        << "{\\rtf1 {\\shpgrp{\\*\\shpinst\\shpleft0\\shpright9000\\shptop0\\shpbottom9000"
           "{\\shp{\\*\\shpinst\\shpleft0\\shpright100\\shptop0\\shpbottom100{\\sp{\\sn pib}"
           "{\\sv {\\pict\\pngblip "
            + png + "}}}}}}}}"
        << QList<QSizeF> {QSizeF(40, 20)} << QStringLiteral("\uFFFC");
    QTest::newRow("a shape holding two pictures shows both")
        << "{\\rtf1 a{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " + png
            + "}}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " + png + "}}}}}b}"
        << QList<QSizeF> {QSizeF(40, 20), QSizeF(40, 20)} << QStringLiteral("a\uFFFC\uFFFCb");
    QTest::newRow("other properties' pictures, such as a fill, are not shown")
        << "{\\rtf1 a{\\shp{\\*\\shpinst{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip " + png
            + "}}}}}b}"
        << QList<QSizeF> {} << QStringLiteral("ab");
}

void TestRtfContent::showsFloatingPictures()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QList<QSizeF>, sizes);
    QFETCH(QString, text);
    QTextDocument document;
    renderRtf(rtf, document);
    QList<QSizeF> shown;
    for (const ShownPicture &picture : pictures(document)) {
        shown.append(picture.size);
        // The frame changes the shown size and not the image, which keeps its own 40 × 20 pixels
        // even where it is shown at 120 × 60.
        QCOMPARE(picture.image.size(), QSize(40, 20));
    }
    QCOMPARE(shown, sizes);
    QCOMPARE(document.toPlainText(), text);
    // Paragraph breaks around text boxes must match as well, since the whole string is compared
    // and not just its words.
    QCOMPARE(rtfPlainText(rtf), QString(text).remove(QChar::ObjectReplacementCharacter));
}

void TestRtfContent::scalesPicturesWithZoom()
{
    const QByteArray rtf = "{\\rtf1{\\pict\\pngblip\\picwgoal600\\pichgoal300 "
        + hex(encoded(twoColourImage(40, 20), "PNG")) + "}}";
    QTextDocument document;
    renderRtf(rtf, document, 1.5);
    // 600 twips are 40 pixels, and 60 at a zoom of 1.5. Asking for the value at 0 gives an empty
    // entry if no picture was found, so the test fails at the comparison instead of reading past
    // the list.
    QCOMPARE(pictures(document).value(0).size, QSizeF(60, 30));
}

// A picture that claims 10000 × 10000 pixels in its header is not decoded: its data would
// take 400 MB.
void TestRtfContent::checksPictureSizeBeforeDecoding()
{
    QByteArray png = encoded(twoColourImage(40, 20), "PNG");
    // The IHDR chunk's width and height, big-endian, after signature, length and type.
    const QByteArray huge("\x00\x00\x27\x10\x00\x00\x27\x10", 8);
    png.replace(16, 8, huge);
    const QByteArray rtf = "{\\rtf1{\\pict\\pngblip\\picwgoal600\\pichgoal300 " + hex(png) + "}}";
    QTextDocument document;
    renderRtf(rtf, document);
    const QList<ShownPicture> shown = pictures(document);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].image.size(), QSize(40, 20)); // the box, at the size the text gives
}

// The names of the images the document shows, in order.
QStringList imageNames(const QTextDocument &document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Neighbours in one format are one fragment, each picture one character.
            if (it.fragment().charFormat().isImageFormat()) {
                for (int i = 0; i < it.fragment().length(); ++i)
                    names.append(it.fragment().charFormat().toImageFormat().name());
            }
        }
    }
    return names;
}

// A picture is kept at the size it is shown, as a pixmap, which Qt draws without making one of
// it each time.
void TestRtfContent::keepsLargePicturesAtTheSizeShown()
{
    // 4500 × 2250 twips are 300 × 150 pixels, and 450 × 225 at the larger zoom, against 2000 ×
    // 1000 in the source. Unlike the small pictures above, a picture shown smaller than it is must
    // be stored reduced.
    const QByteArray rtf = "{\\rtf1{\\pict\\pngblip\\picwgoal4500\\pichgoal2250 "
        + hex(encoded(twoColourImage(2000, 1000), "PNG")) + "}}";
    for (const qreal zoom : {1.0, 1.5}) {
        QTextDocument document;
        renderRtf(rtf, document, zoom);
        const QList<ShownPicture> shown = pictures(document);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].size, QSizeF(300, 150) * zoom);
        QCOMPARE(shown[0].image.size(), (QSizeF(300, 150) * zoom).toSize());
        // The red stripe of ten pixels shrinks to one and a half at the first zoom, so column 0 is
        // the one column certain to be red.
        QVERIFY(qRed(shown[0].image.pixel(0, 10)) > 200);
        QCOMPARE(document.resource(QTextDocument::ImageResource, QUrl(imageNames(document)[0]))
                     .userType(),
                 QMetaType::QPixmap);
    }
}

// Qt decodes no image of more than 128 MB: a picture of 8000 × 8000 pixels in colour is too
// large to show, and the note says so, not that it is damaged.
void TestRtfContent::tellsWhenAPictureIsTooLargeToShow()
{
    QByteArray png = encoded(twoColourImage(40, 20), "PNG");
    // The IHDR chunk's width and height, and the chunk's checksum, which the decoder checks.
    png.replace(16, 8, QByteArray("\x00\x00\x1f\x40\x00\x00\x1f\x40", 8));
    // The checksum covers the chunk's type and contents, 4 + 13 = 17 bytes from offset 12. It
    // starts with all bits set, takes in each byte from its lowest bit on and is inverted at the
    // end, as PNG prescribes. With a stale checksum the decoder would call the picture damaged,
    // and this test is about the other note.
    quint32 crc = 0xffffffff;
    for (const char byte : png.mid(12, 17)) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xedb88320 : 0);
    }
    crc = ~crc;
    // PNG stores numbers high byte first, so the shifts run 24, 16, 8, 0 into bytes 29 to 32,
    // right behind the 17 bytes that were summed.
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    // Uses the decoder directly, without a document, because its result hands out the note itself.
    // The goal of 1500 twips each way gives the 100 × 100 pixels of the box.
    helpviewer::RtfPicture picture;
    picture.format = helpviewer::RtfPicture::Format::Png;
    picture.data = png;
    picture.goalWidth = 1500;
    picture.goalHeight = 1500;
    helpviewer::RtfPictureDecoder decoder;
    const helpviewer::RtfPictureDecoder::Result result = decoder.decode(picture, 1.0);
    QCOMPARE(result.note, QStringLiteral("Bild zu groß"));
    QCOMPARE(result.image.size(), QSize(100, 100));
    QVERIFY(helpviewer::RtfPictureDecoder::maximumPixels() < 8000 * 8000);
}

// Boxes for what cannot be shown are small, and those of one size and note are one image.
void TestRtfContent::drawsBoxesSmallAndOnce()
{
    QByteArray rtf = "{\\rtf1 ";
    // The bitmap claims 2^20 pixels each way at four bytes, 2^42 bytes in all, and brings a single
    // one. That product does not fit into 32 bits, so comparing it with the data takes wider
    // arithmetic. The goal of 99999 twips makes a box of over 6600 pixels each way.
    for (int i = 0; i < 20; ++i)
        rtf += "{\\pict\\wbitmap0\\picw1048576\\pich1048576\\wbmbitspixel32"
               "\\picwgoal99999\\pichgoal99999 00}";
    rtf += "}";
    QTextDocument document;
    renderRtf(rtf, document);
    const QStringList names = imageNames(document);
    QCOMPARE(names.size(), 20);
    // Twenty boxes, one name: the image is stored once and shared. Without that, and without the
    // limit of 256 pixels a side checked below, a short text could make the viewer fill its
    // memory.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 1);
    const QList<ShownPicture> shown = pictures(document);
    QVERIFY(shown[0].size.width() > 1000 && shown[0].size.height() > 1000);
    QVERIFY(shown[0].image.width() <= 256 && shown[0].image.height() <= 256);
}

void TestRtfContent::buildsTables()
{
    const QByteArray rtf("{\\rtf1 Vor\\par\\trowd\\trgaph108\\cellx1500\\cellx4500"
                         "\\pard\\intbl Name\\cell\\qr Kosten\\cell\\row"
                         "\\trowd\\trgaph108\\cellx1500\\cellx4500"
                         "\\pard\\intbl Grenadier\\cell\\pard\\intbl\\qr 160\\cell\\row"
                         "\\pard Nach\\par}");
    QTextDocument document;
    renderRtf(rtf, document);
    const QList<QTextTable *> found = tables(document);
    QCOMPARE(found.size(), 1);
    QTextTable *table = found[0];
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    QCOMPARE(cellText(table, 0, 0), QStringLiteral("Name"));
    QCOMPARE(cellText(table, 1, 1), QStringLiteral("160"));
    QCOMPARE(table->cellAt(1, 1).firstCursorPosition().blockFormat().alignment(), Qt::AlignRight);
    // The right edges in the row are at 1500 and 4500 twips, and a column's width is the distance
    // to the edge before it: 1500 twips are 100 pixels, the 3000 after them 200.
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 2);
    QCOMPARE(widths[0].rawValue(), 100.0);
    QCOMPARE(widths[1].rawValue(), 200.0);
    QCOMPARE(words(document.toPlainText()),
             (QStringList {"Vor", "Name", "Kosten", "Grenadier", "160", "Nach"}));
    QCOMPARE(words(rtfPlainText(rtf)), words(document.toPlainText()));
}

void TestRtfContent::placesTables_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<qreal>("leftMargin"); // pixels
    QTest::addColumn<qreal>("firstColumn");
    QTest::addColumn<Qt::Alignment>("alignment");

    QTest::newRow("at the margin")
        << QByteArray("\\trowd\\cellx1500") << 0.0 << 100.0 << Qt::Alignment(Qt::AlignLeft);
    // The table starts 108 twips left of the margin, and the gap of 108 brings the text in the
    // cells back onto it. Net of the gap the left margin is 0, and the first column runs from -108
    // to 1392, which is 1500 twips or 100 pixels.
    QTest::newRow("as Word writes it: left of the margin by the gap, the first column as wide")
        << QByteArray("\\trowd\\trgaph108\\trleft-108\\cellx1392") << 0.0 << 100.0
        << Qt::Alignment(Qt::AlignLeft);
    // The indent of 720 twips is 48 pixels. It is also where the first column begins, so its width
    // is 2220 - 720 = 1500 twips and not the whole 2220.
    QTest::newRow("indented") << QByteArray("\\trowd\\trleft720\\cellx2220") << 48.0 << 100.0
                              << Qt::Alignment(Qt::AlignLeft);
    // A centred table gets its place from the alignment, so the 720 twips count for the width of
    // the first column but not as a margin.
    QTest::newRow("centred") << QByteArray("\\trowd\\trqc\\trleft720\\cellx2220") << 0.0 << 100.0
                             << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("right") << QByteArray("\\trowd\\trqr\\cellx1500") << 0.0 << 100.0
                           << Qt::Alignment(Qt::AlignRight);
}

void TestRtfContent::placesTables()
{
    QFETCH(QByteArray, row);
    // The row gives an edge for the first cell only, while the text has two cells. The test
    // therefore looks at the first column's width and leaves the second open.
    const QByteArray rtf = "{\\rtf1 " + row + "\\pard\\intbl a\\cell b\\cell\\row}";
    QTextDocument document;
    renderRtf(rtf, document);
    const QList<QTextTable *> found = tables(document);
    QCOMPARE(found.size(), 1);
    const QTextTableFormat format = found[0]->format();
    QTEST(format.leftMargin(), "leftMargin");
    QTEST(format.columnWidthConstraints().at(0).rawValue(), "firstColumn");
    QTEST(format.alignment(), "alignment");
}

void TestRtfContent::bordersAndShadesCells()
{
    const QByteArray rtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red192\\green192\\blue192;}"
                         "\\trowd\\clbrdrt\\brdrs\\brdrw30\\brdrcf1\\clbrdrb\\brdrs\\brdrw15"
                         "\\clcbpat2\\cellx1500\\clbrdrl\\brdrnone\\cellx3000"
                         "\\pard\\intbl a\\cell b\\cell\\row}");
    QTextDocument document;
    renderRtf(rtf, document, 2.0);
    QTextTable *table = tables(document).value(0);
    QVERIFY(table);
    const QTextTableCellFormat first = table->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(first.topBorder(), 4.0); // 30 twips are two pixels, zoomed twice
    // Colour 1 is the first one written out, as the empty entry at the head of the colour table is
    // number 0. The colour belongs to the border named just before it, and the bottom border,
    // which follows, names none.
    QCOMPARE(first.topBorderBrush().color(), QColor(255, 0, 0));
    QCOMPARE(first.bottomBorder(), 2.0);
    QCOMPARE(first.leftBorder(), 0.0);
    QCOMPARE(first.background().color(), QColor(192, 192, 192));
    const QTextTableCellFormat second = table->cellAt(0, 1).format().toTableCellFormat();
    QCOMPARE(second.leftBorder(), 0.0);
    QCOMPARE(second.topBorder(), 0.0);
    // Shading and borders set for the first cell end at its \cellx. The second cell starts afresh,
    // so it has no background at all rather than a white one.
    QCOMPARE(second.background().style(), Qt::NoBrush);
}

void TestRtfContent::boxesBorderedParagraphs_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("shown");

    // The second paragraph has no \pard of its own and so keeps the borders of the first. Two
    // paragraphs in one box come out joined by "|"; two boxes would be two entries.
    QTest::newRow("a note: the paragraphs of the same borders in one box")
        << QByteArray("Vor\\par\\pard\\box\\brdrs\\brdrw10\\brsp80 Eins\\par Zwei\\par"
                      "\\pard Nach\\par")
        << QStringList {"Vor", "[tlbr: Eins|Zwei]", "Nach"};
    QTest::newRow("a rule under a heading, each side as written")
        << QByteArray("\\pard\\brdrb\\brdrs\\brdrw15 Titel\\par\\pard Text\\par")
        << QStringList {"[b: Titel]", "Text"};
    QTest::newRow("sides named one by one, as LibreOffice writes them")
        << QByteArray("\\pard\\brdrt\\brdrs\\brdrw2\\brsp56\\brdrl\\brdrs\\brdrw2"
                      "\\brdrb\\brdrs\\brdrw2\\brdrr\\brdrs\\brdrw2 Kasten\\par")
        << QStringList {"[tlbr: Kasten]"};
    QTest::newRow("other borders start another box")
        << QByteArray("\\pard\\box\\brdrs A\\par\\pard\\brdrb\\brdrs B\\par")
        << QStringList {"[tlbr: A]", "[b: B]"};
    // The borders stay the same, but the box itself is indented by its paragraphs' indent, so one
    // box cannot hold both.
    QTest::newRow("another indent starts another box")
        << QByteArray("\\pard\\box\\brdrs A\\par\\li720 B\\par")
        << QStringList {"[tlbr: A]", "[tlbr: B]"};
    // Naming a side does not draw it. The first paragraph says that its border has no line, the
    // second gives no style at all, and neither gets a box.
    QTest::newRow("no border drawn, no box")
        << QByteArray("\\pard\\brdrt\\brdrnone A\\par\\pard\\box B\\par") << QStringList {"A", "B"};
    QTest::newRow("the last paragraph without its mark")
        << QByteArray("Vor\\par\\pard\\box\\brdrs Ende") << QStringList {"Vor", "[tlbr: Ende]"};
    // The same words \brdrs and \brdrw follow a paragraph's side and a cell's side, and apply to
    // whichever was named last. Here the top line must go to the cell and the paragraph's bottom
    // line must not spill into the table or onto "C".
    QTest::newRow("the rows' and cells' border words stay theirs")
        << QByteArray("\\pard\\brdrb\\brdrs A\\par\\trowd\\clbrdrt\\brdrs\\brdrw30"
                      "\\cellx1500\\pard\\intbl B\\cell\\row\\pard C\\par")
        << QStringList {"[b: A]", "[t: B]", "C"};
    // The reverse order: the cell has its left line, then the paragraph in it asks for a top line
    // and gets a box of its own inside the cell.
    QTest::newRow("a paragraph's border words after a cell's")
        << QByteArray("\\trowd\\clbrdrl\\brdrs\\cellx1500\\pard\\intbl\\brdrt\\brdrs"
                      " B\\cell\\row\\pard C\\par")
        << QStringList {"[l: [t: B]]", "C"};
}

// Notes, warnings and code samples stand in boxes; a heading has a rule under it. No text is
// lost to them, and the search reads the same words.
void TestRtfContent::boxesBorderedParagraphs()
{
    QFETCH(QByteArray, body);
    const QByteArray rtf = "{\\rtf1 " + body + "}";
    QTextDocument document;
    renderRtf(rtf, document);
    QTEST(withBoxes(document.rootFrame()->begin()), "shown");
    QCOMPARE(words(rtfPlainText(rtf)), words(document.toPlainText()));
}

// A topic of many tables and boxes is written onto the page a few dozen frames at a time: the
// paragraphs keep their formats and places wherever the page is continued, and paragraphs with
// the same borders still share one box.
void TestRtfContent::keepsTheOrderOfManyTablesAndBoxes()
{
    // Each group makes four frames: a box of two paragraphs, a table, a box of one and another
    // table. Between them the alignment changes from centred to right, so a format lost or carried
    // over at a seam shows. The "e" paragraph has no mark of its own and runs on into the next
    // group's "p".
    const auto topic = [](int groups) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < groups; ++i) {
            const QByteArray n = QByteArray::number(i);
            rtf += "\\pard\\qc p" + n + "\\par \\pard\\box\\brdrs b" + n + "\\par c" + n
                + "\\par \\trowd\\cellx900\\pard\\intbl t" + n + "\\cell\\row"
                + "\\pard\\brdrb\\brdrs d" + n + "\\par \\trowd\\cellx900\\pard\\intbl u" + n
                + "\\cell\\row\\pard\\qr e" + n + " ";
        }
        return rtf + "\\par}";
    };
    // The empty lines between the frames, which the listing of boxes leaves out.
    const auto emptyLines = [](QTextDocument &document) {
        // Counts blocks of length 1, which hold nothing but their separator, on the top level of
        // the page; empty paragraphs inside tables and boxes are not visited.
        int empty = 0;
        for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it)
            empty += !it.currentFrame() && it.currentBlock().length() == 1;
        return empty;
    };
    // 120 groups make 480 frames, enough for the page to be continued many times over if a few
    // dozen are written at a time.
    constexpr int groups = 120;
    QTextDocument document;
    renderRtf(topic(groups), document);
    QStringList expected;
    for (int i = 0; i < groups; ++i) {
        const QString n = QString::number(i);
        // The text after a table and the next "p" are one paragraph.
        expected << (i == 0 ? QStringLiteral("p0") : QStringLiteral("e%1 p%2").arg(i - 1).arg(i))
                 << "[tlbr: b" + n + "|c" + n + "]"
                 << "[: t" + n + "]"
                 << "[b: d" + n + "]"
                 << "[: u" + n + "]";
    }
    expected.append(QStringLiteral("e%1 ").arg(groups - 1));
    QCOMPARE(withBoxes(document.rootFrame()->begin()), expected);
    int centred = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The letter p occurs in no other paragraph of the topic. The joined paragraphs such as
        // "e0 p1" count too: the formatting in force at the paragraph's end decides, so they are
        // centred and not right-aligned.
        if (block.text().contains(u'p')) {
            QCOMPARE(block.blockFormat().alignment(), Qt::AlignHCenter);
            ++centred;
        }
    }
    QCOMPARE(centred, groups);
    // The final mark leaves an empty block at the end of the document, so the last "e" paragraph
    // is the one before it.
    QCOMPARE(document.lastBlock().previous().blockFormat().alignment(), Qt::AlignRight);
    QTextDocument one;
    renderRtf(topic(1), one);
    QTextDocument two;
    renderRtf(topic(2), two);
    // One and two groups are too few for a seam, and their difference is what each further group
    // adds. If continuing the page left a stray empty line, 120 groups would have more than the
    // first group's count plus 119 times that difference.
    const int perGroup = emptyLines(two) - emptyLines(one);
    QCOMPARE(emptyLines(document), emptyLines(one) + (groups - 1) * perGroup);
}

void TestRtfContent::drawsBoxesAsWritten()
{
    const QByteArray rtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue204;}"
                         "\\pard\\li720\\ri360\\cbpat2\\brdrt\\brdrs\\brdrw30\\brdrcf1\\brsp120"
                         "\\brdrb\\brdrs\\brdrw15 Hinweis\\par"
                         "\\trowd\\cellx3000\\pard\\intbl\\box\\brdrs In der Zelle\\cell\\row}");
    QTextDocument document;
    renderRtf(rtf, document, 2.0);
    const QList<QTextTable *> found = tables(document);
    QCOMPARE(found.size(), 3); // the box, the table and the box in its cell
    const QTextTableFormat box = found[0]->format();
    // 720 twips are 48 pixels and 96 at this zoom; the right indent of 360 gives 48. The indents
    // move to the box as its margins, which is why the paragraph inside must have none.
    QCOMPARE(box.leftMargin(), 96.0); // the indents, zoomed twice
    QCOMPARE(box.rightMargin(), 48.0);
    QCOMPARE(box.width(), QTextLength(QTextLength::PercentageLength, 100));
    const QTextTableCellFormat cell = found[0]->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(cell.topBorder(), 4.0);
    QCOMPARE(cell.topBorderBrush().color(), QColor(255, 0, 0));
    QCOMPARE(cell.bottomBorder(), 2.0);
    // 120 twips are 8 pixels and 16 when zoomed. The spacing belongs to the top border, so sides
    // without one get no padding.
    QCOMPARE(cell.topPadding(), 16.0); // the border's space to the text
    QCOMPARE(cell.leftPadding(), 0.0); // no border on the left: the text at the indent
    QCOMPARE(cell.background().color(), QColor(255, 255, 204));
    // Inside the box the paragraph is not indented once more.
    QCOMPARE(found[0]->cellAt(0, 0).firstCursorPosition().blockFormat().leftMargin(), 0.0);
    QCOMPARE(cellText(found[2], 0, 0), QStringLiteral("In der Zelle"));
    // The box of the paragraph in the cell has to lie in that cell's table and not beside it. The
    // indices rely on the helper listing a table before the ones inside it.
    QCOMPARE(found[2]->parentFrame(), found[1]);
}

// Each paragraph that holds bookmarks, as "text: names".
QStringList bookmarkedParagraphs(const QTextDocument &document)
{
    // The names are kept as a list in the paragraph's block format, so a link to a bookmark can
    // find its paragraph without changing the text. A paragraph without the property gives an
    // empty list and is left out.
    QStringList found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QStringList names
            = block.blockFormat().property(helpviewer::bookmarksProperty).toStringList();
        if (!names.isEmpty())
            found.append(block.text() + QStringLiteral(": ") + names.join(u' '));
    }
    return found;
}

// Word's tables of contents and cross references lead to bookmarks of the same text.
void TestRtfContent::marksBookmarks()
{
    // Covers the places a bookmark may stand in: a plain paragraph, two in one paragraph, a table
    // cell, a box and a footnote. The start alone marks the paragraph, as the last three have no
    // end. "_Ref2" encloses no text and still counts. The note's text is expected after the rest
    // of the page.
    const QByteArray rtf(
        "{\\rtf1 {\\*\\bkmkstart Anfang}{\\*\\bkmkend Anfang}Erster Absatz\\par "
        "Zweiter {\\*\\bkmkstart _Toc1}Absatz{\\*\\bkmkend _Toc1}"
        "{\\*\\bkmkstart _Ref2}{\\*\\bkmkend _Ref2}\\par Dritter\\par"
        "\\trowd\\cellx2000\\pard\\intbl{\\*\\bkmkstart Zelle}In der Zelle\\cell\\row"
        "\\pard\\box\\brdrs{\\*\\bkmkstart Kasten}Im Kasten\\par"
        "\\pard Fu\\'dfnote{\\footnote {\\*\\bkmkstart Note}Die Note.}\\par}");
    QTextDocument document;
    renderRtf(rtf, document);
    QCOMPARE(bookmarkedParagraphs(document),
             (QStringList {"Erster Absatz: Anfang", "Zweiter Absatz: _Toc1 _Ref2",
                           "In der Zelle: Zelle", "Im Kasten: Kasten", "Die Note.: Note"}));
}

void TestRtfContent::mergesCells()
{
    // Row 1: a cell over two columns (by \clmgf/\clmrg), then one that reaches down a row.
    const QByteArray rtf("{\\rtf1\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\cellx3000"
                         "\\pard\\intbl Breit\\cell\\cell Hoch\\cell\\row"
                         "\\trowd\\cellx1000\\cellx2000\\clvmrg\\cellx3000"
                         "\\pard\\intbl x\\cell y\\cell\\cell\\row}");
    QTextDocument document;
    renderRtf(rtf, document);
    QTextTable *table = tables(document).value(0);
    QVERIFY(table);
    QCOMPARE(table->columns(), 3);
    // The merged cell keeps its own \cell mark in the row, so "Breit" is followed by an empty cell
    // before "Hoch". That empty one must be swallowed by the span, or "Hoch" would land one column
    // too far left or right.
    QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
    QCOMPARE(table->cellAt(0, 2).rowSpan(), 2);
    QCOMPARE(cellText(table, 0, 0), QStringLiteral("Breit"));
    QCOMPARE(cellText(table, 0, 2), QStringLiteral("Hoch"));
    // Merging in the first row does not reach down: the second row still has its cell at column 1.
    // Its third cell is empty and covered by "Hoch" from above.
    QCOMPARE(cellText(table, 1, 1), QStringLiteral("y"));
    QCOMPARE(words(rtfPlainText(rtf)), words(document.toPlainText()));
}

void TestRtfContent::nestsTables()
{
    // The inner cells come before the group that describes their row, so the edges at 900 and 1800
    // are known only once the texts have been read. The \nonesttables group is meant for readers
    // that cannot nest tables, and its paragraph mark must be skipped.
    const QByteArray rtf("{\\rtf1\\trowd\\cellx2000\\cellx4000"
                         "\\pard\\intbl Au\\'dfen\\par"
                         "\\pard\\intbl\\itap2 Innen 1\\nestcell Innen 2\\nestcell"
                         "{\\*\\nesttableprops\\trowd\\cellx900\\cellx1800\\nestrow}"
                         "{\\nonesttables\\par}"
                         "\\pard\\intbl\\cell Rechts\\cell\\row}");
    QTextDocument document;
    renderRtf(rtf, document);
    const QList<QTextTable *> found = tables(document);
    QCOMPARE(found.size(), 2);
    QTextTable *outer = found[0];
    QTextTable *inner = found[1];
    QCOMPARE(outer->rows(), 1);
    QCOMPARE(outer->columns(), 2);
    QCOMPARE(inner->columns(), 2);
    QCOMPARE(cellText(inner, 0, 1), QStringLiteral("Innen 2"));
    QCOMPARE(cellText(outer, 0, 1), QStringLiteral("Rechts"));
    // The inner table lies in the outer one's first cell.
    QVERIFY(inner->firstPosition() > outer->cellAt(0, 0).firstPosition());
    QVERIFY(inner->lastPosition() < outer->cellAt(0, 1).firstPosition());
    QCOMPARE(words(rtfPlainText(rtf)),
             (QStringList {QStringLiteral("Außen"), "Innen", "1", "Innen", "2", "Rechts"}));
    QCOMPARE(words(rtfPlainText(rtf)), words(document.toPlainText()));
}

void TestRtfContent::keepsTextOfMalformedTables_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("words");

    // No row below is valid RTF for a table. The layout they end up with is left open; what is
    // fixed is that no word is lost, doubled or moved, both on the page and in the search.
    QTest::newRow("row without its end")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell"
                      "\\pard danach\\par}")
        << QStringList {"a", "b", "danach"};
    QTest::newRow("text after the last cell mark")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\pard\\intbl a\\cell rest\\row}")
        << QStringList {"a", "rest"};
    QTest::newRow("cells without cellx")
        << QByteArray("{\\rtf1\\pard\\intbl a\\cell b\\cell c\\cell\\row}")
        << QStringList {"a", "b", "c"};
    // The text and the expected list come from lambdas called on the spot, since a row needs its
    // values as expressions. Cells beyond what a row holds must keep their text, and the 70
    // numbered words show whether one was dropped or swapped.
    QTest::newRow("more cells than a row may have") <<
        [] {
            QByteArray rtf("{\\rtf1\\trowd\\cellx100\\pard\\intbl ");
            for (int i = 0; i < 70; ++i)
                rtf += "z" + QByteArray::number(i) + "\\cell ";
            return rtf + "\\row}";
        }() <<
        [] {
            QStringList all;
            for (int i = 0; i < 70; ++i)
                all.append(u'z' + QString::number(i));
            return all;
        }();
    // The text jumps to nesting level 3 without a level 1 or 2 before it, so the reader has to
    // make up the missing levels or do without them.
    QTest::newRow("nesting level skipped")
        << QByteArray("{\\rtf1\\pard\\intbl\\itap3 tief\\nestcell\\nestrow\\pard flach}")
        << QStringList {"tief", "flach"};
    // Marks that end a nested cell and row arrive although no table is open. They must still part
    // "x", "y" and "z", or these would run together into one word.
    QTest::newRow("nested marks without a nested level")
        << QByteArray("{\\rtf1\\pard x\\nestcell y\\nestrow\\cell z\\row}")
        << QStringList {"x", "y", "z"};
    QTest::newRow("row and cell marks alone")
        << QByteArray("{\\rtf1 a\\row\\cell\\row b}") << QStringList {"a", "b"};
    // The edges fall from 3000 to 1000 and then below zero, so the differences between them are
    // negative and cannot serve as column widths as they are.
    QTest::newRow("cell edges going backwards")
        << QByteArray("{\\rtf1\\trowd\\cellx3000\\cellx1000\\cellx-5\\pard\\intbl a\\cell b\\cell"
                      " c\\cell\\row}")
        << QStringList {"a", "b", "c"};
    // Both cells claim to continue another: one above the first row, one to the left of a cell
    // that starts no merge. Taken at their word, they would have nowhere to put "a" and "b".
    QTest::newRow("vertical merge with nothing above")
        << QByteArray("{\\rtf1\\trowd\\clvmrg\\cellx1000\\clmrg\\cellx2000\\pard\\intbl a\\cell "
                      "b\\cell\\row}")
        << QStringList {"a", "b"};
}

void TestRtfContent::keepsTextOfMalformedTables()
{
    QFETCH(QByteArray, rtf);
    QTextDocument document;
    renderRtf(rtf, document);
    QTEST(words(document.toPlainText()), "words");
    QTEST(words(rtfPlainText(rtf)), "words");
}

void TestRtfContent::linksFields_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("links");

    // The address is quoted, so the blank in it is kept and does not end it.
    QTest::newRow("web address") << QByteArray(
        "{\\rtf1 Siehe {\\field{\\*\\fldinst HYPERLINK \"https://example.org/a b\" }"
        "{\\fldrslt Webseite}}.}")
                                 << QStringList {"Webseite -> https://example.org/a b"};
    QTest::newRow("mail address") << QByteArray(
        "{\\rtf1{\\field{\\*\\fldinst{HYPERLINK \"mailto:hilfe@example.org\"}}"
        "{\\fldrslt{\\ul Post}}}}")
                                  << QStringList {"Post -> mailto:hilfe@example.org"};
    // The ö is written as a Unicode character with its substitute \'f6, and must arrive in the
    // address once, as in ordinary text.
    QTest::newRow("topic by hash")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"#Zwei W\\u246\\'f6rter\" }"
                      "{\\fldrslt Zwei}}}")
        << QStringList {QStringLiteral("Zwei -> #Zwei Wörter")};
    // In the RTF the switch has its backslash escaped, which gives \l in the instruction. The name
    // after it becomes an address with a hash, the same form as a topic linked by hash.
    QTest::newRow("topic by bookmark switch, escaped")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \\\\l \"Kaserne\" }"
                      "{\\fldrslt Kaserne}}}")
        << QStringList {"Kaserne -> #Kaserne"};
    // With a single backslash the reader sees a control word of its own instead of text in the
    // instruction. It must be understood as the switch all the same.
    QTest::newRow("topic by bookmark switch, as written by hand")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \\l \"Kaserne\"}{\\fldrslt K}}}")
        << QStringList {"K -> #Kaserne"};
    // The switch \o takes the quoted text after it, so the first quoted string is a tooltip and
    // the second the address.
    QTest::newRow("tooltip switch is no address")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \\\\o \"Tipp\" \"http://x.de\"}"
                      "{\\fldrslt x}}}")
        << QStringList {"x -> http://x.de"};
    // A cross reference leads somewhere only with the switch \h, in either case of the letter. The
    // third field has none and so stays plain text, though it names the same bookmark as the
    // first.
    QTest::newRow("a cross reference as Word writes it: to its bookmark")
        << QByteArray("{\\rtf1 Siehe {\\field{\\*\\fldinst { REF _Ref42 \\\\h }}"
                      "{\\fldrslt {Tabelle 1}}} und {\\field{\\*\\fldinst PAGEREF _Toc7 \\\\H}"
                      "{\\fldrslt 2}}, nicht {\\field{\\*\\fldinst REF _Ref42}{\\fldrslt da}}.}")
        << QStringList {"Tabelle 1 -> #_Ref42", "2 -> #_Toc7"};
    QTest::newRow("other fields are text")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}} und "
                      "{\\field{\\fldinst HYPERLINK \"a\"}{\\fldrslt b}}}")
        << QStringList {"b -> a"};
    // The word \plain resets the character format inside the result, but the link must outlast it
    // and end with the field: "z" no longer belongs to it.
    QTest::newRow("link ends with its field")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"#A\"}{\\fldrslt x\\plain y}}z}")
        << QStringList {"xy -> #A"};
}

void TestRtfContent::linksFields()
{
    QFETCH(QByteArray, rtf);
    QTextDocument document;
    renderRtf(rtf, document);
    QTEST(links(document), "links");
}

void TestRtfContent::tellsLinkTargets_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<LinkTarget::Kind>("kind");
    QTest::addColumn<QString>("address");

    // A hash inside a web address belongs to the address; only one at the very start makes the
    // link lead to a topic.
    QTest::newRow("web") << "https://example.org/#x" << LinkTarget::Kind::External
                         << "https://example.org/#x";
    QTest::newRow("mail") << "mailto:a@b.de" << LinkTarget::Kind::External << "mailto:a@b.de";
    QTest::newRow("topic, name as written")
        << QStringLiteral("#Zwei Wörter") << LinkTarget::Kind::Topic
        << QStringLiteral("Zwei Wörter");
    // The first hash is taken off and the rest left alone, so a topic may have a hash in its own
    // name.
    QTest::newRow("topic with hash in its name") << "#C#" << LinkTarget::Kind::Topic << "C#";
    QTest::newRow("empty") << "" << LinkTarget::Kind::None << "";
}

void TestRtfContent::tellsLinkTargets()
{
    QFETCH(QString, href);
    const LinkTarget target = helpviewer::linkTarget(href);
    QTEST(target.kind, "kind");
    QTEST(target.address, "address");
}

// Fixtures written by a word processor from HTML, beside the text it exports of each: the
// viewer shows the same words, and the search reads them too.
void TestRtfContent::showsWhatWordProcessorsWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pictures") << "bilder";
    QTest::newRow("tables") << "tabelle";
    QTest::newRow("links") << "verweise";
}

void TestRtfContent::showsWhatWordProcessorsWrite()
{
    QFETCH(QString, name);
    const QByteArray rtf = fixture(name + QStringLiteral(".rtf"));
    // The exported text is UTF-8. Comparing words and not whole strings allows for the exporter
    // breaking lines and spacing table cells differently from the viewer.
    const QString expected = QString::fromUtf8(fixture(name + QStringLiteral(".txt")));
    QTextDocument document;
    renderRtf(rtf, document);
    QCOMPARE(words(document.toPlainText()), words(expected));
    QCOMPARE(words(rtfPlainText(rtf)), words(expected));
}

void TestRtfContent::showsWordProcessorPictures()
{
    QTextDocument document;
    renderRtf(fixture(QStringLiteral("bilder.rtf")), document);
    const QList<ShownPicture> shown = pictures(document);
    QCOMPARE(shown.size(), 2); // each once, not again from the twin for older readers
    QCOMPARE(shown[0].image.size(), QSize(40, 24));
    // Rounded before the comparison, since a size that went through twips and per cents need not
    // come out as whole pixels. The picture's own 40 × 24 pixels are shown at twice their size.
    QCOMPARE(shown[0].size.toSize(), QSize(80, 48)); // the size the page gave it
    QCOMPARE(shown[0].image.pixelColor(30, 20), QColor(0x30, 0x60, 0xc0));
    QCOMPARE(shown[1].image.size(), QSize(32, 16));
    QCOMPARE(shown[1].size, QSizeF(32, 16));
}

void TestRtfContent::showsWordProcessorTable()
{
    QTextDocument document;
    renderRtf(fixture(QStringLiteral("tabelle.rtf")), document);
    const QList<QTextTable *> found = tables(document);
    // At least two tables are required because the fixture's exact number does not matter here;
    // the first in reading order is the one checked.
    QVERIFY(found.size() >= 2);
    QTextTable *units = found[0];
    QCOMPARE(units->rows(), 4);
    QCOMPARE(units->columns(), 3);
    QCOMPARE(cellText(units, 1, 1), QStringLiteral("160"));
    QCOMPARE(units->cellAt(1, 1).firstCursorPosition().blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(units->cellAt(1, 2).firstCursorPosition().blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(units->cellAt(2, 0).columnSpan(), 2);
    // A cell that reaches down is expected from row 2 into row 3, and one over two columns beside
    // it. So the last row starts with a normal cell again, which the text at row 3, column 0
    // confirms.
    QCOMPARE(units->cellAt(2, 2).rowSpan(), 2);
    QCOMPARE(cellText(units, 3, 0), QStringLiteral("Jäger"));
    const QTextTableCellFormat header = units->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(header.background().color(), QColor(0xc0, 0xc0, 0xc0));
    QCOMPARE(header.topBorder(), 1.0);
}

// Starts a Qt application with its graphics part before running the tests, which the pixmaps kept
// in the documents need. The class is declared in a source file and not in a header, so the
// generated moc code has to be included at its end.
QTEST_MAIN(TestRtfContent)
#include "tst_rtfcontent.moc"
