/*
 * Finds the ranges of a text that match a query through TopicSearch, keeping the last prepared
 * query so that marking many texts with it prepares it once.
 */
#include "helpsearch.h"

namespace helpviewer {

HelpSearch::HelpSearch(const HelpFile &help)
    : m_topics(help)
{ }

const TopicSearch::Query &HelpSearch::prepared(const QString &query)
{
    // The returned reference holds only until a different query replaces the stored one.
    if (!m_lastQuery || m_lastQuery->first != query)
        m_lastQuery.emplace(query, m_topics.prepareQuery(query));
    return m_lastQuery->second;
}

std::vector<std::pair<qsizetype, qsizetype>> HelpSearch::marks(QStringView text,
                                                               const QString &query)
{
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    if (!TopicSearch::hasWords(query))
        return ranges;
    for (const TextRange &range : m_topics.marks(text, prepared(query)))
        ranges.emplace_back(range.start, range.length);
    return ranges;
}

} // namespace helpviewer
