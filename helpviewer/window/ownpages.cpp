/*
 * Writes the viewer's own pages into a text document: lists of entries, plain topics and messages.
 * Each writer makes a PageLook for the zoom, has the page emptied, with a heading through
 * startPage where there is one, and then adds block after block at the cursor. Links are anchors
 * in the character format, made from contents rows in lists and from topic names in messages.
 */
#include "ownpages.h"

#include "helpviewer/window/pagelinks.h"
#include "helpviewer/window/pagelook.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace helpviewer {

namespace {

constexpr std::size_t linksOnAPage = 300;

// The page emptied, its text in the look's size.
void clearPage(QTextDocument &page, const PageLook &look)
{
    page.clear();
    QFont font = page.defaultFont();
    // Set outright, not scaled from the old size, so that writing a page again does not add up the
    // zoom.
    font.setPointSizeF(look.bodyPointSize());
    page.setDefaultFont(font);
}

// The page emptied, with its heading; the cursor after it.
QTextCursor startPage(QTextDocument &page, const PageLook &look, const QString &heading)
{
    clearPage(page, look);
    QTextCursor cursor(&page);
    // An emptied document still has one block: the heading takes it, since insertBlock would leave
    // an empty line above.
    cursor.setBlockFormat(look.headingParagraph());
    cursor.insertText(heading, look.heading());
    return cursor;
}

} // namespace

void writeEntryList(QTextDocument &page, qreal zoom, const QString &heading,
                    const std::vector<std::pair<int, QString>> &entries, const QString &emptyText)
{
    const PageLook look(zoom);
    QTextCursor cursor = startPage(page, look, heading);
    if (entries.empty()) {
        cursor.insertBlock(look.paragraph(), look.body());
        cursor.insertText(emptyText, look.body());
    }
    QTextCharFormat link = look.link();
    const std::size_t shown = std::min(entries.size(), linksOnAPage);
    for (std::size_t i = 0; i < shown; ++i) {
        cursor.insertBlock(look.listLine(), look.body());
        // The link is made from the entry's contents row, not from its place i in this list.
        link.setAnchorHref(entryLink(entries[i].first).toString());
        cursor.insertText(entries[i].second, link);
    }
    // Of 1000 entries, 300 become links and this line names the other 700; exactly 300 need no
    // such line.
    if (shown < entries.size()) {
        cursor.insertBlock(look.blankLine(), look.body());
        cursor.insertBlock(look.paragraph(), look.body());
        cursor.insertText(QStringLiteral("… und %1 weitere Themen in der Liste links.")
                              .arg(entries.size() - shown),
                          look.body());
    }
}

void writePlainTopic(QTextDocument &page, qreal zoom, const QString &title, const QString &text)
{
    const PageLook look(zoom);
    if (title.trimmed().isEmpty()) {
        clearPage(page, look);
        QTextCursor(&page).insertText(text, look.body());
        return;
    }
    QTextCursor cursor = startPage(page, look, title.trimmed());
    cursor.insertBlock(look.blankLine(), look.body());
    // The block before this one stays empty below the title; this one takes the text. insertText
    // starts a new block at each line feed and hands the block format on, so every line of the
    // topic gets this spacing.
    cursor.insertBlock(look.blankLine(), look.body());
    cursor.insertText(text, look.body());
}

void writeMessage(QTextDocument &page, qreal zoom, const QString &heading, const QString &message,
                  const QStringList &nearTopics)
{
    const PageLook look(zoom);
    QTextCursor cursor = startPage(page, look, heading);
    cursor.insertBlock(look.blankLine(), look.body());
    cursor.insertBlock(look.paragraph(), look.body());
    cursor.insertText(message, look.body());
    if (nearTopics.isEmpty())
        return;
    cursor.insertBlock(look.blankLine(), look.body());
    cursor.insertBlock(look.paragraph(), look.body());
    cursor.insertText(QStringLiteral("Ähnlich heißen diese Themen:"), look.body());
    QTextCharFormat link = look.link();
    for (const QString &topic : nearTopics) {
        cursor.insertBlock(look.listLine(), look.body());
        link.setAnchorHref(topicLink(topic));
        cursor.insertText(topic, link);
    }
}

} // namespace helpviewer
