/*
 * Implements a table of disks whose column-1 bars can be dragged to set per-row amounts. The view
 * and its delegate share the caller's two lists through SetData. A mouse move with a button held
 * turns the cursor's x into an amount with DragAmount, writes it into the amounts list and emits
 * data_changed.
 */
#include "devices/dev_disk_table_view.h"

#include "devices/disk_distribute_delegate.h"
#include "devices/disk_distribute_item.h"

#include <QHeaderView>
#include <QMouseEvent>

DevDiskTableView::DevDiskTableView(QWidget* parent)
    : QTableView(parent)
    , m_delegate(new DiskDistributeDelegate(this))
{
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
}

void DevDiskTableView::SetData(QList<DiskDistributeItem>* items, QList<int>* amounts)
{
    m_items = items;
    m_amounts = amounts;
    m_delegate->SetData(items, amounts);
}

bool DevDiskTableView::DragAmount(const DiskDistributeItem& item, int column0Width,
                                  int column1Width, int x, int& amount)
{
    const int span = column1Width - 1;
    if (item.total <= 0 || span <= 0)
        return false;
    // The bar's start sits at the used share of column 1: with total 1000, free 400 and column
    // widths 100 and 201 (span 200), start is 100 + 600*200/1000 = 220.
    const long long start =
        column0Width + static_cast<long long>(item.total - item.free) * span / item.total;
    if (x <= start)
        return false;
    // A drag to x = 270 gives 1000*50/200 = 250; the 64-bit arithmetic keeps total times the pixel
    // offset from overflowing an int.
    amount = static_cast<int>(static_cast<long long>(item.total) * (x - start) / span);
    return true;
}

void DevDiskTableView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
}

void DevDiskTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
}

void DevDiskTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const int row = index.row();
    if (index.column() == 1 && m_items && m_amounts && row < m_items->size()
        && row < m_amounts->size()) {
        int amount = 0;
        if (DragAmount(m_items->at(row), columnWidth(0), columnWidth(1), event->pos().x(), amount)) {
            (*m_amounts)[row] = amount;
            emit data_changed(index);
        }
    }
    viewport()->update();
}
