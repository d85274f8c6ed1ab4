#pragma once

// What a user typed into the search, taken apart: words, and phrases in double quotes.

#include <QString>
#include <QStringList>
#include <vector>

namespace helpviewer::search {

struct QueryPart
{
    QStringList words; // in their stemmer form (wordfold.h); several only for a phrase
    bool phrase = false;
};

// The parts of a query, each once. "OR", "ODER", "AND", "UND" typed in capitals join words and
// are no words themselves; common little words ("die", "und", "ich") count only when nothing
// else is typed. A quote left open runs to the end. At most maxQueryParts parts are kept.
std::vector<QueryPart> parseQuery(const QString &query);

inline constexpr std::size_t maxQueryParts = 16;

} // namespace helpviewer::search
