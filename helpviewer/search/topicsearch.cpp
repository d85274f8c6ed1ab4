/*
 * Searches a help file's topics through an inverted index that is filled on demand. prepare()
 * reads the sections in order, so a topic's number in the index is also its place in
 * m_help.sections; what needs the whole index calls readAll() first. prepareQuery() matches the
 * query's words to stems once, find() ranks topics by these candidates, and marks() and context()
 * use the same ones to show the hits. Index entries are gathered along the way, or ahead of the
 * index through keywords(), and m_keywordsRead keeps a topic's entries from being added twice.
 */
#include "topicsearch.h"

#include "helpviewer/rtf/ansitext.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/rtf/rtfindexentries.h"
#include "helpviewer/search/wordfold.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace helpviewer {

using search::Candidate;
using search::MatchKind;
using search::Posting;
using search::StemId;

namespace {

// BM25's usual constants; a word in a topic's name counts as often as three in its text.
constexpr double k1 = 1.2;
constexpr double b = 0.75;
constexpr double nameWeight = 3.0;
constexpr qsizetype contextLead = 30; // characters kept before a hit in a shortened line

// The best match of one query part in one topic.
struct PartMatch
{
    // Higher is better, so -1 loses even to a Typo, which is 0.
    int kind = -1; // a MatchKind, -1 for none
    double score = 0;

    // Kind goes before score: a Form scoring 0.2 replaces a Typo scoring 5. The score decides only
    // between equal kinds.
    void offer(int offeredKind, double offeredScore)
    {
        if (offeredKind > kind || (offeredKind == kind && offeredScore > score)) {
            kind = offeredKind;
            score = offeredScore;
        }
    }
};

struct MarkedWord
{
    TextRange range;
    // The place in Query::parts, shared by all words of one phrase.
    std::size_t part = 0;
    int kind = 0;
};

// The result points into the given vector, so it holds only as long as that stays unchanged; null
// means the stem is no match.
const Candidate *findStem(const std::vector<Candidate> &candidates, StemId stem)
{
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [stem](const Candidate &c) { return c.stem == stem; });
    return found == candidates.end() ? nullptr : &*found;
}

RtfTopicText readTopic(const HelpFile &help, const Section &section)
{
    const std::string body = help.body(section);
    if (help.kind == HelpKind::Rtf && looksLikeRtf(body))
        return rtfTopicText(body);
    // Plain text marks no index entries, hence the empty list.
    return {ansiText(body), {}};
}

} // namespace

QString topicText(const HelpFile &help, const Section &section)
{
    return readTopic(help, section).text;
}

TopicSearch::TopicSearch(const HelpFile &help)
    : m_help(help)
{ }

// Only parses, so it can be asked before any topic has been read. A query of nothing but "OR"
// gives false.
bool TopicSearch::hasWords(const QString &query)
{
    return !search::parseQuery(query).empty();
}

TopicSearch::Query TopicSearch::prepareQuery(const QString &text)
{
    // Candidates are picked from the words the index holds, so a partly filled index would leave
    // some out.
    readAll();
    Query query;
    query.parts = search::parseQuery(text);
    for (const search::QueryPart &part : query.parts) {
        std::vector<std::vector<Candidate>> words;
        // A phrase's words stand as typed, next to each other: a compound or a word beginning
        // would mark and rank what the reader did not quote.
        for (const QString &word : part.words)
            words.push_back(part.phrase ? m_index.wholeWordCandidates(word)
                                        : m_index.candidates(word));
        // Kept in step with parts: find() and markedWords() use one number for both.
        query.candidates.push_back(std::move(words));
    }
    return query;
}

namespace {

class Ranking
{
public:
    // Average and count are taken once, so the index must not gain topics while a Ranking is in
    // use.
    explicit Ranking(const search::SearchIndex &index)
        : m_index(index)
        , m_averageLength(index.averageTopicLength())
        , m_topics(static_cast<double>(index.topicCount()))
    { }

