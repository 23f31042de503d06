/*
 * Finds the table row that holds a button placed in a cell's container widget, and that row's key
 * item. RowOf scans the cells for the button's parent; KeyItem builds on it and logs each failure.
 * logAt writes under the caller's file and line from LogSite instead of this file's, so the log
 * points at the slot that asked.
 */
#include "common/cell_button_row.h"

#include "base/sys_log.h"

#include <QTableWidget>

namespace CellButtonRow {

namespace {

void logAt(const LogSite& site, int level, const QString& text)
{
    // The file name goes through OmniloLogSource; the process id and thread id are added to the
    // line.
    CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(),
                                           QThread::currentThreadId(),
                                           level,
                                           OmniloLogSource(site.file).c_str(),
                                           site.line,
                                           text);
}

} // namespace

int RowOf(const QTableWidget* table, const QWidget* button)
{
    // The container, not the button, is the cell widget, so its parent is what is compared.
    const QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!table || !cell)
        return -1;
    // Every cell is compared, rows times columns; a 100-row, 5-column table takes up to 500
    // lookups.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->cellWidget(row, column) == cell)
                return row;
        }
    }
    return -1;
}

QTableWidgetItem* KeyItem(const QTableWidget* table,
                          const QWidget* button,
                          int keyColumn,
                          int rowLevel,
                          const LogSite& site)
{
    const int row = RowOf(table, button);
    // A null table or button and a button in no cell all end here, logged at the caller's level.
    if (row < 0) {
        logAt(site, rowLevel, QStringLiteral("Invalid row [%1]").arg(row));
        return nullptr;
    }
    QTableWidgetItem* item = table->item(row, keyColumn);
    // The row exists but has no item in keyColumn; the null is still returned.
    if (!item)
        logAt(site, 4, QStringLiteral("pItem is null"));
    return item;
}

} // namespace CellButtonRow
