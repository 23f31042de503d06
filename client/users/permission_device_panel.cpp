/*
 * A device tree without channels for editing rights. It shows only devices of class 0 whose type
 * is not 36867, 36868 or 36869 and that the offered predicate accepts.
 */
#include "users/permission_device_panel.h"

PermissionDevicePanel::PermissionDevicePanel(QWidget* parent)
    : DevicePanel(parent)
{
    SetTreeMode(false, false, false, false);
    // Ticking a node also emits sel_changed.
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    SetShowCounts(false);
}

void PermissionDevicePanel::GetChannelList(DEV_ID, std::list<CChannelBean>& out)
{
    out.clear();
}

void PermissionDevicePanel::SetOffered(const std::function<bool(qint64)>& offered)
{
    m_offered = offered;
    ReloadTree(false);
}

bool PermissionDevicePanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    // A device that is not shown is not kept as a node either.
    const bool shown = device.deviceClass == 0 && device.deviceType != 36867 &&
                       device.deviceType != 36868 && device.deviceType != 36869 &&
                       (!m_offered || m_offered(device.id));
    keepNode = shown;
    return shown;
}
