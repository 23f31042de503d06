#pragma once

#include "tree/c_tree_item_bean.h"

#include <QString>

struct CChannelBean;
struct CDeviceBean;
struct COrgBean;

// The records and icons of the organisation, device and channel nodes that the device
// panels build from the service library's records.
namespace TreeNodeRecords {

// The node type of a channel by its channel type; 0 for a type that gets no node.
int ChannelNodeType(const CChannelBean& channel);
// The node type of an organisation or group by its kind; "any" for other kinds.
int OrgNodeType(int kind);
QString DeviceIcon(const CDeviceBean& device);
// Cloud devices whose channels carry the cloud mark.
bool IsCloudMarked(int deviceType);

// The organisation with id 1 is named "root" whatever its stored name.
CTreeItemBean Org(const COrgBean& org);
CTreeItemBean Device(const CDeviceBean& device);
CTreeItemBean Channel(const CChannelBean& channel);
// Online and total counts as appended to a name: "(3/5)".
QString Counts(int online, int total);

} // namespace TreeNodeRecords
