#pragma once

// Index entries that authors mark in their topics, as word processors write them: the index
// field {\field{\*\fldinst XE "Entry"}{\fldrslt }} and the older destination {\xe Entry}. An
// entry may have subentries, "Main:Sub" in the field (where "\:" is a colon of the text) and
// "Main\:Sub" in the destination. Neither form is text of the topic.

#include <QString>
#include <QStringList>

namespace helpviewer {

// The entry an XE field instruction marks, its main entry first and each subentry after it;
// empty for any other field, or an XE field without text. Switches (\b, \i, \f "type",
// \t "see also", \r bookmark, \y "reading") change nothing in an online index and are left out.
QStringList indexFieldEntry(const QString &instruction);

// An entry's levels with their blanks tidied (runs of white space as one blank, none at the
// ends); empty levels dropped.
QStringList tidiedIndexEntry(const QStringList &levels);

// An entry as the index lists it: "Main, Sub", as a printed index that sets it on one line.
QString indexEntryName(const QStringList &levels);

} // namespace helpviewer