    // Each topic's best match of one word.
    std::vector<PartMatch> wordMatches(const std::vector<Candidate> &candidates) const
    {
        std::vector<PartMatch> matches(m_index.topicCount());
        // Candidates compete and do not add up: a topic holding two forms of the word keeps the
        // better one's score. A topic in none of the postings stays at kind -1.
        for (const Candidate &candidate : candidates) {
            const std::vector<Posting> &postings = m_index.postings(candidate.stem);
            const double idf = inverseFrequency(postings.size());
            for (const Posting &posting : postings)
                matches[posting.topic].offer(static_cast<int>(candidate.kind),
                                             candidate.weight * idf * termWeight(posting));
        }
        return matches;
    }

private:
    double inverseFrequency(std::size_t topicsWithIt) const
    {
        const auto df = static_cast<double>(topicsWithIt);
        // Rare words weigh more: among 100 topics, a stem found in one gets ln(1 + 99.5 / 1.5),
        // about 4.2, and one found in all about 0.005. The added 1 keeps the value above zero for
        // stems that most topics hold.
        return std::log(1.0 + (m_topics - df + 0.5) / (df + 0.5));
    }

    double termWeight(const Posting &posting) const
    {
        // Twice in the text and once in the name makes 2 + 3 * 1 = 5.
        const double tf = posting.textCount + nameWeight * posting.nameCount;
        const double length = m_index.topicLength(posting.topic) / m_averageLength;
        // Repetition pays less and less: in a topic of average length a tf of 1 gives 1.0, a tf of
        // 5 about 1.77, and the value stays below k1 + 1 = 2.2. A longer topic gets less for the
        // same count.
        return tf * (k1 + 1) / (tf + k1 * (1 - b + b * length));
    }

    const search::SearchIndex &m_index;
    double m_averageLength;
    double m_topics;
};

// Tries each place in the topic's stems as the phrase's start. The noStem between name and text
// keeps a phrase from running from one into the other.
bool holdsPhrase(const search::SearchIndex &index, std::uint32_t topic,
                 const std::vector<std::vector<Candidate>> &words)
{
    const StemId *begin = index.tokensBegin(topic);
    const StemId *end = index.tokensEnd(topic);
    const auto length = static_cast<std::ptrdiff_t>(words.size());
    // Stops where fewer stems are left than the phrase has words, so at[k] stays inside the topic.
    for (const StemId *at = begin; end - at >= length; ++at) {
        bool all = true;
        for (std::ptrdiff_t k = 0; all && k < length; ++k)
            all = findStem(words[static_cast<std::size_t>(k)], at[k]) != nullptr;
        if (all)
            return true;
    }
    return false;
}

// Finds the topics that hold every word, then checks only those for the words standing side by
// side, since that check walks through the topic's stems.
std::vector<PartMatch> phraseMatches(const search::SearchIndex &index, const Ranking &ranking,
                                     const std::vector<std::vector<Candidate>> &words)
{
    std::vector<PartMatch> phrase(index.topicCount());
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::vector<PartMatch> word = ranking.wordMatches(words[w]);
        for (std::size_t topic = 0; topic < phrase.size(); ++topic) {
            // An earlier word was missing, and a later one must not bring the topic back.
            if (w > 0 && phrase[topic].kind < 0)
                continue;
            if (word[topic].kind < 0) {
                phrase[topic] = {};
                continue;
            }
            // A phrase is only as good as its weakest word, while the scores of its words add up.
            phrase[topic].kind
                = w == 0 ? word[topic].kind : std::min(phrase[topic].kind, word[topic].kind);
            phrase[topic].score += word[topic].score;
        }
    }
    for (std::size_t topic = 0; topic < phrase.size(); ++topic) {
        if (phrase[topic].kind >= 0
            && !holdsPhrase(index, static_cast<std::uint32_t>(topic), words))
            phrase[topic] = {};
    }
    return phrase;
}

} // namespace

std::vector<TopicSearch::Hit> TopicSearch::find(const Query &query)
{
    readAll();
    const std::size_t topics = m_index.topicCount();
    std::vector<Hit> hits;
    if (query.parts.empty() || topics == 0)
        return hits;
    // Built after readAll(), as it takes its averages from the finished index.
    const Ranking ranking(m_index);
    std::vector<int> partsFound(topics, 0);
    std::vector<int> kinds(topics, 0);
    std::vector<double> scores(topics, 0);
    for (std::size_t p = 0; p < query.parts.size(); ++p) {
        const std::vector<PartMatch> matches = query.parts[p].phrase
            ? phraseMatches(m_index, ranking, query.candidates[p])
            : ranking.wordMatches(query.candidates[p].front());
        for (std::size_t topic = 0; topic < topics; ++topic) {
            if (matches[topic].kind < 0)
                continue;
            ++partsFound[topic];
            kinds[topic] += matches[topic].kind;
            scores[topic] += matches[topic].score;
        }
    }
    // Runs parallel to hits, because a Hit does not carry its kinds; that is why places are sorted
    // below and not the hits themselves.
    std::vector<int> sortKinds;
    for (std::size_t topic = 0; topic < topics; ++topic) {
        if (partsFound[topic] > 0) {
            hits.push_back({topic, partsFound[topic], scores[topic]});
            sortKinds.push_back(kinds[topic]);
        }
    }
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Compares parts found, then summed kinds, then score, highest first. A topic with two parts
    // as typos (2, 0) thus stands above one with a single exact form (1, 2), whatever their
    // scores. The stable sort leaves equal topics in file order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return std::tuple(hits[x].partsFound, sortKinds[x], hits[x].score)
            > std::tuple(hits[y].partsFound, sortKinds[y], hits[y].score);
    });
    std::vector<Hit> ranked;
    ranked.reserve(hits.size());
    for (const std::size_t i : order)
        ranked.push_back(hits[i]);
    return ranked;
}

