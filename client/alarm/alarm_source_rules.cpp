/*
 * Answers the alarm source panels' questions about devices and tree nodes. Capability checks read
 * the channel record from the service manager and test one bit. Id lookups walk the tree model by
 * node type. The two free filters join the cloud type test with a capability bit: the device
 * filter checks it on the device's channel id, and the camera filter on a channel id built from
 * the channel index.
 */
#include "alarm/alarm_source_rules.h"

#include "base/sys_log.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include "service_manager.h"

bool IsDeviceAlarmCapable(const CDeviceBean& device)
{
    return !AlarmSourceRules::IsCloudDeviceType(device.deviceType) &&
           AlarmSourceRules::HasCapability(DevIdOfChannel(device.id), CHN_CAP_DEVICE_ALARM);
}

bool IsCameraAlarmCapable(int channelIndex, const CDeviceBean& device)
{
    return !AlarmSourceRules::IsCloudDeviceType(device.deviceType) &&
           AlarmSourceRules::HasCapability(MakeChannelId(device.id, channelIndex),
                                           CHN_CAP_CAMERA_ALARM);
}

namespace AlarmSourceRules {

bool IsCloudDeviceType(int deviceType)
{
    return deviceType == 36870 || deviceType == 36871;
}

bool HasCapability(qlonglong id, int bit)
{
    CChannelBean record;
    CServiceManager::GetInstance()->GetChnInfo(id, record);
    return (record.capFlags & bit) != 0;
}

bool ClickedSource(TreeModel* model, const QModelIndex& index, int nodeType, qlonglong& id)
{
    if (!index.isValid() || !index.model())
        return false;
    // A model that cannot map the index is logged and reports nothing.
    const TreeItem* item = model ? model->ItemOf(index) : nullptr;
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return false;
    }
    // A valid node of another type still returns true with -1, so the panel emits -1 for it.
    id = item->bean.nodeType == nodeType ? item->bean.IdValue() : -1;
    return true;
}

void AppendIds(const TreeModel* model, int nodeType, std::list<qlonglong>& out)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    for (const TreeItem* item : qAsConst(all)) {
        if (item->bean.nodeType == nodeType)
            out.push_back(item->bean.IdValue());
    }
}

QList<qlonglong> CheckedIdsWithout(const TreeModel* model, int nodeType, qlonglong source)
{
    QList<qlonglong> ids;
    model->GetCheckedIds(ids, nodeType, true, true);
    // removeAll drops every copy of source, not only the first.
    ids.removeAll(source);
    return ids;
}

} // namespace AlarmSourceRules
