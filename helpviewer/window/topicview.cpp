#include "topicview.h"

#include "common/qt/links.h"
#include "helpviewer/rtf/ansitext.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/rtf/rtflinks.h"
#include "helpviewer/window/caretbrowsing.h"
#include "helpviewer/window/ownpages.h"
#include "helpviewer/window/pagecolours.h"
#include "helpviewer/window/pagelinks.h"
#include "helpviewer/window/pageprinting.h"
#include "helpviewer/window/readercolours.h"

#include <QAbstractTextDocumentLayout>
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
#include <QTextLayout>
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

} // namespace

TopicView::TopicView(QWidget *parent)
    : QTextBrowser(parent)
    , m_zoomIndex(unzoomedIndex)
{
    setObjectName(QStringLiteral("txtThema"));
    setOpenLinks(false);
    setAccessibleName(paneName());
    viewport()->installEventFilter(this);
    connect(this, &QTextBrowser::anchorClicked, this, &TopicView::followLink);
    m_pictures.handle(*document());
    connect(document(), &QTextDocument::documentLayoutChanged, this,
            [this] { m_pictures.handle(*document()); });
    connect(this, &QTextEdit::cursorPositionChanged, this, &TopicView::nameWhatTheCursorIsOn);
    connect(this, &QTextEdit::selectionChanged, this, &TopicView::nameWhatTheCursorIsOn);
    viewport()->setAccessibleName(QStringLiteral("Seite"));
    m_caretBrowsing = new CaretBrowsing(*this);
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

QString TopicView::linkNameAt(int position) const
{
    const QTextCursor link = linkAt(*document(), position);
    if (!link.hasSelection())
        return {};
    return linkName(link.charFormat().anchorHref(), link.block());
}

void TopicView::followLinkAt(int position)
{
    const QTextCursor link = linkAt(*document(), position);
    if (link.hasSelection())
        followLink(QUrl(link.charFormat().anchorHref()));
}

void TopicView::chooseLinkAt(int position)
{
    const QTextCursor link = linkAt(*document(), position);
    if (!link.hasSelection())
        return;
    setTextCursor(link);
    setFocus(Qt::OtherFocusReason);
    nameWhatTheCursorIsOn();
}

void TopicView::showEntryList(const QString &heading,
                              const std::vector<std::pair<int, QString>> &entries,
                              const QString &emptyText)
{
    writeEntryList(*document(), zoomFactor(), heading, entries, emptyText);
    finishPage();
}

void TopicView::showBody(const QString &title, QByteArrayView body, bool rtf)
{
    if (rtf && looksLikeRtf(body))
        renderRtf(body, *document(), zoomFactor());
    else
        writePlainTopic(
            *document(), zoomFactor(), title,
            ansiText(std::string_view(body.data(), static_cast<std::size_t>(body.size()))));
    finishPage();
}

void TopicView::showMessage(const QString &heading, const QString &message,
                            const QStringList &nearTopics)
{
    writeMessage(*document(), zoomFactor(), heading, message, nearTopics);
    finishPage();
}

void TopicView::finishPage()
{
    m_pictures.forgetPage();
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
    if (isEntryLink(url)) {
        if (const std::optional<int> row = linkedEntry(url))
            emit entryChosen(*row);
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
    addPictureSizeCommand(*menu, inDocument);
    menu->addAction(m_caretBrowsing->command());
    if (copyAddress && isInternalLink(href)) {
        const QString name = linkedTopicName(href, cursorForPosition(position).block());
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

// The picture at the place of the page, where the point is on it: its position, -1 for none.
int TopicView::pictureAt(QPoint inDocument) const
{
    QAbstractTextDocumentLayout &layout = *document()->documentLayout();
    const int hit = layout.hitTest(inDocument, Qt::ExactHit);
    for (const int position : {hit, hit - 1}) {
        QTextCursor picture(document());
        if (position < 0 || position >= document()->characterCount() - 1)
            continue;
        picture.setPosition(position);
        picture.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        if (!picture.charFormat().isImageFormat())
            continue;
        const QTextBlock block = picture.block();
        const int inBlock = position - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        const qreal left = layout.blockBoundingRect(block).left() + line.position().x();
        if (inDocument.x() >= left + line.cursorToX(inBlock)
            && inDocument.x() < left + line.cursorToX(inBlock + 1))
            return position;
    }
    return -1;
}

// A picture shrunk to the pane can be seen at its full size, scrolled sideways, and fitted again.
void TopicView::addPictureSizeCommand(QMenu &menu, QPoint inDocument)
{
    const int picture = pictureAt(inDocument);
    if (picture < 0)
        return;
    const bool full = m_pictures.isShownFullSize(picture);
    if (!full && !FittedPictures::isWiderThanPage(*document(), picture))
        return;
    auto *command = new QAction(full ? QStringLiteral("Bild an die &Breite anpassen")
                                     : QStringLiteral("Bild in &Originalgröße anzeigen"),
                                &menu);
    command->setObjectName(full ? QStringLiteral("cmdBildAnpassen")
                                : QStringLiteral("cmdBildOriginalgroesse"));
    connect(command, &QAction::triggered, this,
            [this, picture, full] { m_pictures.showFullSize(*document(), picture, !full); });
    menu.addAction(command);
}

// Copied text keeps its links out, never the viewer's own addresses of entries and topics.
QMimeData *TopicView::createMimeDataFromSelection() const
{
    QTextDocument copy;
    QTextCursor(&copy).insertFragment(textCursor().selection());
    if (!dropInternalLinks(copy))
        return QTextBrowser::createMimeDataFromSelection();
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
