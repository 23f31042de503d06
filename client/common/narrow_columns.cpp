/*
 * Lowers the header minimum before setting the width, since the header would otherwise widen the
 * column back up to that minimum.
 */
#include "common/narrow_columns.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

void SetColumnWidth(QTableView* view, int column, int width)
{
    QHeaderView* header = view->horizontalHeader();
    header->setMinimumSectionSize(std::min(header->minimumSectionSize(), width));
    view->setColumnWidth(column, width);
}
