/*
 * Shows the shared devices the client manages as nine columns of a cloud list model. displayText
 * maps each column to a field of the device or of its share record, and rowOnline gives the base
 * class the cloud lists' online test.
 */
#include "cloud/cloud_share_dev_model_ex.h"

#include "common/dev_status_text.h"

CloudShareDevModelEx::CloudShareDevModelEx(QTableView* view, QList<CloudShareDevItem>* devices,
                                           QObject* parent)
    : CloudListModelOf<CloudShareDevItem>(view, devices, parent)
{
    m_headerTexts << QStringLiteral("√") << tr("Device Name") << tr("Model")
                  << tr("Device Configuration") << tr("IP Address") << tr("Status") << tr("Owner")
                  << tr("Valid Until") << tr("Operation");
    // Column 4 is the one displayText fills with the device address.
    SetIpColumn(4);
}

int CloudShareDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 9;
}

QString CloudShareDevModelEx::StatusText(int status)
{
    return DevStatusText::Text(status);
}

QVariant CloudShareDevModelEx::displayText(int row, int column) const
{
    const CloudShareDevItem& item = itemAt(row);
    switch (column) {
    // Column 0 has no text of its own.
    case 0: return QString();
    case 1: return QString::fromUtf8(item.device.name.c_str());
    case 2: return QString::fromUtf8(item.device.model.c_str());
    case 3: return QString::fromUtf8(item.device.deviceConfig.c_str());
    case 4: return QString::fromUtf8(item.device.address.c_str());
    case 5: return StatusText(item.device.status);
    case 6: return QString::fromUtf8(item.share.sharedTo.c_str());
    // Column 8, the operation column, and any index beyond it fall to the default and give an
    // empty QVariant.
    case 7: return expiryText(item);
    default: return QVariant();
    }
}

bool CloudShareDevModelEx::rowOnline(const CDeviceBean& device) const
{
    // Uses the same online status set as every other cloud list.
    return IsCloudOnline(device.status);
}
