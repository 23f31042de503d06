#pragma once

#include "tree/device_panel.h"

// The cameras of the alarm-to-wall task editor: video channels of encoding devices, with
// check boxes, dragged onto the task's canvas.
class WallTaskChnPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit WallTaskChnPanel(QWidget* parent = nullptr);
    ~WallTaskChnPanel() override;

protected:
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
};
