#pragma once

#include <QString>

// The program's version: major number 1, minor number 1.
namespace Version {

inline constexpr int hauptnummer = 1;
inline constexpr int nebennummer = 1;

// Major, ".", minor, in plain decimal digits: 1 and 1 give "1.1", 1 and 10 give "1.10".
inline QString text(int haupt = hauptnummer, int neben = nebennummer)
{
    return QString::number(haupt) + QLatin1Char('.') + QString::number(neben);
}

} // namespace Version
