// Copies of an alarm linkage to other alarm sources, and of a recording plan to other
// cameras. A batch with one bad id is refused whole, before anything is written.
#include "service_manager.h"

#include <atomic>

#include "core/copy_codec.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "recplan/plan_rules.h"
#include "recplan/plan_store.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

using namespace omnilo::svc;

namespace {

// Checked against every source id before any check or write, so a batch the caller may only partly
// change fails before the store is read.
constexpr int kAlarmCopyRight = 800;

// What readTarget learns of one id: whether it is a device row and whether it is a video channel,
// with their capability flags and the channel state. The found flags separate an id that is
// missing from one that is present but lacks the capability, and checkAlarmSource maps these to
// different codes.
struct Target
{
    bool deviceFound = false;
    int deviceCaps = 0;
    bool cameraFound = false; // a video channel with this id
    int cameraCaps = 0;
    int cameraState = 0;
};

// Returns SVC_ERR_INVALID_PARAM for a non-positive id, SVC_ERR_DB_OPERATE when either query fails,
// and otherwise 0. Missing rows are not an error; they just leave the found flags false.
int readTarget(Store& store, long long id, Target& t)
{
    if (id <= 0)
        return SVC_ERR_INVALID_PARAM;
    // Only an id whose channel index is 0 is looked up as a device; any other id binds -1 in its
    // place.
    const DEV_ID device = ChannelIndexOf(id) == 0 ? id : -1;
    bool ok = SelectRows(store,
                         QStringLiteral("SELECT cap_flags FROM device WHERE id = ?"),
                         {device},
                         [&t](const QSqlQuery& q) {
                             t.deviceFound = true;
                             t.deviceCaps = q.value(0).toInt();
                         });
    // The channel query runs only when the device query succeeded. A device-shaped id is also
    // looked up as a channel.
    ok = ok && SelectRows(store,
                          QStringLiteral("SELECT cap_flags, state FROM channel WHERE id = ?"
                                         " AND chn_type = 0"),
                          {id},
                          [&t](const QSqlQuery& q) {
                              t.cameraFound = true;
                              t.cameraCaps = q.value(0).toInt();
                              t.cameraState = q.value(1).toInt();
                          });
    return ok ? 0 : SVC_ERR_DB_OPERATE;
}

// 0 when the id is a device or camera whose alarm linkage can be set.
int checkAlarmSource(Store& store, long long id)
{
    Target t;
    if (const int rc = readTarget(store, id, t))
        return rc;
    // Either capability passes, whichever table matched: the device-alarm bit on the device or the
    // camera-alarm bit on the video channel.
    if ((t.deviceCaps & CHN_CAP_DEVICE_ALARM) || (t.cameraCaps & CHN_CAP_CAMERA_ALARM))
        return 0;
    // The id exists but no matching row carries an alarm capability.
    if (t.deviceFound || t.cameraFound)
        return SVC_ERR_NOT_SUPPORTED;
    // Nothing matched, so the code names what is missing from the id's shape: channel index 0
    // means a device, anything else a camera.
    return ChannelIndexOf(id) == 0 ? SVC_ERR_NOT_FOUND : SVC_ERR_CAMERA_NOT_EXIST;
}

// Runs check on each id in list order and returns the first nonzero code unchanged. An empty list
// is refused. It only reads, so a refusal leaves the store as it was.
int checkAll(Store& store, const std::list<long long>& ids, int (*check)(Store&, long long))
{
    if (ids.empty())
        return SVC_ERR_INVALID_PARAM;
    for (long long id : ids) {
        if (const int rc = check(store, id))
            return rc;
    }
    return 0;
}

// One row per id in one transaction: the statement binds the id, then the values.
int writeRows(Store& store,
              const QString& sql,
              const std::list<long long>& ids,
              const QVariantList& values)
{
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        if (!q.prepare(sql))
            return false;
        // For three ids the one prepared statement runs three times, each time with that id and
        // the same shared values. The first failed prepare or exec ends the loop with false.
        for (long long id : ids) {
            q.addBindValue(id);
            for (const QVariant& v : values)
                q.addBindValue(v);
            if (!q.exec())
                return false;
        }
        return true;
    });
}

} // namespace

