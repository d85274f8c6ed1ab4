#pragma once

// The inverted index of a help file's topics: for each stem, the topics that hold it and how
// often in name and text; the distinct words for prefixes, compound parts and typos; each
// topic's words in order for phrases.

#include "germanstemmer.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace helpviewer::search {

using StemId = std::uint32_t;

struct Posting
{
    std::uint32_t topic = 0;
    std::uint16_t textCount = 0;
    std::uint16_t nameCount = 0;
};

// How a word of the help matches a word of the query; the better kinds rank first.
enum class MatchKind : std::uint8_t { Typo, CompoundPart, Form };

struct Candidate
{
    StemId stem = 0;
    MatchKind kind = MatchKind::Form;
    float weight = 1.0f; // within its kind: an exact form above a word beginning
};

class SearchIndex
{
public:
    // Topics are added in the file's order, numbered from 0.
    void addTopic(QStringView name, QStringView text);
    std::size_t topicCount() const { return m_topicLengths.size(); }

    // The stems of the help that a query word (in its stemmer form) matches, each once with
    // its best kind: its own forms and the words it begins; with at least four letters also
    // the compounds it is part of; with at least five letters and none of those, the words one
    // edit away (two from eight letters on).
    std::vector<Candidate> candidates(const QString &stemmerFormWord);
    // Only the stems of the word itself: its forms and its spellings folded alike, as a word of
    // a phrase matches (no word beginnings, compounds or typos).
    std::vector<Candidate> wholeWordCandidates(const QString &stemmerFormWord);

    // The stem of a word of any text, if the help holds it.
    std::optional<StemId> stemOf(QStringView word);

    const std::vector<Posting> &postings(StemId stem) const { return m_postings[stem]; }
    // A topic's stems in order; noStem between its name and its text.
    const StemId *tokensBegin(std::uint32_t topic) const;
    const StemId *tokensEnd(std::uint32_t topic) const;
    std::uint32_t topicLength(std::uint32_t topic) const { return m_topicLengths[topic]; }
    double averageTopicLength() const;

    // Bytes held, roughly: for the benchmark.
    std::size_t memoryUsed() const;

    static constexpr StemId noStem = 0xFFFFFFFF;

private:
    struct Word
    {
        QString baseLetters;
        StemId stem = 0;
    };

    StemId stemIdOf(const QString &stemmerFormWord);
    void sortWords();
    void addWordsBeginningWith(const QString &base, std::vector<Candidate> &into);
    void addWordsSpeltAlike(const QString &base, std::vector<Candidate> &into);
    void addCompoundsWith(const QString &base, std::vector<Candidate> &into);
    void addTyposOf(const QString &base, std::vector<Candidate> &into);
    std::vector<Candidate> ownForms(const QString &stemmerFormWord);
    void addVerbForms(const QString &stemmerFormWord, std::vector<Candidate> &into);

    GermanStemmer m_stemmer;
    QHash<QString, StemId> m_stemIds; // stem → id
    QHash<QString, StemId> m_knownForms; // stemmer form → stem id, read words only
    std::vector<std::vector<Posting>> m_postings; // by stem id
    std::vector<Word> m_words; // distinct words, by base letters once sorted
    bool m_wordsSorted = true;
    std::vector<StemId> m_tokens;
    std::vector<std::size_t> m_tokenStarts {0};
    std::vector<std::uint32_t> m_topicLengths;
    std::uint64_t m_totalLength = 0;
};

} // namespace helpviewer::search
