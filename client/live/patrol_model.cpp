/*
 * Presents the page's sequence list as four columns; the model reads the list through a pointer
 * and never owns it. Reload replaces the list through the base class's ReloadList, and the base
 * class reaches rows by id through IdAt and reorders them through SwapRows.
 */
#include "live/patrol_model.h"

#include <QTableView>

namespace {
enum PatrolModelColumn { kPatrolCheckColumn = 0, kNameColumn, kRemarksColumn, kStatusColumn, kPatrolColumnCount };
} // namespace

PatrolModel::PatrolModel(QTableView* view, QList<CPatrolBean>* patrols, QObject* parent)
    : IdCheckModel(view, parent)
    , m_patrols(patrols)
{
    m_headerTexts = QStringList{QStringLiteral("√"), tr("Name"), tr("Remarks"), tr("Status")};
}

int PatrolModel::rowCount(const QModelIndex& parent) const
{
    // There are no children, and no rows while the list pointer is null.
    return parent.isValid() || !m_patrols ? 0 : m_patrols->size();
}

int PatrolModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kPatrolColumnCount;
}

QVariant PatrolModel::data(const QModelIndex& index, int role) const
{
    // The range check comes first, so at() is only reached with a valid row.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CPatrolBean& patrol = m_patrols->at(index.row());
    // Every check-state request goes to CheckData, whatever the column.
    if (role == Qt::CheckStateRole)
        return CheckData(index, role);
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

void PatrolModel::Reload(const QList<CPatrolBean>& patrols)
{
    ReloadList(m_patrols, patrols);
}
