/*
 * Table model over devices that other accounts share with this one, in eight columns: check,
 * managed flag, name, model, address, owner, share end and online flag. The rows are
 * CloudShareDevItem records, whose device part gives the check ids and row colour. Column 4 is the
 * IP column. The filter matches the Status text only.
 */
#include "cloud/cloud_share_dev_manage_model_ex.h"

CloudShareDevManageModelEx::CloudShareDevManageModelEx(QTableView* view,
                                                       QList<CloudShareDevItem>* devices,
                                                       QObject* parent)
    : CloudListModelOf<CloudShareDevItem>(view, devices, parent)
{
    m_headerTexts << QStringLiteral("√") << tr("Added") << tr("Device Name") << tr("Model")
                  << tr("IP Address") << tr("Owner") << tr("Valid Until") << tr("Status");
    SetIpColumn(4);
}

int CloudShareDevManageModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 8;
}

void CloudShareDevManageModelEx::Filter(const QString& keyword)
{
    FilterColumn(keyword, 7);
}

QVariant CloudShareDevManageModelEx::displayText(int row, int column) const
{
    const CloudShareDevItem& item = itemAt(row);
    switch (column) {
    case 0: return QString();
    case 1: return item.device.managed ? tr("Yes") : tr("No");
    case 2: return QString::fromUtf8(item.device.name.c_str());
    case 3: return QString::fromUtf8(item.device.model.c_str());
    case 4: return QString::fromUtf8(item.device.address.c_str());
    // The Owner column reads share.sharedTo, which CloudShareDevItem::From fills from the device's
    // owner field.
    case 5: return QString::fromUtf8(item.share.sharedTo.c_str());
    case 6: return expiryText(item);
    // The Status text and the row colour both follow the device's online flag.
    case 7: return item.device.online ? tr("Online") : tr("Offline");
    default: return QVariant();
    }
}

bool CloudShareDevManageModelEx::rowOnline(const CDeviceBean& device) const
{
    return device.online != 0;
}
