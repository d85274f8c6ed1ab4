#pragma once

#include "viewer/catalogue/objektdaten.h"

#include <QStringView>
#include <span>

namespace viewer {

// The viewer's data: one entry for each picture of the category windows, keyed by the window's
// form name and the picture's control name (every window has a Picture1, so the window is part
// of the key). Nothing changes an entry at run time.
struct Katalogeintrag
{
    const char *fenster;
    const char *bild;
    Objektdaten werte;
};

namespace Katalog {

// The entry of a picture, or nullptr for a window and picture that have none.
const Katalogeintrag *eintrag(QStringView fenster, QStringView bild);

std::span<const Katalogeintrag> alleEintraege();

} // namespace Katalog

} // namespace viewer
