#include "hitdelegate.h"

#include "pagecolours.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace helpviewer {

namespace {

constexpr int padding = 2;
constexpr int wordsBeforeHit = 3; // kept before a hit the line had to start later for

QString ellipsis()
{
    return QStringLiteral("… ");
}

struct Mark
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The context line as the row shows it, with its marks.
struct ShownLine
{
    QString text;
    std::vector<Mark> marks;
};

// The marks that lie inside the line, in its order.
std::vector<Mark> marksOf(const QVariantList &marks, const QString &line)
{
    std::vector<Mark> read;
    for (const QVariant &mark : marks) {
        const QPoint range = mark.toPoint();
        if (range.x() >= 0 && range.y() > 0 && range.x() + range.y() <= line.size())
            read.push_back({range.x(), range.y()});
    }
    std::sort(read.begin(), read.end(),
              [](const Mark &a, const Mark &b) { return a.start < b.start; });
    return read;
}

// Where the line can break after a hit: the line is laid out in words, and a hit that ends in
// punctuation ("Gebäude.") goes to the next line with it.
qsizetype breakAfter(const QString &line, const Mark &hit)
{
    const qsizetype blank = line.indexOf(u' ', hit.start + hit.length);
    return blank < 0 ? line.size() : blank;
}

// Where the line starts so that its first hit ends within width: a few words before the hit,
// as many as fit after the ellipsis; the hit itself where none does.
qsizetype startShowingHit(const QString &line, const Mark &hit, const QFontMetricsF &metrics,
                          qreal width)
{
    const qsizetype hitEnd = breakAfter(line, hit);
    const auto fits = [&](qsizetype from) {
        return metrics.horizontalAdvance(ellipsis() + line.mid(from, hitEnd - from)) <= width;
    };
    qsizetype start = hit.start;
    int words = 0;
    for (qsizetype at = hit.start - 1; at > 0 && words < wordsBeforeHit; --at) {
        if (!line[at - 1].isSpace() || line[at].isSpace())
            continue;
        if (!fits(at))
            break;
        start = at;
        ++words;
    }
    return start;
}

// A line whose first hit lies beyond the row's width starts later, after an ellipsis, so that
// every row shows what it was found for at any width of the pane.
ShownLine fittedToHit(const QString &line, std::vector<Mark> marks, const QFontMetricsF &metrics,
                      qreal width)
{
    if (marks.empty())
        return {line, std::move(marks)};
    const Mark &first = marks.front();
    if (metrics.horizontalAdvance(line.left(breakAfter(line, first))) <= width)
        return {line, std::move(marks)};
    const qsizetype start = startShowingHit(line, first, metrics, width);
    // A hit wider than the row (a long compound) begins it, cut where the row ends.
    const bool hitFits
        = metrics.horizontalAdvance(ellipsis() + line.mid(start, breakAfter(line, first) - start))
        <= width;
    const QString lead = hitFits ? ellipsis() : QString();
    ShownLine shown {lead + line.mid(start), {}};
    for (const Mark &mark : marks) {
        if (mark.start >= start)
            shown.marks.push_back({mark.start - start + lead.size(), mark.length});
    }
    return shown;
}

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

    const ShownLine shown = fittedToHit(context, marksOf(index.data(m_marksRole).toList(), context),
                                        QFontMetricsF(item.font), area.width());
    QTextLayout layout(shown.text, item.font);
    // As the marks in the topic, readable on the list's own colours.
    const MarkColours colours = markColours(item.palette);
    QList<QTextLayout::FormatRange> formats;
    for (const Mark &mark : shown.marks) {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(mark.start);
        range.length = static_cast<int>(mark.length);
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
