/*
 * Opens a small help file in a real window and compares pages the viewer makes itself, such as the
 * contents, the index and the answer to an unknown name, with a topic of that help. Both are shown
 * one after the other in the same pane, and their character and paragraph formats are read from
 * its document. The formats of the topic are the yardstick, so no sizes or colours are written
 * down as expected values. Palette changes are application-wide, so cleanup takes them back after
 * each row.
 */
#include "ansilines.h"
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/topicview.h"
#include "shownhelp.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

using helpviewer::HelpWindow;
using helpwindowtest::topicPane;

namespace {

// Topics as the help's are written: body text in 10 points, 6 points after a paragraph, jumps
// without a format of their own.
QByteArray lookHelp()
{
    // RTF counts font sizes in half points and spacing in twentieths of a point: fs20 is 10 points
    // and sa120 is 6. The heading differs on purpose (fs32 is 16 points, sa160 is 8), so a
    // comparison that picked it up by mistake would not pass for body text.
    return crlf(
        {"PAGELORN", "RTF", "Aussehenhilfe", "", "Fenster", "Verweise", "", "[Fenster]",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0\\fs20"
         "\\pard\\sa160{\\b\\fs32 Fenster}\\par"
         "\\pard\\sa120 Ein Fenster{\\field{\\*\\fldinst XE \"Fenster\"}{\\fldrslt }} zeigt "
         "Objekte.\\par"
         "\\pard\\sa120 Siehe {\\field{\\*\\fldinst HYPERLINK \"#Verweise\"}"
         "{\\fldrslt Verweise}}.\\par}",
         "", "[Verweise]",
         "{\\rtf1\\ansi\\pard\\f0\\fs20\\pard\\sa120 Verweise f\\'fchren weiter.\\par}", ""});
}

// Holds copies of the formats, so a run taken from one page can still be compared after the pane
// shows another.
struct Run
{
    QTextCharFormat format;
    QTextBlockFormat paragraph;
};

// The first run of text whose format the test asks for, with its paragraph's format.
template<typename Wanted> std::optional<Run> firstRun(const QTextDocument &page, Wanted wanted)
{
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            // Blank fragments are passed over, as a space between two formats says nothing about
            // the look of the text.
            if (!fragment.text().trimmed().isEmpty() && wanted(fragment))
                return Run {fragment.charFormat(), block.blockFormat()};
        }
    }
    return std::nullopt;
}

std::optional<Run> firstLink(const QTextDocument &page)
{
    return firstRun(page, [](const QTextFragment &text) { return text.charFormat().isAnchor(); });
}

// The words must lie within a single fragment; a format change in their midst would hide them.
// Links are left out because their look is compared separately.
std::optional<Run> firstTextContaining(const QTextDocument &page, const QString &words)
{
    return firstRun(page, [&words](const QTextFragment &text) {
        return text.text().contains(words) && !text.charFormat().isAnchor();
    });
}

qreal pointSize(const QTextCharFormat &format)
{
    // Asks the resolved font, since the format's own size property reads 0 where no size was set.
    return format.font().pointSizeF();
}

QPalette lightPalette()
{
    // The factory hands over ownership of the style; the palette is returned by value and outlives
    // it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark desktop's colours with a link colour of its own.
QPalette darkPalette()
{
    QPalette palette = lightPalette();
    // Both groups are set, so the colours do not depend on whether the test window has the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(53, 53, 53));
        palette.setColor(group, QPalette::WindowText, QColor(230, 230, 230));
        palette.setColor(group, QPalette::Base, QColor(42, 42, 42));
        palette.setColor(group, QPalette::Text, QColor(230, 230, 230));
        palette.setColor(group, QPalette::Link, QColor(42, 130, 218));
    }
    return palette;
}

} // namespace

class TestPageLook : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

public:
    TestPageLook()
        : ShownHelpTest(QStringLiteral("Aussehen.pgl"), lookHelp())
    { }

