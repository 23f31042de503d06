#pragma once

#include "alarm_plan_records.h"

#include <QList>
#include <QWidget>

#include <list>

class AlarmConfigLinkLive;
class AlarmConfigLinkPreset;
class AlarmConfigLinkSwitch;
class AlarmConfigLinkWall;
class AlarmConfigSrcList;

namespace Ui {
class AlarmConfigLinkAction;
}

// The wizard's third step: for each alarm source of the plan, what its alarm triggers. It
// keeps its own copy of the rules and shows one source's actions in its tabs at a time.
class AlarmConfigLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkAction(QWidget* parent);
    ~AlarmConfigLinkAction() override;

    void SetLinkRules(std::list<CAlarmLinkRule>& rules);
    void SetAlarmSources(QList<CAlarmSrcBean>& sources);
    void GetLinkRules(std::list<CAlarmLinkRule>& rules);
    void SaveActions(CAlarmLinkRule& rule);
    void ShowActions(const CAlarmLinkRule& rule);

    const CAlarmSrcBean& currentSource() const { return curSrc; }
    const std::list<CAlarmLinkRule>& rules() const { return linkRules; }
    AlarmConfigSrcList* srcList() const;
    AlarmConfigLinkLive* liveTab() const;
    AlarmConfigLinkPreset* presetTab() const;
    AlarmConfigLinkSwitch* switchTab() const;
    AlarmConfigLinkWall* wallTab() const;

public slots:
    void OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc);
    void OnLinkLiveActionChanged(qint32& lOtherActionCount);
    void OnLinkPresetActionChanged(qint32& lOtherActionCount);
    void OnLinkSwitchActionChanged(qint32& lOtherActionCount);
    void OnLinkWallActionChanged(qint32& lOtherActionCount);

private:
    CAlarmLinkRule* RuleOf(const CAlarmSrcBean& src);
    // The actions of one list of the rules of every source but the current one.
    template<class Count>
    qint32 OthersCount(Count count) const;

    Ui::AlarmConfigLinkAction* ui; // owned
    CAlarmSrcBean curSrc;
    std::list<CAlarmLinkRule> linkRules;
};
