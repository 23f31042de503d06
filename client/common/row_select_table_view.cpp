/*
 * Tracks the mouse and allows one selected row at a time. After the base class has handled each
 * selection change, the current row is reported; a row of -1 is not.
 */
#include "common/row_select_table_view.h"

RowSelectTableView::RowSelectTableView(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void RowSelectTableView::selectionChanged(const QItemSelection& selected,
                                          const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
    const int row = currentIndex().row();
    if (row != -1)
        emit rowSelectChanged(row);
}
