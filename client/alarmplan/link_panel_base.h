#pragma once

#include "tree/device_panel.h"

// The channel tree of a trigger action tab: checkable, no drags, the channels of one type
// under the devices the tab can use.
class LinkPanelBase : public DevicePanel
{
    Q_OBJECT
public:
    enum DeviceRule {
        EncodingClasses, // device class 0, 4 or 5
        AnyLowTypeBit,   // device type & 0x3FFF not 0
    };
    LinkPanelBase(int channelType, unsigned filterValue, DeviceRule rule, QWidget* parent);
    ~LinkPanelBase() override;

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;

private:
    int m_channelType;
    unsigned m_filterValue;
    DeviceRule m_rule;
};
