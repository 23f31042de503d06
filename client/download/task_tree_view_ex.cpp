/*
 * Extends the tree view for TaskTreeItem rows: it copies each expand and collapse into the item's
 * own expanded flag, which the window reads back to restore expansion after a reset and the
 * delegate reads for the fold icon. It also treats the right end of rows that have children as a
 * button and shows a pointing cursor there. Every index it handles is taken to carry a
 * TaskTreeItem as its internal pointer.
 */
#include "download/task_tree_view_ex.h"

#include "download/task_tree_item.h"

#include <QDebug>
#include <QHeaderView>
#include <QMouseEvent>

TaskTreeViewEx::TaskTreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    header()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse tracking makes mouseMoveEvent arrive with no button held, so the cursor can change
    // while merely hovering.
    setMouseTracking(true);
    setAlternatingRowColors(false);
    connect(this, &QTreeView::collapsed, this, &TaskTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TaskTreeViewEx::on_expanded);
}

TaskTreeItem* TaskTreeViewEx::GetCurrentItem() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? static_cast<TaskTreeItem*>(current.internalPointer()) : nullptr;
}

void TaskTreeViewEx::on_expanded(const QModelIndex& index)
{
    if (auto* item = static_cast<TaskTreeItem*>(index.internalPointer()))
        item->setExpanded(true);
}

void TaskTreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (auto* item = static_cast<TaskTreeItem*>(index.internalPointer()))
        item->setExpanded(false);
}

bool TaskTreeViewEx::IsOnRowButton(const QPoint& pos) const
{
    const QModelIndex at = indexAt(pos);
    const auto* item = at.isValid() ? static_cast<TaskTreeItem*>(at.internalPointer()) : nullptr;
    // Only rows with children, the task rows, have the button. With a width of 500 the test is x >
    // 467, so x from 468 up counts.
    return item && item->hasChildren() && pos.x() > width() - 33;
}

void TaskTreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    // Outside every row the cursor is left as it was.
    if (indexAt(event->pos()).isValid())
        setCursor(IsOnRowButton(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTreeView::mouseMoveEvent(event);
}

void TaskTreeViewEx::mousePressEvent(QMouseEvent* event)
{
    // The row button has no action of its own yet.
    if (IsOnRowButton(event->pos()))
        qDebug() << "Click";
    QTreeView::mousePressEvent(event);
}
