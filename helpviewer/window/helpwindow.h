#pragma once

#include "helpviewer/helpfile/helpfile.h"
#include "helpviewer/search/topicsearch.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class QTabWidget;
class QTimer;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace helpviewer {

// The viewer's one window: a help file's contents, index and search beside the shown topic.
// Everything that can go wrong with the request (no file, no help file, no such topic) is told
// in the window itself; nothing is written or remembered between runs.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    // Reads the help file and shows the topic: "Inhalt" (or no topic) the contents, "Index"
    // the index, any other name the section of that name.
    void openHelp(const QString &helpFilePath, const QString &topic);

    // The zoom factor of the text, 1.0 when unzoomed.
    qreal zoomFactor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Page
    {
        enum class Kind { Contents, Index, Section, Message };
        Kind kind = Kind::Message;
        std::size_t section = 0;
        QString heading; // of a message
        QString message;
        QStringList highlighted; // words of the search that led here

        bool sameTopic(const Page &other) const;
    };

    void createActions();
    QWidget *createNavigation();
    QWidget *createContentsTab();
    QWidget *createIndexTab();
    QWidget *createSearchTab();

    void resetHelp();
    std::optional<QByteArray> readHelpBytes(const QString &path);
    void showMessage(const QString &heading, const QString &message);
    void showTopic(const QString &topic);
    void showContentsEntry(int contentsRow, const QStringList &highlighted = {});
    void navigate(const Page &page);
    void goBack();
    void goForward();
    void render(const Page &page);
    void renderContents(const Page &page);
    void renderIndex();
    void renderSection(const Page &page);
    void renderMessage(const Page &page);
    void highlight(const QStringList &words);
    void markShownTopic(const Page &page);
    void updateActions();

    void zoomBy(int steps);
    void resetZoom();

    void ensureIndex();
    void filterIndex(const QString &text);
    void stepIndexSelection(int rows);
    void showSelectedIndexEntry();
    void prepareSearch();
    void runSearch();
    void showSearchHit(QTreeWidgetItem *item);
    void followLink(const QUrl &url);

    QString entryName(int contentsRow) const;
    QString sectionName(std::size_t section) const;

    std::unique_ptr<HelpFile> help_;
    std::unique_ptr<TopicSearch> search_;
    std::vector<std::optional<std::size_t>> sectionOfEntry_; // per contents row
    std::vector<int> entryOfSection_; // first contents row, or -1
    std::vector<int> indexOrder_; // contents rows, alphabetical, each name once
    std::vector<int> indexShown_; // the rows the filter lets through
    bool indexBuilt_ = false;

    std::vector<Page> history_;
    std::size_t historyPosition_ = 0;
    int zoomIndex_;

    QTabWidget *navigation_ = nullptr;
    QListView *contentsList_ = nullptr;
    QStringListModel *contentsModel_ = nullptr;
    QLineEdit *indexFilter_ = nullptr;
    QListView *indexList_ = nullptr;
    QStringListModel *indexModel_ = nullptr;
    QLineEdit *searchText_ = nullptr;
    QPushButton *searchButton_ = nullptr;
    QLabel *searchResult_ = nullptr;
    QTreeWidget *searchHits_ = nullptr;
    QTextBrowser *text_ = nullptr;
    QTimer *searchPreparation_ = nullptr;
    bool searchPreparationDue_ = false;

    QAction *backAction_ = nullptr;
    QAction *forwardAction_ = nullptr;
    QAction *zoomInAction_ = nullptr;
    QAction *zoomOutAction_ = nullptr;
};

} // namespace helpviewer
