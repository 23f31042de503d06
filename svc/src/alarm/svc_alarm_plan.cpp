// Alarm plans, the time templates they name and the registration of alarm sub types.
#include "service_manager.h"

#include "alarm/alarm_plan_rows.h"
#include "core/op_args.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "recplan/plan_store.h"
#include "site/site_rows.h"

#include <algorithm>
#include <functional>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// These numbers equal kDetectorGroup and kAccessCtrlGroup in svc_alarm_types.cpp. So a row that
// CheckAlarmSubType adds lands in a group that InitAlarmSubType deletes and rewrites as a whole,
// and the next InitAlarmSubType call drops it.
const int kHostSubTypeGroup = 5005;
const int kDoorSubTypeGroup = 5006;

// Only sub types 100400 through 100999 inclusive go to the door group; every other value,
// negatives included, goes to the host group. For example, 100400 gives 5006 and 100399 gives
// 5005.
int subTypeGroupOf(long long subType)
{
    return subType >= 100400 && subType <= 100999 ? kDoorSubTypeGroup : kHostSubTypeGroup;
}

// Passes the byte count explicitly, so the whole std::string is decoded as UTF-8 rather than
// stopping at a NUL byte.
QString alarmPlanName(const std::string& name)
{
    return QString::fromUtf8(name.c_str(), int(name.size()));
}

// 2033 when a plan other than id has the name.
int alarmPlanNameFree(QSqlQuery& q, const std::string& name, long long id)
{
    // The "id <> ?" term leaves the plan itself out of the count, so a modify that keeps its own
    // name is not refused. With id -1, as AlarmAddPlan passes, every plan with that name counts. A
    // failed statement or a missing result row gives SVC_ERR_DB_OPERATE.
    if (!RunStatement(q,
                      QStringLiteral("SELECT COUNT(*) FROM alarm_plan WHERE name = ? AND id <> ?"),
                      {alarmPlanName(name), id}) ||
        !q.next())
        return SVC_ERR_DB_OPERATE;
    return q.value(0).toLongLong() > 0 ? SVC_ERR_NAME_IN_USE : 0;
}

// -1 means the plan names no template and is accepted without a lookup. Any other id, other
// negatives included, must exist in rec_plan_template, or the result is SVC_ERR_NOT_FOUND.
int templateKnown(QSqlQuery& q, long long templateId)
{
    if (templateId == -1)
        return 0;
    if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM rec_plan_template WHERE id = ?"),
                      {templateId}) ||
        !q.next())
        return SVC_ERR_DB_OPERATE;
    return q.value(0).toLongLong() > 0 ? 0 : SVC_ERR_NOT_FOUND;
}

// The order of these values must match the column order of both the INSERT in AlarmAddPlan and the
// SET list in AlarmModifyPlan. Modify appends the id for its WHERE, so reordering here breaks both
// statements.
QVariantList alarmPlanValues(const CAlarmPlanInfo& p)
{
    return {p.templateId, p.enable, p.soundEnable, alarmPlanName(p.soundText), alarmPlanName(p.name),
            alarmPlanName(p.remarks)};
}

// Runs one statement per item inside one transaction; an item that matches no plan gets 8.
int runAlarmPlanBatch(SvcCore& core, const char* op, std::list<CBatchTaskResult>& items,
                 const std::function<bool(QSqlQuery&, long long)>& apply, bool& changed)
{
    // The flag starts false. Callers read it only when the batch returns 0, so a value left over
    // from an aborted batch is never used.
    changed = false;
    // A non-zero return from the lambda stops the loop and becomes the batch result. Items after
    // the failing one keep whatever m_nResult they held before the call.
    return InTransaction(core.store(), [&](QSqlQuery& q) {
        for (CBatchTaskResult& item : items) {
            // A non-zero fault registered for this op and id becomes the item's result, and the
            // item never touches the store.
            if (const int forced = core.itemFault(op, item.m_llId)) {
                item.m_nResult = forced;
                continue;
            }
            // Existence is checked per item, so one missing id fails only that item. With a
            // duplicate id in a delete batch, say {7, 7} where plan 7 exists, the first entry
            // deletes and gets 0 and the second gets SVC_ERR_NOT_FOUND.
            if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM alarm_plan WHERE id = ?"),
                              {item.m_llId}) ||
                !q.next())
                return int(SVC_ERR_DB_OPERATE);
            if (q.value(0).toLongLong() == 0) {
                item.m_nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            // A failing apply is not an item result: it aborts the whole batch with
            // SVC_ERR_DB_OPERATE.
            if (!apply(q, item.m_llId))
                return int(SVC_ERR_DB_OPERATE);
            item.m_nResult = 0;
            changed = true;
        }
        return 0;
    });
}

} // namespace

