/*
 * Extends QTreeView for FileTreeModel. It mirrors collapse and expand into each item's expanded
 * flag, and tracks the mouse to show a "Download" tooltip over the kDownloadColumn cell of rows
 * whose bean.download is non-zero. It also marks such a cell's hover button for the painter. With
 * any other model, itemOf returns null and these handlers do nothing.
 */
#include "playback/file_tree_view_ex.h"

#include "playback/file_tree_model.h"
#include "playback/file_tree_view_header.h"

#include <QMouseEvent>
#include <QToolTip>

FileTreeViewEx::FileTreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, mouseMoveEvent would arrive only while a button is held down.
    setMouseTracking(true);
    connect(this, &QTreeView::collapsed, this, &FileTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &FileTreeViewEx::on_expanded);
    setHeader(new FileTreeViewHeader(this));
}

FileTreeItem* FileTreeViewEx::itemOf(const QModelIndex& index) const
{
    const auto* fileModel = qobject_cast<const FileTreeModel*>(model());
    return fileModel ? fileModel->ItemOf(index) : nullptr;
}

FileTreeItem* FileTreeViewEx::GetCurrentItem() const
{
    return itemOf(currentIndex());
}

void FileTreeViewEx::on_collapsed(QModelIndex index)
{
    if (FileTreeItem* item = itemOf(index))
        item->SetExpanded(false);
}

void FileTreeViewEx::on_expanded(QModelIndex index)
{
    if (FileTreeItem* item = itemOf(index))
        item->SetExpanded(true);
}

void FileTreeViewEx::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
}

void FileTreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    FileTreeItem* item = itemOf(index);
    if (item) {
        if (index.column() == kDownloadColumn && item->bean.download != 0) {
            QToolTip::showText(event->globalPos(), tr("Download"), this);
            // Over a download cell, hover button 0 is set and that cell is repainted; anywhere
            // else on the row it is reset to -1 without a repaint.
            item->SetHoverButton(0);
            update(index);
        } else {
            item->SetHoverButton(-1);
        }
    }
    // The base handler still runs, so QTreeView's own hover and selection behaviour keeps working.
    QTreeView::mouseMoveEvent(event);
}
