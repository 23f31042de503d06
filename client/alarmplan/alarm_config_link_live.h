#pragma once

#include "alarm_plan_records.h"
#include "alarmplan/alarm_config_link_tab.h"

#include <list>

// Live view actions of one alarm source, each with a play time.
class AlarmConfigLinkLive : public AlarmConfigLinkTab
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkLive(QWidget* parent = nullptr);

    void SetLinkActions(const std::list<CLinkLiveBean>& actions);
    void GetLinkActions(std::list<CLinkLiveBean>& actions) const;

signals:
    void link_live_changed(qint32& lOtherActionCount);

protected:
    void AddRowEditor(int row, CHN_ID channel, int value) override;
    qint32 AskOtherActionCount() override;
};
