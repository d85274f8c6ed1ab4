/*
 * Checks that text, links, search marks and table borders contrast enough with what they are drawn
 * on, under light, dark and dim palettes, on screen and on paper. The colour functions are tested
 * alone with known values, against a slow reference search and on a rendered document; the window
 * tests then open a small help file, set the application palette and read colours back from the
 * shown document, the hit list's pixels or a printed PDF. The application palette is shared state:
 * a test sets it before or after opening the window, and cleanup() puts the saved one back. The
 * expected counts of links and marks depend on the exact wording of the help text below.
 */
#include "ansilines.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/pagecolours.h"
#include "helpviewer/window/readercolours.h"
#include "modaldriver.h"
#include "shownhelp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTreeWidget>
#include <QtTest>

// Lets ReaderColours be a test data column, read back with QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(helpviewer::ReaderColours)

using helpviewer::contrastRatio;
using helpviewer::HelpWindow;
using helpviewer::readableContrast;
using helpwindowtest::printToFile;

namespace {

// A table as word processors write it: a shaded cell with text and a link that have no colour
// of their own, borders without a colour and one in red, and words on a yellow marker.
const char shadedTable[]
    = "{\\rtf1{\\colortbl;\\red217\\green217\\blue217;\\red255\\green255\\blue0;"
      "\\red200\\green0\\blue0;}"
      "\\trowd\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
      "\\clbrdrr\\brdrs\\brdrw10\\clcbpat1\\cellx2000"
      "\\clbrdrt\\brdrs\\brdrw10\\brdrcf3\\clbrdrb\\brdrs\\brdrw10\\cellx4000"
      "\\pard\\intbl Kopf {\\field{\\*\\fldinst HYPERLINK \"#\\'d6l\"}{\\fldrslt Kopfverweis}}"
      " {\\cf3 rot}\\cell Zelle\\cell\\row"
      "\\pard {\\highlight2 Markiert} und frei.\\par"
      "\\pard\\cbpat2 Hinweis im Kasten\\par\\pard Danach\\par}";

// The tests count things in this text, so a change here changes their numbers. The four titles
// after the blank line give the contents page four links, and "Verweise" holds two. "Öl" has
// "Rohstoff" three times and "ist" once, which makes three search marks and one find bar mark.
// "Farbig" gives its link the second colour table entry, black, which would be hard to read on a
// dark page and so shows whether an author's colour is left alone.
const QByteArray colourHelp = crlf(
    {"PAGELORN",
     "RTF",
     "Farbhilfe",
     "",
     "Öl",
     "Verweise",
     "Farbig",
     "Tabelle",
     "",
     "[Öl]",
     "{\\rtf1 \\'d6l ist ein Rohstoff. Rohstoff, Rohstoff.\\par}",
     "",
     "[Verweise]",
     "{\\rtf1 Siehe {\\field{\\*\\fldinst HYPERLINK \"#\\'d6l\"}{\\fldrslt \\'d6l-Verweis}} und "
     "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt Netz-Verweis}}.\\par}",
     "",
     "[Farbig]",
     "{\\rtf1{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue0;}{\\cf1 Rot} und "
     "{\\field{\\*\\fldinst HYPERLINK \"#\\'d6l\"}{\\fldrslt \\cf2 schwarzer Verweis}}.\\par}",
     "",
     "[Tabelle]",
     shadedTable,
     ""});

// Gives Fusion's palette whatever style the application has at that moment. The factory hands over
// ownership of the style, so it is deleted on return; the palette comes back by value and outlives
// it.
QPalette lightPalette()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark desktop's colours; its link colour is the light palette's unless one is given.
QPalette darkPalette(const QColor &link = QColor())
{
    QPalette palette = lightPalette();
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(230, 230, 230);
    // Only the active and inactive groups are recoloured; the disabled group keeps the light
    // palette's values. Both are needed because a test window may or may not be the active one
    // when its colours are read.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        palette.setColor(group, QPalette::HighlightedText, QColor(Qt::white));
        // The default argument is an invalid QColor, which leaves the light palette's link colour
        // on the dark base. That is the hard case for links, and several rows rely on it.
        if (link.isValid())
            palette.setColor(group, QPalette::Link, link);
    }
    return palette;
}

