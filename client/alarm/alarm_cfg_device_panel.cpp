#include "alarm/alarm_cfg_device_panel.h"

#include "tree/tree_node_type.h"

AlarmCfgDevicePanel::AlarmCfgDevicePanel(QWidget* parent)
    : AlarmSourcePanel<DevicePanel>(TREE_NODE_DEVICE, parent)
{
    SetShowCounts(false);
    SetTreeMode(false, false, false, false);
}

void AlarmCfgDevicePanel::GetChannelList(DEV_ID, std::list<CChannelBean>& out)
{
    // Devices only: no channel is listed or asked for.
    out.clear();
}

bool AlarmCfgDevicePanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    if (!AlarmSourceRules::HasCapability(DevIdOfChannel(device.id), CHN_CAP_DEVICE_ALARM))
        return false;
    if (!Accepts(device))
        return false;
    if (!DevicePanel::FilterDevice(device, keepNode))
        return false;
    if (device.deviceClass != 0)
        return false;
    // A device is a node of its own even without channels.
    keepNode = true;
    return true;
}
