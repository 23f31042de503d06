/*
 * Declares the permission row and the model that shows it. The model reads a list and a view it
 * does not own, and it holds its own tick list, hover row and all-ticked flag.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// Only a pointer is kept, so a forward declaration is enough.
class QTableView;

// One row of the permission table.
struct PermissionItem
{
    // Ticks are stored by this id.
    int id = 0;
    QString name;
};

// The permission table: a tick, an empty column and the permission's name a row.
class PrivilegeModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    PrivilegeModel(QTableView* view, QList<PermissionItem>* items, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void ToggleCheckAll();
    // Emits nothing: the new hover colour appears when the view repaints.
    void SetHoverRow(int row) { hoverRow = row; }
    bool AllChecked() const { return allChecked; }
    // The reference lets callers change ticks directly, without dataChanged.
    QList<int>& TickedPermissions() { return tickedPermissions; }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    QList<PermissionItem>* items; // not owned
    // Only ToggleCheckAll sets this; a tick made through setData leaves it unchanged.
    bool allChecked = false;
    QList<int> tickedPermissions;
    QTableView* view; // not owned
    int hoverRow = -1;
    QStringList headers;
};