// A palette whose own colours do not stand out from each other.
QPalette dimPalette()
{
    // By the usual luminance formula the link has a contrast of about 1.6 with the base (42, 42,
    // 42), and the highlighted text about 1.8 with its highlight. Taking these colours over
    // unchanged would leave both barely visible.
    QPalette palette = darkPalette(QColor(70, 70, 110));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(90, 90, 90));
        palette.setColor(group, QPalette::HighlightedText, QColor(130, 130, 130));
    }
    return palette;
}

// Holds copies, so a run still has its old format after the document has been recoloured; read it
// again to see new colours.
struct Run
{
    QString text;
    QTextCharFormat format;
};

// The stretches of the shown page that are links, with the formats they are drawn in.
QList<Run> linkRuns(const QTextDocument &page)
{
    // A fragment is a stretch of characters with one format, so a link written in two formats
    // would count twice. The expected link counts hold because each link in the help text is in a
    // single format. Going from block to block also reaches the text in table cells.
    QList<Run> runs;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isAnchor())
                runs.append({fragment.fragment().text(), fragment.fragment().charFormat()});
        }
    }
    return runs;
}

// Needs the fragment's whole text, unlike formatOf(), which takes a part of it. When nothing
// matches, the format is empty: it is no anchor, yet its foreground brush still reports black.
Run runOf(const QTextDocument &page, const QString &text)
{
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().text() == text)
                return {text, fragment.fragment().charFormat()};
        }
    }
    return {};
}

// The format of the stretch of the page that holds the text.
QTextCharFormat formatOf(const QTextDocument &page, const QString &text)
{
    // The first fragment in document order wins and case counts, so a search text must be chosen
    // to be unique. "Kopf " with its trailing space finds the plain heading text, while "Kopf"
    // alone would also fit "Kopfverweis".
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().text().contains(text))
                return fragment.fragment().charFormat();
        }
    }
    return {};
}

// Looks only at the frames directly under the root, so a table nested in another one is not found.
// Callers check for null before they ask for cells.
QTextTable *firstTable(const QTextDocument &page)
{
    for (QTextFrame *frame : page.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

// The colours of a cell's borders: top, left, bottom, right.
QList<QColor> borderColours(const QTextTableCell &cell)
{
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    return {format.topBorderBrush().color(), format.leftBorderBrush().color(),
            format.bottomBorderBrush().color(), format.rightBorderBrush().color()};
}

// These three repeat the colour table of shadedTable, entries 1 to 3 in order, and have to be
// changed together with it.
const QColor shadingGrey(217, 217, 217);
const QColor markerYellow(255, 255, 0);
const QColor authorRed(200, 0, 0);

// The first page of a PDF file as a picture.
QImage firstPage(const QString &pdf)
{
    // With -singlefile, pdftoppm writes exactly prefix.png without adding a page number, so the
    // name to load is known beforehand.
    QProcess pdftoppm;
    const QString prefix = pdf + QStringLiteral("-seite");
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
                    prefix});
    // A missing program, a run of more than 30 seconds and an error code all end in a null image,
    // which the caller checks with isNull().
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace

// Hands the help text and its file name to the base class, whose openShown() gives the tests their
// window. Qt Test finds the tests as private slots and runs each one once for every row that the
// slot of the same name with _data adds.
class TestPageColours : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

public:
    TestPageColours()
        : ShownHelpTest(QStringLiteral("farben.pgl"), colourHelp)
    { }

private slots:
    void initTestCase();
    void cleanup();
    void contrastOfKnownColours_data();
    void contrastOfKnownColours();
    void readableColourKeepsItsHue();
    void readableColourIsTheFirstReadableStep_data();
    void readableColourIsTheFirstReadableStep();
    void paletteColoursAreReadable_data();
    void paletteColoursAreReadable();
    void pageIsReadable_data();
    void pageIsReadable();
    void authorsColoursStayAsWritten();
    void readerColoursReadOnWhatTheyAreDrawnOn_data();
    void readerColoursReadOnWhatTheyAreDrawnOn();
    void tableFollowsThePalette();
    void hitListMarksAreDrawnReadably_data();
    void hitListMarksAreDrawnReadably();
    void linksArePrintedReadably_data();
    void linksArePrintedReadably();

private:
    QTextBrowser *page() const;

    QPalette m_original;
};