// The list is cleared before any check, so every early return leaves it empty. Reading needs only
// an online session (status 1), not kAlarmConfigurationRight.
int CServiceManager::AlarmGetAllPlans(std::list<CAlarmPlanInfo>& plans)
{
    plans.clear();
    SVC_ENTER("AlarmGetAllPlans");
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    return ReadAlarmPlanInfos(m_core->store(), plans) ? 0 : int(SVC_ERR_DB_OPERATE);
}

// The result code comes straight from ReadAlarmPlan. Only the session state is checked here.
int CServiceManager::AlarmGetPlan(long long id, CAlarmPlanBean& plan)
{
    SVC_ENTER("AlarmGetPlan", id);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    return ReadAlarmPlan(m_core->store(), id, plan);
}

int CServiceManager::AlarmAddPlan(CAlarmPlanBean& plan)
{
    SVC_ENTER("AlarmAddPlan", plan.name, plan.templateId, plan.rules.size());
    if (const int rc = m_core->requireRight(kAlarmConfigurationRight))
        return rc;
    if (const int rc = CheckAlarmPlanFields(plan))
        return rc;
    // Work goes on a copy so that the caller's plan changes only after the transaction returns 0.
    CAlarmPlanBean written = plan;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // The name and template checks run inside the same transaction as the insert, so they are
        // judged against the same store state the insert writes to.
        if (const int refused = alarmPlanNameFree(q, written.name, -1))
            return refused;
        if (const int refused = templateKnown(q, written.templateId))
            return refused;
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO alarm_plan(template_id, enable, sound_enable,"
                                         " sound_text, name, remarks) VALUES(?, ?, ?, ?, ?, ?)"),
                          alarmPlanValues(written)))
            return int(SVC_ERR_DB_OPERATE);
        // The new id must be set on written before WriteAlarmPlanRules, which receives the whole
        // bean, id included.
        written.id = q.lastInsertId().toLongLong();
        return WriteAlarmPlanRules(q, written) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    // The caller learns the new id only on success; on any failure plan is untouched.
    plan = written;
    // The event is raised once, after the transaction succeeded, never from inside it.
    RaiseAlarmPlanEvent(m_core->dispatcher(), EVT_ALARM_PLAN_ADDED);
    return 0;
}

int CServiceManager::AlarmModifyPlan(long long id, CAlarmPlanBean& plan)
{
    SVC_ENTER("AlarmModifyPlan", id, plan.name, plan.templateId, plan.rules.size());
    if (const int rc = m_core->requireRight(kAlarmConfigurationRight))
        return rc;
    if (const int rc = CheckAlarmPlanFields(plan))
        return rc;
    CAlarmPlanBean written = plan;
    // The id argument wins over whatever plan.id held, and the caller's plan receives this id back
    // on success.
    written.id = id;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // Existence is checked first, so an unknown id reports SVC_ERR_NOT_FOUND rather than a
        // name or template refusal.
        if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM alarm_plan WHERE id = ?"), {id}) ||
            !q.next())
            return int(SVC_ERR_DB_OPERATE);
        if (q.value(0).toLongLong() == 0)
            return int(SVC_ERR_NOT_FOUND);
        if (const int refused = alarmPlanNameFree(q, written.name, id))
            return refused;
        if (const int refused = templateKnown(q, written.templateId))
            return refused;
        QVariantList values = alarmPlanValues(written);
        // The id fills the final placeholder, the WHERE id = ? after the six values from
        // alarmPlanValues.
        values << id;
        if (!RunStatement(q,
                          QStringLiteral("UPDATE alarm_plan SET template_id = ?, enable = ?,"
                                         " sound_enable = ?, sound_text = ?, name = ?,"
                                         " remarks = ? WHERE id = ?"),
                          values))
            return int(SVC_ERR_DB_OPERATE);
        return WriteAlarmPlanRules(q, written) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    plan = written;
    RaiseAlarmPlanEvent(m_core->dispatcher(), EVT_ALARM_PLAN_CHANGED);
    return 0;
}

int CServiceManager::AlarmDelPlan(std::list<CBatchTaskResult>& items)
{
    SVC_ENTER("AlarmDelPlan", PlanBatchIds(items));
    if (const int rc = m_core->requireRight(kAlarmConfigurationRight))
        return rc;
    bool changed = false;
    const int rc = runAlarmPlanBatch(
        *m_core, "AlarmDelPlan", items,
        [](QSqlQuery& q, long long id) {
            // The plan's dependent rows are removed before the plan row. If either step returns
            // false, the batch aborts.
            return DeleteAlarmPlanRows(q, id) &&
                   RunStatement(q, QStringLiteral("DELETE FROM alarm_plan WHERE id = ?"), {id});
        },
        changed);
    if (rc)
        return rc;
    // One event per batch, raised only when at least one item was actually deleted.
    if (changed)
        RaiseAlarmPlanEvent(m_core->dispatcher(), EVT_ALARM_PLAN_ADDED);
    return 0;
}

