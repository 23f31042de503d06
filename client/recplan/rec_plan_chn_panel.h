#pragma once

#include "tree/logic_device_panel.h"

// The camera tree of the recording schedule page: the cameras that record by a plan.
class RecPlanChnPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit RecPlanChnPanel(QWidget* parent = nullptr);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;
};