int CServiceManager::doCopyAlarmCfg(std::list<long long>& ids,
                                  int alarmType,
                                  std::string alarmInputName,
                                  CAlarmLinkActCfg& cfg)
{
    SVC_ENTER("CopyAlarmCfg", ids.size(), alarmType, alarmInputName);
    Store& store = m_core->store();
    // Rights come before checkAll, so an empty list passes this loop and is refused there.
    for (long long id : ids) {
        if (const int rc = m_core->requireSourceRight(kAlarmCopyRight, id))
            return rc;
    }
    if (const int rc = checkAll(store, ids, checkAlarmSource))
        return rc;
    // INSERT OR REPLACE overwrites a row that conflicts with the table's constraints instead of
    // failing. Every row gets the same type, input name and encoded cfg.
    if (const int rc =
            writeRows(store,
                      QStringLiteral("INSERT OR REPLACE INTO alarm_link(src_id,"
                                     " alarm_type, input_name, cfg) VALUES(?, ?, ?, ?)"),
                      ids,
                      {alarmType, QString::fromUtf8(alarmInputName.c_str()), EncodeLinkCfg(cfg)}))
        return rc;
    // Events are posted only after the write succeeded, one per source in list order, with the id
    // in lParam1.
    for (long long id : ids) {
        auto event = std::make_shared<CEventBean>();
        event->eventType = EVT_ALARM_LINK_CHANGED;
        event->lParam1 = id;
        m_core->dispatcher().post(EVT_GROUP_DEVICE, event);
    }
    return 0;
}

// Follows the same order as the alarm copy: rights for every id, then CheckPlanCamera for every
// id, then the plan itself, then the write. flag is only passed to SVC_ENTER.
int CServiceManager::doCopyRecplan(std::list<long long>& ids, CLocalRecordPlanBean& plan, int flag)
{
    SVC_ENTER("CopyRecplan", ids.size(), flag);
    Store& store = m_core->store();
    for (long long id : ids) {
        if (const int rc = m_core->requireChannelRight(kRecordScheduleRight, id))
            return rc;
    }
    if (const int rc = checkAll(store, ids, CheckPlanCamera))
        return rc;
    // The plan is checked after the ids, so a batch with a bad camera reports the camera error
    // even when the plan is also invalid.
    if (const int rc = CheckPlan(plan.plan))
        return rc;
    if (const int rc = WritePlans(store, ids, plan))
        return rc;
    // The batch is reported as the task window follows it: the batch, then each camera.
    static std::atomic<int> recplanBatchIds{0};
    // The atomic counter gives concurrent calls distinct numbers: the first batch is 1, the next
    // 2.
    const int batch = ++recplanBatchIds;
    // The started event carries the whole id list. Each per-camera event repeats the batch number
    // in lParam1 and subRecplan.taskId so that it can be matched to the batch.
    auto started = std::make_shared<CEventBean>();
    started->eventType = EVT_BATCH_TASK;
    started->lParam1 = batch;
    started->lParam2 = TASK_KIND_RECPLAN_BATCH;
    started->deviceIds = ids;
    m_core->dispatcher().post(EVT_GROUP_TASK, started);
    for (long long id : ids) {
        auto done = std::make_shared<CEventBean>();
        done->eventType = EVT_BATCH_TASK;
        done->lParam1 = batch;
        done->lParam2 = TASK_KIND_SUB_RECPLAN;
        done->subRecplan.taskId = batch;
        done->subRecplan.devId = id;
        m_core->dispatcher().post(EVT_GROUP_TASK, done);
    }
    return 0;
}
