/*
 * Channel tree for a trigger action tab. The constructor fixes the channel type, the library
 * filter value and the device rule. FilterDevice applies the rule before the base filter, and
 * GetChannelList asks the library for channels of that type with that filter value.
 */
#include "alarmplan/link_panel_base.h"

#include "base/svc.h"

LinkPanelBase::LinkPanelBase(int channelType, unsigned filterValue, DeviceRule rule,
                             QWidget* parent)
    : DevicePanel(parent)
    , m_channelType(channelType)
    , m_filterValue(filterValue)
    , m_rule(rule)
{
    SetTreeMode(true, false, false, false);
}

LinkPanelBase::~LinkPanelBase()
{
    DetachEvents();
}

void LinkPanelBase::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    if (const int rc = Svc()->DevGetChannelList(device, tagChannelType(m_channelType),
                                                m_filterValue, out))
        ShowError(rc);
}

bool LinkPanelBase::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    const bool accepted = m_rule == EncodingClasses
                              ? (device.deviceClass == 0 || device.deviceClass == 4
                                 || device.deviceClass == 5)
                              : (device.deviceType & 0x3FFF) != 0;
    if (!accepted)
        return false;
    // A device the rule accepts still goes through the base panel's own filter, which also sets
    // keepNode.
    return DevicePanel::FilterDevice(device, keepNode);
}
