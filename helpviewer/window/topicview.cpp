#include "topicview.h"

#include "common/qt/links.h"
#include "helpviewer/rtf/ansitext.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/rtf/rtflinks.h"
#include "helpviewer/window/accessibletopic.h"
#include "helpviewer/window/pagecolours.h"
#include "helpviewer/window/pagelook.h"
#include "helpviewer/window/pageprinting.h"
#include "helpviewer/window/readercolours.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace helpviewer {

namespace {

constexpr std::array<qreal, 13> zoomFactors {0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                             1.25, 1.5,  1.75, 2.0, 2.5, 3.0};
constexpr int unzoomedIndex = 5;
constexpr std::size_t linksOnAPage = 300;

const QString entryScheme = QStringLiteral("eintrag");
QUrl entryLink(int contentsRow)
{
    QUrl url;
    url.setScheme(entryScheme);
    url.setPath(QString::number(contentsRow));
    return url;
}

// A topic of the same help by its name, as topics link to one another.
QString topicLink(const QString &topic)
{
    QUrl url;
    url.setFragment(topic, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

// A link's own address is the viewer's business where it leads to the same help: to a contents
// entry or to a topic by name.
bool isInternalLink(const QString &href)
{
    if (href.isEmpty())
        return false;
    return QUrl(href).scheme() == entryScheme || linkTarget(href).kind == LinkTarget::Kind::Topic;
}

// The text of the link in the block, in however many pieces it is formatted.
QString linkText(const QTextBlock &block, const QString &href)
{
    QString text;
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
        if (piece.fragment().charFormat().anchorHref() == href)
            text += piece.fragment().text();
    }
    return text.trimmed();
}

bool isOpenedOutside(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

QString paneName()
{
    return QStringLiteral("Thema");
}

// The format of the character at position: a selected link or picture is the one the keyboard
// chose, the cursor stands before the one it is on.
QTextCharFormat formatAt(const QTextCursor &place)
{
    QTextCursor character(place);
    const int start = place.selectionStart();
    character.setPosition(start);
    if (!character.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor))
        return {};
    return character.charFormat();
}

// A link out as a reader hears it: the address, a mail address without its scheme.
QString outsideLinkName(const QUrl &url)
{
    if (url.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0)
        return QStringLiteral("E-Mail an ") + url.path();
    return QStringLiteral("Webseite: ") + url.toString();
}

} // namespace

TopicView::TopicView(QWidget *parent)
    : QTextBrowser(parent)
    , m_zoomIndex(unzoomedIndex)
{
    useAccessibleTopic(this);
    setObjectName(QStringLiteral("txtThema"));
    setOpenLinks(false);
    // Without keyboard selection there is no text cursor: the keys scroll the page.
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setAccessibleName(paneName());
    viewport()->installEventFilter(this);
    connect(this, &QTextBrowser::anchorClicked, this, &TopicView::followLink);
    m_pictures.handle(*document());
    connect(document(), &QTextDocument::documentLayoutChanged, this,
            [this] { m_pictures.handle(*document()); });
    connect(this, &QTextEdit::cursorPositionChanged, this, &TopicView::nameWhatTheCursorIsOn);
    connect(this, &QTextEdit::selectionChanged, this, &TopicView::nameWhatTheCursorIsOn);
    viewport()->setAccessibleName(QStringLiteral("Seite"));

    m_caretBrowsing = new QAction(QStringLiteral("Textcursor (F7)"), this);
    m_caretBrowsing->setObjectName(QStringLiteral("cmdTextcursor"));
    m_caretBrowsing->setCheckable(true);
    m_caretBrowsing->setShortcut(QKeySequence(Qt::Key_F7));
    m_caretBrowsing->setShortcutContext(Qt::WindowShortcut);
    m_caretBrowsing->setShortcutVisibleInContextMenu(false); // the text names the key
    addAction(m_caretBrowsing);
    connect(m_caretBrowsing, &QAction::toggled, this, &TopicView::applyCaretBrowsing);
    // Switched by the reader, wherever the focus was: he goes on reading in the topic.
    connect(m_caretBrowsing, &QAction::triggered, this,
            [this] { setFocus(Qt::ShortcutFocusReason); });
    // A screen reader listening at the start reads by the cursor from the first topic on.
    setCaretBrowsing(QAccessible::isActive());
}

bool TopicView::caretBrowsing() const
{
    return m_caretBrowsing->isChecked();
}

void TopicView::setCaretBrowsing(bool on)
{
    m_caretBrowsing->setChecked(on);
}

void TopicView::applyCaretBrowsing(bool on)
{
    setTextInteractionFlags(on ? Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard
                               : Qt::TextBrowserInteraction);
    if (on)
        placeCursorInView();
    emit caretBrowsingChanged(on);
}

// The cursor starts where the reader is: at the top of the view unless it is in view already.
void TopicView::placeCursorInView()
{
    if (viewport()->rect().contains(cursorRect()))
        return;
    QTextCursor top = cursorForPosition(QPoint(1, 1));
    top.movePosition(QTextCursor::StartOfLine);
    setTextCursor(top);
}

bool TopicView::focusNextPrevChild(bool next)
{
    const bool linkChosen = QTextBrowser::focusNextPrevChild(next);
    nameWhatTheCursorIsOn();
    return linkChosen;
}

void TopicView::nameWhatTheCursorIsOn()
{
    const QString name = nameOfCursorPlace();
    if (accessibleName() != name)
        setAccessibleName(name); // tells the screen reader (NameChanged)
}

QString TopicView::nameOfCursorPlace() const
{
    const QTextCharFormat format = formatAt(textCursor());
    const QString link
        = format.isAnchor() ? linkName(format.anchorHref(), textCursor().block()) : QString();
    if (format.isImageFormat()) {
        QString picture = format.stringProperty(QTextFormat::ImageAltText);
        if (picture.isEmpty())
            picture = QStringLiteral("Bild");
        return link.isEmpty() ? picture : picture + QStringLiteral(", ") + link;
    }
    return link.isEmpty() ? paneName() : link;
}

// A link by where it leads, as a reader hears it (a contents entry by its text in the block);
// empty for none.
QString TopicView::linkName(const QString &href, const QTextBlock &block) const
{
    if (href.isEmpty())
        return {};
    if (!isInternalLink(href))
        return outsideLinkName(QUrl(href));
    const QString topic = QUrl(href).scheme() == entryScheme
        ? linkText(block, href)
        : linkTarget(QUrl::fromPercentEncoding(href.toUtf8())).address.trimmed();
    return QStringLiteral("Verweis: ") + topic;
}

QTextCursor TopicView::linkAt(int position) const
{
    QTextCursor link(document());
    if (position < 0 || position >= document()->characterCount() - 1)
        return link;
    link.setPosition(position);
    link.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QString href = link.charFormat().anchorHref();
    if (!link.charFormat().isAnchor() || href.isEmpty())
        return QTextCursor(document());
    // A link in several pieces of formatting is one: the pieces side by side with its address.
    int start = -1;
    int end = -1;
    const QTextBlock block = link.block();
    for (auto piece = block.begin(); !piece.atEnd() && end <= position; ++piece) {
        const QTextFragment fragment = piece.fragment();
        if (fragment.charFormat().anchorHref() != href) {
            start = end = -1;
            continue;
        }
        if (fragment.position() != end)
            start = fragment.position();
        end = fragment.position() + fragment.length();
    }
    if (start < 0)
        return QTextCursor(document());
    link.setPosition(start);
    link.setPosition(end, QTextCursor::KeepAnchor);
    return link;
}

QString TopicView::linkNameAt(int position) const
{
    const QTextCursor link = linkAt(position);
    if (!link.hasSelection())
        return {};
    return linkName(link.charFormat().anchorHref(), link.block());
}

void TopicView::followLinkAt(int position)
{
    const QTextCursor link = linkAt(position);
    if (link.hasSelection())
        followLink(QUrl(link.charFormat().anchorHref()));
}

void TopicView::chooseLinkAt(int position)
{
    const QTextCursor link = linkAt(position);
    if (!link.hasSelection())
        return;
    setTextCursor(link);
    setFocus(Qt::OtherFocusReason);
    nameWhatTheCursorIsOn();
}

void TopicView::startPage()
{
    QTextDocument &page = *document();
    page.clear();
    QFont font = page.defaultFont();
    font.setPointSizeF(PageLook(zoomFactor()).bodyPointSize());
    page.setDefaultFont(font);
}

// A help of thousands of topics would take a moment to lay out in full; the lists beside the
// text hold them all.
void TopicView::showEntryList(const QString &heading,
                              const std::vector<std::pair<int, QString>> &entries,
                              const QString &emptyText)
{
    startPage();
    const PageLook look(zoomFactor());
    QTextCursor cursor(document());
    cursor.setBlockFormat(look.headingParagraph());
    cursor.insertText(heading, look.heading());
    if (entries.empty()) {
        cursor.insertBlock(look.paragraph(), look.body());
        cursor.insertText(emptyText, look.body());
    }
    QTextCharFormat link = look.link();
    const std::size_t shown = std::min(entries.size(), linksOnAPage);
    for (std::size_t i = 0; i < shown; ++i) {
        cursor.insertBlock(look.listLine(), look.body());
        link.setAnchorHref(entryLink(entries[i].first).toString());
        cursor.insertText(entries[i].second, link);
    }
    if (shown < entries.size()) {
        cursor.insertBlock(look.blankLine(), look.body());
        cursor.insertBlock(look.paragraph(), look.body());
        cursor.insertText(QStringLiteral("… und %1 weitere Themen in der Liste links.")
                              .arg(entries.size() - shown),
                          look.body());
    }
    finishPage();
}

void TopicView::showBody(const QString &title, QByteArrayView body, bool rtf)
{
    if (rtf && looksLikeRtf(body)) {
        renderRtf(body, *document(), zoomFactor());
    } else {
        // Plain text keeps its own lines and empty lines: no spacing added to them.
        startPage();
        const PageLook look(zoomFactor());
        QTextCursor cursor(document());
        if (!title.trimmed().isEmpty()) {
            cursor.setBlockFormat(look.headingParagraph());
            cursor.insertText(title.trimmed(), look.heading());
            cursor.insertBlock(look.blankLine(), look.body());
            cursor.insertBlock(look.blankLine(), look.body());
        }
        cursor.insertText(
            ansiText(std::string_view(body.data(), static_cast<std::size_t>(body.size()))),
            look.body());
    }
    finishPage();
}

void TopicView::showMessage(const QString &heading, const QString &message,
                            const QStringList &nearTopics)
{
    startPage();
    const PageLook look(zoomFactor());
    QTextCursor cursor(document());
    cursor.setBlockFormat(look.headingParagraph());
    cursor.insertText(heading, look.heading());
    cursor.insertBlock(look.blankLine(), look.body());
    cursor.insertBlock(look.paragraph(), look.body());
    cursor.insertText(message, look.body());
    if (!nearTopics.isEmpty()) {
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
    finishPage();
}

void TopicView::finishPage()
{
    m_pictures.forgetShrunkCopies();
    applyReaderColours(*document(), screenColours(palette()));
    m_marks.clear();
    showMarks();
    emit pageWritten();
}

void TopicView::setMarker(Marker marker)
{
    m_marker = std::move(marker);
}

void TopicView::highlight(const QStringList &query)
{
    const std::optional<QTextCursor> first
        = m_marks.markSearch(*document(), m_marker, query.join(u' '));
    showMarks();
    if (first) {
        QTextCursor at = *first;
        at.clearSelection();
        setTextCursor(at);
        ensureCursorVisible();
    }
}

int TopicView::findAll(const QString &text)
{
    // The reader keeps his place: the first hit from the top of the view on.
    m_marks.findAll(*document(), text, cursorForPosition(QPoint(0, 0)).position());
    showCurrentFind();
    return findCount();
}

void TopicView::findNext(bool backwards)
{
    if (findCount() == 0)
        return;
    m_marks.findNext(backwards);
    showCurrentFind();
}

void TopicView::showCurrentFind()
{
    showMarks();
    const std::optional<QTextCursor> hit = m_marks.currentHit();
    if (!hit)
        return;
    // Scrolled to its end first, then to its start: all of the hit comes into view.
    QTextCursor current = *hit;
    current.setPosition(hit->selectionEnd());
    setTextCursor(current);
    ensureCursorVisible();
    current.setPosition(hit->selectionStart());
    setTextCursor(current);
    ensureCursorVisible();
}

void TopicView::showMarks()
{
    setExtraSelections(m_marks.selections(palette()));
}

// Paper is white, and the text is printed black, whatever colours the screen has: a link
// coloured for a dark page would be pale on it, a border in its text colour too.
void TopicView::printPage(QPagedPaintDevice *printer)
{
    applyReaderColours(*document(), paperColours(palette()));
    helpviewer::printPage(*document(), *printer, m_pictures);
    applyReaderColours(*document(), screenColours(palette()));
}

void TopicView::scrollToTop()
{
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
    verticalScrollBar()->setValue(0);
}

qreal TopicView::zoomFactor() const
{
    return zoomFactors[static_cast<std::size_t>(m_zoomIndex)];
}

bool TopicView::canZoomIn() const
{
    return m_zoomIndex + 1 < static_cast<int>(zoomFactors.size());
}

bool TopicView::canZoomOut() const
{
    return m_zoomIndex > 0;
}

void TopicView::zoomBy(int steps)
{
    const int index = std::clamp(m_zoomIndex + steps, 0, static_cast<int>(zoomFactors.size()) - 1);
    if (index == m_zoomIndex)
        return;
    m_zoomIndex = index;
    QScrollBar *scrollBar = verticalScrollBar();
    const qreal position
        = scrollBar->maximum() > 0 ? qreal(scrollBar->value()) / scrollBar->maximum() : 0.0;
    emit zoomChanged();
    scrollBar->setValue(qRound(position * scrollBar->maximum()));
}

void TopicView::zoomTo(qreal factor)
{
    const auto nearest
        = std::min_element(zoomFactors.begin(), zoomFactors.end(), [factor](qreal a, qreal b) {
              return std::abs(a - factor) < std::abs(b - factor);
          });
    zoomBy(static_cast<int>(nearest - zoomFactors.begin()) - m_zoomIndex);
}

void TopicView::resetZoom()
{
    zoomBy(unzoomedIndex - m_zoomIndex);
}

void TopicView::followLink(const QUrl &url)
{
    if (url.scheme() == entryScheme) {
        bool ok = false;
        const int row = url.path().toInt(&ok);
        if (ok)
            emit entryChosen(row);
        return;
    }
    // The document's anchors come back as URLs: decoded whole, a topic's name with blanks and
    // umlauts is the one the author wrote.
    const LinkTarget target = linkTarget(QUrl::fromPercentEncoding(url.toEncoded()));
    if (target.kind == LinkTarget::Kind::Topic) {
        // As in the word processor, a bookmark of the topic comes before a topic of that name.
        if (bookmarkedParagraph(target.address).isValid())
            emit bookmarkFollowed(target.address);
        else
            emit topicJumped(target.address);
        return;
    }
    const QString address = url.toString();
    // A topic's text comes from whoever wrote the help: only the desktop's browser and mail
    // program are started for it, never a file or a program it names.
    if (isOpenedOutside(url))
        common::openLink(address);
}

QTextBlock TopicView::bookmarkedParagraph(const QString &name) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().property(bookmarksProperty).toStringList().contains(name))
            return block;
    }
    return {};
}

