/*
 * Processes pending events before grabbing, so that the window is laid out, and closes it last
 * because closing may destroy it.
 */
#include "snapshotfile.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QWidget>

bool saveSnapshot(QWidget *window, const QDir &folder)
{
    window->show();
    QCoreApplication::processEvents();
    const QString file = folder.filePath(window->objectName() + QStringLiteral(".png"));
    const bool saved = window->grab().save(file);
    QTextStream(saved ? stdout : stderr) << (saved ? "" : "cannot write ") << file << Qt::endl;
    window->close();
    return saved;
}
