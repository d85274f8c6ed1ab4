/*
 * Turns the command line into a help file and topic and offers the topic to a viewer already open
 * on that file. If one takes it, the process ends before any window exists; otherwise it opens its
 * own.
 */
#include "common/qt/translations.h"
#include "helpviewer/commandline/commandline.h"
#include "helpviewer/instance/viewerinstance.h"
#include "helpviewer/window/helpwindow.h"
#include "helpviewer/window/viewerstyle.h"
#include "helpviewer/window/windowmemory.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The settings file's folder, whatever the program file is called.
    QApplication::setApplicationName(QStringLiteral("pagelorn"));
    // QApplication takes ownership of the style and deletes it.
    QApplication::setStyle(new helpviewer::ViewerStyle);

    const helpviewer::HelpRequest request
        = helpviewer::readHelpRequest(helpviewer::viewerArguments(),
                                      [](const QString &path) { return QFileInfo(path).isFile(); });

    // Declared before the window and so destroyed after it; the connection below ends with the
    // window.
    helpviewer::ViewerInstance instance(request.helpFile);
    if (instance.start(request.topic) == helpviewer::ViewerInstance::Start::HandedOver)
        return 0;

    common::installGermanQtTranslations(app);
    helpviewer::HelpWindow window;
    window.openHelp(request.helpFile, request.topic);
    window.rememberWindowIn(helpviewer::WindowMemory::userFilePath());
    QObject::connect(&instance, &helpviewer::ViewerInstance::topicHandedOver, &window,
                     &helpviewer::HelpWindow::showHandedOverTopic);
    window.show();
    window.activateWindow();
    return app.exec();
}
