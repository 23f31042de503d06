/*
 * Keeps ticks as record ids, not row numbers. setData adds or removes the id of the row, and
 * CheckData reports whether a row's id is held. The base model's changePos, connected in the
 * constructor, makes the derived model swap its records while the base sorts.
 */
#include "common/id_check_model.h"

#include <QTableView>

IdCheckModel::IdCheckModel(QTableView* view, QObject* parent)
    : ModelEx(view, parent)
{
    connect(this, &ModelEx::changePos, this, &IdCheckModel::OnChangePos);
}

QVariant IdCheckModel::CheckData(const QModelIndex& index, int role) const
{
    if (role != Qt::CheckStateRole || index.column() != kCheckColumn)
        return {};
    return m_checkedIds.contains(IdAt(index.row())) ? Qt::Checked : Qt::Unchecked;
}

bool IdCheckModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == kCheckColumn) {
        const int id = IdAt(index.row());
        // Qt::Unchecked is 0, so both Checked and PartiallyChecked tick the row.
        if (value.toInt() == 0)
            m_checkedIds.removeOne(id);
        else
            m_checkedIds.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

void IdCheckModel::CheckAll()
{
    // Example: 5 rows with 5 ticks clears every tick; 3 ticks with 2 rows hidden ticks the 3
    // visible rows.
    const bool allTicked = m_checkedIds.size() == rowCount();
    m_checkedIds.clear();
    if (!allTicked) {
        for (int row = 0; row < rowCount(); ++row) {
            if (!m_view || !m_view->isRowHidden(row))
                m_checkedIds.append(IdAt(row));
        }
    }
    Refresh();
}

void IdCheckModel::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < rowCount() && b < rowCount())
        SwapRows(a, b);
}
