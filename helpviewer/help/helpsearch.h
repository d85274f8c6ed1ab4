#pragma once

#include "helpviewer/search/topicsearch.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

namespace helpviewer {

// The search in one help's topics, as the search pane and the marks of the shown topic share it:
// the query last prepared is kept, since the pane's hits and the page's marks ask for the same.
class HelpSearch
{
public:
    // Keeps a reference: the help file must outlive the search.
    explicit HelpSearch(const HelpFile &help);

    TopicSearch &topics() { return m_topics; }
    const TopicSearch::Query &prepared(const QString &query);
    // Where the query's words stand in text, as start and length, by the search's own rule.
    std::vector<std::pair<qsizetype, qsizetype>> marks(QStringView text, const QString &query);

private:
    TopicSearch m_topics;
    std::optional<std::pair<QString, TopicSearch::Query>> m_lastQuery;
};

} // namespace helpviewer
