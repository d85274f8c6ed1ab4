#include "platformfiledialog.h"

#include <QCoreApplication>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>

#ifdef Q_OS_WIN
#include <QDir>
#include <shobjidl.h>
#include <string>
#include <vector>
#endif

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

#ifdef Q_OS_WIN

struct ComRelease
{
    void operator()(IUnknown *object) const { object->Release(); }
};
template<typename T> using ComPointer = std::unique_ptr<T, ComRelease>;

// "Hilfeprojekte (*.qrp *.txt)" shows as itself and lists "*.qrp;*.txt"; "*.qrp" is both.
struct WindowsFilter
{
    std::wstring name;
    std::wstring patterns;
};

WindowsFilter windowsFilter(const QString &nameFilter)
{
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    const qsizetype close = nameFilter.lastIndexOf(u')');
    QString patterns
        = open >= 0 && close > open ? nameFilter.mid(open + 1, close - open - 1) : nameFilter;
    patterns = patterns.simplified().replace(u' ', u';');
    return {nameFilter.toStdWString(), patterns.toStdWString()};
}

// Qt's Windows dialog gives the system's save dialog the first name filter's suffix as its
// default extension, so a name typed without one would be saved as "name.qrp". A name is taken
// as typed on every platform (the help says Quirnal adds no extension), so the save dialog is
// shown here, the same system dialog without a default extension. Nothing when the system
// cannot make one.
std::optional<QString> showWindowsSaveDialog(const QStringList &nameFilters)
{
    IFileSaveDialog *created = nullptr;
    if (FAILED(CoCreateInstance(__uuidof(FileSaveDialog), nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&created))))
        return std::nullopt;
    const ComPointer<IFileSaveDialog> dialog(created);

    std::vector<WindowsFilter> filters;
    for (const QString &nameFilter : nameFilters)
        filters.push_back(windowsFilter(nameFilter));
    std::vector<COMDLG_FILTERSPEC> specs;
    for (const WindowsFilter &filter : filters)
        specs.push_back({filter.name.c_str(), filter.patterns.c_str()});
    if (!specs.empty())
        dialog->SetFileTypes(UINT(specs.size()), specs.data());
    dialog->SetTitle(titleFor(FileDialogMode::Save).toStdWString().c_str());
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Besides the save dialog's own: asking before replacing, the current folder left as it is.
    dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT | FOS_NOCHANGEDIR);

    {
        const ProgramBlocker blocker;
        if (FAILED(dialog->Show(nullptr)))
            return QString(); // cancelled
    }
    IShellItem *chosen = nullptr;
    if (FAILED(dialog->GetResult(&chosen)))
        return QString();
    const ComPointer<IShellItem> item(chosen);
    wchar_t *path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return QString();
    const QString file = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return file;
}

#endif

} // namespace

std::optional<QString> showPlatformFileDialog(FileDialogMode mode, const QStringList &nameFilters)
{
#ifdef Q_OS_WIN
    if (mode == FileDialogMode::Save
        && !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
        if (std::optional<QString> chosen = showWindowsSaveDialog(nameFilters))
            return chosen;
#endif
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
