#pragma once

#include <QStringList>
#include <QWidget>
#include <cstddef>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace helpviewer {

class ListBrowsing;
class LoadedHelp;

// The "Suchen" tab: a full-text search over every topic as the reader types (after a short
// pause) and on Enter, its hits listed by relevance, each with the line of its best hit. Down
// leads from the field into the hits; Enter on a query searched already opens the chosen hit.
class SearchPane : public QWidget
{
    Q_OBJECT

public:
    explicit SearchPane(QWidget *parent = nullptr);

    // Searches this help from now on (none: nothing is open); it must outlive the pane's use
    // of it, until the next call.
    void setHelp(LoadedHelp *help);
    // Reads the topics' texts for the search between the reader's actions, a few milliseconds
    // at a time, so that the first search does not wait for all of them.
    void prepareWhenIdle();

    // Puts the focus into the field, its text selected to be typed over.
    void focusQuery();

    // Roles of a hit's row: its section, the line of its best hit and that hit's places in it.
    static constexpr int sectionRole = Qt::UserRole;
    static constexpr int contextRole = Qt::UserRole + 1;
    static constexpr int marksRole = Qt::UserRole + 2;

signals:
    // A hit was chosen: its section, and the query whose hits to mark in it.
    void hitChosen(std::size_t section, const QStringList &query);
    // The reader went through the hits with the keys and rests on this one.
    void hitRestedOn(std::size_t section, const QStringList &query);
    // The reader started a new search, for this query.
    void searchBegun(const QStringList &query);
    // Esc in the field: the reader goes back to the topic.
    void leftWithEscape();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureControls();
    void prepareSlice();
    void run();
    void enterQuery();
    void listHits();
    void tellResult(const QString &shown, const QString &spoken = {});
    std::size_t sectionOf(const QTreeWidgetItem *item) const;
    QTreeWidgetItem *chosenHit() const;
    void choose(QTreeWidgetItem *item);

    LoadedHelp *m_help = nullptr;
    // The query the hits were listed for, empty before the first search; it is searched again
    // in a help read anew.
    QString m_searched;

    QLineEdit *m_query = nullptr;
    QPushButton *m_searchButton = nullptr;
    QLabel *m_result = nullptr;
    QTreeWidget *m_hits = nullptr;
    QTimer *m_preparation = nullptr;
    QTimer *m_typingPause = nullptr;
    ListBrowsing *m_browsing = nullptr;
};

} // namespace helpviewer
