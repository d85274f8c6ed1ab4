#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace helpviewer {

class TopicView;

// The bar below the topic that finds text in it: every hit marked, one of them current,
// Enter or F3 to the next, Shift with them to the previous, Esc closes it.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    explicit FindBar(TopicView *view, QWidget *parent = nullptr);

    // Shows the bar with its text selected, ready to be typed over.
    void open();
    void close();
    void findNext(bool backwards);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void find();
    void showCount();

    TopicView *m_view;
    QLineEdit *m_text = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QLabel *m_count = nullptr;
};

} // namespace helpviewer
