/*
 * Keeps the plan's link rules, one per alarm source, and shows the selected source's rule in four
 * action tabs. Choosing a source first saves the tabs into the previous source's rule, then shows
 * the new source's rule. GetLinkRules saves the current source the same way before copying the
 * rules out. SetAlarmSources adds an empty rule for each new source and drops the rules of sources
 * no longer present. When a tab changes, it asks how many actions of its kind the other sources
 * hold, and this page answers by summing over every rule but the current one.
 */
#include "alarmplan/alarm_config_link_action.h"
#include "ui_alarm_config_link_action.h"

#include "alarmplan/alarm_config_link_live.h"
#include "alarmplan/alarm_config_link_preset.h"
#include "alarmplan/alarm_config_link_switch.h"
#include "alarmplan/alarm_config_link_wall.h"
#include "alarmplan/alarm_config_src_list.h"

AlarmConfigLinkAction::AlarmConfigLinkAction(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkAction)
{
    ui->setupUi(this);
    // No source matches the library's default record of a source.
    curSrc.alarmType = -1;
    curSrc.sourceId = -1;
    ui->oSrcList->SetEditable(false);
    ui->tabWidget->setCurrentIndex(0);
    ui->frame_2->setObjectName(QStringLiteral("TableViewframe"));
    ui->btnTitle->setObjectName(QStringLiteral("PanelCtrl"));
    // Direct connections let the slots fill the reference arguments before the emitting widget
    // goes on.
    connect(ui->oSrcList, &AlarmConfigSrcList::click_alarm_src, this,
            &AlarmConfigLinkAction::OnSelAlarmSrc, Qt::DirectConnection);
    connect(ui->oLinkLive, &AlarmConfigLinkLive::link_live_changed, this,
            &AlarmConfigLinkAction::OnLinkLiveActionChanged, Qt::DirectConnection);
    connect(ui->oLinkPreset, &AlarmConfigLinkPreset::link_preset_changed, this,
            &AlarmConfigLinkAction::OnLinkPresetActionChanged, Qt::DirectConnection);
    connect(ui->oLinkSwitch, &AlarmConfigLinkSwitch::link_switch_changed, this,
            &AlarmConfigLinkAction::OnLinkSwitchActionChanged, Qt::DirectConnection);
    connect(ui->oLinkWall, &AlarmConfigLinkWall::link_wall_changed, this,
            &AlarmConfigLinkAction::OnLinkWallActionChanged, Qt::DirectConnection);
}

AlarmConfigLinkAction::~AlarmConfigLinkAction()
{
    delete ui;
    linkRules.clear();
}

AlarmConfigSrcList* AlarmConfigLinkAction::srcList() const
{
    return ui->oSrcList;
}

AlarmConfigLinkLive* AlarmConfigLinkAction::liveTab() const
{
    return ui->oLinkLive;
}

AlarmConfigLinkPreset* AlarmConfigLinkAction::presetTab() const
{
    return ui->oLinkPreset;
}

AlarmConfigLinkSwitch* AlarmConfigLinkAction::switchTab() const
{
    return ui->oLinkSwitch;
}

AlarmConfigLinkWall* AlarmConfigLinkAction::wallTab() const
{
    return ui->oLinkWall;
}

// Linear search by source equality. It returns null when no rule has that source, as for the -1
// source before any selection.
CAlarmLinkRule* AlarmConfigLinkAction::RuleOf(const CAlarmSrcBean& src)
{
    for (CAlarmLinkRule& rule : linkRules) {
        if (rule.src == src)
            return &rule;
    }
    return nullptr;
}

void AlarmConfigLinkAction::SetLinkRules(std::list<CAlarmLinkRule>& rules)
{
    // The caller may pass this page's own list, and the guard skips copying it onto itself.
    if (&rules != &linkRules)
        linkRules = rules;
    QList<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& rule : linkRules)
        sources << rule.src;
    ui->oSrcList->SetSources(sources);
}

void AlarmConfigLinkAction::SetAlarmSources(QList<CAlarmSrcBean>& sources)
{
    for (const CAlarmSrcBean& src : qAsConst(sources)) {
        if (RuleOf(src))
            continue;
        CAlarmLinkRule rule;
        // New rules start with ruleId -1 and no actions.
        rule.ruleId = -1;
        rule.src = src;
        linkRules.push_back(rule);
    }
    // After the additions, rules whose source has left the list are removed. For example, rules
    // for A and B with sources B and C give rules B and C: B keeps its actions and C starts empty.
    linkRules.remove_if([&sources](const CAlarmLinkRule& rule) { return !sources.contains(rule.src); });
    ui->oSrcList->SetSources(sources);
}

void AlarmConfigLinkAction::GetLinkRules(std::list<CAlarmLinkRule>& rules)
{
    // The tabs may hold unsaved edits for the current source, so they are saved into its rule
    // before the copy.
    if (CAlarmLinkRule* rule = RuleOf(curSrc))
        SaveActions(*rule);
    if (&rules != &linkRules)
        rules = linkRules;
}

void AlarmConfigLinkAction::SaveActions(CAlarmLinkRule& rule)
{
    ui->oLinkLive->GetLinkActions(rule.liveList);
    ui->oLinkPreset->GetLinkActions(rule.presetList);
    ui->oLinkSwitch->GetLinkActions(rule.switchList);
    ui->oLinkWall->GetLinkActions(rule.wallList);
}

void AlarmConfigLinkAction::ShowActions(const CAlarmLinkRule& rule)
{
    ui->oLinkLive->SetLinkActions(rule.liveList);
    ui->oLinkPreset->SetLinkActions(rule.presetList);
    ui->oLinkSwitch->SetLinkActions(rule.switchList);
    ui->oLinkWall->SetLinkActions(rule.wallList);
}

void AlarmConfigLinkAction::OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc)
{
    // Choosing the same source again keeps the tab edits as they are.
    if (oAlarmSrc == curSrc)
        return;
    if (CAlarmLinkRule* rule = RuleOf(curSrc))
        SaveActions(*rule);
    if (const CAlarmLinkRule* rule = RuleOf(oAlarmSrc))
        ShowActions(*rule);
    // curSrc changes only after the previous source's actions were saved.
    curSrc = oAlarmSrc;
}

// For example, with current source A, A holding 2 live actions and B holding 3, the live count is
// 3.
template<class Count>
qint32 AlarmConfigLinkAction::OthersCount(Count count) const
{
    qint32 total = 0;
    for (const CAlarmLinkRule& rule : linkRules) {
        if (rule.src != curSrc)
            total += qint32(count(rule));
    }
    return total;
}

void AlarmConfigLinkAction::OnLinkLiveActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OthersCount([](const CAlarmLinkRule& r) { return r.liveList.size(); });
}

void AlarmConfigLinkAction::OnLinkPresetActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OthersCount([](const CAlarmLinkRule& r) { return r.presetList.size(); });
}

void AlarmConfigLinkAction::OnLinkSwitchActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OthersCount([](const CAlarmLinkRule& r) { return r.switchList.size(); });
}

void AlarmConfigLinkAction::OnLinkWallActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = OthersCount([](const CAlarmLinkRule& r) { return r.wallList.size(); });
}