void TestPageColours::initTestCase()
{
    // The style comes first because setting one can reset the application palette; the palette
    // saved afterwards is the one that belongs to Fusion.
    QApplication::setStyle(QStringLiteral("Fusion"));
    m_original = QApplication::palette();
}

void TestPageColours::cleanup()
{
    // Runs after every data row, so a dark palette from one row does not reach the next. The base
    // class has a cleanup() too, which runs only because it is called here.
    ShownHelpTest::cleanup();
    QApplication::setPalette(m_original);
}

QTextBrowser *TestPageColours::page() const
{
    // Looked up by object name on each call, so no pointer to a browser is kept from one test's
    // window to the next.
    return shownWindow().findChild<QTextBrowser *>(QStringLiteral("txtThema"));
}

void TestPageColours::contrastOfKnownColours_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminances: white on black
    // gives 1.05 / 0.05 = 21, and pure blue with luminance 0.0722 gives 1.05 / 0.1222 = 8.59 on
    // white. The order of the two colours makes no difference, which the second row checks.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(200, 30, 90) << QColor(200, 30, 90) << 1.0;
    QTest::newRow("the grey just too light for white")
        << QColor(119, 119, 119) << QColor(Qt::white) << 4.48;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
}

void TestPageColours::contrastOfKnownColours()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The expected ratios are rounded to two decimals, hence the tolerance.
    QVERIFY2(std::abs(contrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(first, second))));
}

void TestPageColours::readableColourKeepsItsHue()
{
    // Readable already: unchanged.
    QCOMPARE(helpviewer::readableOn(QColor(0, 0, 160), Qt::white), QColor(0, 0, 160));
    // Dark blue on a dark page becomes a lighter blue, not white.
    const QColor lighter = helpviewer::readableOn(QColor(0, 0, 160), QColor(42, 42, 42));
    QVERIFY(contrastRatio(lighter, QColor(42, 42, 42)) >= readableContrast);
    QVERIFY(lighter != QColor(Qt::white));
    // Pure blue has equal red and green, so its hue is exactly 240 at any lightness and can be
    // compared without a tolerance.
    QCOMPARE(lighter.hslHue(), QColor(0, 0, 160).hslHue());
    // Yellow on white becomes a darker yellow.
    const QColor darker = helpviewer::readableOn(QColor(255, 235, 90), Qt::white);
    QVERIFY(contrastRatio(darker, Qt::white) >= readableContrast);
    // This yellow lies at about 52.7 degrees and hslHue() gives whole degrees, so a conversion to
    // HSL and back may end a degree away.
    QVERIFY(qAbs(darker.hslHue() - QColor(255, 235, 90).hslHue()) <= 2);
}

// Walks the lightness one step after the other, the plain way of finding the readable colour.
QColor firstReadableStepByStep(const QColor &colour, const QColor &background)
{
    // toRgb() matters here and below: QColor's comparison also looks at the colour model, so an
    // HSL colour would differ from an RGB one that looks the same.
    if (contrastRatio(colour, background) >= readableContrast)
        return colour.toRgb();
    // Goes towards whichever of black and white contrasts more with the background. On the grey
    // 119 black reaches about 4.69 and white 4.48, so the colour is darkened; on (42, 42, 42)
    // white wins and it is lightened.
    const bool darken
        = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    const QColor hsl = colour.toHsl();
    // The loop has no condition of its own but ends after at most about 255 steps: once the
    // lightness leaves the range between 0 and 1, black or white is returned, whatever contrast
    // that gives.
    for (int steps = 1;; ++steps) {
        // Worked out from the step count each time instead of adding to the last value, so
        // rounding errors do not pile up along the walk.
        const float shift = static_cast<float>(steps) / 255;
        const float lightness = darken ? hsl.lightnessF() - shift : hsl.lightnessF() + shift;
        if (lightness <= 0 || lightness >= 1)
            return darken ? QColor(Qt::black) : QColor(Qt::white);
        // Greys have no hue: hslHueF() gives -1 for them and fromHslF() accepts that, so white and
        // grey rows need no special case.
        const QColor candidate
            = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        if (contrastRatio(candidate, background) >= readableContrast)
            return candidate;
    }
}

