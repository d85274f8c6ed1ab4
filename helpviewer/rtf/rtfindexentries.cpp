/*
 * Splits an XE field's instruction into the levels of its entry and tidies them;
 * RtfIndexEntryText::take() uses the same tidying for an {\xe} group.
 */
#include "rtfindexentries.h"

namespace helpviewer {

QStringList indexFieldEntry(const QString &instruction)
{
    qsizetype i = 0;
    const qsizetype size = instruction.size();
    while (i < size && instruction[i].isSpace())
        ++i;
    if (instruction.mid(i, 2).compare(u"XE", Qt::CaseInsensitive) != 0)
        return {};
    i += 2;
    // XE"Name" without a blank is accepted, XEROX is not.
    if (i < size && !instruction[i].isSpace() && instruction[i] != u'"')
        return {}; // a field of another name that starts with "XE"
    while (i < size && instruction[i].isSpace())
        ++i;
    if (i >= size || instruction[i] == u'\\')
        return {}; // a switch where the entry's text belongs

    QStringList levels {QString()};
    const bool quoted = instruction[i] == u'"';
    if (quoted)
        ++i;
    for (; i < size; ++i) {
        const QChar c = instruction[i];
        // A quoted text runs to its closing quote, or to the end of the instruction if there is
        // none; an unquoted one stops at the first blank.
        if (quoted ? c == u'"' : c.isSpace())
            break;
        if (c == u'\\' && i + 1 < size) {
            levels.last() += instruction[++i]; // "\:" a colon, "\"" a quote, "\\" a backslash
        } else if (c == u':') {
            levels.append(QString());
        } else {
            levels.last() += c;
        }
    }
    // "Main::Sub" has an empty level in the middle, which is dropped here.
    return tidiedIndexEntry(levels);
}

QStringList tidiedIndexEntry(const QStringList &levels)
{
    QStringList tidied;
    for (const QString &level : levels) {
        const QString text = level.simplified();
        if (!text.isEmpty())
            tidied.append(text);
    }
    return tidied;
}

QString indexEntryName(const QStringList &levels)
{
    return levels.join(QStringLiteral(", "));
}

} // namespace helpviewer
