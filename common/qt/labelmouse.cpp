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
            m_zweiterDruck = false;
            aufrufen(m_handlers.pressed);
            break;
        case QEvent::MouseButtonDblClick:
            m_zweiterDruck = true;
            aufrufen(m_handlers.pressed);
            break;
        case QEvent::MouseButtonRelease: {
            aufrufen(m_handlers.released);
            const auto *maus = static_cast<QMouseEvent *>(event);
            if (maus->button() == Qt::LeftButton && !m_zweiterDruck
                && m_label->rect().contains(maus->position().toPoint()))
                aufrufen(m_handlers.clicked);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    static void aufrufen(const std::function<void()> &handler)
    {
        if (handler)
            handler();
    }

    QLabel *m_label;
    LabelMouseHandlers m_handlers;
    bool m_zweiterDruck = false;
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