void TestPageColours::readableColourIsTheFirstReadableStep_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::newRow("white selection text on a middle blue")
        << QColor(Qt::white) << QColor(48, 140, 198);
    QTest::newRow("light link on white") << QColor(42, 130, 218) << QColor(Qt::white);
    QTest::newRow("dark link on a dark page") << QColor(0, 0, 160) << QColor(42, 42, 42);
    QTest::newRow("yellow on white") << QColor(255, 235, 90) << QColor(Qt::white);
    QTest::newRow("grey on a middle grey, on neither side enough")
        << QColor(128, 128, 128) << QColor(119, 119, 119);
    QTest::newRow("dark text on a dark marker") << QColor(60, 40, 0) << QColor(90, 70, 0);
    // Eight hues, three lightnesses and three backgrounds make 72 rows. The backgrounds cover both
    // directions: white and the middle blue-grey, where black reaches about 6.0 against 3.5 for
    // white, call for darkening, and the dark grey for lightening.
    for (int hue = 0; hue < 360; hue += 45) {
        for (const int lightness : {40, 128, 215}) {
            for (const QColor &background :
                 {QColor(Qt::white), QColor(30, 30, 30), QColor(110, 140, 170)}) {
                QTest::addRow("hue %d lightness %d on %s", hue, lightness,
                              qPrintable(background.name()))
                    << QColor::fromHsl(hue, 200, lightness) << background;
            }
        }
    }
}

// The colour is found by halving the way to black or white: it is the same as walking it.
void TestPageColours::readableColourIsTheFirstReadableStep()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    // Compared exactly, so a search that stops a single step too early or too late fails.
    QCOMPARE(helpviewer::readableOn(colour, background),
             firstReadableStepByStep(colour, background));
}

void TestPageColours::paletteColoursAreReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightPalette();
    QTest::newRow("dark with the light palette's link colour") << darkPalette();
    QTest::newRow("dark with a link colour of its own") << darkPalette(QColor(42, 130, 218));
    QTest::newRow("dim colours that do not stand out") << dimPalette();
}

void TestPageColours::paletteColoursAreReadable()
{
    QFETCH(QPalette, palette);
    const QColor base = palette.color(QPalette::Base);
    // A link straight on the page, as the page colours it.
    const QColor link = helpviewer::readableOn(helpviewer::screenColours(palette).link, base);
    QVERIFY(contrastRatio(link, base) >= readableContrast);
    const helpviewer::MarkColours mark = helpviewer::markColours(palette);
    QVERIFY(contrastRatio(mark.text, mark.background) >= readableContrast);
    QCOMPARE(mark.text, palette.color(QPalette::Text)); // the page's text, only marked
    QVERIFY(mark.background != base);
    const helpviewer::MarkColours current = helpviewer::currentHitColours(palette);
    QVERIFY(contrastRatio(current.text, current.background) >= readableContrast);
    // pageIsReadable() tells the current hit from the other marks by this background, so it has to
    // be the palette's highlight itself and not a shade adjusted for contrast.
    QCOMPARE(current.background, palette.color(QPalette::Highlight));
}

void TestPageColours::pageIsReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("changedWhileOpen"); // else set before the window opens

    QTest::newRow("light") << lightPalette() << false;
    QTest::newRow("dark") << darkPalette() << false;
    QTest::newRow("dark with its own link colour") << darkPalette(QColor(42, 130, 218)) << false;
    QTest::newRow("switched to dark while open") << darkPalette() << true;
    QTest::newRow("switched to light while open") << lightPalette() << true;
}

