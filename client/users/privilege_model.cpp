/*
 * A table model over a list of PermissionItem it does not own. Column 0 shows a tick, kept in
 * tickedPermissions by permission id rather than by row, and column 2 shows the name. Backgrounds
 * mark the view's current row and the hovered row. setData ticks a single row, and ToggleCheckAll
 * ticks or clears every row the view shows.
 */
#include "users/privilege_model.h"

#include <QColor>
#include <QTableView>

PrivilegeModel::PrivilegeModel(QTableView* view, QList<PermissionItem>* items, QObject* parent)
    : QAbstractTableModel(parent)
    , items(items)
    , view(view)
{
    headers << QStringLiteral("√") << QStringLiteral(" ") << tr("User Permissions");
}

int PrivilegeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !items ? 0 : items->size();
}

int PrivilegeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant PrivilegeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const PermissionItem& item = items->at(index.row());
    if (role == Qt::DisplayRole && index.column() == 2)
        return item.name;
    if (role == Qt::CheckStateRole && index.column() == 0)
        return tickedPermissions.contains(item.id) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::BackgroundRole) {
        // The current row's colour comes before the hover colour, and the hover colour comes
        // before the base colour.
        if (view && view->currentIndex().isValid() && view->currentIndex().row() == index.row())
            return QColor(QStringLiteral("#4f6381"));
        if (index.row() == hoverRow)
            return QColor(QStringLiteral("#5a7091"));
        return QColor(QStringLiteral("#404d61"));
    }
    return QVariant();
}

QVariant PrivilegeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < headers.size())
        return headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PrivilegeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool PrivilegeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole
        || index.column() != 0)
        return false;
    const int id = items->at(index.row()).id;
    // Unchecked removes every copy of the id. Checked adds the id once. Any other state returns
    // false and emits nothing.
    if (value.toInt() == Qt::Unchecked)
        tickedPermissions.removeAll(id);
    else if (value.toInt() == Qt::Checked && !tickedPermissions.contains(id))
        tickedPermissions.append(id);
    else if (value.toInt() != Qt::Checked)
        return false;
    emit dataChanged(index, index);
    return true;
}

void PrivilegeModel::ToggleCheckAll()
{
    // The decision rests on the count: the list is cleared only when it holds as many ids as there
    // are rows.
    if (tickedPermissions.size() == rowCount()) {
        tickedPermissions.clear();
        allChecked = false;
    } else {
        tickedPermissions.clear();
        for (int row = 0; row < rowCount(); ++row) {
            // Rows hidden in the view are not ticked.
            if (!view || !view->isRowHidden(row))
                tickedPermissions.append(items->at(row).id);
        }
        allChecked = true;
    }
    // Resetting the model repaints every tick and background.
    Reset();
}
