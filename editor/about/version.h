#pragma once

#include <QString>

// The editor's version: major and minor number, shown as major "." minor in plain digits.
namespace Version {

inline constexpr int major = 2;
inline constexpr int minor = 5;

inline QString text()
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor);
}

} // namespace Version
