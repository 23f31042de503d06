/*
 * Builds the wall page's camera tree on top of LogicDevicePanel by overriding its hooks. Channel
 * lists come from the service manager, with errors shown through ShowError. Devices are kept only
 * for classes 0, 4 and 5, channels of two device types are dropped, and favourite stars are added
 * while m_showColButtons is set.
 */
#include "wall/page/wall_channel_panel.h"

#include "tree/treemodel.h"

#include "service_manager.h"

namespace {
// The wall's use of the channel queries.
const unsigned int kWallChannelUse = 3;
} // namespace

WallChannelPanel::WallChannelPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, true, true, false);
}

WallChannelPanel::~WallChannelPanel()
{
    DetachEvents();
}

void WallChannelPanel::SelectChannel(CHN_ID channel)
{
    GetModel()->SelectItem(QVariant(qlonglong(channel)), TREE_NODE_VIDEO);
}

void WallChannelPanel::OnShowColFlag(bool show)
{
    m_showColButtons = show;
}

void WallChannelPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    // A non-zero result is shown to the user; out keeps whatever the call put into it.
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_VIDEO,
                                                                         kWallChannelUse, out))
        ShowError(rc);
}

bool WallChannelPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    // Devices of any other class are rejected here without consulting the base filter.
    if (device.deviceClass != 0 && device.deviceClass != 4 && device.deviceClass != 5)
        return false;
    return LogicDevicePanel::FilterDevice(device, keepNode);
}

bool WallChannelPanel::FilterChannel(const CChannelBean& channel, QStringList&)
{
    // Cloud cameras cannot be decoded on a wall.
    const int type = deviceTypeOf(DevIdOfChannel(channel.id));
    return type != 36870 && type != 36871;
}

void WallChannelPanel::GetChannelButtons(const CChannelBean& channel,
                                         QList<TreeItemButton>& buttons,
                                         QStringList& hoverIcons)
{
    // Reads the flag OnShowColFlag sets, so the stars change only when the tree asks for buttons
    // again.
    if (m_showColButtons)
        AddFavouriteStar(channel, buttons, hoverIcons);
}

void WallChannelPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(
            groupId, CHN_VIDEO, kWallChannelUse, out))
        ShowError(rc);
}
