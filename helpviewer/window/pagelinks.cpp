/*
 * Builds and reads the addresses behind a page's links, names links in German for the reader, and
 * finds where they stand in the document. A contents entry has an address with a scheme of its own
 * and the row as its path, a topic is a fragment; isInternalLink() tells both from the rest, and
 * linkName() chooses its wording by that answer. Qt splits a link's text into fragments wherever
 * the formatting changes, so one link may be several pieces with the same address. Nothing is kept
 * between calls, and only dropInternalLinks() changes a document.
 */
#include "pagelinks.h"

#include "helpviewer/rtf/rtflinks.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace helpviewer {

namespace {

const QString entryScheme = QStringLiteral("eintrag");

// The text of the link in the block, in however many pieces it is formatted.
QString linkText(const QTextBlock &block, const QString &href)
{
    // Pieces are matched by address alone, not by place: two links to the same address in one
    // paragraph give both their texts, joined.
    QString text;
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
        if (piece.fragment().charFormat().anchorHref() == href)
            text += piece.fragment().text();
    }
    return text.trimmed();
}

// A link out as a reader hears it: the address, a mail address without its scheme.
QString outsideLinkName(const QUrl &url)
{
    // For a mail address path() leaves out the scheme and also any query, such as a given subject.
    if (url.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0)
        return QStringLiteral("E-Mail an ") + url.path();
    return QStringLiteral("Webseite: ") + url.toString();
}

// An anchor without an address is only a named place in the text, the target of a bookmark, and
// does not count.
bool isLink(const QTextCharFormat &format)
{
    return format.isAnchor() && !format.anchorHref().isEmpty();
}

} // namespace

QUrl entryLink(int contentsRow)
{
    QUrl url;
    url.setScheme(entryScheme);
    url.setPath(QString::number(contentsRow));
    return url;
}

bool isEntryLink(const QUrl &url)
{
    return url.scheme() == entryScheme;
}

std::optional<int> linkedEntry(const QUrl &url)
{
    if (!isEntryLink(url))
        return std::nullopt;
    // A path that is no number gives none. The row is not checked against the contents list; that
    // is left to the caller.
    bool ok = false;
    const int row = url.path().toInt(&ok);
    return ok ? std::optional<int>(row) : std::nullopt;
}

QString topicLink(const QString &topic)
{
    QUrl url;
    // DecodedMode takes a percent sign in the name literally, so "a b" becomes "#a%20b" and "50%"
    // becomes "#50%25". linkedTopicName() undoes this encoding.
    url.setFragment(topic, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

bool isInternalLink(const QString &href)
{
    if (href.isEmpty())
        return false;
    return isEntryLink(QUrl(href)) || linkTarget(href).kind == LinkTarget::Kind::Topic;
}

bool isOpenedOutside(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

QString linkName(const QString &href, const QTextBlock &block)
{
    // Needed first: isInternalLink() is false for an empty address too, which would then be read
    // out as a web page.
    if (href.isEmpty())
        return {};
    if (!isInternalLink(href))
        return outsideLinkName(QUrl(href));
    return QStringLiteral("Verweis: ") + linkedTopicName(href, block);
}

QString linkedTopicName(const QString &href, const QTextBlock &block)
{
    if (isEntryLink(QUrl(href)))
        return linkText(block, href);
    return linkTarget(QUrl::fromPercentEncoding(href.toUtf8())).address.trimmed();
}

QTextCursor linkAt(QTextDocument &page, int position)
{
    QTextCursor link(&page);
    // The document's last character is its closing paragraph mark, which can't be part of a link.
    // An empty page has a count of 1, so every position is turned away.
    if (position < 0 || position >= page.characterCount() - 1)
        return link;
    link.setPosition(position);
    // charFormat() gives the format of the character before the cursor, so the cursor must step
    // over the character at the position to read that one's format.
    link.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QString href = link.charFormat().anchorHref();
    if (!isLink(link.charFormat()))
        return QTextCursor(&page);
    // The pieces side by side with the link's address.
    int start = -1;
    int end = -1;
    const QTextBlock block = link.block();
    for (auto piece = block.begin(); !piece.atEnd() && end <= position; ++piece) {
        const QTextFragment fragment = piece.fragment();
        if (fragment.charFormat().anchorHref() != href) {
            // Other text in between ends the run, so an earlier link to the same address in this
            // paragraph isn't joined to this one.
            start = end = -1;
            continue;
        }
        if (fragment.position() != end)
            start = fragment.position();
        end = fragment.position() + fragment.length();
    }
    if (start < 0)
        return QTextCursor(&page);
    link.setPosition(start);
    link.setPosition(end, QTextCursor::KeepAnchor);
    return link;
}

std::vector<PageLink> pageLinks(const QTextDocument &page)
{
    std::vector<PageLink> links;
    QString href;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!isLink(format))
                continue;
            const int start = fragment.position();
            // Pieces 5 to 9 and 9 to 12 with one address become a single link 5 to 12. A paragraph
            // mark takes up a position, so a link running over two paragraphs is listed once for
            // each.
            if (!links.empty() && links.back().end == start && format.anchorHref() == href) {
                links.back().end = start + fragment.length();
                continue;
            }
            href = format.anchorHref();
            links.push_back({start, start + fragment.length()});
        }
    }
    return links;
}

bool dropInternalLinks(QTextDocument &copy)
{
    // Collected first and changed afterwards, since setting formats can split or merge the
    // fragments being walked through. The positions stay right because no character is added or
    // removed.
    std::vector<std::pair<int, int>> internalLinks; // start, length
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            if (format.isAnchor() && isInternalLink(format.anchorHref()))
                internalLinks.emplace_back(piece.fragment().position(), piece.fragment().length());
        }
    }
    for (const auto &[start, length] : internalLinks) {
        QTextCursor link(&copy);
        link.setPosition(start);
        link.setPosition(start + length, QTextCursor::KeepAnchor);
        // setCharFormat() replaces the whole format, so it starts from the present one: bold, size
        // and colour stay and only the anchor goes.
        QTextCharFormat format = link.charFormat();
        format.setAnchor(false);
        format.clearProperty(QTextFormat::AnchorHref);
        format.clearProperty(QTextFormat::AnchorName);
        link.setCharFormat(format);
    }
    return !internalLinks.empty();
}

} // namespace helpviewer
