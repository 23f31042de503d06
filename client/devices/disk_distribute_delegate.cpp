/*
 * Paints the rows of a disk distribution table from two parallel lists that the owner passes to
 * SetData: the disk items and the amount to assign for each row. The delegate keeps only pointers,
 * so both lists must outlive its painting. Column 0 shows the disk name and column 2 shows the
 * allocated amount plus the new amount. Column 1 shows a stacked bar: used space in red, already
 * allocated space in blue and the amount being assigned in green. The total is drawn above the bar
 * and an arrow marks the end of the green part. BarOf turns each part into pixels as its share of
 * capacity across the cell width.
 */
#include "devices/disk_distribute_delegate.h"

#include "common/no_focus_delegate.h"
#include "devices/disk_distribute_item.h"

#include <QApplication>
#include <QPainter>

namespace {
// A share of the total across width pixels, truncated.
int diskShare(long long part, int total, int width)
{
    // The product is taken in long long, so large capacities do not overflow int. Division
    // truncates; for example, part 333, total 1000 and width 200 give 66.
    return static_cast<int>(part * width / total);
}
} // namespace

DiskDistributeDelegate::DiskDistributeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void DiskDistributeDelegate::SetData(QList<DiskDistributeItem>* items, QList<int>* amounts)
{
    m_items = items;
    m_amounts = amounts;
}

DiskDistributeDelegate::Bar DiskDistributeDelegate::BarOf(const DiskDistributeItem& item,
                                                          int amount, int left, int width)
{
    // All ends start at left, so a total of zero or less gives an empty bar and diskShare never
    // divides by zero.
    Bar bar{left, left, left};
    if (item.total <= 0)
        return bar;
    // For example, total 1000, free 300 and allocated 200 give used 500.
    const long long used = static_cast<long long>(item.total) - item.free - item.allocated;
    // Each segment starts where the previous one ends. With left 10, width 200, used 500,
    // allocated 200 and amount 100 out of 1000, the ends are 110, 150 and 170.
    bar.usedEnd = left + diskShare(used, item.total, width);
    bar.allocatedEnd = bar.usedEnd + diskShare(item.allocated, item.total, width);
    bar.assignedEnd =
        bar.allocatedEnd + diskShare(static_cast<unsigned int>(amount), item.total, width);
    return bar;
}

void DiskDistributeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // The base cell is painted first, so the text and bars below are drawn over it.
    QStyledItemDelegate::paint(painter, NoFocusDelegate::CellOption(option, index), index);

    const int row = index.row();
    // Rows past the end of either list, and any row before SetData, get only the base cell.
    if (!m_items || !m_amounts || row < 0 || row >= m_items->size() || row >= m_amounts->size())
        return;
    const DiskDistributeItem& item = m_items->at(row);
    const int amount = m_amounts->at(row);
    const QRect& r = option.rect;
    // Saved so that the white pen set below does not carry over to other cells.
    painter->save();
    if (index.column() == 0) {
        painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine,
                          QString::fromUtf8(item.name.c_str()));
    } else if (index.column() == 1) {
        // The bar band leaves an 18-pixel strip above it for the total and one below it for the
        // marker.
        const int top = r.top() + 18;
        const int height = r.bottom() - 18 - top;
        // The grey track spans the whole capacity, stopping 3 pixels short of the right edge.
        painter->fillRect(QRect(r.left(), top, r.right() - 3 - r.left(), height), QColor(0xe1e1e1));
        painter->setPen(QColor(0xffffff));
        painter->drawText(QRect(r.left(), r.top(), r.width(), 18), Qt::AlignRight | Qt::AlignVCenter,
                          QString::number(item.total));
        // A disk without capacity draws its empty bar only.
        if (item.total > 0) {
            const Bar bar = BarOf(item, amount, r.left(), r.width());
            painter->fillRect(QRect(r.left(), top, bar.usedEnd - r.left(), height), QColor(0xff0000));
            // Zero-sized segments are skipped rather than drawn with zero width.
            if (item.allocated != 0)
                painter->fillRect(QRect(bar.usedEnd, top, bar.allocatedEnd - bar.usedEnd, height),
                                  QColor(0x0000ff));
            if (amount != 0)
                painter->fillRect(
                    QRect(bar.allocatedEnd, top, bar.assignedEnd - bar.allocatedEnd, height),
                    QColor(0x00ff00));
            // The pixmap is loaded and scaled on every paint of this column.
            const QPixmap marker = QPixmap(QStringLiteral(":/png/arrow.png"))
                                       .scaled(14, 14, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // The box runs from 7 pixels left of assignedEnd to 6 pixels right of it, inclusive,
            // so it is 14 by 14 and centred on the arrow's position in the lower strip.
            const QRect box(QPoint(bar.assignedEnd - 7, r.bottom() - 18),
                            QPoint(bar.assignedEnd + 6, r.bottom() - 5));
            QApplication::style()->drawItemPixmap(painter, box, Qt::AlignCenter, marker);
        }
    } else if (index.column() == 2) {
        // The sum is taken in long long and inset 10 pixels from the left edge.
        painter->drawText(r.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::number(static_cast<long long>(item.allocated) + amount));
    }
    painter->restore();
}
