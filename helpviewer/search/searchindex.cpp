/*
 * Turns topics into streams of stem numbers and per-stem posting lists, and finds the stems a
 * query word may stand for. addTopic() passes each word through stemIdOf(), which also records
 * every new word form in m_words. Queries search that list by beginning, by inner part or by typo,
 * and merge what they find so that a stem appears once. The list is sorted only when a query needs
 * it, so ownForms(), which sorts it, has to run before the binary searches.
 */
#include "searchindex.h"

#include "wordfold.h"

#include <algorithm>

namespace helpviewer::search {

namespace {

constexpr qsizetype compoundPartLetters = 4;
constexpr qsizetype typoLetters = 5;
constexpr qsizetype twoTyposLetters = 8;

// Edits between two words, a swap of neighbours counting as one ("Hilfedatie"); gives up with
// limit + 1 as soon as the words are further apart than limit.
int editDistance(QStringView a, QStringView b, int limit)
{
    // Each letter of difference in length costs at least one edit, so the table need not be
    // filled.
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    const auto columns = static_cast<std::size_t>(b.size()) + 1;
    std::vector<int> before(columns), previous(columns), current(columns);
    for (std::size_t j = 0; j < columns; ++j)
        previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto column = static_cast<std::size_t>(j);
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int best = std::min(
                {previous[column] + 1, current[column - 1] + 1, previous[column - 1] + cost});
            // The swap reaches two rows back. For "datie" and "datei" the last cell takes
            // before[3] + 1 = 1, where replacing both letters would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, before[column - 2] + 1);
            current[column] = best;
            rowBest = std::min(rowBest, best);
        }
        // Later rows cannot fall below this row's best: each step adds zero or more edits, and a
        // swap, which skips a row, adds one.
        if (rowBest > limit)
            return limit + 1;
        // The two swaps rotate the rows: the last two stay readable and the oldest is overwritten
        // next.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[columns - 1];
}

void addCandidate(std::vector<Candidate> &into, Candidate candidate)
{
    const auto known = std::find_if(into.begin(), into.end(),
                                    [&](const Candidate &c) { return c.stem == candidate.stem; });
    if (known == into.end()) {
        into.push_back(candidate);
        return;
    }
    // Kind is compared first, so weight decides only between matches of the same kind; on a full
    // tie the earlier candidate stays.
    if (std::tie(candidate.kind, candidate.weight) > std::tie(known->kind, known->weight))
        *known = candidate;
}

} // namespace

void SearchIndex::addTopic(QStringView name, QStringView text)
{
    const auto topic = static_cast<std::uint32_t>(m_topicLengths.size());
    std::vector<std::pair<StemId, bool>> seen; // stem, in the name
    std::uint32_t length = 0;
    const auto read = [&](QStringView part, bool isName) {
        for (const WordSpan &word : wordsOf(part)) {
            const StemId stem = stemIdOf(stemmerForm(word.text));
            m_tokens.push_back(stem);
            seen.emplace_back(stem, isName);
            ++length;
        }
    };
    read(name, true);
    // Keeps the name's last stem and the text's first from being neighbours. It is not counted in
    // the topic's length and gets no posting.
    m_tokens.push_back(noStem);
    read(text, false);
    // The end of this topic is also the start of the next, which is how tokensEnd() finds it.
    m_tokenStarts.push_back(m_tokens.size());
    m_topicLengths.push_back(length);
    m_totalLength += length;

    // Brings equal stems together, so that the loop makes one posting for each stem of the topic.
    std::sort(seen.begin(), seen.end());
    for (std::size_t i = 0; i < seen.size();) {
        Posting posting {topic, 0, 0};
        const StemId stem = seen[i].first;
        for (; i < seen.size() && seen[i].first == stem; ++i) {
            std::uint16_t &count = seen[i].second ? posting.nameCount : posting.textCount;
            // The count stops at 65,535 instead of wrapping round to 0.
            if (count < UINT16_MAX)
                ++count;
        }
        // Topics are numbered in the order they are added, so each list stays sorted by topic.
        m_postings[stem].push_back(posting);
    }
}

