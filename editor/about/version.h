#pragma once

#include <QString>

// The editor's version, the one of its file properties: major and minor number, shown as
// major "." minor in plain digits (2.5, where the file properties say 2.05).
namespace Version {

inline constexpr int major = QUIRNAL_VERSION_MAJOR;
inline constexpr int minor = QUIRNAL_VERSION_MINOR;

inline QString text()
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor);
}

} // namespace Version
