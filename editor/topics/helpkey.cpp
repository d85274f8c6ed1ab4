#include "helpkey.h"

#include "common/qt/help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Watches the whole application, because a key goes straight to the focused control: a filter
// on the window alone would see it only if the control passed it on.
class HelpKey : public QObject
{
public:
    HelpKey(QWidget *window, const QString &topic)
        : QObject(window)
        , m_window(window)
        , m_topic(topic)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
            return false;
        if (static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        openEditorHelp(m_topic);
        return true;
    }

private:
    QWidget *m_window;
    QString m_topic;
};

} // namespace

void openHelpTopicOnF1(QWidget *window, const QString &topic)
{
    new HelpKey(window, topic);
}

void openEditorHelp(const QString &topic)
{
    common::openHelpTopic(QString::fromLatin1(editorHelpFile), topic);
}