StemId SearchIndex::stemIdOf(const QString &stemmerFormWord)
{
    const auto known = m_knownForms.constFind(stemmerFormWord);
    if (known != m_knownForms.constEnd())
        return *known;
    const QString stem = m_stemmer.stem(stemmerFormWord);
    auto id = m_stemIds.constFind(stem);
    if (id == m_stemIds.constEnd()) {
        // A stem's number is its index in m_postings, so the empty list has to be added along with
        // it.
        id = m_stemIds.insert(stem, static_cast<StemId>(m_postings.size()));
        m_postings.emplace_back();
    }
    m_knownForms.insert(stemmerFormWord, *id);
    m_words.push_back({baseLetters(stemmerFormWord), *id});
    m_wordsSorted = false;
    return *id;
}

// Unlike stemIdOf(), adds nothing to the index: a word whose stem no topic has gives nullopt.
std::optional<StemId> SearchIndex::stemOf(QStringView word)
{
    const QString form = stemmerForm(word);
    const auto known = m_knownForms.constFind(form);
    if (known != m_knownForms.constEnd())
        return *known;
    const auto id = m_stemIds.constFind(m_stemmer.stem(form));
    if (id == m_stemIds.constEnd())
        return std::nullopt;
    return *id;
}

const StemId *SearchIndex::tokensBegin(std::uint32_t topic) const
{
    return m_tokens.data() + m_tokenStarts[topic];
}

const StemId *SearchIndex::tokensEnd(std::uint32_t topic) const
{
    return m_tokens.data() + m_tokenStarts[topic + 1];
}

double SearchIndex::averageTopicLength() const
{
    return m_topicLengths.empty()
        ? 1.0
        : std::max(1.0,
                   static_cast<double>(m_totalLength) / static_cast<double>(m_topicLengths.size()));
}

std::vector<Candidate> SearchIndex::candidates(const QString &stemmerFormWord)
{
    std::vector<Candidate> found = ownForms(stemmerFormWord);
    const QString base = baseLetters(stemmerFormWord);
    addWordsBeginningWith(base, found);
    if (base.size() >= compoundPartLetters)
        addCompoundsWith(base, found);
    // Typos are a last resort: one match of another sort is enough to leave them out.
    if (found.empty() && base.size() >= typoLetters)
        addTyposOf(base, found);
    return found;
}

std::vector<Candidate> SearchIndex::wholeWordCandidates(const QString &stemmerFormWord)
{
    std::vector<Candidate> found = ownForms(stemmerFormWord);
    addWordsSpeltAlike(baseLetters(stemmerFormWord), found);
    return found;
}

// The word's own stem and, for a verb's "-t" form, the verb's: what every query word stands for.
std::vector<Candidate> SearchIndex::ownForms(const QString &stemmerFormWord)
{
    // Both callers go on to binary searches in m_words, which need it sorted.
    sortWords();
    std::vector<Candidate> found;
    const auto own = m_stemIds.constFind(m_stemmer.stem(stemmerFormWord));
    if (own != m_stemIds.constEnd())
        found.push_back({*own, MatchKind::Form, 1.0f});
    addVerbForms(stemmerFormWord, found);
    return found;
}

// The German stemmer leaves the "-t" of verb forms ("speichert", "öffnet"): such a word also
// stands for the verb without it.
void SearchIndex::addVerbForms(const QString &stemmerFormWord, std::vector<Candidate> &into)
{
    // Every ending that fits is tried, not just the longest: "sagtest" gives "sag", "sagt",
    // "sagte" and "sagtes", each also with "en". At least three letters must remain, so "test"
    // loses only its "t". Guesses that are no verb do no harm unless the index has their stem.
    for (const QStringView ending : {u"test", u"tet", u"est", u"st", u"te", u"et", u"t"}) {
        if (!stemmerFormWord.endsWith(ending) || stemmerFormWord.size() - ending.size() < 3)
            continue;
        const QString rest = stemmerFormWord.chopped(ending.size());
        for (const QString &verb : {rest, rest + QStringLiteral("en")}) {
            const auto id = m_stemIds.constFind(m_stemmer.stem(verb));
            // Below the 1.0 of the word's own stem, so a verb form that leads to the same stem
            // does not replace it.
            if (id != m_stemIds.constEnd())
                addCandidate(into, {*id, MatchKind::Form, 0.9f});
        }
    }
}

