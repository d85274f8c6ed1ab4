#pragma once

#include <QChar>
#include <QString>
#include <string_view>

namespace helpviewer {

// Text in the ANSI code page, one byte to a character, decoded through common::ansiByteTable():
// a help file has thousands of names and texts to decode, and a converter per text would cost
// more than the rest of the reading.
QChar ansiChar(char byte);
QString ansiText(std::string_view bytes);

} // namespace helpviewer
