/*
 * Connects F1 in a window with a topic of the editor's help; the key filter returns true for F1
 * alone, so other keys pass on.
 */
#include "helpkey.h"

#include "common/qt/help.h"
#include "common/qt/keypreview.h"

#include <QKeyEvent>

namespace editor {

void openHelpTopicOnF1(QWidget *window, const QString &topic)
{
    common::previewKeys(window, [topic](QKeyEvent *key) {
        if (key->key() != Qt::Key_F1)
            return false;
        openEditorHelp(topic);
        return true;
    });
}

void openEditorHelp(const QString &topic)
{
    common::openHelpTopic(QString::fromLatin1(editorHelpFile), topic);
}

} // namespace editor
