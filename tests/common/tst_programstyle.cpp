#include "common/qt/layoutfonts.h"
#include "common/qt/programstyle.h"
#include "loadedplugins.h"

#include <QApplication>
#include <QCommonStyle>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QtTest>

namespace {

// A button that tells the style's options it is drawn with.
class OptionButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QStyleOptionButton option() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return option;
    }
};

} // namespace

// The programs' style: a window with a menu bar and a tool bar comes up without any
// image-format plug-in, and the extension buttons show the same pictures as under Qt's own
// style; a low push button's text gets the room inside its bevel.
class TestProgramStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowWithMenuBarLoadsNoImagePlugin();
    void extensionPicturesAreQtsOwn_data();
    void extensionPicturesAreQtsOwn();
    void lowButtonsTextTakesTheRoomInsideItsBevel_data();
    void lowButtonsTextTakesTheRoomInsideItsBevel();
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

void TestProgramStyle::lowButtonsTextTakesTheRoomInsideItsBevel_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("baseHasALine");
    QTest::newRow("Windows' style leaves 9 pixels of 17: the room inside the bevel")
        << "Windows" << false;
    QTest::newRow("Fusion has room for the line: its own box") << "Fusion" << true;
}

// A dialog's button 17 pixels high, as Quirnal's topic dialogs have them.
void TestProgramStyle::lowButtonsTextTakesTheRoomInsideItsBevel()
{
    QFETCH(QString, base);
    QFETCH(bool, baseHasALine);
    QStyle *baseStyle = QStyleFactory::create(base);
    QVERIFY(baseStyle);
    common::ProgramStyle style(baseStyle);
    QDialog dialog;
    common::useLayoutFont(&dialog);
    auto *button = new OptionButton(QStringLiteral("RTF-Datei wählen"), &dialog);
    button->setStyle(&style);
    button->setGeometry(0, 0, 105, 17);
    const QStyleOptionButton option = button->option();
    QVERIFY(option.features & QStyleOptionButton::AutoDefaultButton);
    const int line = option.fontMetrics.height();
    const QRect baseBox = baseStyle->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect box = style.subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QCOMPARE(baseBox.height() >= line, baseHasALine);
    QVERIFY(option.rect.contains(box));
    if (baseHasALine) {
        QCOMPARE(box, baseBox);
        return;
    }
    // Inside the frame and the default button's frame, 3 pixels each; the width is the style's.
    QCOMPARE(box.top(), 3);
    QCOMPARE(box.bottom(), 13);
    QCOMPARE(box.width(), baseBox.width());
}

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
