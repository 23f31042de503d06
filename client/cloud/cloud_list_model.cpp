/*
 * Implements the shared part of the cloud device table models. This covers the row count, a check
 * column backed by a tick list of device ids, white or grey text from rowOnline, toggling all
 * visible rows, the single-tick lookup and the text filter. Derived models supply the devices,
 * column texts and online state. Reorder requests from ModelEx arrive as changePos and swap the
 * underlying list's items.
 */
#include "cloud/cloud_list_model.h"

#include "base/svc.h"

#include "common_util.h"

#include <QColor>
#include <QTableView>

CloudListModel::CloudListModel(QTableView* view, QObject* parent)
    : ModelEx(view, parent)
{
    connect(this, &ModelEx::changePos, this, &CloudListModel::OnChangePos);
}

int CloudListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : deviceCount();
}

QString CloudListModel::localName(qint64 id)
{
    return QString::fromUtf8(Svc()->MyCloudGetAlias(id).c_str());
}

QString CloudListModel::expiryText(const CloudShareDevItem& item)
{
    return QString::fromUtf8(CCommonUtil::GetLocalTimeString(N_TIME_T(item.share.expiry)).c_str());
}

QVariant CloudListModel::data(const QModelIndex& index, int role) const
{
    // Rows past the device count return an empty value instead of reading past the list.
    if (!index.isValid() || index.row() >= deviceCount())
        return QVariant();
    const CDeviceBean& device = deviceAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), index.column());
    case Qt::ForegroundRole:
        return rowOnline(device) ? QColor(0xff, 0xff, 0xff) : QColor(0x93, 0x9f, 0xb1);
    case Qt::CheckStateRole:
        // Only column 0 carries a check state. Its state is looked up by device id, so a tick
        // follows its device when rows swap.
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
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0 && index.row() < deviceCount()) {
        const qint64 id = deviceAt(index.row()).id;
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
    // Rows hidden by the filter are left out, so the toggle covers only what the operator sees;
    // without a view, every row counts.
    for (int row = 0; row < deviceCount(); ++row) {
        if (!m_view || !m_view->isRowHidden(row))
            visible.append(deviceAt(row).id);
    }
    m_ticks.toggleAll(deviceCount(), visible);
    Refresh();
}

int CloudListModel::singleRow(bool& oneTicked) const
{
    oneTicked = m_ticks.size() == 1;
    if (!oneTicked)
        return -1;
    for (int row = 0; row < deviceCount(); ++row) {
        // With exactly one tick, the front of the id list is that device.
        if (deviceAt(row).id == m_ticks.ids().front())
            return row;
    }
    return -1;
}

void CloudListModel::FilterColumn(const QString& keyword, int column)
{
    if (!m_view)
        return;
    for (int row = 0; row < deviceCount(); ++row) {
        // An empty keyword matches every row, which shows the whole list again.
        const bool match = displayText(row, column).toString().contains(keyword, Qt::CaseInsensitive);
        m_view->setRowHidden(row, !match);
    }
    StoreFilterKeyword(keyword);
}

void CloudListModel::OnChangePos(int a, int b)
{
    // Positions outside the list are ignored.
    if (a >= 0 && b >= 0 && a < deviceCount() && b < deviceCount())
        swapRows(a, b);
}
