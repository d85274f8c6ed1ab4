#include "links.h"

#include <QDesktopServices>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace common {

namespace {

LinkOpener &testOpener()
{
    static LinkOpener opener;
    return opener;
}

void openWithDesktop(const QString &address)
{
#ifdef Q_OS_WIN
    // The address goes to the shell unchanged, in the system's 8-bit character set.
    const QByteArray local = address.toLocal8Bit();
    ShellExecuteA(nullptr, "open", local.constData(), nullptr, nullptr, SW_SHOWMAXIMIZED);
#else
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
#endif
}

} // namespace

void openLink(const QString &address)
{
    if (testOpener())
        testOpener()(address);
    else
        openWithDesktop(address);
}

void setLinkOpenerForTesting(LinkOpener opener)
{
    testOpener() = std::move(opener);
}

} // namespace common
