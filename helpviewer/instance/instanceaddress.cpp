#include "instanceaddress.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QtGlobal>
#else
#include <unistd.h>
#endif

namespace helpviewer {

namespace {

// A Unix socket's path must fit into sockaddr_un (108 bytes with its final NUL).
constexpr qsizetype longestSocketPath = 100;

QString userIdentity()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERDOMAIN") + u'\\' + qEnvironmentVariable("USERNAME");
#else
    return QString::number(::getuid());
#endif
}

QString canonicalPath(const QString &path)
{
    if (path.trimmed().isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
#ifdef Q_OS_WIN
    return info.canonicalFilePath().toLower(); // the file system ignores case
#else
    return info.canonicalFilePath();
#endif
}

QString socketBaseName(const QString &helpFile)
{
    const QByteArray key = (userIdentity() + u'\n' + helpFile).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    return QStringLiteral("pagelorn-") + QString::fromLatin1(hash.first(16).toHex());
}

} // namespace

InstanceAddress instanceAddress(const QString &helpFilePath)
{
    InstanceAddress address;
    address.helpFile = canonicalPath(helpFilePath);
    if (address.helpFile.isEmpty())
        return address;
    const QString name = socketBaseName(address.helpFile);
#ifdef Q_OS_WIN
    // A pipe's name is all it has; its access is the user's alone (UserAccessOption).
    address.serverName = name;
    address.lockFile = QDir(QDir::tempPath()).filePath(name + QStringLiteral(".lock"));
#else
    // The user's own runtime folder, which no other user can enter, rather than the shared
    // temporary folder, where another user could take the name first.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString path = QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(name);
    address.serverName = path.toLocal8Bit().size() <= longestSocketPath ? path : name;
    address.lockFile = path + QStringLiteral(".lock");
#endif
    return address;
}

} // namespace helpviewer
