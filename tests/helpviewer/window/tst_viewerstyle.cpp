#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/viewerstyle.h"
#include "loadedplugins.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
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
};

void TestViewerStyle::initTestCase()
{
    QApplication::setStyle(new helpviewer::ViewerStyle);
}

// Runs first, before anything in this program has read a picture.
void TestViewerStyle::windowLoadsNoImagePlugin()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("k.pgl"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PAGELORN\r\nTXT\r\nHilfe\r\nEins\r\n\r\n[Eins]\r\nText\r\n");
    file.close();

    helpviewer::HelpWindow window;
    window.openHelp(path, QStringLiteral("Inhalt"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Every pane shown once, the index with its clear button.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabNavigation"));
    for (int tab = 0; tab < tabs->count(); ++tab)
        tabs->setCurrentIndex(tab);
    window.findChild<QLineEdit *>(QStringLiteral("txtStichwort"))->setText(QStringLiteral("e"));
    window.grab();
    QCOMPARE(loadedImagePlugins(), QStringList());
}

void TestViewerStyle::standardIconsAreDrawn_data()
{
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
    QVERIFY(opaque > 16);
    QCOMPARE(loadedImagePlugins(), QStringList());
}

QTEST_MAIN(TestViewerStyle)
#include "tst_viewerstyle.moc"
