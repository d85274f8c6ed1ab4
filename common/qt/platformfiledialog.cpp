#include "platformfiledialog.h"

#include <QCoreApplication>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>

namespace common {

namespace {

std::unique_ptr<QPlatformFileDialogHelper> platformHelper()
{
    if (QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
        return {};
    QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    if (!theme || !theme->usePlatformNativeDialog(QPlatformTheme::FileDialog))
        return {};
    return std::unique_ptr<QPlatformFileDialogHelper>(static_cast<QPlatformFileDialogHelper *>(
        theme->createPlatformDialogHelper(QPlatformTheme::FileDialog)));
}

// The titles Qt's own file dialog gives itself, in the language of Qt's loaded texts, so that
// both dialogs carry the same.
QString titleFor(FileDialogMode mode)
{
    return mode == FileDialogMode::Save ? QCoreApplication::translate("QFileDialog", "Save As")
                                        : QCoreApplication::translate("QFileDialog", "Open");
}

QSharedPointer<QFileDialogOptions> optionsFor(FileDialogMode mode, const QStringList &nameFilters)
{
    auto options = QFileDialogOptions::create();
    options->setWindowTitle(titleFor(mode));
    options->setFileMode(QFileDialogOptions::AnyFile);
    options->setAcceptMode(mode == FileDialogMode::Save ? QFileDialogOptions::AcceptSave
                                                        : QFileDialogOptions::AcceptOpen);
    options->setNameFilters(nameFilters);
    return options;
}

// A platform dialog is no Qt window, so Qt does not hold back the program's other windows while
// it is open. An application-modal window that is never put on the screen does, the way Qt's
// file dialog does it for a platform dialog it shows.
class ProgramBlocker
{
public:
    ProgramBlocker()
    {
        m_blocker.setAttribute(Qt::WA_DontShowOnScreen);
        m_blocker.setWindowModality(Qt::ApplicationModal);
        m_blocker.show();
    }

private:
    QWidget m_blocker;
};

} // namespace

std::optional<QString> showPlatformFileDialog(FileDialogMode mode, const QStringList &nameFilters)
{
    const std::unique_ptr<QPlatformFileDialogHelper> helper = platformHelper();
    if (!helper)
        return std::nullopt;
    helper->setOptions(optionsFor(mode, nameFilters));
    bool accepted = false;
    QObject::connect(helper.get(), &QPlatformDialogHelper::accept, helper.get(),
                     [&accepted] { accepted = true; });
    if (!helper->show(Qt::Dialog, Qt::ApplicationModal, nullptr))
        return std::nullopt;
    {
        const ProgramBlocker blocker;
        helper->exec();
    }
    // Some platforms give the chosen files only once their dialog is hidden.
    helper->hide();
    const QList<QUrl> chosen = helper->selectedFiles();
    if (!accepted || chosen.isEmpty())
        return QString();
    return chosen.constFirst().toString(QUrl::PreferLocalFile);
}

} // namespace common
