/*
 * Table model over the account's managed cloud devices in eight columns. The Status text comes
 * from the shared status-code table, and the row colour follows IsCloudOnline on the numeric
 * status. Column 7, the operation column, returns no display text.
 */
#include "cloud/cloud_dev_model_ex.h"

#include "common/dev_status_text.h"

CloudDevModelEx::CloudDevModelEx(QTableView* view, QList<CDeviceBean>* devices, QObject* parent)
    : CloudListModelOf<CDeviceBean>(view, devices, parent)
{
    m_headerTexts << QStringLiteral("√") << tr("Cloud Name") << tr("Local Name") << tr("Model")
                  << tr("Device Configuration") << tr("IP Address") << tr("Status")
                  << tr("Operation");
    SetIpColumn(5);
}

int CloudDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 8;
}

QString CloudDevModelEx::StatusText(int status)
{
    // Status 4 is shown with the text of code 5023; every other code is looked up as it is.
    return DevStatusText::Text(status == 4 ? 5023 : status);
}

QVariant CloudDevModelEx::displayText(int row, int column) const
{
    const CDeviceBean& device = deviceAt(row);
    switch (column) {
    case 0: return QString();
    case 1: return QString::fromUtf8(device.name.c_str());
    case 2: return localName(device.id);
    case 3: return QString::fromUtf8(device.model.c_str());
    case 4: return QString::fromUtf8(device.deviceConfig.c_str());
    case 5: return QString::fromUtf8(device.address.c_str());
    case 6: return StatusText(device.status);
    default: return QVariant();
    }
}

bool CloudDevModelEx::rowOnline(const CDeviceBean& device) const
{
    return IsCloudOnline(device.status);
}
