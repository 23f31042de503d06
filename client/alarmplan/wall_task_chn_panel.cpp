/*
 * Narrows the device tree to devices of classes 0, 4 and 5, and fills each device's channels with
 * its video channels for the task use, showing an error when that read fails.
 */
#include "alarmplan/wall_task_chn_panel.h"

#include "base/svc.h"

namespace {
// The channel query's use for cameras put on a task.
const unsigned int kTaskChannelUse = 1;
} // namespace

WallTaskChnPanel::WallTaskChnPanel(QWidget* parent)
    : DevicePanel(parent)
{
    SetTreeMode(true, true, true, false);
}

WallTaskChnPanel::~WallTaskChnPanel()
{
    DetachEvents();
}

bool WallTaskChnPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    const int cls = device.deviceClass;
    // Other classes are rejected before the base filter is consulted.
    if (cls != 0 && cls != 4 && cls != 5)
        return false;
    return DevicePanel::FilterDevice(device, keepNode);
}

void WallTaskChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    // A nonzero return code is shown as an error.
    if (const int rc = Svc()->DevGetChannelList(device, CHN_VIDEO, kTaskChannelUse, out))
        ShowError(rc);
}
