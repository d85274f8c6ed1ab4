#include "commondialog.h"

#include "common/qt/waitcursor.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

namespace {

// Qt's file dialog records its folders and view in the user's settings each time it closes
// (QtProject.conf). The editor keeps no state besides the projects and help files the user
// names, so the settings of the user's own scope are put where no folder can come to be:
// nothing is written there, and nothing read.
void keepNoDialogState()
{
#ifndef Q_OS_WIN
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/Quirnal"));
#endif
}

} // namespace

QString showCommonDialog(CommonDialogMode mode, const QString &pattern)
{
    keepNoDialogState();
    // The platform's own dialog where it has one, as every other program there shows.
    QFileDialog dialog;
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    dialog.setNameFilter(pattern);
    // Like the classic dialog without the "file must exist" flag, a typed name is taken as is;
    // the caller finds out whether it can be read.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(mode == CommonDialogMode::Save ? QFileDialog::AcceptSave
                                                        : QFileDialog::AcceptOpen);
    const common::NormalPointer zeiger;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}
