#include "common/qt/pictures.h"
#include "loadedplugins.h"

#include <QFile>
#include <QtTest>

// The programs' pictures, read as PNG: right sizes and pixels, the double-density version where
// the screen needs it, and no image-format plug-in loaded for them.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void noImagePluginIsLoaded();
    void readsPictureAndItsSize_data();
    void readsPictureAndItsSize();
    void iconPaintsThePicture();
    void missingPictureIsNull();
    void doubleDensityName_data();
    void doubleDensityName();
};

namespace {

const QString plain = QStringLiteral(":/fixtures/icon.png");
const QString dense = QStringLiteral(":/fixtures/icon@2x.png");

} // namespace

// Runs first, before anything else in this program has read a picture.
void TestPictures::noImagePluginIsLoaded()
{
#ifndef Q_OS_LINUX
    QSKIP("The loaded libraries are read from /proc.");
#endif
    QVERIFY(!common::readPicture(plain).isNull());
    QVERIFY(common::pictureSize(dense).isValid());
    QVERIFY(!common::picturePixmap(plain).isNull());
    QVERIFY(!common::pictureIcon(plain).isNull());
    QCOMPARE(loadedImagePlugins(), QStringList());
}

void TestPictures::readsPictureAndItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("plain") << plain << QSize(32, 32);
    QTest::newRow("double density") << dense << QSize(64, 64);
}

void TestPictures::readsPictureAndItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QCOMPARE(common::pictureSize(path), size);
    const QImage picture = common::readPicture(path);
    QCOMPARE(picture.size(), size);
    // The same pixels as Qt's own reading of the file.
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
             QImage(path).convertToFormat(QImage::Format_ARGB32));
}

void TestPictures::iconPaintsThePicture()
{
    const QIcon icon = common::pictureIcon(plain);
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             common::readPicture(plain).convertToFormat(QImage::Format_ARGB32));
    // On this screen one pixel is one point: the double-density version is not read.
    QCOMPARE(qApp->devicePixelRatio(), 1.0);
    QVERIFY(!icon.availableSizes().contains(QSize(64, 64)));
}

void TestPictures::missingPictureIsNull()
{
    const QString missing = QStringLiteral(":/fixtures/missing.png");
    QVERIFY(common::readPicture(missing).isNull());
    QVERIFY(!common::pictureSize(missing).isValid());
    QVERIFY(common::pictureIcon(missing).availableSizes().isEmpty());
}

void TestPictures::doubleDensityName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("resource") << ":/viewer/buttons/cmdGDI.png"
                              << ":/viewer/buttons/cmdGDI@2x.png";
    QTest::newRow("no ending") << ":/viewer/linkcursor"
                               << ":/viewer/linkcursor@2x.png";
}

void TestPictures::doubleDensityName()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(common::doubleDensityName(path), expected);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
