#pragma once

// How the search sees text: words and their folded forms, so that what a user types without
// umlauts, in another case or with "ss" for "ß" finds the word as the help writes it.

#include <QString>
#include <QStringView>
#include <vector>

namespace helpviewer::search {

// Characters that do not show and must not split or change a word: the soft hyphen, zero-width
// spaces and joiners, the word joiner, the byte-order mark.
bool isInvisible(QChar c);

// A word in lower case with "ß" and "ẞ" as "ss" and "ae", "oe", "ue" as "ä", "ö", "ü" (not
// "ue" after "q"): the form the German stemmer is given.
QString stemmerForm(QStringView word);

// A stemmer form with the umlauts and other accented letters as their base letters: what
// prefixes, compound parts and typos are compared on.
QString baseLetters(QStringView stemmerFormWord);

// Any text folded as the search folds words ("Öffnen", "oeffnen", "OFFNEN" all give "offnen"),
// invisible characters dropped: for filters that compare whole entries.
QString foldForSearch(QStringView text);

struct WordSpan
{
    qsizetype start = 0; // in the text, invisible characters inside the word included
    qsizetype length = 0;
    QString text; // without invisible characters
};

// The words of a text: runs of letters, digits and combining marks, invisible characters
// inside a word ignored. Pieces of one letter or digit ("E" of "Strg+E") are no words.
std::vector<WordSpan> wordsOf(QStringView text);

} // namespace helpviewer::search
