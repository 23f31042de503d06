#include "cloud/cloud_dev_manage_model_ex.h"

#include <QTableView>

CloudDevManageModelEx::CloudDevManageModelEx(QTableView* view, QList<CDeviceBean>* devices,
                                             QObject* parent)
    : CloudListModel(view, devices, parent)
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
    if (!m_view)
        return;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const bool match =
            displayText(m_devices->at(row), 6).toString().contains(keyword, Qt::CaseInsensitive);
        m_view->setRowHidden(row, !match);
    }
    StoreFilterKeyword(keyword);
}

QVariant CloudDevManageModelEx::displayText(const CDeviceBean& device, int column) const
{
    switch (column) {
    case 0: return QString();
    case 1: return device.managed ? tr("Yes") : tr("No");
    case 2: return QString::fromUtf8(device.name.c_str());
    case 3: return localName(device.id);
    case 4: return QString::fromUtf8(device.model.c_str());
    case 5: return QString::fromUtf8(device.address.c_str());
    case 6: return device.online ? tr("Online") : tr("Offline");
    default: return QVariant();
    }
}

bool CloudDevManageModelEx::rowOnline(const CDeviceBean& device) const
{
    return device.online != 0;
}