void TestPageColours::pageIsReadable()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, changedWhileOpen);
    // The opposite of the row's palette, judged by the base colour: for the dark base of 42 it is
    // the light palette. Rows that switch start from it, so the later change really crosses from
    // one kind to the other.
    const QPalette other
        = palette.color(QPalette::Base).lightness() > 128 ? darkPalette() : lightPalette();
    QApplication::setPalette(changedWhileOpen ? other : palette);
    HelpWindow &window = openShown(QStringLiteral("Inhalt"));
    QTextBrowser *text = page();
    if (changedWhileOpen)
        QApplication::setPalette(palette);
    QCoreApplication::processEvents(); // the windows learn of it from the event queue
    const QColor base = text->palette().color(QPalette::Base);
    QCOMPARE(base, palette.color(QPalette::Base));
    // A failed check inside the lambda leaves only the lambda. The failure is still recorded, but
    // the rest of the test runs on.
    const auto checkLinks = [&](int expected) {
        const QList<Run> links = linkRuns(*text->document());
        QCOMPARE(links.size(), expected);
        for (const Run &link : links) {
            const double ratio = contrastRatio(link.format.foreground().color(), base);
            QVERIFY2(ratio >= readableContrast,
                     qPrintable(QStringLiteral("%1: %2").arg(link.text).arg(ratio)));
        }
    };
    // The contents' links, and the links of a topic that gives them no colour.
    checkLinks(4);
    window.showTopic(QStringLiteral("Verweise"));
    checkLinks(2);

    // The search's marks and the find bar's, the current hit among them.
    window.showTopic(QStringLiteral("Öl"));
    // The search is typed in lower case and still has to find "Rohstoff". One topic contains it,
    // so the list has one row, and clicking that row puts a mark on each of its three occurrences.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    tabs->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    QTest::keyClicks(query, "rohstoff");
    QTest::keyClick(query, Qt::Key_Return);
    auto *hits = window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    QCOMPARE(hits->topLevelItemCount(), 1);
    QTest::mouseClick(hits->viewport(), Qt::LeftButton, {},
                      hits->visualItemRect(hits->topLevelItem(0)).center());
    QCOMPARE(text->extraSelections().size(), 3);
    // The shortcut is sent to the page, as if the reader had been reading there.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    // "ist" occurs once in the topic and adds a fourth mark to the search's three.
    auto *find = window.findChild<QLineEdit *>(QStringLiteral("txtTextSuche"));
    QTest::keyClicks(find, "ist");
    // Setting the same palette again would change nothing, so the test goes to the other one and
    // back. The marks then have to be recoloured twice, and colours left over from either change
    // would fail below.
    if (changedWhileOpen) { // once more, with the marks on the page
        QApplication::setPalette(other);
        QCoreApplication::processEvents();
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }
    const auto marks = text->extraSelections();
    QCOMPARE(marks.size(), 4);
    int current = 0;
    for (const auto &mark : marks) {
        const QColor background = mark.format.background().color();
        const QColor foreground = mark.format.foreground().color();
        QVERIFY2(contrastRatio(foreground, background) >= readableContrast,
                 qPrintable(mark.cursor.selectedText()));
        QVERIFY(background != base);
        // Counts the marks on the highlight colour; exactly one of the four may be the current
        // hit.
        current += background == palette.color(QPalette::Highlight) ? 1 : 0;
    }
    QCOMPARE(current, 1);
}

void TestPageColours::authorsColoursStayAsWritten()
{
    QApplication::setPalette(darkPalette());
    openShown(QStringLiteral("Farbig"));
    const QTextDocument &document = *page()->document();
    QCOMPARE(runOf(document, QStringLiteral("Rot")).format.foreground().color(), QColor(200, 0, 0));
    const Run link = runOf(document, QStringLiteral("schwarzer Verweis"));
    // An empty format from a run that was not found would also report black, so this check is what
    // shows that the link was really found.
    QVERIFY(link.format.isAnchor());
    QCOMPARE(link.format.foreground().color(), QColor(Qt::black));
    // Nor does a change of the palette touch them.
    QApplication::setPalette(lightPalette());
    QCOMPARE(runOf(document, QStringLiteral("Rot")).format.foreground().color(), QColor(200, 0, 0));
    QCOMPARE(runOf(document, QStringLiteral("schwarzer Verweis")).format.foreground().color(),
             QColor(Qt::black));
}

void TestPageColours::readerColoursReadOnWhatTheyAreDrawnOn_data()
{
    QTest::addColumn<helpviewer::ReaderColours>("colours");
    QTest::newRow("light page") << helpviewer::screenColours(lightPalette());
    QTest::newRow("dark page") << helpviewer::screenColours(darkPalette());
    QTest::newRow("dark page with its own link colour")
        << helpviewer::screenColours(darkPalette(QColor(42, 130, 218)));
    QTest::newRow("paper, printed from a dark page")
        << helpviewer::paperColours(darkPalette(QColor(42, 130, 218)));
}

