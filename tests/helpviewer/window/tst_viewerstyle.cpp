/*
 * Checks the viewer's own style from the outside, by the plug-ins the process has loaded and by
 * the pixels drawn. The style is installed once for the whole application, and the tests then
 * share it. The list of loaded plug-ins is shared as well and belongs to the process, so the test
 * of the whole window has to come before anything that might read a picture. The later tests ask
 * the style for single icons and grab the contents list with and without the focus.
 */
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/viewerstyle.h"
#include "loadedplugins.h"
#include "shownhelp.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

// The viewer's window comes up without reading any picture: no image-format plug-in is loaded
// for its tool bar or its fields' clear buttons.
class TestViewerStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowLoadsNoImagePlugin();
    void standardIconsAreDrawn_data();
    void standardIconsAreDrawn();
    void focusedListIsFramed_data();
    void focusedListIsFramed();
};

void TestViewerStyle::initTestCase()
{
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new helpviewer::ViewerStyle);
}

// Runs first, before anything in this program has read a picture.
void TestViewerStyle::windowLoadsNoImagePlugin()
{
    // Declared before the window, so the folder and the help file in it are removed only after the
    // window is gone.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("k.pgl"));
    helpwindowtest::writeHelpFile(path,
                                  "PAGELORN\r\nTXT\r\nHilfe\r\nEins\r\n\r\n[Eins]\r\nText\r\n");

    helpviewer::HelpWindow window;
    window.openHelp(path, QStringLiteral("Inhalt"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Every pane shown once, the index with its clear button.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    for (int tab = 0; tab < tabs->count(); ++tab)
        tabs->setCurrentIndex(tab);
    // The clear button appears only once the field holds text.
    window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"))->setText(QStringLiteral("e"));
    // Rendering the window makes the widgets paint themselves, and with that fetch the icons they
    // show.
    window.grab();
    QCOMPARE(loadedImagePlugins(), QStringList());
}

void TestViewerStyle::standardIconsAreDrawn_data()
{
    // The icon travels as a plain int and is cast back to the enum in the test.
    QTest::addColumn<int>("icon");
    QTest::newRow("more commands") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("more commands, vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    QTest::newRow("clear field") << int(QStyle::SP_LineEditClearButton);
}

void TestViewerStyle::standardIconsAreDrawn()
{
    QFETCH(int, icon);
    const QImage image = QApplication::style()
                             ->standardIcon(static_cast<QStyle::StandardPixmap>(icon))
                             .pixmap(16, 16)
                             .toImage();
    QCOMPARE(image.size(), QSize(16, 16));
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    // Of 256 pixels more than 16 must be at least partly visible, so neither an empty icon nor a
    // single line one pixel wide across it is enough.
    QVERIFY(opaque > 16);
    QCOMPARE(loadedImagePlugins(), QStringList());
}

void TestViewerStyle::focusedListIsFramed_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("light") << QColor(Qt::white) << QColor(48, 140, 198);
    QTest::newRow("dark") << QColor(42, 42, 42) << QColor(42, 130, 218);
}

// The focused list shows it by a frame in the selection colour, and its current row selected.
void TestViewerStyle::focusedListIsFramed()
{
    QFETCH(QColor, base);
    QFETCH(QColor, highlight);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("k.pgl"));
    helpwindowtest::writeHelpFile(
        path, "PAGELORN\r\nTXT\r\nHilfe\r\nEins\r\nZwei\r\n\r\n[Eins]\r\nText\r\n");
    QPalette palette = QApplication::style()->standardPalette();
    // Set for both groups, so that the colours do not depend on whether the window is active at
    // the moment of drawing.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Highlight, highlight);
    }

    helpviewer::HelpWindow window;
    window.setPalette(palette);
    window.openHelp(path, QStringLiteral("Inhalt"));
    window.show();
    window.activateWindow();
    // A widget has the keyboard focus only in an active window, so the checks on the list have to
    // wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *contents = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    QVERIFY(contents->hasFocus());
    QVERIFY(contents->selectionModel()->isSelected(contents->currentIndex()));
    // Grabs the list anew and takes the middle of its left, right and bottom edges. In an image of
    // 100 x 200 pixels these are (0, 100), (99, 100) and (50, 199). The top edge is not looked at.
    const auto frameColours = [contents] {
        const QImage image = contents->grab().toImage();
        const int middle = image.height() / 2;
        return QList<QRgb> {image.pixel(0, middle), image.pixel(image.width() - 1, middle),
                            image.pixel(image.width() / 2, image.height() - 1)};
    };
    for (const QRgb pixel : frameColours())
        QCOMPARE(QColor(pixel), highlight);

    // Only the focus moves; the window stays the same, so a change of the edge pixels comes from
    // that alone.
    window.findChild<QTextBrowser *>(QStringLiteral("txtThema"))->setFocus();
    QVERIFY(!contents->hasFocus());
    for (const QRgb pixel : frameColours())
        QVERIFY(QColor(pixel) != highlight);
}

QTEST_MAIN(TestViewerStyle)
#include "tst_viewerstyle.moc"
