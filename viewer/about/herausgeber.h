#pragma once

// Whoever publishes the program: named in the About dialog, reached through its two links.
// These are the only places the publisher's details appear.
namespace viewer::Herausgeber {

inline constexpr char name[] = "Beispiel Software";
inline constexpr char strasse[] = "Musterstraße 1";
inline constexpr char ort[] = "12345 Musterstadt";
inline constexpr char webadresse[] = "https://www.example.org/";
inline constexpr char mailadresse[] = "kordex@example.org";
inline constexpr char rechtehinweis[] = "© 1998 Beispiel Software";

} // namespace viewer::Herausgeber
