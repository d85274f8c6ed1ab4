#pragma once

class QCoreApplication;

namespace common {

// Loads Qt's own German texts, so standard buttons and dialogs speak German like the rest of the
// program. Returns false when they are not installed; the program still runs, in English there.
bool installGermanQtTranslations(QCoreApplication &app);

} // namespace common
