#pragma once

#include <QByteArray>
#include <QString>

// A fixture file compiled into the test program under ":/fixtures/"; ends the test program when
// it is missing, as nothing after could hold.
QByteArray fixture(const QString &name);
