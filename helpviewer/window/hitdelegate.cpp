#include "hitdelegate.h"

#include "pagecolours.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace helpviewer {

namespace {

constexpr int padding = 2;

} // namespace

HitDelegate::HitDelegate(int contextRole, int marksRole, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_contextRole(contextRole)
    , m_marksRole(marksRole)
{ }

void HitDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString context = index.data(m_contextRole).toString();
    if (context.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const bool selected = item.state & QStyle::State_Selected;
    const QPalette::ColorRole textRole = selected ? QPalette::HighlightedText : QPalette::Text;
    const QRect area = item.rect.adjusted(padding * 2, padding, -padding * 2, -padding);
    const int lineHeight = item.fontMetrics.height();

    painter->save();
    QFont bold = item.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(item.palette.color(QPalette::Active, textRole));
    const QString name
        = QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, area.width());
    painter->drawText(QRect(area.left(), area.top(), area.width(), lineHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, name);

    QTextLayout layout(context, item.font);
    // As the marks in the topic, readable on the list's own colours.
    const MarkColours colours = markColours(item.palette);
    QList<QTextLayout::FormatRange> formats;
    for (const QVariant &mark : index.data(m_marksRole).toList()) {
        QTextLayout::FormatRange range;
        range.start = mark.toPoint().x();
        range.length = mark.toPoint().y();
        range.format.setBackground(colours.background);
        range.format.setForeground(colours.text);
        formats.append(range);
    }
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(area.width());
    layout.endLayout();
    painter->setPen(item.palette.color(QPalette::Active, textRole));
    painter->setClipRect(area);
    layout.draw(painter, QPointF(area.left(), area.top() + lineHeight));
    painter->restore();
}

QSize HitDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize single = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(m_contextRole).toString().isEmpty())
        return single;
    return {single.width(), option.fontMetrics.height() * 2 + padding * 3};
}

} // namespace helpviewer