// What the topic leaves to the reader reads well on what it stands on, whatever colours the
// page had before; what the author coloured stays as written.
void TestPageColours::readerColoursReadOnWhatTheyAreDrawnOn()
{
    QFETCH(helpviewer::ReaderColours, colours);
    QTextDocument page;
    helpviewer::renderRtf(shadedTable, page);
    helpviewer::applyReaderColours(page, helpviewer::screenColours(darkPalette()));
    // The second pass meets foregrounds and borders that the first one set for a dark page. It has
    // to know them from the author's colours: if it took them for the author's, light text would
    // stay on light paper.
    helpviewer::applyReaderColours(page, colours);

    const auto readableOn = [&](const QString &text, const QColor &background) {
        const QTextCharFormat format = formatOf(page, text);
        // Without this check a missing foreground would pass unnoticed, since an unset brush
        // reports black, and black reads well on the grey and the yellow.
        QVERIFY2(format.hasProperty(QTextFormat::ForegroundBrush), qPrintable(text));
        const double ratio = contrastRatio(format.foreground().color(), background);
        QVERIFY2(ratio >= readableContrast,
                 qPrintable(QStringLiteral("%1: %2").arg(text).arg(ratio)));
    };
    readableOn(QStringLiteral("Kopf "), shadingGrey);
    readableOn(QStringLiteral("Kopfverweis"), shadingGrey);
    readableOn(QStringLiteral("Markiert"), markerYellow);
    readableOn(QStringLiteral("Hinweis im Kasten"), markerYellow);
    // The yellow here belongs to the whole paragraph, from \cbpat, while "Markiert" has it as a
    // character background from \highlight. Both ways of shading have to be taken into account for
    // the text colour.
    QCOMPARE(page.find(QStringLiteral("Hinweis")).blockFormat().background().color(), markerYellow);
    // On light backgrounds, plain text is black, as a word processor's automatic colour is.
    QCOMPARE(formatOf(page, QStringLiteral("Kopf ")).foreground().color(), QColor(Qt::black));
    QCOMPARE(formatOf(page, QStringLiteral("Markiert")).foreground().color(), QColor(Qt::black));
    QCOMPARE(formatOf(page, QStringLiteral("rot")).foreground().color(), authorRed);
    // Straight on the page, text keeps the page's own colour.
    QVERIFY(!formatOf(page, QStringLiteral("Zelle")).hasProperty(QTextFormat::ForegroundBrush));
    // Follows the marked word in the same paragraph, so it shows that the text colour chosen for
    // the marker ends with the marker.
    QVERIFY(!formatOf(page, QStringLiteral("und frei")).hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!formatOf(page, QStringLiteral("Danach")).hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!page.find(QStringLiteral("Danach"))
                 .blockFormat()
                 .hasProperty(QTextFormat::BackgroundBrush));

    QTextTable *table = firstTable(page);
    QVERIFY(table);
    // The first cell has borders on four sides and none has a colour, so all of them take the
    // reader's text colour.
    QCOMPARE(borderColours(table->cellAt(0, 0)), QList<QColor>(4, colours.text));
    // The topic gives this cell a red top border and a bottom one without a colour. It writes no
    // left or right border, so those two are not compared.
    const QList<QColor> second = borderColours(table->cellAt(0, 1));
    QCOMPARE(second.at(0), authorRed);
    QCOMPARE(second.at(2), colours.text);
}

// The shown table is coloured for the page, and again when the desktop's colours change.
void TestPageColours::tableFollowsThePalette()
{
    QApplication::setPalette(darkPalette());
    openShown(QStringLiteral("Tabelle"));
    const QTextDocument &document = *page()->document();
    // The first round sets the palette the window was opened with and so checks the colouring done
    // on opening; the second is the real switch. Format and table are fetched anew in each round
    // because a format is a copy.
    for (const QPalette &palette : {darkPalette(), lightPalette()}) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
        const QTextCharFormat format = formatOf(document, QStringLiteral("Kopf "));
        QVERIFY(format.hasProperty(QTextFormat::ForegroundBrush));
        const QColor heading = format.foreground().color();
        QVERIFY2(contrastRatio(heading, shadingGrey) >= readableContrast,
                 qPrintable(heading.name()));
        QTextTable *table = firstTable(document);
        QVERIFY(table);
        QCOMPARE(borderColours(table->cellAt(0, 0)),
                 QList<QColor>(4, palette.color(QPalette::Text)));
    }
}