namespace {

// Looks up each word's stem once, then slides every part over the text as a window as wide as its
// word count; a single word is a window of one.
std::vector<MarkedWord> markedWords(search::SearchIndex &index, QStringView text,
                                    const TopicSearch::Query &query)
{
    const std::vector<search::WordSpan> words = search::wordsOf(text);
    std::vector<std::optional<StemId>> stems;
    stems.reserve(words.size());
    for (const search::WordSpan &word : words)
        stems.push_back(index.stemOf(word.text));
    std::vector<MarkedWord> marked;
    for (std::size_t p = 0; p < query.parts.size(); ++p) {
        const auto &partWords = query.candidates[p];
        // Written as a sum because the sizes are unsigned: subtracting a phrase longer than the
        // text would wrap around.
        for (std::size_t at = 0; at + partWords.size() <= words.size(); ++at) {
            // Starts at the best kind and sinks to that of the weakest word in the window.
            int kind = static_cast<int>(MatchKind::Form);
            bool all = true;
            for (std::size_t k = 0; all && k < partWords.size(); ++k) {
                // A word whose stem the help does not hold breaks the window.
                const Candidate *candidate
                    = stems[at + k] ? findStem(partWords[k], *stems[at + k]) : nullptr;
                all = candidate != nullptr;
                if (candidate)
                    kind = std::min(kind, static_cast<int>(candidate->kind));
            }
            if (!all)
                continue;
            for (std::size_t k = 0; k < partWords.size(); ++k)
                marked.push_back({{words[at + k].start, words[at + k].length}, p, kind});
        }
    }
    std::sort(marked.begin(), marked.end(), [](const MarkedWord &x, const MarkedWord &y) {
        return x.range.start < y.range.start;
    });
    // A word can be hit by several parts or by overlapping windows of one phrase, but is marked
    // once. Sorting by start has put equal ranges side by side, as unique needs.
    marked.erase(
        std::unique(marked.begin(), marked.end(),
                    [](const MarkedWord &x, const MarkedWord &y) { return x.range == y.range; }),
        marked.end());
    return marked;
}

// How well a line shows the hit: the more of the query's parts, the better their kind.
std::pair<std::size_t, int> lineValue(const std::vector<MarkedWord> &marked)
{
    std::vector<std::size_t> parts;
    int kinds = 0;
    for (const MarkedWord &word : marked) {
        // Each part counts once, by its first marked word, so repeating a word does not lift a
        // line. Two parts both found as Form give {2, 4}.
        if (std::find(parts.begin(), parts.end(), word.part) == parts.end()) {
            parts.push_back(word.part);
            kinds += word.kind;
        }
    }
    return {parts.size(), kinds};
}

// Expects the marks in order of position, since the first decides where the cut begins.
HitContext shortened(const QString &line, const std::vector<MarkedWord> &marked)
{
    HitContext context;
    qsizetype from = 0;
    QString prefix;
    if (line.size() > TopicSearch::maxContextLength && !marked.empty()
        && marked.front().range.start > contextLead) {
        // Backs up to a blank so that the excerpt starts with a whole word. With the first hit at
        // 80 the search goes back from 50; a blank at 47 gives from = 48. Without a blank the cut
        // falls inside a word.
        from = line.lastIndexOf(u' ', marked.front().range.start - contextLead);
        from = from < 0 ? marked.front().range.start - contextLead : from + 1;
        prefix = QStringLiteral("… ");
    }
    QString text = line.mid(from, TopicSearch::maxContextLength);
    if (from + text.size() < line.size()) {
        // A blank in the first half is ignored, as cutting there would throw away too much of the
        // excerpt.
        const qsizetype lastBlank = text.lastIndexOf(u' ');
        if (lastBlank > TopicSearch::maxContextLength / 2)
            text.truncate(lastBlank);
        text += QStringLiteral(" …");
    }
    context.line = prefix + text;
    for (const MarkedWord &word : marked) {
        // Marks move from the line to the excerpt: a hit at 80 with from = 48 lands at 32, and at
        // 34 behind the two characters of the prefix.
        const qsizetype start = word.range.start - from;
        if (start >= 0 && start + word.range.length <= text.size())
            context.marks.push_back({start + prefix.size(), word.range.length});
    }
    return context;
}

} // namespace

