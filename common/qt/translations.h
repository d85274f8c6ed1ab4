#pragma once

#include <QString>

class QCoreApplication;

namespace common {

// Loads Qt's own German texts, so standard buttons and dialogs speak German like the rest of the
// program: the catalogue a deployment ships beside the programs (qt_de.qm, all modules in one),
// else Qt's base module alone (qtbase_de.qm, as Linux distributions install it). They are looked
// for in folder, by default Qt's translations folder. Returns false when neither is there; the
// program still runs, in English there.
bool installGermanQtTranslations(QCoreApplication &app, const QString &folder = {});

} // namespace common