void SearchIndex::addWordsBeginningWith(const QString &base, std::vector<Candidate> &into)
{
    // In sorted order the words that begin with base stand together from here on, so the loop can
    // stop at the first that does not. For "druck", "druck" itself weighs 1.0 and "drucker" 0.8.
    auto word = std::lower_bound(m_words.begin(), m_words.end(), base,
                                 [](const Word &w, const QString &b) { return w.baseLetters < b; });
    for (; word != m_words.end() && word->baseLetters.startsWith(base); ++word) {
        const bool whole = word->baseLetters.size() == base.size();
        addCandidate(into, {word->stem, MatchKind::Form, whole ? 1.0f : 0.8f});
    }
}

void SearchIndex::addWordsSpeltAlike(const QString &base, std::vector<Candidate> &into)
{
    auto word = std::lower_bound(m_words.begin(), m_words.end(), base,
                                 [](const Word &w, const QString &b) { return w.baseLetters < b; });
    for (; word != m_words.end() && word->baseLetters == base; ++word)
        addCandidate(into, {word->stem, MatchKind::Form, 1.0f});
}

void SearchIndex::addCompoundsWith(const QString &base, std::vector<Candidate> &into)
{
    for (const Word &word : m_words) {
        // The search starts at the second letter, since words that begin with base are found
        // elsewhere: "datei" is found in "hilfedatei" at 5. An inner part has no place in the sort
        // order, so all words are scanned.
        if (word.baseLetters.size() > base.size() && word.baseLetters.indexOf(base, 1) > 0)
            addCandidate(into, {word.stem, MatchKind::CompoundPart, 1.0f});
    }
}

void SearchIndex::addTyposOf(const QString &base, std::vector<Candidate> &into)
{
    // Five to seven letters allow one edit, eight or more allow two. A distance of 0 does not
    // arise, as an equal word would already have been found by its beginning.
    const int limit = base.size() >= twoTyposLetters ? 2 : 1;
    for (const Word &word : m_words) {
        const int distance = editDistance(base, word.baseLetters, limit);
        if (distance <= limit)
            addCandidate(into, {word.stem, MatchKind::Typo, distance == 1 ? 1.0f : 0.7f});
    }
}

void SearchIndex::sortWords()
{
    // Adding many topics thus costs one sort, at the first query after them. That query changes
    // the index, so it must not run beside another.
    if (m_wordsSorted)
        return;
    std::sort(m_words.begin(), m_words.end(),
              [](const Word &a, const Word &b) { return a.baseLetters < b.baseLetters; });
    m_wordsSorted = true;
}

std::size_t SearchIndex::memoryUsed() const
{
    // An estimate. Capacities are counted, not sizes, so reserved room is included; the Word
    // objects are counted here and their letters, two bytes each, in the loop below.
    std::size_t bytes = m_tokens.capacity() * sizeof(StemId)
        + m_tokenStarts.capacity() * sizeof(std::size_t)
        + m_topicLengths.capacity() * sizeof(std::uint32_t) + m_words.capacity() * sizeof(Word);
    for (const auto &list : m_postings)
        bytes += sizeof(list) + list.capacity() * sizeof(Posting);
    for (const Word &word : m_words)
        bytes += static_cast<std::size_t>(word.baseLetters.capacity()) * 2 + 24;
    // Hash nodes: key string, value and the node's own bookkeeping.
    for (auto it = m_stemIds.constBegin(); it != m_stemIds.constEnd(); ++it)
        bytes += static_cast<std::size_t>(it.key().capacity()) * 2 + 24 + 32;
    for (auto it = m_knownForms.constBegin(); it != m_knownForms.constEnd(); ++it)
        bytes += static_cast<std::size_t>(it.key().capacity()) * 2 + 24 + 32;
    return bytes;
}

} // namespace helpviewer::search
