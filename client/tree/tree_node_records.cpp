/*
 * Builds the CTreeItemBean records of organisation, device and channel nodes from the service
 * records, and picks device icons and node types. record fills the fields common to every kind of
 * node. Org, Device and Channel call record with their own node type and then adjust the result.
 * DeviceIcon looks up a per-device-type table of icon paths and chooses among them by online state
 * and update flag.
 */
#include "tree/tree_node_records.h"

#include "device_records.h"

#include <QCoreApplication>

namespace TreeNodeRecords {

namespace {

// Three resource paths shared by one group of device types.
struct DeviceIcons
{
    const char* online;
    const char* updateOnline; // when the device's update flag is set; null: as online
    const char* offline;
};

// Several device type values share one icon set. Any type not listed gets the unknown-device
// icons.
DeviceIcons iconsOf(int deviceType)
{
    switch (deviceType) {
    case 1:
        return {":/pic/tree_node/dev_nvr.png", ":/picomnilo/tree_node/refresh_dev_notify.png",
                ":/pic/tree_node/dev_nvr_offline.png"};
    case 2: case 256: case 1024: case 2048:
        return {":/pic/tree_node/dev_ipc.png", nullptr, ":/pic/tree_node/dev_ipc_offline.png"};
    case 4: case 8:
        return {":/pic/tree_node/dev_dc.png", nullptr, ":/pic/tree_node/dev_dc_offline.png"};
    case 16:
        return {":/pic/tree_node/dev_ec.png", nullptr, ":/pic/tree_node/dev_ec_offline.png"};
    case 32:
        return {":/pic/tree_node/dev_vms.png", nullptr, ":/pic/tree_node/dev_vms_offline.png"};
    case 64: case 4096: case 8192:
        return {":/pic/tree_node/dev_da.png", nullptr, ":/pic/tree_node/dev_da_offline.png"};
    case 128: case 512:
        return {":/pic/tree_node/dev_ADU.png", nullptr, ":/pic/tree_node/dev_ADU_offline.png"};
    case 36868: case 36869:
        return {":/pic/tree_node/cloud_dev.png", ":/picomnilo/tree_node/cloud_dev_update.png",
                ":/picomnilo/tree_node/cloud_dev_off.png"};
    default:
        return {":/pic/tree_node/dev_unknown.png", nullptr, ":/pic/tree_node/dev_unknown_offline.png"};
    }
}

QString utf8(const std::string& text)
{
    // Converts exactly size() bytes rather than stopping at the first null byte.
    return QString::fromUtf8(text.data(), int(text.size()));
}

CTreeItemBean record(qlonglong id, const std::string& name, int status, int nodeType)
{
    CTreeItemBean bean;
    bean.id = id;
    bean.name = utf8(name);
    bean.status = status;
    bean.nodeType = nodeType;
    return bean;
}

} // namespace

int ChannelNodeType(const CChannelBean& channel)
{
    switch (channel.chnType) {
    case CHN_VIDEO: return TREE_NODE_VIDEO;
    case CHN_DECODE: return TREE_NODE_DECODE;
    // Ring channels get the same node type as alarm inputs.
    case CHN_ALARM_IN:
    case CHN_RING: return TREE_NODE_ALARM_IN;
    case CHN_ALARM_OUT: return TREE_NODE_ALARM_OUT;
    // Audio kind 0 gives TREE_NODE_AUDIO; any other kind gives TREE_NODE_AUDIO_OTHER.
    case CHN_AUDIO: return channel.audioKind == 0 ? TREE_NODE_AUDIO : TREE_NODE_AUDIO_OTHER;
    case CHN_ALARM_POINT: return TREE_NODE_ALARM_POINT;
    case CHN_DOOR: return TREE_NODE_DOOR;
    // 0 marks a channel type that has no node.
    default: return 0;
    }
}

int OrgNodeType(int kind)
{
    switch (kind) {
    case ORG_PHYSICAL: return TREE_NODE_ORG;
    case ORG_LOGIC_GROUP: return TREE_NODE_GROUP;
    default: return TREE_NODE_ANY;
    }
}

QString DeviceIcon(const CDeviceBean& device)
{
    const DeviceIcons icons = iconsOf(device.deviceType);
    // Offline takes precedence over the update flag.
    if (!IsOnlineState(device.status))
        return QLatin1String(icons.offline);
    // The update icon is used only when the flag is set and the table has one. A device of type 2
    // with its flag set still shows the plain online icon, because its updateOnline is null.
    if (device.updateFlag != 0 && icons.updateOnline)
        return QLatin1String(icons.updateOnline);
    return QLatin1String(icons.online);
}

bool IsCloudMarked(int deviceType)
{
    return deviceType == 36870 || deviceType == 36871;
}

CTreeItemBean Org(const COrgBean& org)
{
    CTreeItemBean bean = record(org.id, org.name, 0, OrgNodeType(org.kind));
    if (org.id == 1)
        bean.name = QCoreApplication::translate("DevicePanel", "root");
    return bean;
}

CTreeItemBean Device(const CDeviceBean& device)
{
    return record(device.id, device.name, device.status, TREE_NODE_DEVICE);
}

CTreeItemBean Channel(const CChannelBean& channel)
{
    // Left at "any" for a type without node; such channels are not added.
    const int type = ChannelNodeType(channel);
    // Channel status comes from the channel's state field.
    CTreeItemBean bean = record(channel.id, channel.name, channel.state, type ? type : TREE_NODE_ANY);
    // Under a device node, sortChildren in the model orders channels by this key before their
    // names.
    bean.sortKey = channel.orderNo;
    return bean;
}

QString Counts(int online, int total)
{
    // The online count comes first: Counts(3, 5) gives "(3/5)".
    return QStringLiteral("(%1/%2)").arg(online).arg(total);
}

} // namespace TreeNodeRecords
