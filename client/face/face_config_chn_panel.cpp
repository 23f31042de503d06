/*
 * Narrows the device tree for face monitoring. Devices without the task capability bit are
 * dropped, each device's video channels are fetched, and a channel that a monitoring task watches
 * gets the monitor-sign overlay before the base filter runs.
 */
#include "face/face_config_chn_panel.h"

#include "base/svc.h"

FaceConfigChnPanel::FaceConfigChnPanel(QWidget* parent)
    : DevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
}

FaceConfigChnPanel::~FaceConfigChnPanel()
{
    // Event detachment happens before the panel is destroyed.
    DetachEvents();
}

void FaceConfigChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    if (const int rc = Svc()->DevGetChannelList(device, CHN_VIDEO, 1, out))
        ShowError(rc);
}

bool FaceConfigChnPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    // A capability of 0x06 has the 0x04 bit and passes to the base filter. A capability of 0x03
    // does not, and the device is filtered out.
    if ((device.nFaceCapability & kTaskCapability) == 0)
        return false;
    return DevicePanel::FilterDevice(device, keepNode);
}

bool FaceConfigChnPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    overlays.clear();
    if (Svc()->isFaceChnMonitor(channel.id) == 1)
        overlays.append(QStringLiteral(":/pic/status/monitor_sign.png"));
    return DevicePanel::FilterChannel(channel, overlays);
}
