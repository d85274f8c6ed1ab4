#include "common/qt/layoutfonts.h"

#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QtEndian>
#include <QtTest>
#include <memory>

// The layout's faces, the narrow face for a word too wide for its box, and captions broken at
// blanks only.
class TestLayoutFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutFacesResolveToMetricCompatibleOnes_data();
    void layoutFacesResolveToMetricCompatibleOnes();
    void narrowFaceIsNarrower();
    void linesBreakAtBlanksOnly_data();
    void linesBreakAtBlanksOnly();
    void blankBreakLabelDrawsItsLines_data();
    void blankBreakLabelDrawsItsLines();
    void fitting_data();
    void fitting();
    void buttonFitting_data();
    void buttonFitting();
    void faceNamedLikeTheLayoutsIsNotTaken_data();
    void faceNamedLikeTheLayoutsIsNotTaken();
};

void TestLayoutFonts::initTestCase()
{
    common::installLayoutFontSubstitutions();
}

void TestLayoutFonts::layoutFacesResolveToMetricCompatibleOnes_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("system font of the layout") << "MS Sans Serif"
                                               << "Liberation Sans";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
}

void TestLayoutFonts::layoutFacesResolveToMetricCompatibleOnes()
{
    QFETCH(QString, asked);
    QFETCH(QString, drawn);
    QCOMPARE(QFontInfo(QFont(asked, 8)).family(), drawn);
    QCOMPARE(common::layoutFont().pointSizeF(), 8.0);
    QCOMPARE(QFontInfo(common::layoutFont()).family(), "Liberation Sans");
    // The width the layout was drawn for: 93 px of the label's 97.
    QCOMPARE(QFontMetrics(common::layoutFont()).horizontalAdvance("Pfad der Hilfedatei:"), 93);
}

void TestLayoutFonts::narrowFaceIsNarrower()
{
    QFont bold = common::layoutFont();
    bold.setBold(true);
    const QFont narrow = common::narrowFace(bold);
    QCOMPARE(QFontInfo(narrow).family(), "Liberation Sans Narrow");
    QCOMPARE(narrow.pointSizeF(), 8.0);
    QVERIFY(QFontInfo(narrow).bold());
    QCOMPARE(QFontMetrics(common::narrowFace(common::layoutFont())).horizontalAdvance("mando-"),
             31);
    // A face without a narrow sibling stays as it is.
    const QFont mono(QStringLiteral("Liberation Mono"), 8);
    QCOMPARE(QFontInfo(common::narrowFace(mono)).family(), "Liberation Mono");
}

void TestLayoutFonts::linesBreakAtBlanksOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widest"); // the box is as wide as this
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("not after a full stop before a digit")
        << "Schüt- ze MK.4"
        << "Schüt-" << QStringList {"Schüt-", "ze", "MK.4"};
    QTest::newRow("words that fit share a line")
        << "Com- mando- bot V.2.1"
        << "Com- mando-" << QStringList {"Com- mando-", "bot V.2.1"};
    QTest::newRow("a word too wide keeps its own line")
        << "Tiberium Raffinerie"
        << "Tib" << QStringList {"Tiberium", "Raffinerie"};
    QTest::newRow("trailing blank") << "Heliport "
                                    << "Heliport" << QStringList {"Heliport"};
    QTest::newRow("not at a hyphen inside a word") << "Latten-Zaun"
                                                   << "Latten" << QStringList {"Latten-Zaun"};
}

void TestLayoutFonts::linesBreakAtBlanksOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, widest);
    QFETCH(QStringList, lines);
    const QFontMetrics metrics(common::layoutFont());
    QCOMPARE(common::linesBrokenAtBlanks(text, metrics, metrics.horizontalAdvance(widest)), lines);
}

namespace {

// The bands of rows with ink, from top to bottom: a drawn line of text each.
int inkBands(const QImage &image, const QColor &background)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixelColor(x, y) != background;
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

} // namespace

void TestLayoutFonts::blankBreakLabelDrawsItsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("Schüt- ze MK.4") << "Schüt- ze MK.4" << 3;
    QTest::newRow("Com- mando- bot V.2.1") << "Com- mando- bot V.2.1" << 4;
}

// Drawn as a user sees it in a 33-pixel caption of the infantry window.
void TestLayoutFonts::blankBreakLabelDrawsItsLines()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QWidget window;
    common::useLayoutFont(&window);
    auto *label = new common::BlankBreakLabel(text, &window);
    label->setGeometry(0, 0, 33, 57);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    common::fitLayoutTexts(&window);
    const QImage image = label->grab().toImage();
    QCOMPARE(inkBands(image, label->palette().color(QPalette::Window)), lines);
}

void TestLayoutFonts::fitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("drawnAt");
    QTest::newRow("fits: as it is")
        << "Pfad der Hilfedatei:" << 8.0 << QSize(97, 17) << "Liberation Sans" << 8.0;
    QTest::newRow("a word too wide: narrow face, same size")
        << "Com- mando- bot" << 8.0 << QSize(33, 57) << "Liberation Sans Narrow" << 8.0;
    QTest::newRow("too wide even narrow: smaller")
        << "Überarbeitung" << 12.0 << QSize(70, 25) << "Liberation Sans Narrow" << 10.0;
    QTest::newRow("never below 8 pt")
        << "Herstellung von Fahrzeugen" << 12.0 << QSize(20, 17) << "Liberation Sans Narrow" << 8.0;
}