private slots:
    void initTestCase();
    // Being a private slot here, it is run by Qt Test before each data row.
    void init() { ShownHelpTest::init(); }
    void cleanup();

    void viewerPageTextAsTopicText_data();
    void viewerPageTextAsTopicText();
    void viewerLinksAsTopicJumps_data();
    void viewerLinksAsTopicJumps();

private:
    QPalette m_original;
};

void TestPageLook::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Read after the style is set, because a change of style can change the application's palette
    // too.
    m_original = QApplication::palette();
}

// Runs even after a failed check, so a dark palette cannot leak into the next row.
void TestPageLook::cleanup()
{
    ShownHelpTest::cleanup();
    QApplication::setPalette(m_original);
}

void TestPageLook::viewerPageTextAsTopicText_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("words"); // body text on it, not a link

    QTest::newRow("not found") << QStringLiteral("Gibt es nicht")
                               << QStringLiteral("gibt es in dieser Hilfe nicht");
    QTest::newRow("near names offered")
        << QStringLiteral("Fenstr") << QStringLiteral("Ähnlich heißen diese Themen");
}

// The size and the spacing after a paragraph; and zoomed, both grow alike.
void TestPageLook::viewerPageTextAsTopicText()
{
    QFETCH(QString, page);
    QFETCH(QString, words);
    HelpWindow &window = openShown(QStringLiteral("Fenster"));
    QTextBrowser &pane = *topicPane(window);
    for (const qreal zoom : {1.0, 1.5}) {
        static_cast<helpviewer::TopicView &>(pane).zoomTo(zoom);
        // The topic is shown anew on each turn, as the one before left the viewer's own page in
        // the pane.
        window.showTopic(QStringLiteral("Fenster"));
        const std::optional<Run> topic
            = firstTextContaining(*pane.document(), QStringLiteral("Objekte"));
        QVERIFY(topic);
        window.showTopic(page);
        const std::optional<Run> own = firstTextContaining(*pane.document(), words);
        QVERIFY2(own, qPrintable(pane.toPlainText()));
        QCOMPARE(pointSize(own->format), pointSize(topic->format));
        QCOMPARE(own->paragraph.bottomMargin(), topic->paragraph.bottomMargin());
    }
}

void TestPageLook::viewerLinksAsTopicJumps_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("dark");

    // Two palettes times three pages make six rows, named for example "index, dark".
    for (const bool dark : {false, true}) {
        const char *colours = dark ? "dark" : "light";
        QTest::addRow("contents, %s", colours) << QStringLiteral("Inhalt") << dark;
        QTest::addRow("index, %s", colours) << QStringLiteral("Index") << dark;
        QTest::addRow("near names, %s", colours) << QStringLiteral("Fenstr") << dark;
    }
}

void TestPageLook::viewerLinksAsTopicJumps()
{
    QFETCH(QString, page);
    QFETCH(bool, dark);
    // Set before the window is opened, so that the topic's jump and the viewer's link are both
    // coloured under the same palette.
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    HelpWindow &window = openShown(QStringLiteral("Fenster"));
    QCoreApplication::processEvents(); // the palette reaches the window by the event queue
    QTextBrowser &pane = *topicPane(window);
    const std::optional<Run> jump = firstLink(*pane.document());
    QVERIFY(jump);
    window.showTopic(page);
    const std::optional<Run> link = firstLink(*pane.document());
    QVERIFY2(link, qPrintable(pane.toPlainText()));
    QCOMPARE(link->format.foreground().color(), jump->format.foreground().color());
    QCOMPARE(link->format.fontUnderline(), jump->format.fontUnderline());
    QCOMPARE(link->format.font().underline(), jump->format.font().underline());
    QCOMPARE(pointSize(link->format), pointSize(jump->format));
    // Without a foreground of their own both formats would give the default brush's black and pass
    // the colour comparison above; this makes sure a colour was really set.
    QVERIFY(link->format.hasProperty(QTextFormat::ForegroundBrush));
}

QTEST_MAIN(TestPageLook)
#include "tst_pagelook.moc"
