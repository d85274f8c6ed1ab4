/*
 * Checks the pictures embedded in the viewer against one table, expectedPictures. Each entry is
 * tested in two ways: its file and the "@2x" file beside it must have the right size and colour
 * depth, and the larger one, reduced, must look like the smaller. The depth is read from the PNG
 * bytes by readStoredPng as well as from the decoded image, since a decoder may change the format.
 * A further test compares the table with the files really embedded, and the last one looks at the
 * hot spot of the link pointer.
 */
#include "tests/viewer/assets/storedpng.h"
#include "viewer/assets/linkcursor.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {

// Each value has its own case in pictureHasItsSizeAndDepth; a new one needs a case there, or its
// pictures pass without a depth check.
enum class Depth { Palette16, Palette256, Rgb24 };

// Describes the picture at single size. The double-size file has no entry of its own: its name,
// and twice the width and height, are derived from this one.
struct Expected
{
    // Becomes the name of the test row, so it should differ from entry to entry to tell failures
    // apart.
    const char *what;
    const char *resource;
    int width;
    int height;
    Depth depth;
};

// The pictures of the viewer as its windows need them.
// clang-format off
const Expected expectedPictures[] = {
    {"program icon", ":/viewer/icon.png", 32, 32, Depth::Palette256},
    {"link pointer", ":/viewer/linkcursor.png", 32, 32, Depth::Palette16},
    {"main window GDI", ":/viewer/buttons/cmdGDI.png", 128, 129, Depth::Palette256},
    {"main window Nod", ":/viewer/buttons/cmdNod.png", 131, 109, Depth::Palette256},
    {"main window GDI und Nod", ":/viewer/buttons/cmdGDIuNod.png", 200, 200, Depth::Palette256},
    {"faction Infantrie", ":/viewer/buttons/cmdInfantrie.png", 178, 400, Depth::Palette256},
    {"faction Gebaeude", ":/viewer/buttons/cmdGebaeude.png", 266, 400, Depth::Rgb24},
    {"faction Einheiten", ":/viewer/buttons/cmdEinheiten.png", 250, 155, Depth::Palette256},
    {"faction Barriere", ":/viewer/buttons/cmdBarriere.png", 194, 155, Depth::Rgb24},
    {"Grenadier RG2", ":/viewer/pictures/GDIInfantrie/Picture1.png", 30, 32, Depth::Palette256},
    {"X66 Mammut", ":/viewer/pictures/GDIEinheiten/Picture1.png", 78, 44, Depth::Palette256},
    {"Wuestenjaeger 4-WD", ":/viewer/pictures/GDIEinheiten/Picture2.png", 24, 34, Depth::Palette256},
    {"Stahlhagel", ":/viewer/pictures/GDIEinheiten/Picture3.png", 52, 28, Depth::Palette256},
    {"Kampfpanzer M1A1", ":/viewer/pictures/GDIEinheiten/Picture4.png", 26, 44, Depth::Palette256},
    {"Waffenfabrik", ":/viewer/pictures/GDIGebaeude/Picture1.png", 144, 194, Depth::Palette256},
    {"Kommunikationszentrale", ":/viewer/pictures/GDIGebaeude/Picture2.png", 94, 140, Depth::Palette256},
    {"Kaserne", ":/viewer/pictures/GDIGebaeude/Picture3.png", 96, 144, Depth::Palette256},
    {"Befestigungsturm", ":/viewer/pictures/GDIGebaeude/Picture4.png", 46, 96, Depth::Palette256},
    {"Wachturm", ":/viewer/pictures/GDIGebaeude/Picture5.png", 34, 38, Depth::Palette256},
    {"Lattenzaun", ":/viewer/pictures/GDIBarriere/Picture1.png", 48, 48, Depth::Palette256},
    {"Chemiesprueher", ":/viewer/pictures/NodInfantrie/Picture1.png", 30, 32, Depth::Palette256},
    {"Flamme der Leuterung", ":/viewer/pictures/NodInfantrie/Picture2.png", 30, 32, Depth::Palette256},
    {"SSM", ":/viewer/pictures/NodEinheiten/Picture1.png", 26, 40, Depth::Palette256},
    {"Fackel der Erleuchtung", ":/viewer/pictures/NodEinheiten/Picture2.png", 48, 26, Depth::Palette256},
    {"Faust von Nod", ":/viewer/pictures/NodEinheiten/Picture3.png", 46, 22, Depth::Palette256},
    {"Kampfbuggy", ":/viewer/pictures/NodEinheiten/Picture4.png", 46, 26, Depth::Palette256},
    {"Hammer der Gnade", ":/viewer/pictures/NodEinheiten/Picture5.png", 46, 28, Depth::Palette256},
    {"Not-Mot", ":/viewer/pictures/NodEinheiten/Picture6.png", 24, 36, Depth::Palette256},
    {"Mantel des Schweigens", ":/viewer/pictures/NodEinheiten/Picture7.png", 34, 32, Depth::Palette256},
    {"Flugfeld", ":/viewer/pictures/NodGebaeude/Picture1.png", 192, 148, Depth::Palette256},
    {"Tempel von Nod", ":/viewer/pictures/NodGebaeude/Picture2.png", 144, 184, Depth::Palette256},
    {"Hand von Nod", ":/viewer/pictures/NodGebaeude/Picture3.png", 96, 188, Depth::Palette256},
    {"Obelisk des Lichtes", ":/viewer/pictures/NodGebaeude/Picture4.png", 48, 84, Depth::Palette256},
    {"Geschuetzturm", ":/viewer/pictures/NodGebaeude/Picture5.png", 48, 40, Depth::Palette256},
    {"Flarak-Stellung", ":/viewer/pictures/NodGebaeude/Picture6.png", 96, 48, Depth::Palette256},
    {"Biotechnologie-Laboratorium", ":/viewer/pictures/NodGebaeude/Picture7.png", 94, 140, Depth::Palette256},
    {"Schuetze MK.4", ":/viewer/pictures/GDIuNodInfantrie/Picture1.png", 30, 32, Depth::Palette256},
    {"Invasor MK. IV", ":/viewer/pictures/GDIuNodInfantrie/Picture2.png", 30, 32, Depth::Palette256},
    {"Commandobot V.2.1", ":/viewer/pictures/GDIuNodInfantrie/Picture3.png", 30, 32, Depth::Palette256},
    {"Rak-Zero", ":/viewer/pictures/GDIuNodInfantrie/Picture4.png", 30, 32, Depth::Palette256},
    {"BMT", ":/viewer/pictures/GDIuNodEinheiten/Picture1.png", 28, 34, Depth::Palette256},
    {"Mobiles HQ", ":/viewer/pictures/GDIuNodEinheiten/Picture2.png", 30, 36, Depth::Palette256},
    {"Viceroid", ":/viewer/pictures/GDIuNodEinheiten/Picture3.png", 42, 34, Depth::Palette256},
    {"Sammler", ":/viewer/pictures/GDIuNodEinheiten/Picture4.png", 42, 45, Depth::Palette256},
    {"MBF", ":/viewer/pictures/GDIuNodEinheiten/Picture5.png", 82, 42, Depth::Palette256},
    {"Rak-Kreuzer", ":/viewer/pictures/GDIuNodEinheiten/Picture6.png", 140, 36, Depth::Palette256},
    {"Bauanlage", ":/viewer/pictures/GDIuNodGebaeude/Picture1.png", 144, 140, Depth::Palette256},
    {"Werkstatt", ":/viewer/pictures/GDIuNodGebaeude/Picture2.png", 144, 192, Depth::Palette256},
    {"Tiberium Raffenerie", ":/viewer/pictures/GDIuNodGebaeude/Picture3.png", 144, 192, Depth::Palette256},
    {"Grosskraftwerk", ":/viewer/pictures/GDIuNodGebaeude/Picture4.png", 96, 144, Depth::Palette256},
    {"Tiberium Silo", ":/viewer/pictures/GDIuNodGebaeude/Picture5.png", 96, 100, Depth::Palette256},
    {"Kraftwerk", ":/viewer/pictures/GDIuNodGebaeude/Picture6.png", 96, 144, Depth::Palette256},
    {"Technologie-Zentrum", ":/viewer/pictures/GDIuNodGebaeude/Picture7.png", 144, 140, Depth::Palette256},
    {"Funk- und Radarzentrale", ":/viewer/pictures/GDIuNodGebaeude/Picture8.png", 96, 144, Depth::Palette256},
    {"Heliport", ":/viewer/pictures/GDIuNodGebaeude/Picture9.png", 96, 144, Depth::Palette256},
    {"Hospital", ":/viewer/pictures/GDIuNodGebaeude/Picture10.png", 94, 140, Depth::Palette256},
    {"Stacheldrahtzaun", ":/viewer/pictures/GDIuNodBarriere/Picture1.png", 48, 48, Depth::Palette256},
    {"Maschendrahtzaun", ":/viewer/pictures/GDIuNodBarriere/Picture2.png", 48, 48, Depth::Palette256},
    {"Sandsack-Barriere", ":/viewer/pictures/GDIuNodBarriere/Picture3.png", 48, 48, Depth::Palette256},
    {"Betonmauer", ":/viewer/pictures/GDIuNodBarriere/Picture4.png", 48, 48, Depth::Palette256},
};
// clang-format on

