#pragma once

#include "helpviewer/window/fittedpictures.h"
#include "helpviewer/window/pagemarks.h"

#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>
#include <functional>
#include <utility>
#include <vector>

class QMenu;

namespace helpviewer {

class CaretBrowsing;

// The pane that shows a topic, read-only like a page: no text cursor, the keys scroll it and
// the mouse or Ctrl+A select; with caret browsing (F7, caretbrowsing.h) a text cursor instead,
// which the keys move and a screen reader reads by. It shows the viewer's pages, follows their
// links (pagelinks.h), zooms the text, marks words in it and prints it. Links lead to entries of
// the contents list, to bookmarks of the shown topic or topics of the same help ("#" and the
// name), or out to the desktop's browser or mail program.
class TopicView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TopicView(QWidget *parent = nullptr);

    // The viewer's own pages (ownpages.h) and the help's topics.
    // A heading and, one a line, links to entries of the contents list, each a contents row
    // with its name; emptyText instead when there are none.
    void showEntryList(const QString &heading, const std::vector<std::pair<int, QString>> &entries,
                       const QString &emptyText);
    // A section's body: RTF shown formatted, with the heading its author wrote; anything else
    // as plain text under the title.
    void showBody(const QString &title, QByteArrayView body, bool rtf);
    // A message of the viewer's own, with links to the topics named below it.
    void showMessage(const QString &heading, const QString &message,
                     const QStringList &nearTopics = {});

    using Marker = PageMarks::Marker;
    void setMarker(Marker marker);
    // Marks the hits of the search's query (by the marker, as the search matches words) and
    // scrolls to the first one.
    void highlight(const QStringList &query);
    // Marks every occurrence of the text (case ignored) and makes the first one at or below the
    // top of the view the current hit; returns how many there are. An empty text unmarks.
    int findAll(const QString &text);
    // Makes the next (or previous) hit current, round the end of the page.
    void findNext(bool backwards);
    int findCount() const { return m_marks.findCount(); }
    // 0 for the first hit, -1 without hits.
    int currentFind() const { return m_marks.currentFind(); }
    void scrollToTop();
    // Brings the paragraph of a bookmark of the shown topic to the top of the view, as far as
    // the page reaches; returns whether the topic has the bookmark.
    bool scrollToBookmark(const QString &name);
    // Prints the page as it is shown, in colours for paper.
    void printPage(QPagedPaintDevice *printer);

    // The zoom factor of the text, 1.0 when unzoomed.
    qreal zoomFactor() const;
    bool canZoomIn() const;
    bool canZoomOut() const;
    void zoomBy(int steps);
    // Zooms to the zoom step nearest to factor.
    void zoomTo(qreal factor);
    void resetZoom();

    // The link at a place of the page (its first character or any other) as a screen reader
    // hears it, see nameWhatTheCursorIsOn; empty where there is none.
    QString linkNameAt(int position) const;
    // Follows the link at a place of the page, as a click on it does.
    void followLinkAt(int position);
    // Chooses the link at a place of the page as Tab does: selected, the keyboard in the pane.
    void chooseLinkAt(int position);

signals:
    void entryChosen(int contentsRow);
    // A link to a topic of the same help file, by its name.
    void topicJumped(const QString &topic);
    // A link to a bookmark of the shown topic.
    void bookmarkFollowed(const QString &name);
    void backRequested();
    void forwardRequested();
    // The page must be written again at the new zoom factor; the view keeps its place.
    void zoomChanged();
    void painted();
    // A new page is shown (or the page is written anew at another zoom).
    void pageWritten();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tab and Shift+Tab choose the next or previous link without moving the cursor's signal.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;
    // Links to the same help offer their topic's name to copy, never their address.
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    void followLink(const QUrl &url);
    QTextBlock bookmarkedParagraph(const QString &name) const;
    void finishPage();
    void showMarks();
    void showCurrentFind();
    // A screen reader hears the pane by what the cursor is on: "Verweis: " and the topic for a
    // link to one, the address for a link out, a picture's description, else "Thema". The
    // link's own node (accessibletopic.h) is marked focused as well, but the accessible focus
    // stays on the pane: the reader reads on from the caret in the pane's text, which a focus
    // moved onto a link's node would leave.
    void nameWhatTheCursorIsOn();
    QString nameOfCursorPlace() const;
    int pictureAt(QPoint inDocument) const;
    void addPictureSizeCommand(QMenu &menu, QPoint inDocument);

    int m_zoomIndex;
    FittedPictures m_pictures;
    PageMarks m_marks;
    Marker m_marker;
    CaretBrowsing *m_caretBrowsing;
};

} // namespace helpviewer
