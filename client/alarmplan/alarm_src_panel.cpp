/*
 * Narrows the device tree to alarm sources. SetSourceFilter stores the mask, channel type and bell
 * kind and rebuilds the tree. On each build, FilterDevice then picks the devices and
 * GetChannelList picks their channels.
 */
#include "alarmplan/alarm_src_panel.h"

#include "base/svc.h"

namespace {
const int kSrcDeviceMode = 10;
const int kSrcAnyBell = 2;
} // namespace

AlarmSrcPanel::AlarmSrcPanel(QWidget* parent)
    : DevicePanel(parent)
{
    SetShowCounts(false);
    SetTreeMode(true, false, false, false);
}

AlarmSrcPanel::~AlarmSrcPanel()
{
    DetachEvents();
}

void AlarmSrcPanel::SetSourceFilter(int mask, int channelType, int bell)
{
    m_mask = mask;
    m_channelType = channelType;
    m_bell = bell;
    // Channel counts are shown only when channels are listed.
    SetShowCounts(channelType != kSrcDeviceMode);
    ResetTree();
}

bool AlarmSrcPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    keepNode = false;
    if ((device.deviceType & m_mask) == 0)
        return false;
    // keepNode is set only in device mode (10), where the device itself is the source.
    keepNode = m_channelType == kSrcDeviceMode;
    return true;
}

void AlarmSrcPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    out.clear();
    if (const int rc = Svc()->DevGetChannelList(device, tagChannelType(m_channelType),
                                                m_channelType == CHN_VIDEO ? 1u : 0u, out)) {
        ShowError(rc);
        return;
    }
    // Bell channels of another kind are dropped unless the filter is 2, which means any kind.
    if (m_channelType == CHN_RING && m_bell != kSrcAnyBell)
        out.remove_if([this](const CChannelBean& c) { return c.bellKind != m_bell; });
}
