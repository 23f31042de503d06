/*
 * Serves a page-owned list of group members as a four-column table. Check marks are kept as member
 * ids in the public m_lstCheckedId, so callers can read and set them directly. Display text,
 * colour and check state are looked up from the shared row list. setData and CheckAll change only
 * the id list, and OnChangePos swaps rows in the shared list when the base model emits changePos.
 * CheckAll collects each row's id and visibility from the view and leaves the decision to the
 * static CheckAllIds.
 */
#include "devices/group_dev_model_ex.h"

#include "common/shared_tables.h"
#include "common/txt_err_code.h"
#include "svc_types.h"

#include <QTableView>

GroupDevModelEx::GroupDevModelEx(QTableView* view, QList<CGroupDevBean>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    m_headerTexts << QStringLiteral("√") << tr("Name") << tr("IP Address") << tr("Status");
    SetIpColumn(2);
    connect(this, &ModelEx::changePos, this, &GroupDevModelEx::OnChangePos);
}

int GroupDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int GroupDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QString GroupDevModelEx::StatusText(int status)
{
    // An online status reads plainly; any other status shows, inside the parentheses, the error
    // text TxtErrCode gives for that code.
    if (IsOnlineState(status))
        return tr("Online");
    return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrTextNoStop(status));
}

QVariant GroupDevModelEx::data(const QModelIndex& index, int role) const
{
    // Columns past 3 and rows past the end of the list get no data.
    if (!index.isValid() || !m_rows || index.row() >= m_rows->size() || index.column() > 3)
        return QVariant();
    const CGroupDevBean& row = m_rows->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 1: return row.m_strName;
        case 2: return row.m_strAddress;
        case 3: return StatusText(row.m_nStatus);
        default: return QString();
        }
    case Qt::ForegroundRole:
        // The whole row takes one of two theme colours, chosen by whether the member is online.
        return ThemeColors[IsOnlineState(row.m_nStatus) ? 7 : 8];
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return m_lstCheckedId.contains(row.m_nMemberId) ? Qt::Checked : Qt::Unchecked;
        return ModelEx::data(index, role);
    default:
        return ModelEx::data(index, role);
    }
}

bool GroupDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_rows || index.row() >= m_rows->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const qlonglong id = m_rows->at(index.row()).m_nMemberId;
        const int state = value.toInt();
        // Only full Checked or Unchecked change the list, and an id is never added twice; any
        // other state still emits dataChanged.
        if (state == Qt::Unchecked)
            m_lstCheckedId.removeOne(id);
        else if (state == Qt::Checked && !m_lstCheckedId.contains(id))
            m_lstCheckedId.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

QList<qlonglong> GroupDevModelEx::CheckAllIds(const QList<qlonglong>& checked,
                                              const QList<qlonglong>& rows,
                                              const QList<bool>& shown)
{
    QList<qlonglong> result;
    // Equal sizes count as everything checked. Example: rows [5, 6, 7] with checks [5, 6, 7] give
    // no checks; checks [5] with shown [true, false, true] give [5, 7].
    if (checked.size() == rows.size())
        return result;
    for (int i = 0; i < rows.size(); ++i) {
        // shown.value gives false past its end, so a row without a visibility flag stays
        // unchecked. A repeated id is kept only once.
        if (shown.value(i) && !result.contains(rows.at(i)))
            result.append(rows.at(i));
    }
    return result;
}

void GroupDevModelEx::CheckAll()
{
    if (!m_rows)
        return;
    QList<qlonglong> ids;
    QList<bool> shown;
    for (int row = 0; row < m_rows->size(); ++row) {
        ids.append(m_rows->at(row).m_nMemberId);
        // Without a view, every row counts as shown.
        shown.append(!m_view || !m_view->isRowHidden(row));
    }
    m_lstCheckedId = CheckAllIds(m_lstCheckedId, ids, shown);
    Refresh();
}

void GroupDevModelEx::OnChangePos(int a, int b)
{
    if (m_rows && a >= 0 && b >= 0 && a < m_rows->size() && b < m_rows->size())
        m_rows->swapItemsAt(a, b);
}
