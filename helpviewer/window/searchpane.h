#pragma once

#include "helpviewer/helpfile/helpfile.h"
#include "helpviewer/search/topicsearch.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace helpviewer {

// The "Suchen" tab: a full-text search over every topic, its hits listed with their counts.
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

signals:
    // A hit was chosen: its section, and the words to mark in it.
    void hitChosen(std::size_t section, const QStringList &words);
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

    const HelpFile *help_ = nullptr;
    std::unique_ptr<TopicSearch> search_;

    QLineEdit *query_ = nullptr;
    QPushButton *searchButton_ = nullptr;
    QLabel *result_ = nullptr;
    QTreeWidget *hits_ = nullptr;
    QTimer *preparation_ = nullptr;
};

} // namespace helpviewer