QString doubleSizeName(const QString &resource)
{
    return resource.chopped(4) + QStringLiteral("@2x.png");
}

QByteArray resourceBytes(const QString &resource)
{
    // A file that cannot be opened gives an empty array, which the caller reports as not embedded.
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Lets Depth travel in a QVariant, as the test columns need. The macro has to stand at global
// scope, hence after the unnamed namespace and not inside it.
Q_DECLARE_METATYPE(Depth)

class TestViewerAssets : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasItsSizeAndDepth_data();
    void pictureHasItsSizeAndDepth();
    void doubleSizeShowsTheSamePicture_data();
    void doubleSizeShowsTheSamePicture();
    void everyCategoryPictureIsExpected();
    void linkPointerTipIsTheHotSpot();
};

void TestViewerAssets::pictureHasItsSizeAndDepth_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Depth>("depth");
    for (const Expected &e : expectedPictures) {
        const QString resource = QString::fromLatin1(e.resource);
        const QSize size(e.width, e.height);
        QTest::addRow("%s", e.what) << resource << size << e.depth;
        // Same depth, doubled size: the 128 x 129 picture of the main window must have a partner
        // of 256 x 258.
        QTest::addRow("%s, double size", e.what) << doubleSizeName(resource) << size * 2 << e.depth;
    }
}

