#pragma once

#include <QString>

// The program's version, major and minor number, as the build gives them (1 and 1).
namespace Version {

inline constexpr int hauptnummer = KORDEX_VERSION_MAJOR;
inline constexpr int nebennummer = KORDEX_VERSION_MINOR;

// Major, ".", minor, in plain decimal digits: 1 and 1 give "1.1", 1 and 10 give "1.10".
inline QString text(int haupt = hauptnummer, int neben = nebennummer)
{
    return QString::number(haupt) + QLatin1Char('.') + QString::number(neben);
}

} // namespace Version
