#pragma once

class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The row of a button that sits in a container widget of a table cell, and that row's key
// item. Failures go to the system log under the caller's source and line.
namespace CellButtonRow {

// Where a log line is written from.
struct LogSite
{
    const char* file;
    int line;
};

// The row whose cell widget is the button's container (its parent), -1 when none is; found
// by the cell, so that a table that is hidden or not laid out yet still answers.
int RowOf(const QTableWidget* table, const QWidget* button);

// The item of keyColumn in the button's row. A row that cannot be found logs
// "Invalid row [%1]" at rowLevel, a row without the item "pItem is null" at level 4; both
// give null.
QTableWidgetItem* KeyItem(const QTableWidget* table,
                          const QWidget* button,
                          int keyColumn,
                          int rowLevel,
                          const LogSite& site);

} // namespace CellButtonRow

#define OMNILO_LOG_SITE (CellButtonRow::LogSite{__FILE__, __LINE__})
