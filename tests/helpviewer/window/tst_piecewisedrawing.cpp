#include "helpviewer/window/viewerstyle.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

// The viewer's style draws the tool bar's lines and the tab widget's frame in small pieces, so
// that Qt draws them at once instead of handing them to its painting threads and waiting for
// them (which held up the first paint); the pixels are those of the desktop style.
// A tab widget's frame as the tab widget itself describes it (its tab bar and chosen tab).
class FramedTabs : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;
    QStyleOptionTabWidgetFrame frameOption() const
    {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        return option;
    }
};

class TestPiecewiseDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noPaintingThreadsStarted();
    void sameAsTheDesktopStyle_data();
    void sameAsTheDesktopStyle();

private:
    enum class Element { ToolBar, TabFrame };
    QImage drawn(const QStyle &style, Element element, const QSize &size) const;

    std::unique_ptr<QStyle> m_plain;
    std::unique_ptr<QStyle> m_viewer;
    QMainWindow m_window; // Fusion gives only a main window's tool bar its lines
    QToolBar *m_toolBar = nullptr;
    FramedTabs *m_tabs = nullptr;
};

void TestPiecewiseDrawing::initTestCase()
{
    m_plain.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    m_viewer = std::make_unique<helpviewer::ViewerStyle>(
        QStyleFactory::create(QStringLiteral("Fusion")));
    m_toolBar = m_window.addToolBar(QStringLiteral("Navigation"));
    m_tabs = new FramedTabs(&m_window);
    m_tabs->addTab(new QWidget, QStringLiteral("Inhalt"));
    m_tabs->addTab(new QWidget, QStringLiteral("Index"));
    m_tabs->addTab(new QWidget, QStringLiteral("Suchen"));
    m_window.setCentralWidget(m_tabs);
    m_window.resize(900, 650);
}

QImage TestPiecewiseDrawing::drawn(const QStyle &style, Element element, const QSize &size) const
{
    QImage image(size + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 120, 40)); // the background above
    QPainter painter(&image);
    const QRect area(QPoint(7, 9), size); // not at the origin, not on a piece's edge
    if (element == Element::ToolBar) {
        QStyleOptionToolBar option;
        option.initFrom(m_toolBar);
        option.rect = area;
        option.toolBarArea = Qt::TopToolBarArea;
        option.positionOfLine = QStyleOptionToolBar::OnlyOne;
        option.positionWithinLine = QStyleOptionToolBar::OnlyOne;
        style.drawControl(QStyle::CE_ToolBar, &option, &painter, m_toolBar);
    } else {
        QStyleOptionTabWidgetFrame option = m_tabs->frameOption();
        option.rect = area;
        style.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, m_tabs);
    }
    return image;
}

namespace {

// The threads of this process; -1 where the system does not list them.
int threadCount()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    if (!tasks.exists())
        return -1;
    return static_cast<int>(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

// Runs first, before Qt has started any painting thread in this program.
void TestPiecewiseDrawing::noPaintingThreadsStarted()
{
    const int before = threadCount();
    if (before < 0)
        QSKIP("the system does not list a process's threads");
    drawn(*m_viewer, Element::ToolBar, QSize(900, 35));
    drawn(*m_viewer, Element::TabFrame, QSize(260, 600));
    const int withViewerStyle = threadCount();
    if (withViewerStyle == before) {
        // Could the threads be seen at all? The desktop style's drawing starts them.
        drawn(*m_plain, Element::ToolBar, QSize(900, 35));
        drawn(*m_plain, Element::TabFrame, QSize(260, 600));
        if (threadCount() == before)
            QSKIP("Qt draws these frames without its painting threads anyway");
    }
    QCOMPARE(withViewerStyle, before);
}

void TestPiecewiseDrawing::sameAsTheDesktopStyle_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QSize>("size");
    QTest::newRow("tool bar of a wide window") << int(Element::ToolBar) << QSize(900, 35);
    QTest::newRow("tool bar narrower than a piece") << int(Element::ToolBar) << QSize(30, 35);
    QTest::newRow("tool bar taller than two pieces") << int(Element::ToolBar) << QSize(300, 97);
    QTest::newRow("tab frame of a tall pane") << int(Element::TabFrame) << QSize(260, 600);
    QTest::newRow("tab frame one pixel wider than its edge bands")
        << int(Element::TabFrame) << QSize(33, 200);
    QTest::newRow("tab frame smaller than a piece") << int(Element::TabFrame) << QSize(25, 30);
    QTest::newRow("tab frame of two pieces and one pixel")
        << int(Element::TabFrame) << QSize(81, 81);
}

void TestPiecewiseDrawing::sameAsTheDesktopStyle()
{
    QFETCH(int, element);
    QFETCH(QSize, size);
    if (!m_window.isVisible()) { // shown after the threads were counted: its tab bar laid out
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }
    const QImage plain = drawn(*m_plain, static_cast<Element>(element), size);
    const QImage viewer = drawn(*m_viewer, static_cast<Element>(element), size);
    QImage background(plain.size(), plain.format());
    background.fill(QColor(200, 120, 40));
    QVERIFY(plain != background); // something was drawn
    QCOMPARE(viewer.size(), plain.size());
    // A gradient's rounding may come out one step of 255 apart where its run starts elsewhere.
    int largestDifference = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = plain.pixel(x, y);
            const QRgb b = viewer.pixel(x, y);
            largestDifference = std::max(
                {largestDifference, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                 std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    QVERIFY2(largestDifference <= 1, qPrintable(QString::number(largestDifference)));
}

QTEST_MAIN(TestPiecewiseDrawing)
#include "tst_piecewisedrawing.moc"
