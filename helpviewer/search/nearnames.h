#pragma once

// Which names are near a name the reader asked for and did not find: written in another case,
// with a typo, with a word more or less, or cut short.

#include <QString>
#include <QStringList>

namespace helpviewer::search {

// How near a candidate is to the asked name: 0 unrelated, 1 the same once folded as the search
// folds words (case, umlauts written out, "ss" for "ß").
double nameNearness(const QString &asked, const QString &candidate);

// At most `most` candidates that are near enough to be meant, the nearest first (equally near
// ones in the order given). Each name is offered once.
QStringList nearestNames(const QString &asked, const QStringList &candidates, int most);

} // namespace helpviewer::search
