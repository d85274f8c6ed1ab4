#include "common/qt/translations.h"
#include "common/qt/windowrules.h"
#include "helpviewer/commandline/commandline.h"
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/viewerstyle.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new helpviewer::ViewerStyle);
    common::installGermanQtTranslations(app);

    const helpviewer::HelpRequest request
        = helpviewer::readHelpRequest(helpviewer::viewerArguments(),
                                      [](const QString &path) { return QFileInfo(path).isFile(); });

    helpviewer::HelpWindow window;
    window.openHelp(request.helpFile, request.topic);
    common::centreOnScreen(&window);
    window.show();
    window.activateWindow();
    return app.exec();
}