bool TopicView::scrollToBookmark(const QString &name)
{
    const QTextBlock paragraph = bookmarkedParagraph(name);
    if (!paragraph.isValid())
        return false;
    // The reader goes on from there: the clicked link no longer holds the cursor (nor a
    // selection to copy), and Tab leads to the links after the bookmark.
    setTextCursor(QTextCursor(paragraph));
    const QRectF bounds = document()->documentLayout()->blockBoundingRect(paragraph);
    verticalScrollBar()->setValue(qRound(bounds.top()));
    return true;
}

// A desktop switched to a dark theme (or back) gets links and marks it can read.
void TopicView::changeEvent(QEvent *event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyReaderColours(*document(), screenColours(palette()));
        showMarks();
    }
}

// The name of the topic an internal link leads to: a contents entry's link shows it.
QString TopicView::linkedTopicName(const QString &href, const QPoint &viewportPosition) const
{
    const QUrl url(href);
    if (url.scheme() == entryScheme)
        return linkText(cursorForPosition(viewportPosition).block(), href);
    return linkTarget(QUrl::fromPercentEncoding(href.toUtf8())).address.trimmed();
}

void TopicView::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint position = event->pos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // On the link the keyboard chose, if any.
        QTextCursor start = textCursor();
        start.setPosition(textCursor().selectionStart());
        position = cursorRect(start).center() + QPoint(2, 0);
    }
    const QPoint inDocument
        = position + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(inDocument));
    if (!menu)
        return;
    const QString href = anchorAt(position);
    auto *copyAddress = menu->findChild<QAction *>(QStringLiteral("link-copy"));
    menu->addSeparator();
    menu->addAction(m_caretBrowsing);
    if (copyAddress && isInternalLink(href)) {
        const QString name = linkedTopicName(href, position);
        auto *copyName = new QAction(QStringLiteral("&Namen des Themas kopieren"), menu.get());
        copyName->setObjectName(QStringLiteral("cmdThemennamenKopieren"));
        connect(copyName, &QAction::triggered, this,
                [name] { QGuiApplication::clipboard()->setText(name); });
        menu->insertAction(copyAddress, copyName);
        menu->removeAction(copyAddress);
    }
    menu->exec(event->reason() == QContextMenuEvent::Keyboard ? viewport()->mapToGlobal(position)
                                                              : event->globalPos());
}

