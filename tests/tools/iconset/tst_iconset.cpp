/*
 * Draws the icons of the viewer and the editor through iconset and checks them as images, by size,
 * painted area and detail, and then as one ICO file read back with Qt's own reader. Both tests run
 * once per program, on the rows their _data slots take from addProgramRows. The sizes come from
 * iconset::iconSizes, so a size added there is tested without a change here.
 */
#include "tools/iconset/iconset.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

using artwork::Program;

Q_DECLARE_METATYPE(artwork::Program)

class TestIconSet : public QObject
{
    Q_OBJECT

private slots:
    void everySizeIsDrawn_data();
    void everySizeIsDrawn();
    void icoFileHoldsEverySize_data();
    void icoFileHoldsEverySize();
};

namespace {

void addProgramRows()
{
    QTest::addColumn<Program>("program");
    QTest::newRow("Kordex") << Program::Viewer;
    QTest::newRow("Quirnal") << Program::Editor;
}

int opaquePixels(const QImage &image)
{
    // Any alpha above 0 counts, so half-transparent edge pixels are included.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

} // namespace

void TestIconSet::everySizeIsDrawn_data()
{
    addProgramRows();
}

void TestIconSet::everySizeIsDrawn()
{
    QFETCH(Program, program);

    for (const int size : iconset::iconSizes) {
        const QImage icon = iconset::programIcon(program, size);
        QCOMPARE(icon.size(), QSize(size, size));
        // More than a quarter of the square must be painted: at size 32, over 256 of the 1024
        // pixels.
        QVERIFY2(opaquePixels(icon) > size * size / 4, qPrintable(QString::number(size)));
    }
    // The large icon is drawn at its size, not the small one enlarged pixel by pixel.
    const QImage small = iconset::programIcon(program, 32);
    // 256 / 32 = 8, so each small pixel becomes a block of 8 by 8.
    const QImage enlarged = small.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(iconset::programIcon(program, 256) != enlarged);
}

void TestIconSet::icoFileHoldsEverySize_data()
{
    addProgramRows();
}

void TestIconSet::icoFileHoldsEverySize()
{
    QFETCH(Program, program);

    QList<QImage> images;
    for (const int size : iconset::iconSizes)
        images.append(iconset::programIcon(program, size));
    QByteArray ico = iconset::icoFile(images);

    QBuffer buffer(&ico);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QCOMPARE(reader.imageCount(), int(images.size()));
    for (const QImage &expected : images) {
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(read, expected.convertToFormat(QImage::Format_ARGB32));
        // The jump selects the next image for read(), so the file must keep the order of the list.
        reader.jumpToNextImage();
    }
}

QTEST_GUILESS_MAIN(TestIconSet)
#include "tst_iconset.moc"
