#pragma once

#include "tree/logic_device_panel.h"

// The report's channel tree: the counting video channels of the encoding devices, ticked
// to be counted; nothing is dragged.
class PassengerVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PassengerVideoChnPanel(QWidget* parent = nullptr);
    ~PassengerVideoChnPanel() override;

protected:
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;
};
