/*
 * Tests the renewal of pictures in RTF help topics: a marker names a picture, and the picture
 * group behind it is written anew from the PNG that a source function returns for that name. The
 * made-up topics use images drawn in memory and a map as their source. The last test instead reads
 * the help sources and takes their picture groups apart by itself. Renewal must be repeatable: a
 * second pass over its own result has to give the same bytes.
 */
#include "tools/helppictures/helppictures.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using namespace helppictures;

namespace {

// Only the size matters to the tests, so the image is one plain colour; it is encoded into memory
// through the buffer.
std::string png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

PictureSource sourceOf(std::map<std::string, std::string> pictures)
{
    // The closure owns the map, so the source stays usable after this function has returned.
    return [pictures = std::move(pictures)](std::string_view name) -> std::optional<std::string> {
        const auto found = pictures.find(std::string(name));
        if (found == pictures.end())
            return std::nullopt;
        return found->second;
    };
}

QByteArray hexOf(const std::string &bytes)
{
    // Lower-case digits, so a comparison with the RTF also fixes the case the renewal has to
    // write.
    return QByteArray::fromStdString(bytes).toHex();
}

// The hex digits of the first picture group, line ends removed.
QByteArray pictureHex(const std::string &rtf)
{
    // Searching from \pngblip passes over a properties group before it, whose closing braces would
    // end the search below too early.
    const std::size_t start = rtf.find("\\pngblip");
    if (start == std::string::npos)
        return {};
    const std::size_t end = rtf.find('}', start);
    QByteArray group = QByteArray::fromStdString(rtf.substr(start, end - start));
    group = group.mid(group.indexOf("\r\n"));
    return group.replace("\r\n", "");
}

} // namespace

class TestHelpPictures : public QObject
{
    Q_OBJECT

private slots:
    void pngSizeReadsTheHeader();
    void renewal_data();
    void renewal();
    void renewedPictureHoldsThePngAndItsSize();
    void renewalKeepsThePictureProperties_data();
    void renewalKeepsThePictureProperties();
    void everyMarkedPictureOfTheShippedHelpIsThere();
};

void TestHelpPictures::pngSizeReadsTheHeader()
{
    const auto size = pngSize(png(37, 12));
    QVERIFY(size);
    QCOMPARE(size->width, 37);
    QCOMPARE(size->height, 12);
    // Long enough to hold a PNG header, so it has to be refused for its signature and not for its
    // length.
    QVERIFY(!pngSize("GIF89a........................."));
    // Signature, chunk length, chunk type, width and height take 8 + 4 + 4 + 4 + 4 = 24 bytes; a
    // cut at 20 loses the height.
    QVERIFY(!pngSize(png(37, 12).substr(0, 20)));
    QVERIFY(!pngSize(""));
}

void TestHelpPictures::renewal_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<int>("pictures");

    QTest::newRow("marker without picture gets one")
        << R"({\rtf1 Text {\*\snapshot a.png}\par Mehr})" << QStringList {"a.png"} << QStringList {}
        << 1;
    // The old picture claims 1 by 1 pixel, which the test looks for afterwards to see that it is
    // gone.
    QTest::newRow("old picture after the marker is replaced")
        << "{\\rtf1 Text {\\*\\snapshot a.png}\r\n{\\pict\\pngblip\\picw1\\pich1\r\n00ff}\\par}"
        << QStringList {"a.png"} << QStringList {} << 1;
    QTest::newRow("two markers") << R"({\rtf1 {\*\snapshot a.png}\par {\*\snapshot b.png}\par})"
                                 << QStringList {"a.png", "b.png"} << QStringList {} << 2;
    // The name appears in both lists: names holds each complete marker, missing those that got no
    // picture.
    QTest::newRow("picture the folder lacks is listed and left alone")
        << R"({\rtf1 {\*\snapshot fehlt.png}\par})" << QStringList {"fehlt.png"}
        << QStringList {"fehlt.png"} << 0;
    // The source does return something for this name, but bytes without a PNG header must not get
    // into the topic.
    QTest::newRow("file that is no PNG is listed as missing")
        << R"({\rtf1 {\*\snapshot kaputt.png}\par})" << QStringList {"kaputt.png"}
        << QStringList {"kaputt.png"} << 0;
    // Escaped braces are text and neither open nor close a group.
    QTest::newRow("topic without markers stays as it is")
        << R"({\rtf1 Nur Text mit \{ Klammern \}\par})" << QStringList {} << QStringList {} << 0;
    // A marker without its closing brace has no complete name, so neither list mentions it.
    QTest::newRow("unclosed marker ends the renewal without harm")
        << R"({\rtf1 {\*\snapshot a.png)" << QStringList {} << QStringList {} << 0;
}