int CServiceManager::AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& items)
{
    SVC_ENTER("AlarmEnablePlan", enable, PlanBatchIds(items));
    if (const int rc = m_core->requireRight(kAlarmConfigurationRight))
        return rc;
    bool changed = false;
    const int rc = runAlarmPlanBatch(
        *m_core, "AlarmEnablePlan", items,
        [enable](QSqlQuery& q, long long id) {
            // Any non-zero enable is stored as 1; for example, enable 5 writes 1.
            return RunStatement(q, QStringLiteral("UPDATE alarm_plan SET enable = ? WHERE id = ?"),
                                {enable != 0 ? 1 : 0, id});
        },
        changed);
    if (rc)
        return rc;
    if (changed)
        RaiseAlarmPlanEvent(m_core->dispatcher(), EVT_ALARM_PLAN_CHANGED);
    return 0;
}

// Returns 0 when no plan other than plan.id has the name, SVC_ERR_NAME_IN_USE when one does, or
// SVC_ERR_DB_OPERATE. To check a name for a plan not yet added, pass an id no plan has, such as
// -1.
int CServiceManager::CheckAlarmNameExit(const CAlarmPlanInfo& plan)
{
    SVC_ENTER("CheckAlarmNameExit", plan.id, plan.name);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    return InTransaction(m_core->store(),
                         [&](QSqlQuery& q) { return alarmPlanNameFree(q, plan.name, plan.id); });
}

// Results collect in a local list and are swapped in only at the end. The first template whose
// read fails ends the call with that read's code, and templates stays empty.
int CServiceManager::TemplateGetAll(std::list<CPlanTemplateInfo>& templates)
{
    templates.clear();
    SVC_ENTER("TemplateGetAll");
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    Store& store = m_core->store();
    std::list<long long> ids;
    if (const int rc = TemplateIds(store, ids))
        return rc;
    std::list<CPlanTemplateInfo> found;
    for (long long id : ids) {
        CPlanTemplateInfo info;
        if (const int rc = ReadPlanTemplateInfo(store, id, info))
            return rc;
        found.push_back(info);
    }
    templates.swap(found);
    return 0;
}

int CServiceManager::TempGetInfo(long long id, CPlanTemplateInfo& info)
{
    SVC_ENTER("TempGetInfo", id);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    return ReadPlanTemplateInfo(m_core->store(), id, info);
}

// The sub type must be in the list AlarmGetSubTypeList fills, or the call gives SVC_ERR_NOT_FOUND
// before the store is touched. A type already present in its group changes nothing.
int CServiceManager::CheckAlarmSubType(long long subType)
{
    SVC_ENTER("CheckAlarmSubType", subType);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    std::list<long long> catalogue;
    AlarmGetSubTypeList(catalogue);
    if (std::find(catalogue.begin(), catalogue.end(), subType) == catalogue.end())
        return SVC_ERR_NOT_FOUND;
    const int group = subTypeGroupOf(subType);
    return InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (!RunStatement(q,
                          QStringLiteral("SELECT COUNT(*), COALESCE(MAX(order_no) + 1, 0)"
                                         " FROM alarm_sub_type WHERE grp = ? AND type = ?"),
                          {group, subType}) ||
            !q.next())
            return int(SVC_ERR_DB_OPERATE);
        if (q.value(0).toLongLong() > 0)
            return 0;
        // The aggregate SELECT without GROUP BY yields exactly one row even for an empty group, so
        // the first sub type gets order 0. If orders 0, 1 and 2 exist, the new row gets 3.
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO alarm_sub_type(grp, order_no, type) SELECT"
                                         " ?, COALESCE(MAX(order_no) + 1, 0), ? FROM"
                                         " alarm_sub_type WHERE grp = ?"),
                          {group, subType, group}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
}

// Deletes the sub type from every group it appears in, not only the group subTypeGroupOf picks. If
// no row matched, the result is SVC_ERR_NOT_FOUND.
int CServiceManager::RemoveAlarmSubType(long long subType)
{
    SVC_ENTER("RemoveAlarmSubType", subType);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    return InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (!RunStatement(q, QStringLiteral("DELETE FROM alarm_sub_type WHERE type = ?"), {subType}))
            return int(SVC_ERR_DB_OPERATE);
        return q.numRowsAffected() > 0 ? 0 : int(SVC_ERR_NOT_FOUND);
    });
}
