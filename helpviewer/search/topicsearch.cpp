#include "topicsearch.h"

#include "helpviewer/rtf/ansitext.h"
#include "helpviewer/rtf/rtfdocument.h"

#include <algorithm>

namespace helpviewer {

namespace {

int occurrences(const QString &text, const QString &word)
{
    int count = 0;
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size()))
        ++count;
    return count;
}

} // namespace

QString topicText(const HelpFile &help, const Section &section)
{
    const std::string body = help.body(section);
    if (help.kind == HelpKind::Rtf && looksLikeRtf(body))
        return rtfPlainText(body);
    return ansiText(body);
}

TopicSearch::TopicSearch(const HelpFile &help)
    : help_(help)
    , foldedTexts_(help.sections.size())
{ }

QStringList TopicSearch::words(const QString &query)
{
    QStringList result;
    QString word;
    const auto endWord = [&] {
        if (!word.isEmpty() && !result.contains(word))
            result.append(word);
        word.clear();
    };
    for (const QChar c : query.toCaseFolded()) {
        if (c.isLetterOrNumber())
            word.append(c);
        else
            endWord();
    }
    endWord();
    return result;
}

std::vector<TopicSearch::Hit> TopicSearch::find(const QString &query)
{
    const QStringList queryWords = words(query);
    std::vector<Hit> hits;
    if (queryWords.isEmpty())
        return hits;
    for (std::size_t section = 0; section < foldedTexts_.size(); ++section) {
        const QString &text = foldedText(section);
        Hit hit {section, 0};
        for (const QString &word : queryWords) {
            const int count = occurrences(text, word);
            if (count == 0) {
                hit.count = 0;
                break;
            }
            hit.count += count;
        }
        if (hit.count > 0)
            hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit &a, const Hit &b) { return a.count > b.count; });
    return hits;
}

bool TopicSearch::prepare(const QDeadlineTimer &deadline)
{
    while (firstUnread_ < foldedTexts_.size()) {
        foldedText(firstUnread_++);
        if (deadline.hasExpired())
            break;
    }
    return firstUnread_ >= foldedTexts_.size();
}

const QString &TopicSearch::foldedText(std::size_t section)
{
    std::optional<QString> &text = foldedTexts_[section];
    if (!text) {
        const Section &topic = help_.sections[section];
        text = (ansiText(topic.name) + u'\n' + topicText(help_, topic)).toCaseFolded();
    }
    return *text;
}

} // namespace helpviewer
