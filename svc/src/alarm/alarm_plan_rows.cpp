/*
 * Stores alarm plans, their ordered rules and each rule's actions across alarm_plan,
 * alarm_plan_rule and alarm_plan_act, and works out what enabled plans do for an alarm. Reads go
 * from plan rows to rules in order_no, then to actions joined back to their rules by id and sorted
 * into per-kind lists. WriteAlarmPlanRules deletes a plan's rules and actions and reinserts them,
 * filling the fields the library owns for actions the client made. AlarmPlanFollowUps keeps
 * enabled plans whose template hours cover now and takes the first rule matching the alarm.
 * ReadAlarmPlan and AlarmPlanFollowUps hold the store mutex; the write helpers run on the caller's
 * QSqlQuery.
 */
#include "alarm/alarm_plan_rows.h"

#include "core/dispatcher.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "recplan/plan_store.h"
#include "recplan/plan_timeline.h"
#include "site/site_rows.h"

#include "service_manager.h"
#include "svc_errors.h"

#include <QMutexLocker>
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>

namespace omnilo::svc {

namespace {

// The kinds of alarm_plan_act rows.
enum PlanActKind {
    // These values are stored in alarm_plan_act.kind, so renumbering them changes how existing
    // rows are read back.
    kPlanActWall = 0,
    kPlanActPreset = 1,
    kPlanActLive = 2,
    kPlanActSwitch = 3,
    kPlanActTvwall = 4,
    kPlanActDxTvwall = 5,
    kPlanActStore = 6,
    kPlanActText = 7,
};

// Column order must match the indexes 0 to 6 that readAlarmPlanInfo reads.
const char kAlarmPlanColumns[] =
    "id, template_id, enable, sound_enable, sound_text, name, remarks";

QString alarmPlanText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

std::string alarmPlanString(const QVariant& v)
{
    return v.toString().toUtf8().toStdString();
}

// Reads the query's current row.
CAlarmPlanInfo readAlarmPlanInfo(const QSqlQuery& q)
{
    CAlarmPlanInfo p;
    p.id = q.value(0).toLongLong();
    p.templateId = q.value(1).toLongLong();
    p.enable = q.value(2).toInt();
    p.soundEnable = q.value(3).toInt();
    p.soundText = alarmPlanString(q.value(4));
    p.name = alarmPlanString(q.value(5));
    p.remarks = alarmPlanString(q.value(6));
    return p;
}

// One stored action row, as read.
struct PlanActRow
{
    // What num1 to num3, text1 and text2 hold depends on kind; addAlarmPlanAct and
    // writeAlarmRuleActs use the same mapping.
    int kind = 0;
    CLinkActBean base;
    long long chnId = 0;
    long long num1 = 0;
    long long num2 = 0;
    long long num3 = 0;
    std::string text1;
    std::string text2;
};

void addAlarmPlanAct(CAlarmLinkRule& rule, const PlanActRow& r)
{
    // Copies the stored svc ids and value into the action's CLinkActBean base, so each read action
    // keeps its owned fields.
    auto withBase = [&r](auto act) {
        static_cast<CLinkActBean&>(act) = r.base;
        return act;
    };
    switch (r.kind) {
    // Wall actions have no base fields: num1 is the task id and num2 the play time.
    case kPlanActWall: rule.wallList.push_back({int(r.num1), int(r.num2)}); break;
    case kPlanActPreset: {
        CLinkPresetBean a = withBase(CLinkPresetBean());
        a.chnId = r.chnId;
        a.presetNo = int(r.num1);
        a.text1 = r.text1;
        a.text2 = r.text2;
        rule.presetList.push_back(a);
        break;
    }
    case kPlanActLive: {
        CLinkLiveBean a = withBase(CLinkLiveBean());
        a.chnId = r.chnId;
        a.playTime = int(r.num1);
        a.text1 = r.text1;
        rule.liveList.push_back(a);
        break;
    }
    case kPlanActSwitch: {
        CLinkSwitchBean a = withBase(CLinkSwitchBean());
        a.chnId = r.chnId;
        a.param = int(r.num1);
        a.text1 = r.text1;
        a.text2 = r.text2;
        rule.switchList.push_back(a);
        break;
    }
    case kPlanActTvwall: {
        CLinkTvwallBean a = withBase(CLinkTvwallBean());
        a.tvwallRef = r.num1;
        rule.tvwallList.push_back(a);
        break;
    }
    case kPlanActDxTvwall: {
        CLinkDXTvwallBean a = withBase(CLinkDXTvwallBean());
        a.dxRef1 = r.num1;
        a.dxRef2 = r.num2;
        a.dxValue = int(r.num3);
        rule.dxTvwallList.push_back(a);
        break;
    }
    case kPlanActStore: rule.storeList.push_back(withBase(CLinkStoreBean())); break;
    case kPlanActText: rule.textList.push_back(r.text1); break;
    // Rows of an unknown kind are dropped without error.
    default: break;
    }
}

// The rules of the plans with these ids, in order, each with its actions.
bool readAlarmPlanRules(Store& store, const QString& planFilter, const QVariantList& binds,
               std::map<long long, std::list<CAlarmLinkRule>>& rulesByPlan)
{
    // byId points into list elements of rulesByPlan. std::list and std::map keep those pointers
    // valid while more rules are pushed.
    std::map<long long, CAlarmLinkRule*> byId;
    bool ok = SelectRows(store,
                         QStringLiteral("SELECT id, plan_id, alarm_type, sub_type, src_id"
                                        " FROM alarm_plan_rule WHERE %1 ORDER BY plan_id,"
                                        " order_no")
                             .arg(planFilter),
                         binds,
                         [&](const QSqlQuery& q) {
                             CAlarmLinkRule rule;
                             rule.ruleId = q.value(0).toLongLong();
                             rule.src.alarmType = q.value(2).toInt();
                             rule.src.subType = q.value(3).toInt();
                             rule.src.sourceId = q.value(4).toLongLong();
                             auto& rules = rulesByPlan[q.value(1).toLongLong()];
                             rules.push_back(rule);
                             byId[rule.ruleId] = &rules.back();
                         });
    // With no rules the action query is skipped, and the result of the first query is returned.
    if (!ok || byId.empty())
        return ok;
    // The filter is rewritten to r.plan_id for the join, so it must name plan_id literally. For
    // example, "plan_id = ?" becomes "r.plan_id = ?", with the same binds.
    return SelectRows(store,
                      QStringLiteral("SELECT a.rule_id, a.kind, a.svc_id1, a.svc_id2, a.svc_id3,"
                                     " a.svc_value, a.chn_id, a.num1, a.num2, a.num3, a.text1,"
                                     " a.text2 FROM alarm_plan_act a JOIN alarm_plan_rule r"
                                     " ON r.id = a.rule_id WHERE %1 ORDER BY a.rule_id, a.kind,"
                                     " a.order_no")
                          .arg(QString(planFilter).replace(QStringLiteral("plan_id"),
                                                           QStringLiteral("r.plan_id"))),
                      binds,
                      [&](const QSqlQuery& q) {
                          // Actions whose rule was not loaded are skipped.
                          const auto rule = byId.find(q.value(0).toLongLong());
                          if (rule == byId.end())
                              return;
                          PlanActRow r;
                          r.kind = q.value(1).toInt();
                          r.base.svcId1 = q.value(2).toLongLong();
                          r.base.svcId2 = q.value(3).toLongLong();
                          r.base.svcId3 = q.value(4).toLongLong();
                          r.base.svcValue = q.value(5).toInt();
                          r.chnId = q.value(6).toLongLong();
                          r.num1 = q.value(7).toLongLong();
                          r.num2 = q.value(8).toLongLong();
                          r.num3 = q.value(9).toLongLong();
                          r.text1 = alarmPlanString(q.value(10));
                          r.text2 = alarmPlanString(q.value(11));
                          // Sorting by rule_id, kind and order_no keeps each kind's list in stored
                          // order.
                          addAlarmPlanAct(*rule->second, r);
                      });
}

QString alarmActChannelName(QSqlQuery& q, long long chnId)
{
    // Runs on the caller's query, so the lookup shares the writer's connection. A missing row or a
    // failed statement gives an empty name.
    if (RunStatement(q, QStringLiteral("SELECT name FROM channel WHERE id = ?"), {chnId}) &&
        q.next())
        return q.value(0).toString();
    return QString();
}

QString alarmActDeviceName(QSqlQuery& q, long long deviceId)
{
    if (RunStatement(q, QStringLiteral("SELECT name FROM device WHERE id = ?"), {deviceId}) &&
        q.next())
        return q.value(0).toString();
    return QString();
}

// The fields the library owns, filled for an action the client made.
void fillAlarmActOwned(CLinkActBean& act, long long planId, long long ruleId, long long target, int kind)
{
    // Only actions with svcId1 == -1 are filled; stored actions keep their values. Plan 5, rule 12
    // and a preset on channel 300 give svcId1 5, svcId2 12, svcId3 300 and svcValue 1.
    if (act.svcId1 != -1)
        return;
    act.svcId1 = planId;
    act.svcId2 = ruleId;
    act.svcId3 = target;
    act.svcValue = kind;
}

bool insertAlarmPlanAct(QSqlQuery& q, long long ruleId, int kind, int order, const CLinkActBean* base,
               long long chnId, long long num1, long long num2, long long num3,
               const std::string& text1, const std::string& text2)
{
    // A null base stores the fields of a default CLinkActBean.
    const CLinkActBean none;
    const CLinkActBean& b = base ? *base : none;
    return RunStatement(q,
                        QStringLiteral("INSERT INTO alarm_plan_act(rule_id, kind, order_no,"
                                       " svc_id1, svc_id2, svc_id3, svc_value, chn_id, num1,"
                                       " num2, num3, text1, text2)"
                                       " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {ruleId, kind, order, b.svcId1, b.svcId2, b.svcId3, b.svcValue, chnId,
                         num1, num2, num3, alarmPlanText(text1), alarmPlanText(text2)});
}

bool writeAlarmRuleActs(QSqlQuery& q, long long planId, CAlarmLinkRule& rule)
{
    const long long id = rule.ruleId;
    // order_no restarts at 0 for each kind. Actions are updated in place, so the caller's plan
    // sees the filled fields and names.
    int n = 0;
    for (const CLinkWallBean& a : rule.wallList) {
        if (!insertAlarmPlanAct(q, id, kPlanActWall, n++, nullptr, 0, a.taskId, a.playTime, 0, {}, {}))
            return false;
    }
    n = 0;
    for (CLinkPresetBean& a : rule.presetList) {
        if (a.svcId1 == -1) {
            fillAlarmActOwned(a, planId, id, a.chnId, kPlanActPreset);
            // The name is taken when the action is written, so later renames do not reach it.
            a.text1 = alarmActChannelName(q, a.chnId).toUtf8().toStdString();
            // presetNo 3 gives "Preset 3"; 0 or below gives an empty text.
            a.text2 = a.presetNo > 0 ? "Preset " + std::to_string(a.presetNo) : std::string();
        }
        if (!insertAlarmPlanAct(q, id, kPlanActPreset, n++, &a, a.chnId, a.presetNo, 0, 0, a.text1, a.text2))
            return false;
    }
    n = 0;
    for (CLinkLiveBean& a : rule.liveList) {
        if (a.svcId1 == -1) {
            fillAlarmActOwned(a, planId, id, a.chnId, kPlanActLive);
            a.text1 = alarmActChannelName(q, a.chnId).toUtf8().toStdString();
        }
        if (!insertAlarmPlanAct(q, id, kPlanActLive, n++, &a, a.chnId, a.playTime, 0, 0, a.text1, {}))
            return false;
    }
    n = 0;
    for (CLinkSwitchBean& a : rule.switchList) {
        if (a.svcId1 == -1) {
            fillAlarmActOwned(a, planId, id, a.chnId, kPlanActSwitch);
            a.param = 1; // switched on
            a.text1 = alarmActChannelName(q, a.chnId).toUtf8().toStdString();
            a.text2 = alarmActDeviceName(q, DevIdOfChannel(a.chnId)).toUtf8().toStdString();
        }
        if (!insertAlarmPlanAct(q, id, kPlanActSwitch, n++, &a, a.chnId, a.param, 0, 0, a.text1, a.text2))
            return false;
    }
    n = 0;
    for (const CLinkTvwallBean& a : rule.tvwallList) {
        if (!insertAlarmPlanAct(q, id, kPlanActTvwall, n++, &a, 0, a.tvwallRef, 0, 0, {}, {}))
            return false;
    }
    n = 0;
    for (const CLinkDXTvwallBean& a : rule.dxTvwallList) {
        if (!insertAlarmPlanAct(q, id, kPlanActDxTvwall, n++, &a, 0, a.dxRef1, a.dxRef2, a.dxValue, {}, {}))
            return false;
    }
    n = 0;
    for (const CLinkStoreBean& a : rule.storeList) {
        if (!insertAlarmPlanAct(q, id, kPlanActStore, n++, &a, 0, 0, 0, 0, {}, {}))
            return false;
    }
    n = 0;
    for (const std::string& text : rule.textList) {
        if (!insertAlarmPlanAct(q, id, kPlanActText, n++, nullptr, 0, 0, 0, 0, text, {}))
            return false;
    }
    return true;
}

QString templateDayRangeText(int first, int last)
{
    // Index 0 is empty so that day numbers 1 to 7 index Mon to Sun directly.
    static const char* const kDays[] = {"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    if (first == last)
        return QLatin1String(kDays[first]);
    return QLatin1String(kDays[first]) + QLatin1Char('-') + QLatin1String(kDays[last]);
}

// "Mon-Fri 08:00-18:00; Sat-Sun 00:00-24:00": the weekdays' periods, equal days joined.
QString templateHoursText(const CPlanBean& plan)
{
    QString days[8];
    for (int d = 1; d <= 7; ++d) {
        QStringList spans;
        for (const CTimePeriodBean& p : plan.dayPlans[size_t(d)].periods) {
            // Zero-length periods are skipped. left(5) turns "08:00:00" into "08:00".
            if (p.startTime == p.endTime)
                continue;
            spans << QString::fromStdString(p.startTime).left(5) + QLatin1Char('-') +
                         QString::fromStdString(p.endTime).left(5);
        }
        days[d] = spans.join(QStringLiteral(", "));
    }
    QStringList parts;
    for (int d = 1; d <= 7;) {
        int last = d;
        // Runs of consecutive days with equal text merge: Mon to Fri each "08:00-18:00" become
        // "Mon-Fri 08:00-18:00". Empty runs merge too and are dropped below.
        while (last < 7 && days[last + 1] == days[d])
            ++last;
        if (!days[d].isEmpty())
            parts << templateDayRangeText(d, last) + QLatin1Char(' ') + days[d];
        d = last + 1;
    }
    return parts.isEmpty() ? QStringLiteral("No hours") : parts.join(QStringLiteral("; "));
}

bool alarmPlanInHours(Store& store, long long templateId, long long now)
{
    // Template -1 means the plan has no hours limit.
    if (templateId == -1)
        return true;
    CPlanTemplateBean tmpl;
    // An unreadable template puts the plan out of hours.
    if (ReadTemplate(store, templateId, tmpl) != 0)
        return false;
    PlanTimeline::Change change;
    change.plan.planEnabled = 1;
    change.plan.plan = tmpl.plan;
    // One enabled change anchored at 1970-01-01 carries the template's week. The plan is in hours
    // when the one-second window starting at now has a non-empty allowed result.
    const PlanTimeline timeline(QDate(1970, 1, 1), {change});
    return !timeline.allowed(now, now + 1).empty();
}

bool alarmRuleSourceMatches(const CAlarmSrcBean& src, const CAlarmBean& alarm)
{
    // Both type and source must match exactly.
    if (src.alarmType != alarm.alarmType || src.sourceId != alarm.sourceId)
        return false;
    // Alarm host and door sources stand for one sub type each.
    return (src.alarmType != 701 && src.alarmType != 801) || src.subType == alarm.alarmSubType;
}

} // namespace

bool ReadAlarmPlanInfos(Store& store, std::list<CAlarmPlanInfo>& plans)
{
    std::list<CAlarmPlanInfo> found;
    if (!SelectRows(store,
                    QStringLiteral("SELECT %1 FROM alarm_plan ORDER BY id")
                        .arg(QLatin1String(kAlarmPlanColumns)),
                    {},
                    [&found](const QSqlQuery& q) { found.push_back(readAlarmPlanInfo(q)); }))
        return false;
    // plans is replaced only on success; on failure it is left as it was.
    plans.swap(found);
    return true;
}

int ReadAlarmPlan(Store& store, long long id, CAlarmPlanBean& plan)
{
    // The mutex is held across both the plan read and the rule read.
    QMutexLocker lock(&store.mutex());
    std::list<CAlarmPlanInfo> found;
    if (!SelectRows(store,
                    QStringLiteral("SELECT %1 FROM alarm_plan WHERE id = ?")
                        .arg(QLatin1String(kAlarmPlanColumns)),
                    {id},
                    [&found](const QSqlQuery& q) { found.push_back(readAlarmPlanInfo(q)); }))
        return SVC_ERR_DB_OPERATE;
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    std::map<long long, std::list<CAlarmLinkRule>> rules;
    if (!readAlarmPlanRules(store, QStringLiteral("plan_id = ?"), {id}, rules))
        return SVC_ERR_DB_OPERATE;
    CAlarmPlanBean read;
    static_cast<CAlarmPlanInfo&>(read) = found.front();
    // rules[id] gives an empty list for a plan with no rules. plan itself is assigned only after
    // every read succeeds.
    read.rules = rules[id];
    plan = read;
    return 0;
}

int CheckAlarmPlanFields(const CAlarmPlanBean& plan)
{
    // Lengths count QString UTF-16 units, not bytes, so "张伟" counts 2.
    const int nameLength = alarmPlanText(plan.name).size();
    if (nameLength < 1 || nameLength > kAlarmPlanNameMax ||
        alarmPlanText(plan.remarks).size() > kAlarmPlanRemarksMax ||
        alarmPlanText(plan.soundText).size() > kAlarmPlanSoundTextMax ||
        plan.rules.size() > size_t(kAlarmPlanRulesMax))
        return SVC_ERR_INVALID_PARAM;
    // Per-rule and per-plan limits apply to wall, preset, live and switch actions, in that order;
    // the remaining kinds are not counted here.
    size_t totals[4] = {0, 0, 0, 0};
    for (const CAlarmLinkRule& r : plan.rules) {
        const size_t sizes[4] = {
            r.wallList.size(), r.presetList.size(), r.liveList.size(), r.switchList.size()};
        for (int k = 0; k < 4; ++k) {
            if (sizes[k] > size_t(kAlarmRuleActsMax))
                return SVC_ERR_INVALID_PARAM;
            totals[k] += sizes[k];
        }
    }
    for (size_t total : totals) {
        if (total > size_t(kAlarmPlanActsMax))
            return SVC_ERR_INVALID_PARAM;
    }
    return 0;
}

bool DeleteAlarmPlanRows(QSqlQuery& q, long long planId)
{
    // Actions are deleted first, because their delete finds its rows through the rule rows removed
    // next.
    return RunStatement(q,
                        QStringLiteral("DELETE FROM alarm_plan_act WHERE rule_id IN"
                                       " (SELECT id FROM alarm_plan_rule WHERE plan_id = ?)"),
                        {planId}) &&
           RunStatement(q, QStringLiteral("DELETE FROM alarm_plan_rule WHERE plan_id = ?"), {planId});
}

bool WriteAlarmPlanRules(QSqlQuery& q, CAlarmPlanBean& plan)
{
    if (!DeleteAlarmPlanRows(q, plan.id))
        return false;
    int order = 0;
    for (CAlarmLinkRule& rule : plan.rules) {
        // A rule keeps its id unless another plan holds it.
        QVariant id;
        // The plan's own rules are already deleted, so a count of 0 means no other plan holds the
        // id. Otherwise the null id lets the database assign a new one.
        if (rule.ruleId > 0) {
            if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM alarm_plan_rule WHERE id = ?"),
                              {rule.ruleId}) ||
                !q.next())
                return false;
            if (q.value(0).toLongLong() == 0)
                id = rule.ruleId;
        }
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO alarm_plan_rule(id, plan_id, order_no,"
                                         " alarm_type, sub_type, src_id) VALUES(?, ?, ?, ?, ?, ?)"),
                          {id, plan.id, order++, rule.src.alarmType, rule.src.subType,
                           rule.src.sourceId}))
            return false;
        // The final id is written back, so the rule's actions and the caller see it.
        rule.ruleId = q.lastInsertId().toLongLong();
        if (!writeAlarmRuleActs(q, plan.id, rule))
            return false;
    }
    return true;
}

