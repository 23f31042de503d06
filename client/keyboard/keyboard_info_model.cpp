/*
 * Shared base of the keyboard tables: it collects each row's keyboard number through the
 * subclass's IdAt and wraps every change of the entry list in a model reset.
 */
#include "keyboard/keyboard_info_model.h"

#include <QTableView>

KeyboardInfoModel::KeyboardInfoModel(QTableView* view, QObject* parent)
    : IdCheckModel(view, parent)
{
}

QList<int> KeyboardInfoModel::Numbers() const
{
    QList<int> numbers;
    const int rows = rowCount();
    numbers.reserve(rows);
    for (int row = 0; row < rows; ++row)
        numbers << IdAt(row);
    return numbers;
}

void KeyboardInfoModel::ChangeEntries(const std::function<void()>& change)
{
    beginResetModel();
    change();
    endResetModel();
    Refresh();
}

void KeyboardInfoModel::UncheckAllEntries()
{
    ClearChecked();
    // Only the check column is repainted, and an empty table emits nothing, because its last row
    // index would be -1.
    if (rowCount() > 0)
        emit dataChanged(index(0, kCheckColumn), index(rowCount() - 1, kCheckColumn));
}
