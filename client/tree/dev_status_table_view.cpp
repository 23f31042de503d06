/*
 * Handles left and right presses itself: a press on empty space clears the current index and stops
 * there, and one in column 0 at x up to kExpandAreaWidth emits expand_row before the normal press
 * handling.
 */
#include "tree/dev_status_table_view.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

DevStatusTableView::DevStatusTableView(QWidget* parent)
    : TableViewEx(parent)
{}

void DevStatusTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    viewport()->update();
    if (index.column() == 0 && event->pos().x() <= kExpandAreaWidth)
        emit expand_row(index.row());
    TableViewEx::mousePressEvent(event);
}
