/*
 * Declares the alarm output tab, whose rows have no editor column.
 */
#pragma once

#include "alarm_plan_records.h"
#include "alarmplan/alarm_config_link_tab.h"

#include <list>

// Alarm outputs one alarm source switches.
class AlarmConfigLinkSwitch : public AlarmConfigLinkTab
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkSwitch(QWidget* parent = nullptr);

    void SetLinkActions(const std::list<CLinkSwitchBean>& actions);
    void GetLinkActions(std::list<CLinkSwitchBean>& actions) const;

signals:
    void link_switch_changed(qint32& lOtherActionCount);

protected:
    // Empty because the table has no column after the channel.
    void AddRowEditor(int, CHN_ID, int) override {}
    qint32 AskOtherActionCount() override;
};
