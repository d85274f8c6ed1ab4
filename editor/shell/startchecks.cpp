/*
 * Goes through a fixed list of files and stops at the first that cannot be opened, so a start
 * shows at most one message.
 */
#include "startchecks.h"

#include "common/helpcall.h"
#include "common/qt/waitcursor.h"
#include "editor/core/helpkey.h"
#include "editor/core/messagetitles.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace editor {

namespace {

struct RequiredFile
{
    QString path;
    QString text;
    QString title;
};

QList<RequiredFile> requiredFiles(const QString &programFolder)
{
    const QString folder = QDir::toNativeSeparators(programFolder);
    // The viewer's file name is the one the help call starts.
    const QString viewer = QString::fromStdString(
        common::nativeHelpViewerCall(folder.toStdString(), {}, {}).viewerPath);
    // Listed in the order of checking: if both are missing, only the viewer is reported.
    return {
        {viewer, QStringLiteral("Das Programm Pagelorn muss sich im selben Verzeichnis befinden!"),
         QString::fromUtf8(editor::titles::programmPagelornNichtGefunden)},
        {QDir(programFolder).filePath(QString::fromLatin1(editorHelpFile)),
         QStringLiteral(
             "Die Hilfe zum Quirnal \"Quirnal.pgl\" muss sich im selben Verzeichnis befinden!"),
         QString::fromUtf8(editor::titles::hilfeNichtGefunden)},
    };
}

// Stricter than asking whether the file exists: one that is there but cannot be read counts as
// missing. The QFile closes it again on return.
bool canBeOpened(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

bool startupFilesPresent(const QString &programFolder)
{
    for (const RequiredFile &required : requiredFiles(programFolder)) {
        if (!canBeOpened(required.path)) {
            QMessageBox box(QMessageBox::Critical, required.title, required.text, QMessageBox::Ok);
            // The start holds the hourglass; the message waits for the user all the same.
            const common::NormalPointer zeiger;
            // Blocks until the user answers, so the pointer has to be changed before this call.
            box.exec();
            return false;
        }
    }
    return true;
}

} // namespace editor
