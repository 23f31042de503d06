/*
 * Builds the channel tree for the real-time counting view from a device's video channels that
 * count people, marking each row as it is built. The counting list is set from outside and only
 * reaches the rows at the next delayed rebuild; the playing mark is looked up in PassengerReal's
 * static pane registry. Rows get no buttons, logic groups give no channels, and the base panel
 * still decides which rows and device nodes stay.
 */
#include "passenger/passenger_real_chn_panel.h"

#include "passenger/passenger_real.h"

#include "base/svc.h"

namespace {

// Every video channel, whatever rights or state it has: the flag decides what is listed.
constexpr unsigned kEveryChannel = 0xFFFFFFFF;

} // namespace

PassengerRealChnPanel::PassengerRealChnPanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{
    SetTreeMode(true, true, false, true);
}

PassengerRealChnPanel::~PassengerRealChnPanel() = default;

void PassengerRealChnPanel::SetCountingChannels(const QList<CHN_ID>& channels)
{
    m_counting = channels;
    // The marks are worked out in FilterChannel as each row is built, so nothing shows until the
    // delayed rebuild runs.
    DelayRefreshTree();
}

void PassengerRealChnPanel::ClearCountingAndReset()
{
    m_counting.clear();
    ResetTree();
}

void PassengerRealChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    // The all-ones mask asks for every video channel; a nonzero return code is shown to the user,
    // and FilterChannel then picks the rows.
    if (const int rc = Svc()->DevGetChannelList(device, CHN_VIDEO, kEveryChannel, out))
        ShowError(rc);
}

bool PassengerRealChnPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // A channel that counts no people, or is not video, is dropped before its overlays are
    // touched.
    if (channel.peopleCount == 0 || channel.chnType != CHN_VIDEO)
        return false;
    // Cleared first so that only this channel's marks are passed on, the counting mark before the
    // playing mark.
    overlays.clear();
    if (m_counting.contains(channel.id))
        overlays.append(QStringLiteral(":/pic/status/chn_counting.png"));
    if (PassengerReal::hasPlayingWnd(channel.id))
        overlays.append(QStringLiteral(":/pic/status/playing_sign.png"));
    // The base panel still has the last word, with the overlays built here.
    return DevicePanel::FilterChannel(channel, overlays);
}

// Left empty so that channel rows show no buttons.
void PassengerRealChnPanel::GetChannelButtons(const CChannelBean&,
                                              QList<TreeItemButton>&,
                                              QStringList&)
{
}

// Left empty so that device rows show no buttons.
void PassengerRealChnPanel::GetDeviceButtons(const CDeviceBean&,
                                             QList<TreeItemButton>&,
                                             QStringList&)
{
}

bool PassengerRealChnPanel::ShowDeviceNode(bool keepNode, int channelCount, int deviceType)
{
    return DevicePanel::ShowDeviceNode(keepNode, channelCount, deviceType);
}

bool PassengerRealChnPanel::PruneDeviceNode(int descendantCount,
                                            int deviceType,
                                            const CDeviceBean& device)
{
    return DevicePanel::PruneDeviceNode(descendantCount, deviceType, device);
}

// Logic groups never add channels to this tree.
void PassengerRealChnPanel::GetLogicChannelList(qlonglong, std::list<CChannelBean>& out)
{
    out.clear();
}
