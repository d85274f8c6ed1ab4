/*
 * Turns a typed query into the words and phrases to search for, in the order typed. The text is
 * cut at its quotes and each piece into words; capitals such as OR drop out before the rest are
 * brought to their stemmer form. Repeated parts are refused as they are gathered, while little
 * words can be judged only once the whole query is known.
 */
#include "searchquery.h"

#include "wordfold.h"

#include <QSet>
#include <algorithm>

namespace helpviewer::search {

namespace {

bool isConnector(const QString &word)
{
    // Compared with case and before stemmerForm, so a lowercase "oder" passes here and is left to
    // isLittleWord.
    static const QStringList connectors {QStringLiteral("OR"), QStringLiteral("ODER"),
                                         QStringLiteral("AND"), QStringLiteral("UND")};
    return connectors.contains(word);
}

bool isLittleWord(const QString &stemmerFormWord)
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char16_t *word :
             {u"der",   u"die",   u"das",   u"den",   u"dem",  u"des",  u"ein", u"eine",
              u"einen", u"einem", u"einer", u"eines", u"und",  u"oder", u"ich", u"wie",
              u"was",   u"wo",    u"ist",   u"sind",  u"im",   u"in",   u"an",  u"am",
              u"auf",   u"aus",   u"mit",   u"von",   u"vom",  u"zu",   u"zum", u"zur",
              u"für",   u"bei",   u"es",    u"man",   u"kann", u"nicht"})
            set.insert(QString::fromUtf16(word));
        return set;
    }();
    return words.contains(stemmerFormWord);
}

QStringList wordsIn(QStringView text)
{
    QStringList words;
    for (const WordSpan &word : wordsOf(text)) {
        if (!isConnector(word.text))
            words.append(stemmerForm(word.text));
    }
    return words;
}

bool sameParts(const QueryPart &a, const QueryPart &b)
{
    return a.phrase == b.phrase && a.words == b.words;
}

} // namespace

std::vector<QueryPart> parseQuery(const QString &query)
{
    std::vector<QueryPart> parts;
    const auto add = [&parts](QueryPart part) {
        if (part.words.isEmpty())
            return;
        if (std::none_of(parts.begin(), parts.end(),
                         [&](const QueryPart &known) { return sameParts(known, part); }))
            parts.push_back(std::move(part));
    };
    const QStringList pieces = query.split(u'"');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Splitting puts quoted text at odd places: a "b c" d gives a, b c and d, and piece 1 is
        // the phrase. After an unclosed quote the last piece is odd too.
        const bool quoted = i % 2 == 1;
        const QStringList words = wordsIn(pieces[i]);
        // A single quoted word becomes a plain part, so it can be dropped as a little word.
        if (quoted && words.size() > 1) {
            add({words, true});
            continue;
        }
        for (const QString &word : words)
            add({{word}, false});
    }
    // One phrase is enough to make this false.
    const bool onlyLittleWords = std::all_of(parts.begin(), parts.end(), [](const QueryPart &p) {
        return !p.phrase && isLittleWord(p.words.front());
    });
    if (!onlyLittleWords)
        parts.erase(std::remove_if(parts.begin(), parts.end(),
                                   [](const QueryPart &p) {
                                       return !p.phrase && isLittleWord(p.words.front());
                                   }),
                    parts.end());
    // Cut last, so that dropped little words take up no places.
    if (parts.size() > maxQueryParts)
        parts.resize(maxQueryParts);
    return parts;
}

} // namespace helpviewer::search
