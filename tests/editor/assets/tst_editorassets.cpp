/*
 * Checks the embedded pictures and the link pointer built from them. Each picture is examined
 * twice: by readStoredPng() on the raw bytes and by Qt's own decoder, so that what is stored and
 * what Qt makes of it must agree. The pointer is also compared with the viewer's picture and
 * tested at its hot spot.
 */
#include "editor/assets/linkcursor.h"
#include "tests/viewer/assets/storedpng.h"

#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

// A resource that is not embedded gives the same empty array as an empty one, so callers have to
// check for emptiness.
QByteArray resourceBytes(const QString &resource)
{
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestEditorAssets : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasSixteenColours_data();
    void pictureHasSixteenColours();
    void linkPointerIsTheViewersHand();
    void linkPointerTipIsTheHotSpot();
};

void TestEditorAssets::pictureHasSixteenColours_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("program icon") << QStringLiteral(":/editor/icon.png") << QSize(32, 32);
    // The "@2x" pictures are for screens with twice the pixel density, so each side doubles: 32
    // becomes 64.
    QTest::newRow("program icon, double size")
        << QStringLiteral(":/editor/icon@2x.png") << QSize(64, 64);
    QTest::newRow("About picture") << QStringLiteral(":/editor/about.png") << QSize(32, 32);
    QTest::newRow("About picture, double size")
        << QStringLiteral(":/editor/about@2x.png") << QSize(64, 64);
    QTest::newRow("link pointer") << QStringLiteral(":/editor/linkcursor.png") << QSize(32, 32);
    QTest::newRow("link pointer, double size")
        << QStringLiteral(":/editor/linkcursor@2x.png") << QSize(64, 64);
}

void TestEditorAssets::pictureHasSixteenColours()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const QByteArray bytes = resourceBytes(resource);
    QVERIFY2(!bytes.isEmpty(), qPrintable(resource + QStringLiteral(" is not embedded")));
    const StoredPng png = readStoredPng(bytes);
    QVERIFY(png.valid);
    QCOMPARE(QSize(png.width, png.height), size);
    // Colour type 3 in a PNG means indexed colour: pixels are numbers into the palette counted
    // next.
    QCOMPARE(png.colourType, 3);
    QCOMPARE(png.paletteEntries, 16);
    const QImage image = QImage::fromData(bytes, "PNG");
    QCOMPARE(image.size(), size);
    // A decoder may turn indexed pixels into full colour; this makes sure that the 16 entries
    // survive loading.
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorCount(), 16);
}

void TestEditorAssets::linkPointerIsTheViewersHand()
{
    // The editor's pointer over links is the one the viewer shows (the test links both).
    QCOMPARE(resourceBytes(QStringLiteral(":/editor/linkcursor.png")),
             resourceBytes(QStringLiteral(":/viewer/linkcursor.png")));
    // Two missing resources would compare equal as empty arrays, so equality alone is not enough.
    QVERIFY(!resourceBytes(QStringLiteral(":/editor/linkcursor.png")).isEmpty());
}

void TestEditorAssets::linkPointerTipIsTheHotSpot()
{
    const QCursor cursor = editor::assets::linkCursor();
    const QImage pointer = cursor.pixmap().toImage();
    // At 32 by 32 the hot spot can be used directly as a pixel position.
    QCOMPARE(pointer.size(), QSize(32, 32));
    const QPoint hotSpot = cursor.hotSpot();
    QVERIFY2(qAlpha(pointer.pixel(hotSpot)) == 255, "the hot spot lies on the hand");
    // The first condition keeps the lookup inside the picture: with the hot spot in row 0 there is
    // no pixel above it.
    QVERIFY2(hotSpot.y() == 0 || qAlpha(pointer.pixel(hotSpot - QPoint(0, 1))) == 0,
             "the hot spot is the tip: nothing of the hand above it");
}

QTEST_MAIN(TestEditorAssets)
#include "tst_editorassets.moc"
