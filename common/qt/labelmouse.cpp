/*
 * Turns a label's mouse events into calls of plain functions, through an event filter that is the
 * label's child and is deleted with it. The filter only listens: it returns false for every event,
 * so the label still handles it. A flag kept from press to release stops the second half of a
 * double-click from clicking again.
 */
#include "common/qt/labelmouse.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace common {

namespace {

class LabelMouseWatcher : public QObject
{
public:
    LabelMouseWatcher(QLabel *label, LabelMouseHandlers handlers)
        : QObject(label)
        , m_label(label)
        , m_handlers(std::move(handlers))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_label)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_secondPress = false;
            callIfSet(m_handlers.pressed);
            break;
        // Qt sends press, release, double-click, release: the first release clicks, the second
        // finds the flag set.
        case QEvent::MouseButtonDblClick:
            m_secondPress = true;
            callIfSet(m_handlers.pressed);
            break;
        case QEvent::MouseButtonRelease: {
            callIfSet(m_handlers.released);
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The label also gets the release when the mouse was dragged off it, so the position
            // decides whether it clicks.
            if (mouse->button() == Qt::LeftButton && !m_secondPress
                && m_label->rect().contains(mouse->position().toPoint()))
                callIfSet(m_handlers.clicked);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    static void callIfSet(const std::function<void()> &handler)
    {
        // An empty std::function would throw when called, so unset handlers are skipped.
        if (handler)
            handler();
    }

    QLabel *m_label;
    LabelMouseHandlers m_handlers;
    bool m_secondPress = false;
};

} // namespace

void watchLabelMouse(QLabel *label, LabelMouseHandlers handlers)
{
    new LabelMouseWatcher(label, std::move(handlers));
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace common