void TestViewerAssets::pictureHasItsSizeAndDepth()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(Depth, depth);

    // The same bytes serve both checks, the stored header and the decoded image, so the two cannot
    // come from different files.
    const QByteArray bytes = resourceBytes(resource);
    QVERIFY2(!bytes.isEmpty(), qPrintable(resource + QStringLiteral(" is not embedded")));
    const StoredPng png = readStoredPng(bytes);
    // False as well when the chunks break off before IEND, so a truncated file stops here.
    QVERIFY(png.valid);
    QCOMPARE(QSize(png.width, png.height), size);

    const QImage image = QImage::fromData(bytes, "PNG");
    QCOMPARE(image.size(), size);
    switch (depth) {
    // The bit depth is left open, since 16 palette entries fit into 4 bits as well as into 8; Qt
    // decodes both as Indexed8.
    case Depth::Palette16:
        QCOMPARE(png.colourType, 3);
        QCOMPARE(png.paletteEntries, 16);
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), 16);
        break;
    case Depth::Palette256:
        QCOMPARE(png.colourType, 3);
        QCOMPARE(png.bitDepth, 8);
        // A palette may hold fewer entries than 8 bits allow, so the full 256 are asked for
        // separately.
        QCOMPARE(png.paletteEntries, 256);
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), 256);
        break;
    case Depth::Rgb24:
        QCOMPARE(png.colourType, 2);
        QCOMPARE(png.bitDepth, 8);
        // Colour type 2 has no alpha channel, but a PNG can still name one colour as transparent,
        // and Qt would then decode it with alpha.
        QVERIFY(!image.hasAlphaChannel());
        break;
    }
}

