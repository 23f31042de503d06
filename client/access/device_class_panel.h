#pragma once

#include "tree/device_panel.h"

#include <QList>

// A tree of organisations and the devices of some device classes, as leaves without
// channels; a check change counts as a choice.
class DeviceClassPanel : public DevicePanel
{
    Q_OBJECT

public:
    DeviceClassPanel(const QList<int>& classes, QWidget* parent);
    ~DeviceClassPanel() override;

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;

private:
    QList<int> m_classes;
};
