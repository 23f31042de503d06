#include "live/patrol_model.h"

#include <QTableView>

namespace {
enum ModelColumn { kCheckColumn = 0, kNameColumn, kRemarksColumn, kStatusColumn, kColumnCount };
} // namespace

PatrolModel::PatrolModel(QTableView* view, QList<CPatrolBean>* patrols, QObject* parent)
    : ModelEx(view, parent)
    , m_patrols(patrols)
{
    m_headerTexts = QStringList{QStringLiteral("√"), tr("Name"), tr("Remarks"), tr("Status")};
    connect(this, &ModelEx::changePos, this, &PatrolModel::OnChangePos);
}

int PatrolModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_patrols ? 0 : m_patrols->size();
}

int PatrolModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant PatrolModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CPatrolBean& patrol = m_patrols->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == kCheckColumn)
        return m_checkedIds.contains(int(patrol.id)) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case kNameColumn:
        return QString::fromUtf8(patrol.name.c_str());
    case kRemarksColumn:
        return QString::fromUtf8(patrol.remarks.c_str());
    case kStatusColumn:
        return patrol.enable != 0 ? tr("Enabled") : tr("Disabled");
    default:
        return QString();
    }
}

bool PatrolModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == kCheckColumn) {
        const int id = int(m_patrols->at(index.row()).id);
        if (value.toInt() == 0)
            m_checkedIds.removeOne(id);
        else
            m_checkedIds.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

void PatrolModel::Reload(const QList<CPatrolBean>& patrols)
{
    beginResetModel();
    *m_patrols = patrols;
    m_checkedIds.clear();
    endResetModel();
    Refresh();
}

void PatrolModel::CheckAll()
{
    const bool allTicked = m_checkedIds.size() == rowCount();
    m_checkedIds.clear();
    if (!allTicked) {
        for (int row = 0; row < rowCount(); ++row) {
            if (!m_view || !m_view->isRowHidden(row))
                m_checkedIds.append(int(m_patrols->at(row).id));
        }
    }
    Refresh();
}

void PatrolModel::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < rowCount() && b < rowCount())
        m_patrols->swapItemsAt(a, b);
}
