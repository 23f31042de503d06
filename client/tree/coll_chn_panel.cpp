/*
 * Narrows the logic device tree to video channels of one use type. Device filtering and both
 * channel-list queries pass m_useType on to the service manager, and any error code is shown to
 * the user.
 */
#include "tree/coll_chn_panel.h"

#include "tree/tree_node_type.h"
#include "tree/treemodel.h"

#include "service_manager.h"

CollChnPanel::CollChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
}

CollChnPanel::CollChnPanel(QWidget* parent, int useType, bool dragEnable, bool dragOffline)
    : LogicDevicePanel(parent)
    , m_useType(useType)
{
    SetTreeMode(true, dragEnable, dragOffline, false);
}

void CollChnPanel::SetUseType(int useType)
{
    m_useType = useType;
    // Rebuilds at once, so the tree shows the channels of the new use type.
    ReloadTree(true);
}

bool CollChnPanel::GetCheckedChannelIds(QList<qlonglong>& out, bool treeOrder)
{
    out.clear();
    // Each channel once: the same camera ticked under two groups is one channel to add and
    // one against the limit.
    GetModel()->GetCheckedIds(out, TREE_NODE_VIDEO, treeOrder, true);
    return !out.isEmpty();
}

void CollChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    // A nonzero return code is shown as an error; out keeps whatever the call left in it.
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(
            device, CHN_VIDEO, static_cast<unsigned int>(m_useType), out))
        ShowError(rc);
}

bool CollChnPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    // Only devices of classes 0, 4 and 5 reach the base filter; every other class is dropped.
    if (device.deviceClass != 0 && device.deviceClass != 4 && device.deviceClass != 5)
        return false;
    return DevicePanel::FilterDevice(device, keepNode);
}

void CollChnPanel::GetLogicChannelList(qlonglong group, std::list<CChannelBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(
            group, CHN_VIDEO, static_cast<unsigned int>(m_useType), out))
        ShowError(rc);
}
