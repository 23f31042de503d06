#pragma once

#include "cloud/cloud_manage_delegate.h"

// The managed shared devices' cells, painted as the managed own devices' are.
class CloudShareManageDelegate : public CloudManageDelegate
{
    Q_OBJECT

public:
    using CloudManageDelegate::CloudManageDelegate;
};
