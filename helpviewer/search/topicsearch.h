#pragma once

// The full-text search over every topic of a help file, names and texts alike.

#include "helpviewer/helpfile/helpfile.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace helpviewer {

// A topic's text as its reader sees it, without formatting: the RTF's text, a TXT body as it
// stands. Text that is not RTF in an RTF help is taken as plain text too.
QString topicText(const HelpFile &help, const Section &section);

class TopicSearch
{
public:
    struct Hit
    {
        std::size_t section = 0;
        int count = 0; // occurrences of all the query's words together
    };

    // Keeps a reference: the help file must outlive the search.
    explicit TopicSearch(const HelpFile &help);

    // The topics that hold every word of the query (case and umlauts' case ignored, a word may
    // be part of a longer one), most hits first, equal counts in the order of the file.
    // A topic's text is read on its first search only, so opening a large help costs nothing.
    std::vector<Hit> find(const QString &query);

    // Reads topics' texts ahead of the first search, until the deadline has passed; returns
    // whether every text has been read. Lets the window use idle moments for it.
    bool prepare(const QDeadlineTimer &deadline);

    // The words of a query, as the search and the highlighting use them: runs of letters and
    // digits, each once.
    static QStringList words(const QString &query);

private:
    const QString &foldedText(std::size_t section);

    const HelpFile &help_;
    std::vector<std::optional<QString>> foldedTexts_;
    std::size_t firstUnread_ = 0;
};

} // namespace helpviewer