// Copied text keeps its links out, never the viewer's own addresses of entries and topics.
QMimeData *TopicView::createMimeDataFromSelection() const
{
    QTextDocument copy;
    QTextCursor(&copy).insertFragment(textCursor().selection());
    std::vector<std::pair<int, int>> internalLinks; // start, length
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            if (format.isAnchor() && isInternalLink(format.anchorHref()))
                internalLinks.emplace_back(piece.fragment().position(), piece.fragment().length());
        }
    }
    if (internalLinks.empty())
        return QTextBrowser::createMimeDataFromSelection();
    for (const auto &[start, length] : internalLinks) {
        QTextCursor link(&copy);
        link.setPosition(start);
        link.setPosition(start + length, QTextCursor::KeepAnchor);
        QTextCharFormat format = link.charFormat();
        format.setAnchor(false);
        format.clearProperty(QTextFormat::AnchorHref);
        format.clearProperty(QTextFormat::AnchorName);
        link.setCharFormat(format);
    }
    const QTextDocumentFragment plain(&copy);
    auto *copied = new QMimeData;
    copied->setHtml(plain.toHtml());
    copied->setText(plain.toPlainText());
    return copied;
}

bool TopicView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != viewport())
        return QTextBrowser::eventFilter(watched, event);
    if (event->type() == QEvent::Paint)
        emit painted();
    if (event->type() == QEvent::MouseButtonPress) {
        // The mouse's own back and forward buttons, as in any browser.
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::BackButton) {
            emit backRequested();
            return true;
        }
        if (button == Qt::ForwardButton) {
            emit forwardRequested();
            return true;
        }
    }
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (wheel->angleDelta().y() != 0)
                zoomBy(wheel->angleDelta().y() > 0 ? 1 : -1);
            return true;
        }
    }
    return QTextBrowser::eventFilter(watched, event);
}

} // namespace helpviewer
