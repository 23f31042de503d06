#include "access/device_class_panel.h"

DeviceClassPanel::DeviceClassPanel(const QList<int>& classes, QWidget* parent)
    : DevicePanel(parent)
    , m_classes(classes)
{
    SetTreeMode(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    // From the next rebuild on (the first comes when the panel shows) without counts.
    SetShowCounts(false);
}

DeviceClassPanel::~DeviceClassPanel()
{
    DetachEvents();
}

void DeviceClassPanel::GetChannelList(DEV_ID, std::list<CChannelBean>& out)
{
    // Devices only: their doors and alarm points are the table's.
    out.clear();
}

bool DeviceClassPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    if (!m_classes.contains(device.deviceClass))
        return false;
    keepNode = true;
    return true;
}
