/*
 * Serves the page's list of encoding devices as an eight-column table and keeps check marks apart
 * from the rows, as device ids in m_checkedIds. The list belongs to the page: this model reads it
 * through the pointer, replaces its contents inside a model reset in SetDevices, and swaps two
 * rows each time ModelEx emits changePos. Status text and colour come from DevStatusText. Checks
 * change one at a time through setData on column 0, or all at once through ToggleAllChecks, which
 * asks the view which rows are hidden.
 */
#include "devices/encode_dev_model_ex.h"

#include "common/dev_status_text.h"

#include "svc_types.h"

#include <QColor>
#include <QTableView>

EncodeDevModelEx::EncodeDevModelEx(QTableView* view, QList<CDeviceBean>* devices,
                                   QObject* parent)
    : ModelEx(view, parent)
    , m_devices(devices)
{
    InitHeaders();
    SetIpColumn(2);
    // Each changePos from the base model swaps the two rows in the shared list itself, not only in
    // the view.
    connect(this, &ModelEx::changePos, this, &EncodeDevModelEx::OnChangePos);
}

void EncodeDevModelEx::InitHeaders()
{
    m_headerTexts << QStringLiteral("√") << tr("Name") << tr("IP Address") << tr("Status")
                  << tr("Model") << tr("Device Configuration") << tr("Version Info")
                  << tr("Operation");
}

int EncodeDevModelEx::rowCount(const QModelIndex& parent) const
{
    // A null list or any child index gives no rows, so the table stays flat.
    return parent.isValid() || !m_devices ? 0 : m_devices->size();
}

int EncodeDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QString EncodeDevModelEx::StatusText(int status)
{
    return DevStatusText::Text(status);
}

QColor EncodeDevModelEx::StatusColor(int status)
{
    return DevStatusText::Color(status);
}

QVariant EncodeDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_devices || index.row() < 0 || index.row() >= m_devices->size())
        return QVariant();
    const CDeviceBean& device = m_devices->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checkedIds.contains(device.id) ? Qt::Checked : Qt::Unchecked;
    // The status colour is given for every column of the row, not only for Status.
    if (role == Qt::ForegroundRole)
        return StatusColor(device.status);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    // Column 0 shows only its checkbox, and the operation column has no display text, so it falls
    // to the default.
    case 0: return QString();
    case 1: return QString::fromUtf8(device.name.c_str());
    case 2:
        // The alternate address wins whenever it is set; the device's own address shows only when
        // the alternate is empty.
        return QString::fromUtf8(
            (device.altAddress.empty() ? device.address : device.altAddress).c_str());
    case 3: return StatusText(device.status);
    case 4: return QString::fromUtf8(device.model.c_str());
    case 5: return QString::fromUtf8(device.deviceConfig.c_str());
    case 6: return QString::fromUtf8(device.versionInfo.c_str());
    default: return QVariant();
    }
}

bool EncodeDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A valid row with any other role or column is accepted unchanged. For column 0, a zero value
    // removes the id and any other value appends it.
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const qint64 id = m_devices->at(index.row()).id;
        if (value.toInt() == 0)
            m_checkedIds.removeOne(id);
        else
            m_checkedIds.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

void EncodeDevModelEx::SetDevices(const QList<CDeviceBean>& devices)
{
    beginResetModel();
    *m_devices = devices;
    endResetModel();
    Refresh();
}

// Visible ids [3, 4] with checks [3, 4, 9] end with no checks; with checks [3] they end as [3, 4].
// With no visible row, allChecked stays true and every check is cleared.
void EncodeDevModelEx::ToggleAllChecks()
{
    QList<qint64> visible;
    bool allChecked = true;
    for (int row = 0; row < rowCount(); ++row) {
        if (m_view && m_view->isRowHidden(row))
            continue;
        const qint64 id = m_devices->at(row).id;
        visible.append(id);
        allChecked = allChecked && m_checkedIds.contains(id);
    }
    // Checks of rows the filter hides are dropped either way.
    m_checkedIds = allChecked ? QList<qint64>() : visible;
    Refresh();
}

void EncodeDevModelEx::OnChangePos(int a, int b)
{
    // Both positions must lie inside the list; otherwise the swap is skipped and the list stays as
    // it is.
    if (a >= 0 && b >= 0 && a < rowCount() && b < rowCount())
        m_devices->swapItemsAt(a, b);
}
