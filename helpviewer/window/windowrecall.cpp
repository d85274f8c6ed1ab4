#include "windowrecall.h"

#include "helpviewer/window/sidepane.h"
#include "helpviewer/window/topicview.h"
#include "helpviewer/window/windowplacement.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace helpviewer {

namespace {

// How long a window that is not painted waits for its open mark.
constexpr int unpaintedOpenMarkMs = 1000;

// The help file by its one name, however the viewer was started on it.
QString rememberedName(const QString &helpFilePath)
{
    const QFileInfo file(helpFilePath);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

} // namespace

WindowRecall::WindowRecall(const QString &memoryFile, QWidget &window, SidePaneSplitter &splitter,
                           TopicView &text)
    : m_memory(memoryFile)
    , m_window(window)
    , m_splitter(splitter)
    , m_text(text)
{
    m_openMark.setSingleShot(true);
    connect(&m_openMark, &QTimer::timeout, this, &WindowRecall::markOpen);
}

void WindowRecall::takePlace(const QString &helpFilePath)
{
    const QString name = rememberedName(helpFilePath);
    place(m_memory.recall(name), m_memory.otherOpenWindows(name));
    m_helpFilePath = helpFilePath;
    m_openMarkDue = true;
    m_openMark.start(unpaintedOpenMarkMs);
}

void WindowRecall::markOpenAfterPaint()
{
    if (m_openMarkDue)
        m_openMark.start(0);
}

void WindowRecall::markOpen()
{
    if (!m_openMarkDue)
        return;
    m_openMarkDue = false;
    remember(m_helpFilePath, true);
}

void WindowRecall::place(const std::optional<RememberedWindow> &remembered,
                         const QList<QRect> &others)
{
    const QMargins frame = frameOf(&m_window);
    const QPoint frameCorner(frame.left(), frame.top());
    // Remembered as QWidget::pos() and size() tell them, which move() and resize() take back on
    // any platform, with or without a frame.
    const auto outerOf = [&](const QRect &window) {
        return QRect(window.topLeft(), window.size().grownBy(frame));
    };
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    const QSize minimum = m_window.minimumSizeHint().expandedTo(m_window.minimumSize());
    std::optional<QRect> client;
    if (remembered)
        client = rememberedGeometry(outerOf(remembered->geometry).marginsRemoved(frame), areas,
                                    frame, minimum);
    if (!client && remembered) // off every screen there is now: the size alone
        fitToScreen(&m_window, remembered->geometry.size());
    const QRect outer
        = client ? client->marginsAdded(frame) : outerOf(QRect(m_window.pos(), m_window.size()));
    const QScreen *screen = QGuiApplication::screenAt(outer.topLeft() + frameCorner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QList<QRect> otherFrames;
    for (const QRect &other : others)
        otherFrames.append(outerOf(other));
    const QRect placed = clearOfOthers(
        outer, otherFrames, screen ? screen->availableGeometry() : outer, minimum.grownBy(frame));
    m_window.resize(placed.marginsRemoved(frame).size());
    m_window.move(placed.topLeft());
    if (!remembered)
        return;
    m_splitter.setWantedSidePaneWidth(remembered->sidePaneWidth);
    m_text.zoomTo(remembered->zoomPercent / 100.0);
    if (remembered->maximized)
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

bool WindowRecall::remember(const QString &helpFilePath, bool open)
{
    if (!open)
        m_openMarkDue = false; // the mark must not come after this
    RememberedWindow window;
    window.maximized = m_window.isMaximized();
    // The frame's corner keeps its distance to the client area's when maximized.
    const QPoint frameCorner = m_window.geometry().topLeft() - m_window.pos();
    const QRect normal = window.maximized ? m_window.normalGeometry() : m_window.geometry();
    window.geometry = QRect(normal.topLeft() - frameCorner, normal.size());
    window.sidePaneWidth = m_splitter.wantedSidePaneWidth();
    window.zoomPercent = qRound(m_text.zoomFactor() * 100);
    return m_memory.remember(rememberedName(helpFilePath), window, open);
}

} // namespace helpviewer
