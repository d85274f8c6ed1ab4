#include "commondialog.h"

#include "common/qt/platformfiledialog.h"
#include "common/qt/waitcursor.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

namespace editor {

namespace {

// Qt's own file dialog records its folders and view in the user's settings each time it closes
// (QtProject.conf). The editor keeps no state besides the projects and help files the user
// names, so the settings of the user's own scope are put where no folder can come to be:
// nothing is written there, and nothing read. On Windows those settings are the registry, which
// no path redirects; there the system's dialog is shown instead, which Qt records nothing of.
void keepNoDialogState()
{
#ifndef Q_OS_WIN
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/Quirnal"));
#endif
}

QString showQtsOwnDialog(CommonDialogMode mode, const QString &pattern)
{
    keepNoDialogState();
    QFileDialog dialog;
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    dialog.setNameFilter(pattern);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(mode == CommonDialogMode::Save ? QFileDialog::AcceptSave
                                                        : QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString showCommonDialog(CommonDialogMode mode, const QString &pattern)
{
    const common::NormalPointer zeiger;
    // The platform's own dialog where it has one, as every other program there shows; like the
    // classic dialog without the "file must exist" flag, both take a typed name as is, and the
    // caller finds out whether it can be read.
    const auto platformMode = mode == CommonDialogMode::Save ? common::FileDialogMode::Save
                                                             : common::FileDialogMode::Open;
    const std::optional<QString> chosen = common::showPlatformFileDialog(platformMode, {pattern});
    return QDir::toNativeSeparators(chosen ? *chosen : showQtsOwnDialog(mode, pattern));
}

} // namespace editor
