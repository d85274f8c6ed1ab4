#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <QTextBrowser>
#include <utility>
#include <vector>

namespace helpviewer {

// The pane that shows a topic, read-only like a page: no text cursor, the keys scroll it and
// the mouse or Ctrl+A select. It writes the viewer's pages, follows their links, zooms the text
// and marks words in it.
class TopicView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TopicView(QWidget *parent = nullptr);

    // A heading and, one a line, links to entries of the contents list, each a contents row
    // with its name; emptyText instead when there are none.
    void showEntryList(const QString &heading, const std::vector<std::pair<int, QString>> &entries,
                       const QString &emptyText);
    // A section's body: RTF shown formatted, anything else as plain text.
    void showBody(QByteArrayView body, bool rtf);
    void showMessage(const QString &heading, const QString &message);

    // Marks every occurrence of the words and scrolls to the first one.
    void highlight(const QStringList &words);
    void scrollToTop();

    // The zoom factor of the text, 1.0 when unzoomed.
    qreal zoomFactor() const;
    bool canZoomIn() const;
    bool canZoomOut() const;
    void zoomBy(int steps);
    void resetZoom();

signals:
    void entryChosen(int contentsRow);
    void backRequested();
    void forwardRequested();
    // The page must be written again at the new zoom factor; the view keeps its place.
    void zoomChanged();
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followLink(const QUrl &url);
    void startPage();

    int zoomIndex_;
};

} // namespace helpviewer
