#pragma once

#include "helpviewer/helpfile/helpfile.h"
#include "helpviewer/search/topicsearch.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace helpviewer {

class ListBrowsing;

// The "Suchen" tab: a full-text search over every topic as the reader types (after a short
// pause) and on Enter, its hits listed by relevance, each with the line of its best hit.
class SearchPane : public QWidget
{
    Q_OBJECT

public:
    explicit SearchPane(QWidget *parent = nullptr);
    ~SearchPane() override;

    // Searches this help from now on (none: nothing is open); it must outlive the pane's use
    // of it, until the next call.
    void setHelp(const HelpFile *help);
    // Reads the topics' texts for the search between the reader's actions, a few milliseconds
    // at a time, so that the first search does not wait for all of them.
    void prepareWhenIdle();

    // Puts the focus into the field, its text selected to be typed over.
    void focusQuery();

    // The index entries the topics mark, gathered as the search reads the topics; the topics
    // not read yet are read at once. Empty while no help is open.
    const std::vector<TopicKeyword> &keywords();

    // The stretches of a text that the query's hits are, by the search's own rule.
    std::vector<std::pair<qsizetype, qsizetype>> marks(QStringView text, const QString &query);

    // Roles of a hit's row: its section, the line of its best hit and that hit's places in it.
    static constexpr int sectionRole = Qt::UserRole;
    static constexpr int contextRole = Qt::UserRole + 1;
    static constexpr int marksRole = Qt::UserRole + 2;

signals:
    // A hit was chosen: its section, and the query whose hits to mark in it.
    void hitChosen(std::size_t section, const QStringList &query);
    // Esc in the field: the reader goes back to the topic.
    void leftWithEscape();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureControls();
    void prepareSlice();
    void run();
    void choose(QTreeWidgetItem *item);
    const TopicSearch::Query &prepared(const QString &query);

    const HelpFile *m_help = nullptr;
    std::unique_ptr<TopicSearch> m_search;
    std::optional<std::pair<QString, TopicSearch::Query>> m_lastQuery;

    QLineEdit *m_query = nullptr;
    QPushButton *m_searchButton = nullptr;
    QLabel *m_result = nullptr;
    QTreeWidget *m_hits = nullptr;
    QTimer *m_preparation = nullptr;
    QTimer *m_typingPause = nullptr;
    ListBrowsing *m_browsing = nullptr;
};

} // namespace helpviewer
