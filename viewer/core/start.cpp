/*
 * Gives the windows their shared icon, help file and F1/Esc handling; each window passes its own
 * help topic.
 */
#include "start.h"

#include "common/qt/help.h"
#include "common/qt/keypreview.h"
#include "common/qt/pictures.h"

#include <QWidget>

namespace viewer::Start {

QString hilfedatei()
{
    return QStringLiteral("Kordex.pgl");
}

void hilfeOeffnen(const QString &thema)
{
    common::openHelpTopic(hilfedatei(), thema);
}

QIcon hauptfenstersymbol()
{
    return common::pictureIcon(QStringLiteral(":/viewer/icon.png"));
}

void fensterkonventionAnwenden(QWidget *fenster, const QString &hilfethema)
{
    fenster->setWindowIcon(hauptfenstersymbol());
    // The handler runs long after this call has returned, so it holds its own copy of the topic.
    // Its result tells whether the key was used up here.
    common::previewKeys(fenster, [fenster, hilfethema](QKeyEvent *taste) {
        bool erledigt = false;
        if (taste->key() == Qt::Key_F1) {
            hilfeOeffnen(hilfethema);
            erledigt = true;
        }
        if (taste->key() == Qt::Key_Escape) {
            fenster->close();
            erledigt = true;
        }
        return erledigt;
    });
}

} // namespace viewer::Start
