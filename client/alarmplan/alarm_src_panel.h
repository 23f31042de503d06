#pragma once

#include "tree/device_panel.h"

// The devices or channels that can raise the alarm type chosen in the source step: devices
// whose type shares a bit with the mask, then their channels of one type (10: the devices
// alone), bell channels narrowed to one bell kind (2: any).
class AlarmSrcPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmSrcPanel(QWidget* parent);
    ~AlarmSrcPanel() override;

    // Stores the filter and builds the tree afresh.
    void SetSourceFilter(int mask, int channelType, int bell);
    int Mask() const { return m_mask; }
    int ChannelType() const { return m_channelType; }
    int Bell() const { return m_bell; }

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;

private:
    int m_mask = 0;
    int m_channelType = 10;
    int m_bell = 2;
};
