#pragma once

// Whoever publishes the editor: named in its About dialog and reached through its two links.
// This is the only place the publisher's details appear.
namespace editor::Herausgeber {

inline constexpr char name[] = "Beispiel Software";
inline constexpr char strasse[] = "Musterstraße 1";
inline constexpr char ort[] = "12345 Musterstadt";
inline constexpr char webadresse[] = "https://www.example.org/quirnal/";
inline constexpr char mailadresse[] = "quirnal@example.org";
inline constexpr char rechtehinweis[] = "© 1999, 2000, 2002 Beispiel Software";

} // namespace editor::Herausgeber
