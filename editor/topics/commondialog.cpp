#include "commondialog.h"

#include "common/qt/waitcursor.h"

#include <QDir>
#include <QFileDialog>

QString showCommonDialog(CommonDialogMode mode, const QString &pattern)
{
    QFileDialog dialog;
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    // Qt's own dialog looks the same everywhere and can be answered by tests.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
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
