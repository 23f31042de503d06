#pragma once

#include "tree/device_panel.h"

// The device panel of the channel trees: the roots the service library lists, in its
// order; root 1 is the physical organisation tree, every other root a logic group with
// its sub-groups and channels.
class LogicDevicePanel : public DevicePanel
{
    Q_OBJECT

public:
    explicit LogicDevicePanel(QWidget* parent = nullptr);
    ~LogicDevicePanel() override;

    // A group node with its subtree; null when nothing of the group is shown.
    TreeItem* AddLogicOrgNode(const COrgBean& group, TreeItem* parent, int& online, int& total);

protected:
    void BuildTree() override;
    // The channels of one logic group, all channel types.
    virtual void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out);
};
