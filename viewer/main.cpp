/*
 * Sets up style and translations before the main window is built, then runs the event loop until
 * exit.
 */
#include "common/qt/programstyle.h"
#include "common/qt/translations.h"
#include "viewer/shell/frmhaupt.h"

#include <QApplication>

using viewer::frmHaupt;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new common::ProgramStyle);
    common::installGermanQtTranslations(app);
    frmHaupt::zeigen();
    return app.exec();
}
