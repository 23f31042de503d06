#pragma once

#include "cloud/dev_cloud_share_list.h"

// The devices other accounts share with this one that the client manages, on the cloud
// device page.
class DevCloudShare : public DevCloudShareList
{
    Q_OBJECT

public:
    explicit DevCloudShare(QWidget* parent = nullptr)
        : DevCloudShareList(DEV_CLOUD_SHARED_MANAGED, parent)
    {
    }
};
