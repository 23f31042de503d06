#include "cloud/cloud_list_model.h"

#include "base/svc.h"

#include <QColor>
#include <QTableView>

CloudListModel::CloudListModel(QTableView* view, QList<CDeviceBean>* devices, QObject* parent)
    : ModelEx(view, parent)
    , m_devices(devices)
{
    connect(this, &ModelEx::changePos, this, &CloudListModel::OnChangePos);
}

int CloudListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_devices ? 0 : m_devices->size();
}

QString CloudListModel::localName(qint64 id)
{
    return QString::fromUtf8(Svc()->MyCloudGetAlias(id).c_str());
}

QVariant CloudListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_devices || index.row() >= m_devices->size())
        return QVariant();
    const CDeviceBean& device = m_devices->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(device, index.column());
    case Qt::ForegroundRole:
        return rowOnline(device) ? QColor(0xff, 0xff, 0xff) : QColor(0x93, 0x9f, 0xb1);
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return m_ticks.contains(device.id) ? Qt::Checked : Qt::Unchecked;
        break;
    default:
        break;
    }
    return ModelEx::data(index, role);
}

bool CloudListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_devices)
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0 && index.row() < m_devices->size()) {
        const qint64 id = m_devices->at(index.row()).id;
        if (value.toInt() == Qt::Unchecked) {
            m_ticks.untick(id);
            emit dataChanged(index, index);
        } else if (value.toInt() == Qt::Checked) {
            m_ticks.tick(id);
            emit dataChanged(index, index);
        }
    }
    return true;
}

void CloudListModel::ToggleCheckAll()
{
    QList<qint64> visible;
    for (int row = 0; m_devices && row < m_devices->size(); ++row) {
        if (!m_view || !m_view->isRowHidden(row))
            visible.append(m_devices->at(row).id);
    }
    m_ticks.toggleAll(m_devices ? m_devices->size() : 0, visible);
    Refresh();
}

void CloudListModel::OnChangePos(int a, int b)
{
    if (m_devices && a >= 0 && b >= 0 && a < m_devices->size() && b < m_devices->size())
        m_devices->swapItemsAt(a, b);
}
