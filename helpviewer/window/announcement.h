#pragma once

#include <QString>
#include <cstddef>

class QLabel;

namespace helpviewer {

// Tells a screen reader what changed away from the reader's focus, such as the number of hits
// while he types: the status label's accessible name becomes the message (a NameChanged
// event), and an Alert on the label follows, which readers speak without the focus moving.
void announce(QLabel *status, const QString &message);

// "8 Themen gefunden", "1 Thema gefunden", "Keine Themen gefunden".
QString topicsFoundMessage(std::size_t count);
// "12 Einträge gefunden", "1 Eintrag gefunden", "Keine Einträge gefunden".
QString entriesFoundMessage(std::size_t count);

} // namespace helpviewer
