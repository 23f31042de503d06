/*
 * Presents a caller-owned list of discovered devices as a seven-column table, with column 0
 * holding a check flag stored in each row. The owner edits the list through ChangeRows, AppendRows
 * and CellsChanged, which wrap each change in the matching model notifications. While a text sort
 * or a keyword is set, they fall back to a reset and Refresh so rows take their sorted or filtered
 * places. A changePos signal from ModelEx swaps two rows of the list.
 */
#include "devices/on_line_dev_model_ex.h"

#include <QTableView>

OnLineDevModelEx::OnLineDevModelEx(QTableView* view, QList<COnLineDevBean>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    m_headerTexts << QStringLiteral("√") << tr("IP Address") << tr("Model")
                  << tr("Device Configuration") << tr("Serial No.") << tr("Version Info")
                  << tr("Added");
    SetIpColumn(1);
    connect(this, &ModelEx::changePos, this, &OnLineDevModelEx::OnChangePos);
}

int OnLineDevModelEx::rowCount(const QModelIndex& parent) const
{
    // A null list yields no rows.
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int OnLineDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 7;
}

QVariant OnLineDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_rows || index.row() >= m_rows->size() || index.column() > 6)
        return QVariant();
    const COnLineDevBean& row = m_rows->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 1: return QString::fromUtf8(row.address.c_str());
        case 2: return QString::fromUtf8(row.model.c_str());
        case 3: return QString::fromUtf8(row.deviceConfig.c_str());
        case 4: return QString::fromUtf8(row.serialNo.c_str());
        case 5: return QString::fromUtf8(row.versionInfo.c_str());
        case 6: return row.m_bAdded ? tr("Yes") : tr("No");
        default: return QString();
        }
    }
    // Column 0 shows only the check box; its display text is empty.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return row.m_bChecked ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool OnLineDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_rows || index.row() >= m_rows->size())
        return false;
    // Only the check of column 0 is editable; a partial check state counts as unchecked.
    if (role != Qt::CheckStateRole || index.column() != 0)
        return false;
    (*m_rows)[index.row()].m_bChecked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index);
    return true;
}

void OnLineDevModelEx::ChangeRows(const std::function<void()>& edit)
{
    // Begin before and end after the edit, as Qt requires for a reset.
    beginResetModel();
    edit();
    endResetModel();
}

// The check column has no texts: sorted by it, the rows keep their order.
bool OnLineDevModelEx::SortedByText() const
{
    return SortColumn() > 0;
}

bool OnLineDevModelEx::InsertsRows() const
{
    // Rows appended at the end are only in their right place when neither a keyword nor a text
    // order is set.
    return !SortedByText() && FilterKeyword().isEmpty();
}

void OnLineDevModelEx::AppendRows(int count, const std::function<void()>& append)
{
    if (count <= 0)
        return;
    if (!InsertsRows()) {
        ChangeRows(append);
        Refresh();
        return;
    }
    // Example: with 5 rows and count 3, rows 5 to 7 are announced before append runs.
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + count - 1);
    append();
    endInsertRows();
}

void OnLineDevModelEx::CellsChanged(int column, int first, int last)
{
    if (first > last)
        return;
    if (!InsertsRows()) {
        Refresh();
        return;
    }
    emit dataChanged(index(first, column), index(last, column));
}

void OnLineDevModelEx::CheckAll()
{
    if (!m_rows)
        return;
    // Example: three visible rows with two checked get all three checked; with all three checked,
    // a press clears them. A null view counts every row as visible.
    bool anyVisibleUnchecked = false;
    for (int row = 0; row < m_rows->size(); ++row) {
        if ((!m_view || !m_view->isRowHidden(row)) && !m_rows->at(row).m_bChecked)
            anyVisibleUnchecked = true;
    }
    for (int row = 0; row < m_rows->size(); ++row)
        (*m_rows)[row].m_bChecked =
            anyVisibleUnchecked && (!m_view || !m_view->isRowHidden(row));
    Refresh();
}

void OnLineDevModelEx::OnChangePos(int a, int b)
{
    // Out-of-range positions are ignored.
    if (m_rows && a >= 0 && b >= 0 && a < m_rows->size() && b < m_rows->size())
        m_rows->swapItemsAt(a, b);
}
