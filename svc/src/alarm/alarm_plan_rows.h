#pragma once

#include "alarm_plan_records.h"
#include "batch_records.h"
#include "event_records.h"

#include <list>
#include <string>
#include <vector>

class QSqlQuery;

namespace omnilo::svc {

class Dispatcher;
class Store;

// The permission that writes alarm plans and tasks.
constexpr int kAlarmConfigurationRight = 2;
// The limits a stored plan keeps.
constexpr int kAlarmPlanNameMax = 64;
constexpr int kAlarmPlanRemarksMax = 128;
constexpr int kAlarmPlanSoundTextMax = 128; // in the stored form, never longer than the shown
constexpr int kAlarmPlanRulesMax = 128;
constexpr int kAlarmRuleActsMax = 16;  // of one kind in a rule
constexpr int kAlarmPlanActsMax = 256; // of one kind in the plan

// The plan summaries by id; false when the store fails.
bool ReadAlarmPlanInfos(Store& store, std::list<CAlarmPlanInfo>& plans);
// 0, 8 for an unknown id, or 1001.
int ReadAlarmPlan(Store& store, long long id, CAlarmPlanBean& plan);
// 2 when the name, the remarks, the sound text, the rules or the actions break a limit.
int CheckAlarmPlanFields(const CAlarmPlanBean& plan);
// Writes the plan's rules and actions in place of the stored ones, inside the caller's
// transaction. New rules and actions get their ids and the fields the library owns, which
// are written back into the plan.
bool WriteAlarmPlanRules(QSqlQuery& q, CAlarmPlanBean& plan);
bool DeleteAlarmPlanRows(QSqlQuery& q, long long planId);

// What the enabled plans whose hours hold the time ask for after the alarm: their live
// view actions, and the sound texts of the plans with sound on.
struct PlanFollowUps
{
    std::list<CLinkLiveBean> live;
    std::vector<std::string> soundTexts;
    std::vector<std::string> otherActions; // what the library only logs
};
PlanFollowUps AlarmPlanFollowUps(Store& store, const CAlarmBean& alarm, long long now);

// The summary of a template: its name and a description of its hours.
int ReadPlanTemplateInfo(Store& store, long long id, CPlanTemplateInfo& info);

// One event of group 12.
void RaiseAlarmPlanEvent(Dispatcher& dispatcher, int eventType);
// The ids of a batch, as the call log shows them.
std::list<long long> PlanBatchIds(const std::list<CBatchTaskResult>& items);

} // namespace omnilo::svc
