#include "keypreview.h"

#include <QApplication>

namespace common {

namespace {

// Watches the whole application, because a key goes straight to the focused control: a filter
// on the window alone would see it only if the control passed it on.
class KeyPreview : public QObject
{
public:
    KeyPreview(QWidget *window, KeyPreviewHandler handler)
        : QObject(window)
        , m_window(window)
        , m_handler(std::move(handler))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        return m_handler(static_cast<QKeyEvent *>(event));
    }

private:
    QWidget *m_window;
    KeyPreviewHandler m_handler;
};

} // namespace

void previewKeys(QWidget *window, KeyPreviewHandler handler)
{
    new KeyPreview(window, std::move(handler));
}

} // namespace common