void TestHelpPictures::renewal()
{
    QFETCH(QString, rtf);
    QFETCH(QStringList, names);
    QFETCH(QStringList, missing);
    QFETCH(int, pictures);

    const PictureSource source
        = sourceOf({{"a.png", png(4, 3)}, {"b.png", png(5, 2)}, {"kaputt.png", "kein Bild"}});
    const std::string before = rtf.toStdString();
    const Renewal renewal = renewPictures(before, source);

    QStringList gotNames, gotMissing;
    for (const std::string &name : renewal.names)
        gotNames << QString::fromStdString(name);
    for (const std::string &name : renewal.missing)
        gotMissing << QString::fromStdString(name);
    QCOMPARE(gotNames, names);
    QCOMPARE(gotMissing, missing);
    const QString after = QString::fromStdString(renewal.rtf);
    // No picture here has properties, so a new group can be counted by its opening words.
    QCOMPARE(after.count(QStringLiteral("{\\pict\\pngblip")), pictures);
    QVERIFY(!after.contains(QStringLiteral("\\picw1\\pich1")));
    // Text outside the pictures is kept as it was.
    static const QRegularExpression picture(QStringLiteral(R"(\{\\pict[^}]*\})"));
    // The pattern ends at the first closing brace, which is enough because these pictures hold no
    // inner groups.
    QCOMPARE(QString(after).remove(picture), QString(rtf).remove(picture));
    // Renewing again changes nothing.
    QCOMPARE(renewPictures(renewal.rtf, source).rtf, renewal.rtf);
}

void TestHelpPictures::renewedPictureHoldsThePngAndItsSize()
{
    const std::string picture = png(40, 30);
    const Renewal renewal
        = renewPictures(R"({\rtf1 {\*\snapshot a.png}})", sourceOf({{"a.png", picture}}));
    // The goal sizes are in twips, 15 to a pixel (1440 to the inch at 96 pixels per inch): 40 * 15
    // = 600 and 30 * 15 = 450.
    QVERIFY(renewal.rtf.find("\\picw40\\pich30\\picwgoal600\\pichgoal450") != std::string::npos);
    QCOMPARE(pictureHex(renewal.rtf), hexOf(picture));
    // Plain ASCII with CR LF line ends, as the help sources are, in lines a reader can page.
    for (const QByteArray &line : QByteArray::fromStdString(renewal.rtf).split('\n')) {
        // Splitting at the line feed leaves the carriage return in place, so it counts towards the
        // 130.
        QVERIFY(line.size() <= 130);
        for (const char c : line)
            QVERIFY(static_cast<unsigned char>(c) < 0x80);
    }
}

void TestHelpPictures::renewalKeepsThePictureProperties_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QByteArray>("properties");

    const QByteArray described
        = "{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv Fenster \\'84Info\\'93}}}";
    QTest::newRow("a description, as the help writes it")
        << "{\\pict" + described + "\\pngblip\\picw1\\pich1\r\n00ff}" << described;
    // The group holds inner groups and escaped braces, so it ends at the brace that matches its
    // first one, not at the first closing brace found.
    const QByteArray wordProcessor = "{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}"
                                     "{\\sp{\\sn wzDescription}{\\sv Fenster \\u8222\\'84Info"
                                     "\\u8220\\'93\\{1\\}}}{\\sp{\\sn fLine}{\\sv 0}}}";
    // The scaling word behind the properties is not part of them and is dropped by the renewal.
    QTest::newRow("as a word processor writes them, with escaped braces")
        << "{\\pict" + wordProcessor + "\\picscalex100\\pngblip\\picw1\\pich1\r\n00ff}"
        << wordProcessor;
    QTest::newRow("without properties")
        << QByteArray("{\\pict\\pngblip\\picw1\\pich1\r\n00ff}") << QByteArray();
    // Properties count only directly behind {\pict. Here another group stands before them, so the
    // description is not carried over.
    QTest::newRow("another group first is no properties")
        << "{\\pict{\\*\\blipuid 0123}" + described + "\\pngblip\\picw1\\pich1\r\n00ff}"
        << QByteArray();
}

