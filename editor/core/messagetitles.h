#pragma once

// The titles of the editor's message boxes. The editor's help lists each of them under its
// title (the topics "Meldungen beim Start" and "Meldungen beim Lesen und Schreiben"), so a
// title changed or added here is changed or added there too; the help's tests hold the two
// together.

#include <array>

namespace editor::titles {

inline constexpr char programmPagelornNichtGefunden[] = "Programm Pagelorn nicht gefunden!";
inline constexpr char hilfeNichtGefunden[] = "Quirnal.pgl nicht gefunden!";

inline constexpr char projektdateiNichtGespeichert[] = "Projektdatei nicht gespeichert";
inline constexpr char projektdateiNichtGelesen[] = "Projektdatei nicht gelesen";
inline constexpr char projektdateiNichtAngezeigt[] = "Projektdatei nicht angezeigt";
inline constexpr char projektNichtAngelegt[] = "Projekt nicht angelegt";
inline constexpr char themaNichtHinzugefuegt[] = "Thema nicht hinzugefügt";
inline constexpr char themaNichtGeloescht[] = "Thema nicht gelöscht";
inline constexpr char hilfedateiNichtErstellt[] = "Hilfedatei nicht erstellt";

// The start-up checks' messages, after which the editor ends.
inline constexpr std::array<const char *, 2> startMessages {programmPagelornNichtGefunden,
                                                            hilfeNichtGefunden};
// The messages about files and the text they hold, after which the editor goes on.
inline constexpr std::array<const char *, 7> fileMessages {
    projektdateiNichtGespeichert, projektdateiNichtGelesen, projektdateiNichtAngezeigt,
    projektNichtAngelegt,         themaNichtHinzugefuegt,   themaNichtGeloescht,
    hilfedateiNichtErstellt};

} // namespace editor::titles
