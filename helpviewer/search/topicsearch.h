#pragma once

// The full-text search over every topic of a help file, names and texts alike.

#include "helpviewer/helpfile/helpfile.h"
#include "helpviewer/search/searchindex.h"
#include "helpviewer/search/searchquery.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <vector>

namespace helpviewer {

// A topic's text as its reader sees it, without formatting: the RTF's text, a TXT body as it
// stands. Text that is not RTF in an RTF help is taken as plain text too.
QString topicText(const HelpFile &help, const Section &section);

// An index entry that a topic's RTF marks (see helpviewer/rtf/rtfindexentries.h), by the name
// the index lists it under.
struct TopicKeyword
{
    std::size_t section = 0;
    QString name;
    friend bool operator==(const TopicKeyword &, const TopicKeyword &) = default;
};

// A stretch of a text: a marked hit.
struct TextRange
{
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

// The line of a topic's text where its best hit stands, shortened around it, with the hits
// marked.
struct HitContext
{
    QString line;
    std::vector<TextRange> marks;
};

class TopicSearch
{
public:
    struct Hit
    {
        std::size_t section = 0;
        int partsFound = 0; // words and phrases of the query that the topic holds
        double score = 0;
    };

    // A query prepared for a search, for the marks of its hits and their context.
    struct Query
    {
        std::vector<search::QueryPart> parts;
        // Per part, per word: the stems it matches.
        std::vector<std::vector<std::vector<search::Candidate>>> candidates;
    };

    // Keeps a reference: the help file must outlive the search.
    explicit TopicSearch(const HelpFile &help);

    // Prepares a query: its words, their forms, compound parts and typos in this help.
    Query prepareQuery(const QString &query);

    // The topics that hold some of the query's words or phrases: those holding all first, then
    // by relevance (BM25, a topic's name counting more than its text, whole words and their
    // forms above compound parts above typos), equal ones in the order of the file.
    std::vector<Hit> find(const Query &query);
    std::vector<Hit> find(const QString &query) { return find(prepareQuery(query)); }

    // The words of a text that the query's hits are (the same rule as the search's).
    std::vector<TextRange> marks(QStringView text, const Query &query);

    // Where the topic's best hit stands: its line, cut to about maxContextLength characters.
    HitContext context(std::size_t section, const Query &query);
    static constexpr qsizetype maxContextLength = 90;

    // Reads topics into the index ahead of the first search, until the deadline has passed;
    // returns whether every topic has been read. A search reads the rest itself.
    bool prepare(const QDeadlineTimer &deadline);

    bool isPrepared() const { return m_index.topicCount() >= m_help.sections.size(); }

    // The index entries the topics mark, collected as the texts are read: in the file's order,
    // each name once per topic. Topics not read yet are read for their entries alone, which is
    // well under half the work: an index shown before the search was prepared waits for no more.
    const std::vector<TopicKeyword> &keywords();
    bool hasAllKeywords() const { return m_keywordsRead >= m_help.sections.size(); }

    // Whether a query holds anything to search for.
    static bool hasWords(const QString &query);

    const search::SearchIndex &index() const { return m_index; }

private:
    void readAll();
    void addKeywords(std::size_t section, const std::vector<QStringList> &indexEntries);
    std::vector<QStringList> topicIndexEntries(const Section &section) const;

    const HelpFile &m_help;
    search::SearchIndex m_index;
    std::vector<TopicKeyword> m_keywords;
    std::size_t m_keywordsRead = 0; // topics whose entries are known, never fewer than indexed
};

} // namespace helpviewer
