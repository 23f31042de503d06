#pragma once

#include "tree/logic_device_panel.h"

#include <QList>

// The e-map's drag source: the device and group tree restricted to the channel types of the
// active tab and the devices whose type shares a bit with its mask.
class MapChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit MapChnPanel(QWidget* parent = nullptr);
    ~MapChnPanel() override;

    void SetFilter(int deviceTypeMask, const QList<int>& channelTypes);
    void SetDragEnabled(bool enable);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;

private:
    QList<int> m_types;
    int m_deviceMask = 0;
};
