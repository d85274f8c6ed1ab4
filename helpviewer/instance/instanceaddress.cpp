#include "instanceaddress.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QtGlobal>
#else
#include <unistd.h>
#endif

namespace helpviewer {

namespace {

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
    QString canonical = info.canonicalFilePath();
    // Where the system cannot say (Wine's drive of the Unix root, for one), the absolute path
    // with its dots resolved: two spellings of one file may then meet at different names.
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(info.absoluteFilePath());
#ifdef Q_OS_WIN
    return canonical.toLower(); // the file system ignores case
#else
    return canonical;
#endif
}

QString baseName(const QString &helpFile)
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
    // Names without a folder: no file on disk that another user could make first or remove
    // (the channel checks who holds a name before it trusts it).
    const QString base = baseName(address.helpFile);
    for (int i = 0; i < instanceNameCount; ++i)
        address.serverNames.append(base + u'-' + QString::number(i));
    return address;
}

} // namespace helpviewer