PlanFollowUps AlarmPlanFollowUps(Store& store, const CAlarmBean& alarm, long long now)
{
    PlanFollowUps out;
    // The lock covers the whole pass, including the template reads.
    QMutexLocker lock(&store.mutex());
    std::list<CAlarmPlanInfo> plans;
    // Selects enabled plans with any rule on the alarm's source; type and sub-type are checked per
    // rule below. A failed query returns no follow-ups.
    if (!SelectRows(store,
                    QStringLiteral("SELECT %1 FROM alarm_plan WHERE enable <> 0 AND id IN"
                                   " (SELECT plan_id FROM alarm_plan_rule WHERE src_id = ?)"
                                   " ORDER BY id")
                        .arg(QLatin1String(kAlarmPlanColumns)),
                    {alarm.sourceId},
                    [&plans](const QSqlQuery& q) { plans.push_back(readAlarmPlanInfo(q)); }))
        return out;
    for (const CAlarmPlanInfo& plan : plans) {
        if (!alarmPlanInHours(store, plan.templateId, now))
            continue;
        std::map<long long, std::list<CAlarmLinkRule>> rules;
        if (!readAlarmPlanRules(store, QStringLiteral("plan_id = ?"), {plan.id}, rules))
            continue;
        for (const CAlarmLinkRule& rule : rules[plan.id]) {
            if (!alarmRuleSourceMatches(rule.src, alarm))
                continue;
            out.live.insert(out.live.end(), rule.liveList.begin(), rule.liveList.end());
            // Sound text is added at most once per plan, because of the break below, and only when
            // sound is enabled.
            if (plan.soundEnable)
                out.soundTexts.push_back(plan.soundText);
            // Text actions are not counted among the further actions.
            const size_t others = rule.presetList.size() + rule.switchList.size() +
                                  rule.wallList.size() + rule.tvwallList.size() +
                                  rule.dxTvwallList.size() + rule.storeList.size();
            if (others > 0)
                out.otherActions.push_back("Alarm plan [" + std::to_string(plan.id) + "]: " +
                                           std::to_string(others) + " further actions of alarm [" +
                                           std::to_string(alarm.alarmId) + "]");
            break; // the first matching rule is the source's
        }
    }
    return out;
}

int ReadPlanTemplateInfo(Store& store, long long id, CPlanTemplateInfo& info)
{
    CPlanTemplateBean tmpl;
    // A nonzero code from ReadTemplate is returned as is, with info left untouched.
    if (const int rc = ReadTemplate(store, id, tmpl))
        return rc;
    info.templateId = tmpl.templateId;
    info.name = tmpl.templateName;
    // The description is always the generated hours text, e.g. "Mon-Fri 08:00-18:00".
    info.description = templateHoursText(tmpl.plan).toUtf8().toStdString();
    return 0;
}

std::list<long long> PlanBatchIds(const std::list<CBatchTaskResult>& items)
{
    std::list<long long> ids;
    // Ids keep the items' order.
    for (const CBatchTaskResult& item : items)
        ids.push_back(item.m_llId);
    return ids;
}

void RaiseAlarmPlanEvent(Dispatcher& dispatcher, int eventType)
{
    // The event carries only its type.
    auto event = std::make_shared<CEventBean>();
    event->eventType = eventType;
    dispatcher.post(EVT_GROUP_ALARM_PLAN, event);
}

} // namespace omnilo::svc
