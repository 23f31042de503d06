/*
 * Narrows the inherited device tree to people-counting video channels. Devices of classes 0, 4 and
 * 5 pass on to the base filter, channels must be video with a non-zero people count, and channel
 * lists are fetched from the service with the every-channel mask.
 */
#include "passenger/passenger_video_chn_panel.h"

#include "base/svc.h"

namespace {

// Every video channel, whatever rights or state it has: the counting flag decides.
constexpr unsigned kReportEveryChannel = 0xFFFFFFFF;

} // namespace

PassengerVideoChnPanel::PassengerVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
}

PassengerVideoChnPanel::~PassengerVideoChnPanel() = default;

bool PassengerVideoChnPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    const int cls = device.deviceClass;
    // Any other class is hidden before the base class sees it.
    if (cls != 0 && cls != 4 && cls != 5)
        return false;
    return LogicDevicePanel::FilterDevice(device, keepNode);
}

bool PassengerVideoChnPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // Non-video channels and channels with a zero people count are hidden before the base filter.
    if (channel.chnType != CHN_VIDEO || channel.peopleCount == 0)
        return false;
    return LogicDevicePanel::FilterChannel(channel, overlays);
}

void PassengerVideoChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    // A non-zero return code is shown to the user; the list is left as the service filled it.
    if (const int rc = Svc()->DevGetChannelList(device, CHN_VIDEO, kReportEveryChannel, out))
        ShowError(rc);
}

void PassengerVideoChnPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    if (const int rc = Svc()->DevGetLogicChannelList(groupId, CHN_VIDEO, kReportEveryChannel, out))
        ShowError(rc);
}
