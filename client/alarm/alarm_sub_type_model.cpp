/*
 * Table model over the dialog's chosen sub type ids. Column 0 is a check box backed by
 * m_tickedIds, column 1 the name asked from the service on each read, and column 2 the group text.
 * Rows index the borrowed list directly. OnChangePos swaps its entries when ModelEx reports a
 * move, so the dialog's order follows the table.
 */
#include "alarm/alarm_sub_type_model.h"

#include "base/svc.h"
#include "common/alarm_sub_type_group.h"

#include <QTableView>

AlarmSubTypeModel::AlarmSubTypeModel(QTableView* view, QList<qint64>* ids, QObject* parent)
    : ModelEx(view, parent)
    , m_ids(ids)
{
    m_headerTexts = QStringList{QStringLiteral("√"), tr("Name"), tr("Type")};
    if (view)
        view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &ModelEx::changePos, this, &AlarmSubTypeModel::OnChangePos);
}

int AlarmSubTypeModel::rowCount(const QModelIndex& parent) const
{
    // Without a list the table has no rows.
    return parent.isValid() || !m_ids ? 0 : m_ids->size();
}

int AlarmSubTypeModel::columnCount(const QModelIndex&) const
{
    return 3;
}

QVariant AlarmSubTypeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const qint64 id = m_ids->at(index.row());
    // Ticks are kept by id, not by row, so a tick follows its sub type when rows are swapped.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_tickedIds.contains(id) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 1: {
            std::string name;
            Svc()->AlarmGetSubTypeName(id, name);
            return QString::fromUtf8(name.c_str());
        }
        case 2: return AlarmSubTypeGroup::GroupText(id);
        default: return QString();
        }
    }
    return ModelEx::data(index, role);
}

bool AlarmSubTypeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    // Edits to other roles or columns report success but store nothing.
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const qint64 id = m_ids->at(index.row());
    // Any value other than Unchecked counts as ticked.
    if (value.toInt() == Qt::Unchecked)
        m_tickedIds.removeOne(id);
    else
        m_tickedIds.append(id);
    emit dataChanged(index, index);
    return true;
}

void AlarmSubTypeModel::OnChangePos(int i, int j)
{
    // Out-of-range positions are ignored, leaving the list as it is.
    if (m_ids && i >= 0 && j >= 0 && i < m_ids->size() && j < m_ids->size())
        m_ids->swapItemsAt(i, j);
}
