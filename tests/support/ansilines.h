#pragma once

#include <QByteArray>
#include <QStringList>

// Lines as a help file or project holds them: each in the ANSI code page, ended by CR LF.
// Test fixtures are written in text the code page holds.
QByteArray crlf(const QStringList &lines);
