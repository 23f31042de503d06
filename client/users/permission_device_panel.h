#pragma once

#include "tree/device_panel.h"

#include <functional>

// The devices a device right covers: organisations and encoding devices, no channels.
class PermissionDevicePanel : public DevicePanel
{
    Q_OBJECT

public:
    explicit PermissionDevicePanel(QWidget* parent = nullptr);

    // Shows only the resources `offered` accepts (all when it is empty) and rebuilds the tree.
    void SetOffered(const std::function<bool(qint64)>& offered);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;

private:
    std::function<bool(qint64)> m_offered;
};