void TestHelpPictures::renewalKeepsThePictureProperties()
{
    QFETCH(QByteArray, picture);
    QFETCH(QByteArray, properties);
    const std::string before
        = ("{\\rtf1 Text {\\*\\snapshot a.png}\r\n" + picture + "\\par}").toStdString();
    const std::string image = png(4, 3);
    const PictureSource source = sourceOf({{"a.png", image}});
    const Renewal renewal = renewPictures(before, source);
    const std::string expected = "{\\rtf1 Text {\\*\\snapshot a.png}\r\n"
        + pictureGroup(image, {4, 3}, properties.toStdString()) + "\\par}";
    QCOMPARE(QByteArray::fromStdString(renewal.rtf), QByteArray::fromStdString(expected));
    // The expected text above was made by pictureGroup() itself, so the order of its parts is also
    // checked against literal text.
    QVERIFY(renewal.rtf.find("{\\pict" + properties.toStdString() + "\\pngblip\\picw4\\pich3")
            != std::string::npos);
    QCOMPARE(pictureHex(renewal.rtf), hexOf(image));
    QCOMPARE(renewPictures(renewal.rtf, source).rtf, renewal.rtf);
}

void TestHelpPictures::everyMarkedPictureOfTheShippedHelpIsThere()
{
    int marked = 0;
    for (const QString &program : {QStringLiteral("kordex"), QStringLiteral("quirnal")}) {
        const QDir folder(QStringLiteral(HELP_SOURCE_DIR "/") + program);
        for (const QString &name : folder.entryList({QStringLiteral("*.rtf")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const std::string rtf = file.readAll().toStdString();
            std::vector<std::string> seen;
            // This source has no pictures, so every name found must be listed as missing too; the
            // two counts are compared at the end.
            const Renewal renewal
                = renewPictures(rtf, [&](std::string_view) { return std::nullopt; });
            for (std::size_t at = rtf.find("{\\*\\snapshot "); at != std::string::npos;
                 at = rtf.find("{\\*\\snapshot ", at + 1)) {
                ++marked;
                const std::size_t picture = rtf.find("{\\pict", at);
                // Only a CR LF fits between marker and picture: with the closing brace at 50, a
                // picture at 51 or 53 passes and one at 54 fails. Were the brace to come after the
                // picture, the unsigned difference would wrap to a huge number and fail as well.
                QVERIFY2(picture != std::string::npos && picture - rtf.find('}', at) <= 3,
                         qPrintable(name + QStringLiteral(": a marked picture is missing")));
                // A window's picture is described for a screen reader: Fenster „Titel“.
                const std::string_view properties
                    = pictureProperties(std::string_view(rtf).substr(picture));
                // Beginning and end are checked separately, as the title between them differs from
                // window to window.
                QVERIFY2(properties.starts_with("{\\*\\picprop{\\sp{\\sn wzDescription}{\\sv "
                                                "Fenster \\'84")
                             && properties.ends_with("\\'93}}}"),
                         qPrintable(name + QStringLiteral(": a picture is not described")));
                // The properties contain closing braces of their own, so the search for the end of
                // the picture starts behind them.
                const std::size_t words
                    = picture + std::string_view("{\\pict").size() + properties.size();
                const std::size_t end = rtf.find('}', words);
                QByteArray hex = QByteArray::fromStdString(rtf.substr(words, end - words));
                // The first line holds the control words, the lines after it the hex digits.
                const QByteArray header = hex.left(hex.indexOf("\r\n"));
                hex = hex.mid(hex.indexOf("\r\n")).replace("\r\n", "");
                const std::string bytes = QByteArray::fromHex(hex).toStdString();
                const auto size = pngSize(bytes);
                QVERIFY2(size, qPrintable(name + QStringLiteral(": the picture is no PNG")));
                // Decoding the whole picture also catches damage behind the header, which a
                // correct size does not rule out.
                QVERIFY(!QImage::fromData(QByteArray::fromStdString(bytes), "PNG").isNull());
                const QByteArray expected = QByteArray("\\pngblip\\picw")
                    + QByteArray::number(size->width) + "\\pich" + QByteArray::number(size->height)
                    + "\\picwgoal" + QByteArray::number(size->width * 15) + "\\pichgoal"
                    + QByteArray::number(size->height * 15);
                // The comparison is exact, so a further control word, such as one for scaling,
                // fails too.
                QCOMPARE(header, expected);
            }
            QCOMPARE(renewal.names.size(), renewal.missing.size());
        }
    }
    // Without a lower bound, folders with no topics or no markers would pass unchecked.
    QVERIFY2(marked >= 10, "the topics on the windows show pictures of them");
}

QTEST_MAIN(TestHelpPictures)
#include "tst_helppictures.moc"