void TestLayoutFonts::fitting()
{
    QFETCH(QString, text);
    QFETCH(qreal, points);
    QFETCH(QSize, box);
    QFETCH(QString, family);
    QFETCH(qreal, drawnAt);
    QWidget window;
    common::useLayoutFont(&window);
    auto *label = new common::BlankBreakLabel(text, &window);
    label->setGeometry(QRect(QPoint(), box));
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
    common::fitLayoutTexts(&window);
    const QFontInfo drawn(label->font());
    QCOMPARE(drawn.family(), family);
    QCOMPARE(label->font().pointSizeF(), drawnAt);
}

// A dialog's buttons are its default button's candidates; Windows' own style keeps a frame's
// pixel more around their text than other styles.
void TestLayoutFonts::buttonFitting_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("family");
    QTest::newRow("17 pixels, Windows' style: the line reaches past the box, the letters do not")
        << "Windows" << 17 << "Liberation Sans";
    QTest::newRow("17 pixels, Fusion: the whole line fits") << "Fusion" << 17 << "Liberation Sans";
}

void TestLayoutFonts::buttonFitting()
{
    QFETCH(QString, style);
    QFETCH(int, height);
    QFETCH(QString, family);
    const std::unique_ptr<QStyle> drawnIn(QStyleFactory::create(style));
    QVERIFY(drawnIn);
    QDialog window;
    common::useLayoutFont(&window);
    auto *button = new QPushButton(QStringLiteral("Weiter"), &window);
    button->setStyle(drawnIn.get());
    button->setGeometry(0, 0, 65, height);
    QVERIFY(button->autoDefault());
    common::fitLayoutTexts(&window);
    QCOMPARE(QFontInfo(button->font()).family(), family);
    QCOMPARE(button->font().pointSizeF(), 8.0);
}

namespace {

void appendBigEndian16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8)).append(char(value & 0xff));
}

// A name table that calls the face by the given family name, in Windows' Unicode records.
QByteArray nameTable(const QString &family)
{
    const QList<QPair<quint16, QString>> names {{1, family},
                                                {2, QStringLiteral("Regular")},
                                                {4, family},
                                                {6, QString(family).remove(QLatin1Char(' '))}};
    QByteArray table;
    QByteArray strings;
    appendBigEndian16(table, 0); // format
    appendBigEndian16(table, quint16(names.size()));
    appendBigEndian16(table, quint16(6 + 12 * names.size()));
    for (const auto &[nameId, text] : names) {
        QByteArray utf16;
        for (const QChar character : text)
            appendBigEndian16(utf16, character.unicode());
        for (const quint16 field : {quint16(3), quint16(1), quint16(0x409), nameId,
                                    quint16(utf16.size()), quint16(strings.size())})
            appendBigEndian16(table, field);
        strings += utf16;
    }
    return table + strings;
}

// The TrueType font's bytes with its name table replaced by one that names it so: the new
// table is appended and the table directory pointed at it.
QByteArray renamedFont(QByteArray font, const QString &family)
{
    const QByteArray table = nameTable(family);
    while (font.size() % 4)
        font.append('\0');
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        char *record = font.data() + 12 + 16 * i;
        if (QByteArray(record, 4) != "name")
            continue;
        qToBigEndian<quint32>(quint32(font.size()), record + 8);
        qToBigEndian<quint32>(quint32(table.size()), record + 12);
        return font + table;
    }
    return {};
}

} // namespace

// Wine's own fonts have a face called "MS Sans Serif" whose 8-point size is a fifth wider than
// the layout's boxes, and Windows has one as a raster font. Qt takes a face of the name asked
// for before any substitute, so the layout must not ask for that name: here a face of that
// name is made from another font, and the layout's texts still take the layout's face.
void TestLayoutFonts::faceNamedLikeTheLayoutsIsNotTaken_data()
{
    QTest::addColumn<QFont>("named"); // as a window names the font of one of its labels
    QTest::newRow("the window's font") << common::layoutFont();
    QTest::newRow("a label's 12-point bold") << QFont("MS Sans Serif", 12, QFont::Bold);
    QTest::newRow("a label's 12-point") << QFont("MS Sans Serif", 12);
}

void TestLayoutFonts::faceNamedLikeTheLayoutsIsNotTaken()
{
    QFETCH(QFont, named);
    // From fonts-liberation2, which run.sh installs: a face plainly unlike the layout's.
    QFile source("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf");
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    const int added
        = QFontDatabase::addApplicationFontFromData(renamedFont(source.readAll(), "MS Sans Serif"));
    QVERIFY(added >= 0);
    const auto removed = qScopeGuard([added] { QFontDatabase::removeApplicationFont(added); });
    QCOMPARE(QFontDatabase::applicationFontFamilies(added), QStringList {"MS Sans Serif"});
    QCOMPARE(QFontInfo(QFont("MS Sans Serif", 8)).family(), "MS Sans Serif");

    QWidget window;
    common::useLayoutFont(&window);
    auto *label = new common::BlankBreakLabel("Pfad der Hilfedatei:", &window);
    label->setGeometry(0, 0, 400, 40);
    label->setFont(named);
    common::fitLayoutTexts(&window);
    QCOMPARE(QFontInfo(window.font()).family(), "Liberation Sans");
    QCOMPARE(QFontInfo(label->font()).family(), "Liberation Sans");
    QCOMPARE(label->font().pointSizeF(), named.pointSizeF());
    QCOMPARE(label->font().bold(), named.bold());
}

QTEST_MAIN(TestLayoutFonts)
#include "tst_layoutfonts.moc"
