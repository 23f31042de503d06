#pragma once

#include "alarm_plan_records.h"
#include "alarmplan/alarm_config_link_tab.h"

#include <list>

// Go-to-preset actions of one alarm source, each with a preset number (0 none).
class AlarmConfigLinkPreset : public AlarmConfigLinkTab
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkPreset(QWidget* parent = nullptr);

    void SetLinkActions(const std::list<CLinkPresetBean>& actions);
    void GetLinkActions(std::list<CLinkPresetBean>& actions) const;

signals:
    void link_preset_changed(qint32& lOtherActionCount);

protected:
    void AddRowEditor(int row, CHN_ID channel, int value) override;
    qint32 AskOtherActionCount() override;
};
