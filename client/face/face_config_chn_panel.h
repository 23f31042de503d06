#pragma once

#include "tree/device_panel.h"

// The cameras a monitoring task can watch: the video channels of devices that run face
// tasks, with check boxes; a camera another task watches carries the monitor sign.
class FaceConfigChnPanel : public DevicePanel
{
    Q_OBJECT

public:
    explicit FaceConfigChnPanel(QWidget* parent = nullptr);
    ~FaceConfigChnPanel() override;

    // The capability bit of a device whose cameras run monitoring tasks.
    static constexpr int kTaskCapability = 0x04;

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
};