void TestViewerAssets::doubleSizeShowsTheSamePicture_data()
{
    QTest::addColumn<QString>("resource");
    for (const Expected &e : expectedPictures)
        QTest::addRow("%s", e.what) << QString::fromLatin1(e.resource);
}

// Mean difference per colour channel (0 to 255) between two pictures of one size.
static double meanDifference(const QImage &a, const QImage &b)
{
    // A common format makes the channels comparable even when one picture has a palette. Both
    // pictures must have the same size, because the loops run over the first one only.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            // Alpha is a channel like the others and does not weight them, so the colour of a
            // fully transparent pixel counts too.
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // The sum covers four channels per pixel. In a 2 x 1 picture where one pixel is off by 40 in
    // red alone, that is 40 / (4 * 2 * 1) = 5. For a picture that could not be loaded it is 0 / 0,
    // not a number, and then the caller's test for less than 8 fails.
    return sum / (4.0 * x.width() * x.height());
}

void TestViewerAssets::doubleSizeShowsTheSamePicture()
{
    // The double-size picture is drawn anew, not enlarged; reduced again it must still be the
    // same picture, so that a high-density screen shows what every other screen shows.
    QFETCH(QString, resource);
    const QImage single(resource);
    // Converted first, because the averaged colours of smooth scaling do not fit into a palette.
    // Ignoring the aspect ratio gives exactly the size of the single picture, as meanDifference
    // requires.
    const QImage reduced
        = QImage(doubleSizeName(resource))
              .convertToFormat(QImage::Format_ARGB32)
              .scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(single, reduced);
    // Redrawn at double size, edges and pebbles land a little differently: up to about 6 here,
    // while two different pictures of one size differ by 10 and more.
    QVERIFY2(difference < 8, qPrintable(QStringLiteral("mean difference %1").arg(difference)));
}

void TestViewerAssets::everyCategoryPictureIsExpected()
{
    QStringList expected;
    for (const Expected &e : expectedPictures) {
        const QString resource = QString::fromLatin1(e.resource);
        // The icon, the pointer and the button pictures lie outside this directory and are left
        // out, as the search below does not reach them.
        if (resource.startsWith(QLatin1String(":/viewer/pictures/")))
            expected << resource << doubleSizeName(resource);
    }
    // 51 pictures, 11 under the GDI directories, 16 under Nod and 24 under GDIuNod, each with its
    // double. The fixed number also catches an entry that was removed together with its files; it
    // has to be changed when a picture is added.
    QCOMPARE(expected.size(), 2 * 51);

    QStringList embedded;
    // Searches the subdirectories too, and so finds embedded files that have no entry in the
    // table.
    QDirIterator it(QStringLiteral(":/viewer/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        embedded << it.next();
    // The iterator promises no order, so both lists are sorted. Picture10 comes before Picture2 in
    // this order, which does no harm as it is the same on both sides.
    expected.sort();
    embedded.sort();
    // Equality works both ways: a picture missing from the resources fails here just like one
    // missing from the table.
    QCOMPARE(embedded, expected);
}

void TestViewerAssets::linkPointerTipIsTheHotSpot()
{
    const QCursor cursor = viewer::assets::linkCursor();
    const QImage pointer = cursor.pixmap().toImage();
    // The single size from the table; the positions used below are pixels of this picture.
    QCOMPARE(pointer.size(), QSize(32, 32));
    const QPoint hotSpot = cursor.hotSpot();
    // Fully opaque is required, so a hot spot on a half-transparent edge pixel fails.
    QVERIFY2(qAlpha(pointer.pixel(hotSpot)) == 255, "the hot spot lies on the hand");
    // In the top row there is no pixel above. That case is tested first, so that pixel() is not
    // asked for y = -1.
    QVERIFY2(hotSpot.y() == 0 || qAlpha(pointer.pixel(hotSpot - QPoint(0, 1))) == 0,
             "the hot spot is the tip: nothing of the hand above it");
    // The corner must be transparent, so a pointer drawn on a filled square would fail.
    QCOMPARE(qAlpha(pointer.pixel(0, 0)), 0);
}

// Starts a full GUI application, which QPixmap and QCursor need.
QTEST_MAIN(TestViewerAssets)
#include "tst_viewerassets.moc"
