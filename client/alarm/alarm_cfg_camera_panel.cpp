/*
 * Camera tree for choosing alarm sources, by organisation and by logic group. It asks the service
 * for the cameras with the camera-alarm capability, drops excluded cameras and those whose device
 * Accepts rejects, and marks cloud devices with an overlay icon.
 */
#include "alarm/alarm_cfg_camera_panel.h"

#include "tree/tree_node_type.h"

#include "service_manager.h"

AlarmCfgCameraPanel::AlarmCfgCameraPanel(QWidget* parent)
    : AlarmSourcePanel<LogicDevicePanel>(TREE_NODE_VIDEO, parent)
{
    SetShowCounts(true);
    SetTreeMode(false, false, false, false);
}

void AlarmCfgCameraPanel::TakeChannels(int rc, std::list<CChannelBean>& out)
{
    // On error the message is shown and whatever the query left in out is cleared, so that device
    // or group lists no cameras.
    if (rc) {
        ShowError(rc);
        out.clear();
    }
}

void AlarmCfgCameraPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    TakeChannels(CServiceManager::GetInstance()->DevGetChannelList(
                     device, CHN_VIDEO, CHN_CAP_CAMERA_ALARM, out),
                 out);
}

void AlarmCfgCameraPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    TakeChannels(CServiceManager::GetInstance()->DevGetLogicChannelList(
                     groupId, CHN_VIDEO, CHN_CAP_CAMERA_ALARM, out),
                 out);
}

bool AlarmCfgCameraPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // Excluded cameras are dropped before any service query.
    if (m_excluded.contains(channel.id))
        return false;
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(DevIdOfChannel(channel.id), device);
    // The capability is checked by the camera's own id, apart from the device record read above.
    if (!AlarmSourceRules::HasCapability(channel.id, CHN_CAP_CAMERA_ALARM))
        return false;
    if (AlarmSourceRules::IsCloudDeviceType(device.deviceType))
        overlays.append(QStringLiteral(":/pic/status/cloud_sign.png"));
    return Accepts(device);
}