std::vector<TextRange> TopicSearch::marks(QStringView text, const Query &query)
{
    readAll();
    std::vector<TextRange> ranges;
    for (const MarkedWord &word : markedWords(m_index, text, query))
        ranges.push_back(word.range);
    return ranges;
}

HitContext TopicSearch::context(std::size_t section, const Query &query)
{
    readAll();
    // The text is read again from the help file, because the index keeps stems and not lines.
    QString text = topicText(m_help, m_help.sections[section]);
    // Both replacements swap one character for one. A "\r\n" yields an extra empty line, which is
    // never chosen.
    text.replace(u'\t', u' ').replace(u'\r', u'\n');
    const QStringList lines = text.split(u'\n');
    const QString *bestLine = nullptr;
    std::vector<MarkedWord> bestMarks;
    std::pair<std::size_t, int> bestValue {0, 0};
    for (const QString &line : lines) {
        if (!bestLine && !line.trimmed().isEmpty())
            bestLine = &line; // when only the name holds the hit: the text's first line
        std::vector<MarkedWord> marked = markedWords(m_index, line, query);
        const auto value = lineValue(marked);
        // Pairs compare parts first, then kinds. Only a strictly better line wins, so the earliest
        // of equals stays, and a line without marks never beats the start value.
        if (value > bestValue) {
            bestValue = value;
            bestLine = &line;
            bestMarks = std::move(marked);
        }
    }
    if (!bestLine)
        return {};
    return shortened(*bestLine, bestMarks);
}

bool TopicSearch::prepare(const QDeadlineTimer &deadline)
{
    // The topic count doubles as the place to resume, so a call cut short by its deadline is
    // simply continued by the next.
    while (m_index.topicCount() < m_help.sections.size()) {
        const std::size_t section = m_index.topicCount();
        const Section &topic = m_help.sections[section];
        const RtfTopicText read = readTopic(m_help, topic);
        m_index.addTopic(ansiText(topic.name), read.text);
        // keywords() may have run ahead of the index; adding this topic's entries again would list
        // them twice.
        if (section >= m_keywordsRead)
            addKeywords(section, read.indexEntries);
        // Checked after the work, so even an expired deadline gets one topic read and repeated
        // calls reach the end.
        if (deadline.hasExpired())
            break;
    }
    return isPrepared();
}

void TopicSearch::addKeywords(std::size_t section, const std::vector<QStringList> &indexEntries)
{
    // Callers pass the next unread section, so this count leaves no gaps.
    m_keywordsRead = section + 1;
    // Starts empty for each topic: a name marked in two topics is listed for both.
    QSet<QString> seen;
    for (const QStringList &levels : indexEntries) {
        QString name = indexEntryName(levels);
        if (!seen.contains(name)) {
            seen.insert(name);
            m_keywords.push_back({section, std::move(name)});
        }
    }
}

std::vector<QStringList> TopicSearch::topicIndexEntries(const Section &section) const
{
    const std::string body = m_help.body(section);
    if (m_help.kind == HelpKind::Rtf && looksLikeRtf(body))
        return rtfIndexEntries(body);
    return {};
}

// Leaves the index untouched. Once it returns, all entries are in, so later calls add nothing to
// the list.
const std::vector<TopicKeyword> &TopicSearch::keywords()
{
    while (!hasAllKeywords())
        addKeywords(m_keywordsRead, topicIndexEntries(m_help.sections[m_keywordsRead]));
    return m_keywords;
}

void TopicSearch::readAll()
{
    // Without a deadline the loop ends only when every topic is in. Later calls cost just a
    // comparison of counts, so the public methods can call this freely.
    prepare(QDeadlineTimer(QDeadlineTimer::Forever));
}

} // namespace helpviewer
