#pragma once

#include <QStyledItemDelegate>

namespace helpviewer {

// Draws a search hit in two lines: the topic's name, and under it the line of its best hit
// with the hit marked.
class HitDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The roles that hold a row's context line and its marks (a list of QPoint: start, length).
    HitDelegate(int contextRole, int marksRole, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_contextRole;
    int m_marksRole;
};

} // namespace helpviewer
