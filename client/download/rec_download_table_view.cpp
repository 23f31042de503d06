/*
 * Turns presses on a table's button cells into signals: columns 4 and 5 emit btn_operator, 6 and 7
 * emit btn_openfolder_del, after the base class has handled the press.
 */
#include "download/rec_download_table_view.h"

#include <QMouseEvent>

RecDownloadTableView::RecDownloadTableView(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
}

void RecDownloadTableView::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex hit = indexAt(event->pos());
    if (!hit.isValid())
        return;
    if (hit.column() == 4 || hit.column() == 5)
        emit btn_operator(hit.row(), hit.column());
    else if (hit.column() == 6 || hit.column() == 7)
        emit btn_openfolder_del(hit.row(), hit.column());
}
