#pragma once

// Reading the task tables (a check box in column 0, an operation cell of buttons) in tests.
#include <QCheckBox>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

namespace TaskTableProbe {

// The texts of a column, top down; an empty text for a row without an item there.
inline QStringList Column(QTableWidget* table, int column)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row)
        out << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return out;
}

// The index-th button of the row's operation cell: 0 edit, 1 delete, 2 the state switch.
inline QPushButton* RowButton(QTableWidget* table, int row, int operationColumn, int index)
{
    QWidget* cell = table->cellWidget(row, operationColumn);
    return cell ? cell->findChildren<QPushButton*>().value(index) : nullptr;
}

inline QCheckBox* RowBox(QTableWidget* table, int row)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
}

} // namespace TaskTableProbe
