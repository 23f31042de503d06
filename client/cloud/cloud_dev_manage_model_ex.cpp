/*
 * Table model over the account's own cloud devices in seven columns: check, added (managed), cloud
 * and local name, model, address and the device's online flag. Column 5 is registered as the IP
 * column. The keyword filter matches the Status text only.
 */
#include "cloud/cloud_dev_manage_model_ex.h"

CloudDevManageModelEx::CloudDevManageModelEx(QTableView* view, QList<CDeviceBean>* devices,
                                             QObject* parent)
    : CloudListModelOf<CDeviceBean>(view, devices, parent)
{
    m_headerTexts << QStringLiteral("√") << tr("Added") << tr("Cloud Name") << tr("Local Name")
                  << tr("Model") << tr("IP Address") << tr("Status");
    SetIpColumn(5);
}

int CloudDevManageModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 7;
}

void CloudDevManageModelEx::Filter(const QString& keyword)
{
    FilterColumn(keyword, 6);
}

QVariant CloudDevManageModelEx::displayText(int row, int column) const
{
    const CDeviceBean& device = deviceAt(row);
    switch (column) {
    // Column 0 has no text; its check box comes from the base model through CheckStateRole.
    case 0: return QString();
    case 1: return device.managed ? tr("Yes") : tr("No");
    case 2: return QString::fromUtf8(device.name.c_str());
    case 3: return localName(device.id);
    case 4: return QString::fromUtf8(device.model.c_str());
    case 5: return QString::fromUtf8(device.address.c_str());
    // Both the row colour and this text follow the online flag, not the numeric status.
    case 6: return device.online ? tr("Online") : tr("Offline");
    default: return QVariant();
    }
}

bool CloudDevManageModelEx::rowOnline(const CDeviceBean& device) const
{
    return device.online != 0;
}
