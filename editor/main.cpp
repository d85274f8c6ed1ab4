#include "common/qt/translations.h"
#include "editor/shell/start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installGermanQtTranslations(app);
    return Start::Main();
}
