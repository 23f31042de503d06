/*
 * Narrows LogicDevicePanel's tree to devices whose type shares a bit with m_deviceMask and
 * channels whose type is in m_types. SetFilter stores both and rebuilds the tree. Channel lists
 * are fetched one type at a time, video with the kMapVideoUse rights mask. Query errors are shown,
 * and that part is skipped.
 */
#include "map_chn_panel.h"

#include "service_manager.h"

namespace {
// The rights mask of the map's channel queries: video channels the user may see.
const unsigned int kMapVideoUse = 3;
} // namespace

MapChnPanel::MapChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(false, true, true, true);
}

MapChnPanel::~MapChnPanel()
{
    DetachEvents();
}

void MapChnPanel::SetFilter(int deviceTypeMask, const QList<int>& channelTypes)
{
    m_deviceMask = deviceTypeMask;
    m_types = channelTypes;
    ResetTree();
}

void MapChnPanel::SetDragEnabled(bool enable)
{
    SetTreeMode(false, enable, enable, enable);
}

void MapChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (int type : m_types) {
        std::list<CChannelBean> some;
        const unsigned int use = type == CHN_VIDEO ? kMapVideoUse : 0;
        // A failing type is reported and left out, while the other types still reach out. Types
        // other than video are queried with a mask of 0.
        if (const int rc = svc->DevGetChannelList(device, static_cast<tagChannelType>(type), use, some)) {
            ShowError(rc);
            continue;
        }
        out.splice(out.end(), some);
    }
}

bool MapChnPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    // A mask of 0 rejects every device before the base filter runs.
    if ((device.deviceType & m_deviceMask) == 0)
        return false;
    return LogicDevicePanel::FilterDevice(device, keepNode);
}

bool MapChnPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // overlays is cleared even for channels that this filter rejects.
    overlays.clear();
    if (!m_types.contains(channel.chnType))
        return false;
    return LogicDevicePanel::FilterChannel(channel, overlays);
}

void MapChnPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(groupId, CHN_VIDEO,
                                                                              kMapVideoUse, out))
        ShowError(rc);
}
