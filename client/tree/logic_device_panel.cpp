/*
 * Builds the channel tree from the roots the service library lists. The physical root is filled
 * from its organisation list through AddOrgNode. Each other root is filled by a recursive walk
 * over a logic group's sub-groups and channels. The walk adds a group node before its children and
 * sums online and total counts upward through the reference parameters. It takes the node out
 * again when nothing below it was added, and an empty root list falls back to the base panel's
 * tree.
 */
#include "tree/logic_device_panel.h"

#include "tree/tree_item.h"
#include "tree/tree_node_records.h"
#include "tree/treemodel.h"

#include "service_manager.h"

namespace {
const long long kPhysicalRoot = 1;
const long long kAllGroups = -1;
const long long kDefaultGroup = 1;
const int kSubGroupsOfAnyKind = 3;
} // namespace

LogicDevicePanel::LogicDevicePanel(QWidget* parent)
    : DevicePanel(parent)
{}

LogicDevicePanel::~LogicDevicePanel()
{
    // Before this part goes: a callback must not meet a panel that is half destroyed.
    DetachEvents();
}

void LogicDevicePanel::BuildTree()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> roots;
    // An error on the root list is shown and nothing is built.
    if (const int rc = svc->OrgGetRootOrgList(roots)) {
        ShowError(rc);
        return;
    }
    if (roots.empty()) {
        DevicePanel::BuildTree();
        return;
    }
    for (long long root : roots) {
        int online = 0;
        int total = 0;
        if (root == kPhysicalRoot) {
            std::list<COrgBean> orgs;
            if (const int rc = svc->OrgGetOrgList(0, orgs)) {
                ShowError(rc);
                return; // the roots after it are not built
            }
            for (const COrgBean& org : orgs)
                AddOrgNode(org, nullptr, online, total);
            continue;
        }
        COrgBean group;
        // A root whose group record cannot be read is skipped, and no error is shown.
        if (svc->OrgGetLogicOrgBean(root, group) == 0)
            AddLogicOrgNode(group, nullptr, online, total);
    }
}

TreeItem* LogicDevicePanel::AddLogicOrgNode(const COrgBean& group, TreeItem* parent, int& online,
                                            int& total)
{
    // Reset here, so the caller's counters hold only this group's subtree, whatever they held
    // before.
    online = 0;
    total = 0;
    std::list<CChannelBean> channels;
    GetLogicChannelList(group.id, channels);
    std::list<COrgBean> subGroups;
    // A failure leaves the group with its channels only.
    CServiceManager::GetInstance()->OrgGetSubOrgList(group.id, subGroups, kSubGroupsOfAnyKind);
    if (subGroups.empty() && channels.empty())
        return nullptr;

    TreeItem tmpl(nullptr);
    tmpl.bean = TreeNodeRecords::Org(group);
    tmpl.bean.name = group.id == kAllGroups ? tr("Group") : QString::fromUtf8(group.name.c_str());
    tmpl.icon = QStringLiteral(":/pic/widget/org_normal.png");
    TreeItem* node = GetModel()->AddItem(&tmpl, parent);
    // sub is a copy, so the default group's new name stays out of subGroups.
    for (COrgBean sub : subGroups) {
        if (sub.id == kDefaultGroup)
            sub.name = tr("Default Group").toUtf8().toStdString();
        int o = 0;
        int t = 0;
        AddLogicOrgNode(sub, node, o, t);
        // Example: sub-groups counting 3 online of 5 and 0 of 2, then four channels with one
        // online, give online 4 and total 11.
        online += o;
        total += t;
    }
    for (const CChannelBean& channel : channels) {
        AddChannelNode(channel, node);
        // A group counts every channel it holds, shown or not.
        ++total;
        if (IsOnlineState(channel.state))
            ++online;
    }
    // Sub-groups with nothing shown returned null, so a group whose channels also added no row
    // ends up empty here.
    if (!node->hasChildren()) {
        GetModel()->RemoveItem(node, parent);
        return nullptr;
    }
    AppendCounts(node, online, total);
    return node;
}

void LogicDevicePanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    CollectChannelTypes(
        [groupId](tagChannelType type, std::list<CChannelBean>& some) {
            return CServiceManager::GetInstance()->DevGetLogicChannelList(groupId, type, 0, some);
        },
        out);
}