void TestPageColours::hitListMarksAreDrawnReadably_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightPalette();
    QTest::newRow("dark") << darkPalette();
}

// The list of hits draws the marks of its context lines in the page's mark colours.
void TestPageColours::hitListMarksAreDrawnReadably()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    HelpWindow &window = openShown(QStringLiteral("Verweise"));
    window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"))->setCurrentIndex(2);
    auto *query = window.findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
    QTest::keyClicks(query, "rohstoff");
    QTest::keyClick(query, Qt::Key_Return);
    auto *hits = window.findChild<QTreeWidget *>(QStringLiteral("lstTreffer"));
    QCOMPARE(hits->topLevelItemCount(), 1);
    hits->clearSelection(); // the row in the list's own colours
    const QImage image = hits->viewport()->grab().toImage();
    // Taken from the list's own palette, since that is what its rows are drawn with.
    const helpviewer::MarkColours mark = helpviewer::markColours(hits->palette());
    int markPixels = 0;
    int textPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            markPixels += pixel.rgb() == mark.background.rgb() ? 1 : 0;
            textPixels += pixel.rgb() == mark.text.rgb() ? 1 : 0;
        }
    }
    // Only exact matches count. The mark's background is a solid area with many such pixels, but
    // smoothed letters blend into it at their edges and may leave few in the pure text colour, so
    // one is enough for the text.
    QVERIFY2(markPixels > 100, qPrintable(QString::number(markPixels)));
    QVERIFY(textPixels > 0);
}

void TestPageColours::linksArePrintedReadably_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightPalette();
    QTest::newRow("dark") << darkPalette();
}

// On white paper, also from a dark screen; the screen keeps its own colours.
void TestPageColours::linksArePrintedReadably()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    HelpWindow &window = openShown(QStringLiteral("Verweise"));
    const QString pdf = filePath(QStringLiteral("Verweise.pdf"));
    ModalDriver driver;
    // Set up before the action is triggered, because the print dialog is modal and trigger() would
    // otherwise wait in it with nobody to answer.
    driver.whenModalShown([&](QWidget *dialog) { printToFile(dialog, pdf); }, "QPrintDialog");
    window.findChild<QAction *>(QStringLiteral("cmdDrucken"))->trigger();
    QVERIFY(driver.handled());
    const QImage paper = firstPage(pdf);
    QVERIFY(!paper.isNull());
    // The link's letters are the blue ones; their darkest pixels have the printed colour.
    double linkContrast = 0;
    int linkPixels = 0;
    for (int y = 0; y < paper.height(); ++y) {
        for (int x = 0; x < paper.width(); ++x) {
            const QColor pixel = paper.pixelColor(x, y);
            // Black and grey text has equal channels and a difference of 0. The faint edge of a
            // blue letter, say (210, 210, 255), reaches 45 and is left out too, while pure blue
            // reaches 255.
            if (pixel.blue() - std::max(pixel.red(), pixel.green()) > 60) {
                ++linkPixels;
                // Smoothed edges are mixed with the white paper and have less contrast than the
                // colour itself, so the highest value found stands for the printed link.
                linkContrast = std::max(linkContrast, contrastRatio(pixel, Qt::white));
            }
        }
    }
    QVERIFY(linkPixels > 50);
    QVERIFY2(linkContrast >= readableContrast, qPrintable(QString::number(linkContrast)));

    // Had printing recoloured the shown document instead of a separate one, links made dark for
    // paper would now stand on the dark base and fail here.
    const QColor base = page()->palette().color(QPalette::Base);
    for (const Run &link : linkRuns(*page()->document()))
        QVERIFY(contrastRatio(link.format.foreground().color(), base) >= readableContrast);
}

QTEST_MAIN(TestPageColours)
#include "tst_pagecolours.moc"
