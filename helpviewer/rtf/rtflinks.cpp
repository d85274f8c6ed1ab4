/*
 * Turns a field instruction into a link's address, and an address into its target.
 * instructionWords splits the instruction, hyperlinkAddress picks the address and bookmark from
 * the words, and linkTarget reads the "#" that marks a topic.
 */
#include "rtflinks.h"

#include <QStringList>

namespace helpviewer {

namespace {

// The words of a field instruction: quoted arguments lose their quotes, and inside them a
// backslash takes the next character literally.
QStringList instructionWords(const QString &instruction)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype size = instruction.size();
    while (i < size) {
        while (i < size && instruction[i].isSpace())
            ++i;
        if (i >= size)
            break;
        QString word;
        if (instruction[i] == u'"') {
            ++i;
            while (i < size && instruction[i] != u'"') {
                if (instruction[i] == u'\\' && i + 1 < size)
                    ++i;
                word += instruction[i++];
            }
            // Without one, i ends one past size, which the i < size tests allow for.
            ++i; // the closing quote
        } else {
            // A backslash stays in the word here, which is how \l is told from an argument.
            while (i < size && !instruction[i].isSpace())
                word += instruction[i++];
        }
        // An empty quoted argument is kept as an empty word, so that a switch does not take the
        // word after it instead.
        words.append(word);
    }
    return words;
}

} // namespace

LinkTarget linkTarget(const QString &href)
{
    if (href.isEmpty())
        return {};
    if (href.startsWith(u'#'))
        return {LinkTarget::Kind::Topic, href.mid(1)};
    return {LinkTarget::Kind::External, href};
}

QString hyperlinkAddress(const QString &instruction)
{
    const QStringList words = instructionWords(instruction);
    if (words.isEmpty())
        return {};
    const QString kind = words.first().toUpper();
    if (kind == u"REF" || kind == u"NOTEREF" || kind == u"PAGEREF") {
        // A cross reference leads to its bookmark where its \h switch makes it a link.
        const bool link = words.contains(QStringLiteral("\\h"), Qt::CaseInsensitive);
        // REF Name \h gives "#Name"; a switch in the name's place gives no link.
        if (link && words.size() > 1 && !words[1].startsWith(u'\\'))
            return u'#' + words[1];
        return {};
    }
    if (kind != u"HYPERLINK")
        return {};
    QString address;
    QString bookmark;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString &word = words[i];
        const bool switchWithArgument = word == u"\\l" || word == u"\\o" || word == u"\\t";
        if (switchWithArgument && i + 1 < words.size()) {
            if (word == u"\\l")
                bookmark = words[i + 1];
            // The argument is stepped over, so that a tooltip after \o is not taken for the
            // address.
            ++i;
        } else if (!word.startsWith(u'\\') && address.isEmpty()) {
            address = word;
        }
    }
    if (bookmark.isEmpty())
        return address;
    // HYPERLINK "page.htm" \l "part" gives page.htm#part; without an address the result is #part.
    return address + u'#' + bookmark;
}

} // namespace helpviewer
