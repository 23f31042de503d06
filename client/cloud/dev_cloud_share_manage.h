#pragma once

#include "cloud/dev_cloud_share_list.h"

// Every device other accounts share with this one, in the device details dialog.
class DevCloudShareManage : public DevCloudShareList
{
    Q_OBJECT

public:
    explicit DevCloudShareManage(QWidget* parent = nullptr)
        : DevCloudShareList(DEV_CLOUD_SHARED, parent)
    {
    }

    void UpdateDevList(const std::list<CDeviceBean>& devices, qint64 managedCount,
                       bool clearChecks)
    {
        m_managedCount = managedCount;
        DevCloudShareList::UpdateDevList(devices, clearChecks);
    }

    qint64 managedCount() const { return m_managedCount; }

private:
    qint64 m_managedCount = 0;
};
