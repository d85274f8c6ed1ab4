/*
 * Creates the QApplication, then style and Qt translations, before Start::Main runs and supplies
 * the exit code.
 */
#include "common/qt/programstyle.h"
#include "common/qt/translations.h"
#include "editor/shell/start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new common::ProgramStyle);
    common::installGermanQtTranslations(app);
    return editor::Start::Main();
}
