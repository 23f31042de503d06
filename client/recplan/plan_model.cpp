/*
 * Exposes the editor's PlanRow list as a two-column table, name then bar text. The list is read
 * live, so its size is always the row count. Edits are accepted but not stored.
 */
#include "recplan/plan_model.h"

#include "recplan/plan_row.h"

PlanModel::PlanModel(QTableView* view, QList<PlanRow*>* rows, QObject* parent)
    : ModelEx(nullptr, parent)
    , m_tableView(view)
    , m_rows(rows)
{
    m_checkable = false;
    m_headerTexts << QString() << QString();
}

int PlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int PlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const PlanRow* row = m_rows->at(index.row());
    if (index.column() == 0)
        return row->name;
    if (index.column() == 1)
        return row->bar;
    return QVariant();
}

// Reports success for any valid index without storing the value.
bool PlanModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}
