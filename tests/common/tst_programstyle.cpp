#include "common/qt/programstyle.h"
#include "loadedplugins.h"

#include <QApplication>
#include <QCommonStyle>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleOption>
#include <QToolBar>
#include <QtTest>

// The programs' style: a window with a menu bar and a tool bar comes up without any
// image-format plug-in, and the extension buttons show the same pictures as under Qt's own
// style.
class TestProgramStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowWithMenuBarLoadsNoImagePlugin();
    void extensionPicturesAreQtsOwn_data();
    void extensionPicturesAreQtsOwn();
};

void TestProgramStyle::initTestCase()
{
    QApplication::setStyle(new common::ProgramStyle);
}

// Runs first, before anything in this program has read a picture.
void TestProgramStyle::windowWithMenuBarLoadsNoImagePlugin()
{
#ifndef Q_OS_LINUX
    QSKIP("The loaded libraries are read from /proc.");
#endif
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
    window.addToolBar(QStringLiteral("Leiste"))->addAction(QStringLiteral("Eins"));
    // Narrower than its entries: the extension buttons are shown.
    window.resize(40, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();
    QCOMPARE(loadedImagePlugins(), QStringList());
}

void TestProgramStyle::extensionPicturesAreQtsOwn_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("size");
    for (const int size : {8, 16, 32}) {
        QTest::addRow("menu bar or horizontal tool bar, %d px", size)
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight << size;
        QTest::addRow("the same, right to left, %d px", size)
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft << size;
    }
    for (const int size : {5, 10, 20})
        QTest::addRow("vertical tool bar, %d px", size)
            << int(QStyle::SP_ToolBarVerticalExtensionButton) << Qt::LeftToRight << size;
}

void TestProgramStyle::extensionPicturesAreQtsOwn()
{
    QFETCH(int, icon);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, size);
    QStyleOption option;
    option.direction = direction;
    const auto pixmap = static_cast<QStyle::StandardPixmap>(icon);

    const QImage ours = QApplication::style()
                            ->standardIcon(pixmap, &option)
                            .pixmap(size, size)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    QCommonStyle qts;
    const QImage expected = qts.standardIcon(pixmap, &option)
                                .pixmap(size, size)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!ours.isNull());
    QCOMPARE(ours.size(), expected.size());
    QCOMPARE(ours, expected);
}

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
