#pragma once

#include "tree/device_panel.h"

// The devices a device right covers: organisations and encoding devices, no channels.
class PermissionDevicePanel : public DevicePanel
{
    Q_OBJECT

public:
    explicit PermissionDevicePanel(QWidget* parent = nullptr);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
};
