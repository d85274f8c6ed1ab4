#include "nearnames.h"

#include "wordfold.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace helpviewer::search {

namespace {

// Names longer than this are compared by their beginning: a name from a command line may be
// of any length, and the comparison grows with the square of it.
constexpr qsizetype comparedLength = 80;
constexpr double nearEnough = 0.62;

QStringList wordList(const QString &folded)
{
    QStringList words;
    for (const WordSpan &word : wordsOf(folded))
        words.append(word.text);
    return words;
}

// A name as it is compared: folded, and its words.
struct Compared
{
    explicit Compared(const QString &name)
        : text(foldForSearch(name.trimmed().left(comparedLength)))
        , words(wordList(text))
    { }
    QString text;
    QStringList words;
};

// Edits (insert, delete, replace, swap two neighbours) that make one text the other.
qsizetype editDistance(QStringView a, QStringView b)
{
    const qsizetype width = b.size() + 1;
    std::vector<qsizetype> before(static_cast<std::size_t>(width));
    std::vector<qsizetype> previous(static_cast<std::size_t>(width));
    std::vector<qsizetype> current(static_cast<std::size_t>(width));
    for (qsizetype j = 0; j < width; ++j)
        previous[static_cast<std::size_t>(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const qsizetype replace = previous[at - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            qsizetype best = std::min({previous[at] + 1, current[at - 1] + 1, replace});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, before[at - 2] + 1);
            current[at] = best;
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[static_cast<std::size_t>(b.size())];
}

double spellingNearness(const QString &a, const QString &b)
{
    const qsizetype longer = std::max(a.size(), b.size());
    if (longer == 0)
        return 0.0;
    return 1.0 - double(editDistance(a, b)) / double(longer);
}

// How far two words are one: wholly where equal or one is the other cut short, half where
// they are alike but for a typo (which may as well make another word).
double wordMatch(const QString &a, const QString &b)
{
    if (a == b)
        return 1.0;
    const QString &shorter = a.size() < b.size() ? a : b;
    const QString &longer = a.size() < b.size() ? b : a;
    if (shorter.size() >= 3 && longer.startsWith(shorter))
        return 1.0;
    return std::min(a.size(), b.size()) >= 4 && spellingNearness(a, b) >= 0.75 ? 0.5 : 0.0;
}

// The share of the words of both names that the other name has too.
double wordNearness(const QStringList &wordsA, const QStringList &wordsB)
{
    if (wordsA.isEmpty() || wordsB.isEmpty())
        return 0.0;
    const auto shared = [](const QStringList &words, const QStringList &other) {
        double count = 0.0;
        for (const QString &word : words) {
            double best = 0.0;
            for (const QString &mate : other)
                best = std::max(best, wordMatch(word, mate));
            count += best;
        }
        return count;
    };
    const auto together = shared(wordsA, wordsB) + shared(wordsB, wordsA);
    return together / double(wordsA.size() + wordsB.size());
}

// A name cut short, or one inside the other: near in proportion to how much of it is shared.
double containedNearness(const QString &a, const QString &b)
{
    const QString &shorter = a.size() < b.size() ? a : b;
    const QString &longer = a.size() < b.size() ? b : a;
    if (shorter.size() < 3 || !longer.contains(shorter))
        return 0.0;
    const double share = double(shorter.size()) / double(longer.size());
    return longer.startsWith(shorter) ? 0.5 + 0.5 * share : 0.4 + 0.5 * share;
}

double nearness(const Compared &asked, const Compared &candidate)
{
    const QString &a = asked.text;
    const QString &b = candidate.text;
    if (a.isEmpty() || b.isEmpty())
        return 0.0;
    if (a == b)
        return 1.0;
    // Spelt alike only where the lengths allow it: the costly comparison is left out otherwise.
    const auto longer = double(std::max(a.size(), b.size()));
    const bool mayBeSpeltAlike = 1.0 - double(qAbs(a.size() - b.size())) / longer >= nearEnough;
    // Just below the same name: a near name never outranks an equal one.
    const double nearest = std::max({mayBeSpeltAlike ? spellingNearness(a, b) : 0.0,
                                     wordNearness(asked.words, candidate.words) * 0.95,
                                     containedNearness(a, b) * 0.95});
    return std::min(nearest, 0.99);
}

} // namespace

double nameNearness(const QString &asked, const QString &candidate)
{
    return nearness(Compared(asked), Compared(candidate));
}

QStringList nearestNames(const QString &asked, const QStringList &candidates, int most)
{
    struct Near
    {
        double nearness;
        qsizetype order;
    };
    const Compared wanted(asked);
    std::vector<Near> near;
    QSet<QString> seen;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QString name = candidates.at(i).trimmed();
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        const double howNear = nearness(wanted, Compared(name));
        if (howNear >= nearEnough)
            near.push_back({howNear, i});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const Near &a, const Near &b) { return a.nearness > b.nearness; });
    QStringList names;
    for (const Near &name : near) {
        if (names.size() >= most)
            break;
        names.append(candidates.at(name.order).trimmed());
    }
    return names;
}

} // namespace helpviewer::search
