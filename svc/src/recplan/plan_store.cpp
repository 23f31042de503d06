/*
 * Stores camera plans and plan templates in SQL. rec_plan holds each video channel's current plan.
 * rec_plan_change holds every plan with the instant it took effect, and PlanTimeline reads these
 * rows. rec_plan_template holds named templates, and the meta row under kStartKey holds the
 * schedule start. Seeding and migration write templates and plans first, then give each planned
 * camera an initial change row and set the start to the day after now. After that, WritePlans
 * updates rec_plan and appends change rows together.
 */
#include "recplan/plan_store.h"

#include "common_util.h"
#include "core/copy_codec.h"
#include "device_records.h"
#include "recplan/plan_rules.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "svc_errors.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

namespace {

// writeStart only adds this row; WriteScheduleStart replaces it.
const char kStartKey[] = "schedule_start";

// Only these three state values count as online. Any other value, such as the 2005 the seeder
// gives offline channels, makes CheckPlanCamera return SVC_ERR_CAMERA_OFFLINE.
bool isOnline(int state)
{
    return state == 0 || state == 2014 || state == 5095;
}

// A template stores only a CPlanBean. Wrapping it in a default CLocalRecordPlanBean lets templates
// use the same codec as camera plans, and ReadTemplate unwraps it the same way.
QString encodePlan(const CPlanBean& plan)
{
    CLocalRecordPlanBean wrapped;
    wrapped.plan = plan;
    return EncodeRecPlan(wrapped);
}

QString startText(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

// This uses the local date of the library's clock, so a pinned clock gives a fixed start: an
// instant whose local date is D gives D + 1.
QDate dayAfterNow()
{
    return QDateTime::fromSecsSinceEpoch(CCommonUtil::GetCurTime()).date().addDays(1);
}

bool exec(QSqlDatabase& db, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(db);
    return RunStatement(q, sql, binds);
}

// OR IGNORE leaves an existing id's name and plan as they are, so seeding or migrating again never
// overwrites an edited template.
bool insertTemplate(QSqlDatabase& db, long long id, const char* name, const CPlanBean& plan)
{
    return exec(db,
                QStringLiteral("INSERT OR IGNORE INTO rec_plan_template(id, name, plan)"
                               " VALUES(?, ?, ?)"),
                {id, QString::fromUtf8(name), encodePlan(plan)});
}

// Sets a plan on the listed cameras (or every plan camera with an empty list), in force
// since always: the recordings before the schedule start stay as they were.
bool setPlans(QSqlDatabase& db, const QString& where, const CLocalRecordPlanBean& plan)
{
    // The plan is encoded once and the same text goes to every selected channel. `where` is pasted
    // into the SQL, so it must be a complete SQL condition. Only video channels with
    // CHN_CAP_RECORD_PLAN get a row. OR REPLACE lets a later call override an earlier one for the
    // same channel. No change row is written here.
    const QString text = EncodeRecPlan(plan);
    return exec(db,
                QStringLiteral("INSERT OR REPLACE INTO rec_plan(chn_id, plan) SELECT id, ? FROM"
                               " channel WHERE chn_type = %1 AND (cap_flags & %2) <> 0 AND (%3)")
                    .arg(CHN_VIDEO)
                    .arg(CHN_CAP_RECORD_PLAN)
                    .arg(where),
                {text});
}

// Cameras whose plan has no recorded change: in force since always.
bool recordInitialChanges(QSqlDatabase& db)
{
    // Effective 0 puts the plan in force from any instant. Channels that already have a change row
    // are skipped, so a second run adds nothing twice.
    return exec(db,
                QStringLiteral("INSERT INTO rec_plan_change(chn_id, effective, plan)"
                               " SELECT chn_id, 0, plan FROM rec_plan WHERE chn_id NOT IN"
                               " (SELECT chn_id FROM rec_plan_change)"));
}

// A start already there is kept.
bool writeStart(QSqlDatabase& db)
{
    return exec(db,
                QStringLiteral("INSERT OR IGNORE INTO meta(key, value) VALUES(?, ?)"),
                {QLatin1String(kStartKey), startText(dayAfterNow())});
}

// Each day's first period ends at "06:00:00" and its second runs from "20:00:00" to "24:00:00";
// the first period's start is left at its default.
CPlanBean nightPlan()
{
    CPlanBean plan;
    for (int day = 1; day <= 7; ++day) {
        plan.dayPlans[day].periods[0].endTime = "06:00:00";
        plan.dayPlans[day].periods[1].startTime = "20:00:00";
        plan.dayPlans[day].periods[1].endTime = "24:00:00";
    }
    return plan;
}

// Only Saturday and Sunday (6 and 7) are touched; the other days keep default periods.
CPlanBean weekendPlan()
{
    CPlanBean plan;
    for (int day = 6; day <= 7; ++day)
        plan.dayPlans[day].periods[0].endTime = "24:00:00";
    return plan;
}

// Order matters here. The all-cameras default ("1 = 1") comes first, and the narrower setPlans
// calls then replace it row by row. The final DELETE leaves the `unplanned` channel without a
// rec_plan row. SeedRecPlans runs recordInitialChanges afterwards, so that channel also gets no
// change row, and PlanTimeline finds no plan in force for it after the schedule start.
bool seedDemoPlans(QSqlDatabase& db)
{
    // MakeChannelId(device, index) gives the same ids the seeder gives channels, for example
    // device 2's channel 28.
    const CHN_ID lobby = MakeChannelId(1, 0);
    const CHN_ID capacity = MakeChannelId(2, 1);
    const CHN_ID readOnly = MakeChannelId(2, 2);
    const CHN_ID intercom = MakeChannelId(6, 0);
    const CHN_ID unplanned = MakeChannelId(2, 28);
    CLocalRecordPlanBean workDay;
    workDay.planEnabled = 1;
    workDay.plan = WorkDayPlan();
    CLocalRecordPlanBean holidays = DefaultRecPlan();
    // The holiday numbers run 1, 2, 3 in date order. On each of these dates the entry's 09:00 to
    // 17:00 period replaces the weekday's periods.
    int no = 1;
    for (const char* date : {"2026-01-01", "2026-05-01", "2026-10-01"}) {
        CExPlanBean entry;
        entry.holidayNo = no++;
        entry.holidayDate = date;
        entry.periods[0].startTime = "09:00:00";
        entry.periods[0].endTime = "17:00:00";
        holidays.plan.holidayPlans.push_back(entry);
    }
    const CLocalRecordPlanBean off; // switched off, empty days
    const auto idIs = [](CHN_ID id) { return QStringLiteral("id = %1").arg(id); };
    return insertTemplate(db, 3, "Night 夜间", nightPlan())
           && insertTemplate(db, 4, "", weekendPlan())
           && exec(db, QStringLiteral("UPDATE channel SET cap_flags = cap_flags | %1 WHERE id = %2")
                           .arg(CHN_CAP_PLAN_HOLIDAYS).arg(lobby))
           && exec(db, QStringLiteral("UPDATE channel SET cap_flags = cap_flags | %1 WHERE id = %2")
                           .arg(CHN_CAP_PLAN_STORAGE).arg(capacity))
           && exec(db, QStringLiteral("UPDATE channel SET cap_flags = cap_flags | %1 WHERE id = %2")
                           .arg(CHN_CAP_PLAN_READ_ONLY).arg(readOnly))
           && setPlans(db, QStringLiteral("1 = 1"), DefaultRecPlan())
           && setPlans(db, QStringLiteral("dev_id IN (3, 10)"), workDay)
           && setPlans(db, idIs(lobby), holidays) && setPlans(db, idIs(intercom), off)
           && exec(db, QStringLiteral("DELETE FROM rec_plan WHERE chn_id = ?"), {unplanned});
}

} // namespace

// `camera` is reset first, so `found` stays false when no row matches. A non-video id is reported
// as not found, not as an error. The return is nonzero only when the query itself fails.
int ReadPlanCamera(Store& store, long long id, PlanCamera& camera)
{
    camera = PlanCamera();
    const bool ok = SelectRows(store,
                               QStringLiteral("SELECT cap_flags, state FROM channel WHERE id = ?"
                                              " AND chn_type = %1")
                                   .arg(CHN_VIDEO),
                               {id},
                               [&camera](const QSqlQuery& q) {
                                   camera.found = true;
                                   camera.caps = q.value(0).toInt();
                                   camera.state = q.value(1).toInt();
                               });
    return ok ? 0 : SVC_ERR_DB_OPERATE;
}

// The checks run in a fixed order: a bad id is rejected before any query, then a query failure, a
// missing camera, a missing capability and finally an offline state. Only the first failure is
// reported.
int CheckPlanCamera(Store& store, long long id)
{
    if (id <= 0)
        return SVC_ERR_INVALID_PARAM;
    PlanCamera camera;
    if (const int rc = ReadPlanCamera(store, id, camera))
        return rc;
    if (!camera.found)
        return SVC_ERR_CAMERA_NOT_EXIST;
    if (!(camera.caps & CHN_CAP_RECORD_PLAN) || (camera.caps & CHN_CAP_PLAN_READ_ONLY))
        return SVC_ERR_NOT_SUPPORTED;
    return isOnline(camera.state) ? 0 : SVC_ERR_CAMERA_OFFLINE;
}

// Both fields are overwritten from the capability bits, so whatever the caller's plan carried in
// them is ignored.
void ApplyCameraFlags(int caps, CLocalRecordPlanBean& plan)
{
    plan.holidaySupported = (caps & CHN_CAP_PLAN_HOLIDAYS) ? 1 : 0;
    plan.hasStorageCapacity = (caps & CHN_CAP_PLAN_STORAGE) ? 1 : 0;
}

// When no row exists, `text` stays null and `plan` becomes a default-constructed bean, with 0
// returned. When a row fails to decode, `plan` is left untouched and SVC_ERR_FILE_CORRUPTED is
// returned.
int ReadStoredPlan(Store& store, CHN_ID camera, CLocalRecordPlanBean& plan)
{
    QString text;
    if (!SelectRows(store, QStringLiteral("SELECT plan FROM rec_plan WHERE chn_id = ?"), {camera},
                    [&text](const QSqlQuery& q) { text = q.value(0).toString(); }))
        return SVC_ERR_DB_OPERATE;
    CLocalRecordPlanBean read;
    if (!text.isNull() && !DecodeRecPlan(text, read))
        return SVC_ERR_FILE_CORRUPTED;
    plan = read;
    return 0;
}

// Every camera is read and encoded before the transaction starts, so a read error returns before
// anything is written.
int WritePlans(Store& store, const std::list<long long>& cameras, const CLocalRecordPlanBean& plan)
{
    std::list<std::pair<long long, QString>> rows;
    for (long long id : cameras) {
        PlanCamera camera;
        if (const int rc = ReadPlanCamera(store, id, camera))
            return rc;
        CLocalRecordPlanBean stored = plan;
        ApplyCameraFlags(camera.caps, stored);
        if (!stored.holidaySupported)
            stored.plan.holidayPlans.clear();
        rows.emplace_back(id, EncodeRecPlan(stored));
    }
    // One timestamp is taken for the whole batch, so every camera's change row carries the same
    // effective time. Change rows are always inserted, never replaced, which builds the history
    // PlanTimeline reads.
    const N_TIME_T now = CCommonUtil::GetCurTime();
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        for (const auto& row : rows) {
            if (!RunStatement(q,
                              QStringLiteral("INSERT OR REPLACE INTO rec_plan(chn_id, plan)"
                                             " VALUES(?, ?)"),
                              {row.first, row.second})
                || !RunStatement(q,
                                 QStringLiteral("INSERT INTO rec_plan_change(chn_id, effective,"
                                                " plan) VALUES(?, ?, ?)"),
                                 {row.first, now, row.second}))
                return false;
        }
        return true;
    });
}

// The result is swapped into `ids` only on success, so the caller's list is unchanged after a
// failure. Ids come back in ascending order.
int TemplateIds(Store& store, std::list<long long>& ids)
{
    std::list<long long> read;
    if (!SelectRows(store, QStringLiteral("SELECT id FROM rec_plan_template ORDER BY id"), {},
                    [&read](const QSqlQuery& q) { read.push_back(q.value(0).toLongLong()); }))
        return SVC_ERR_DB_OPERATE;
    ids.swap(read);
    return 0;
}

// `decoded` starts true, so a missing id reports SVC_ERR_NOT_FOUND rather than corruption. `found`
// is tested before `decoded`.
int ReadTemplate(Store& store, long long id, CPlanTemplateBean& plan)
{
    bool found = false;
    CPlanTemplateBean read;
    bool decoded = true;
    if (!SelectRows(store,
                    QStringLiteral("SELECT name, plan FROM rec_plan_template WHERE id = ?"),
                    {id},
                    [&](const QSqlQuery& q) {
                        found = true;
                        read.templateId = id;
                        read.templateName = q.value(0).toString().toStdString();
                        CLocalRecordPlanBean wrapped;
                        decoded = DecodeRecPlan(q.value(1).toString(), wrapped);
                        read.plan = wrapped.plan;
                    }))
        return SVC_ERR_DB_OPERATE;
    if (!found)
        return SVC_ERR_NOT_FOUND;
    if (!decoded)
        return SVC_ERR_FILE_CORRUPTED;
    plan = read;
    return 0;
}

// This is an UPDATE only, so it never creates a template. doTempModifyElement reads the id first
// to be sure the template exists.
int WriteTemplate(Store& store, const CPlanTemplateBean& plan)
{
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q,
                            QStringLiteral("UPDATE rec_plan_template SET name = ?, plan = ?"
                                           " WHERE id = ?"),
                            {QString::fromUtf8(plan.templateName.c_str()), encodePlan(plan.plan),
                             plan.templateId});
    });
}

// The query's result is ignored. A failed query, a missing row or unparseable text all leave `day`
// invalid, which PlanTimeline treats as plans ruling no day.
QDate ScheduleStart(Store& store)
{
    QDate day;
    SelectRows(store, QStringLiteral("SELECT value FROM meta WHERE key = ?"),
               {QLatin1String(kStartKey)}, [&day](const QSqlQuery& q) {
                   day = QDate::fromString(q.value(0).toString(), QStringLiteral("yyyy-MM-dd"));
               });
    return day;
}

// Unlike writeStart, this replaces an existing start. `== 0` turns WriteInTransaction's code into
// a bool.
bool WriteScheduleStart(Store& store, const QDate& day)
{
    return WriteInTransaction(store, [&](QSqlQuery& q) {
               return RunStatement(q,
                                   QStringLiteral("INSERT OR REPLACE INTO meta(key, value)"
                                                  " VALUES(?, ?)"),
                                   {QLatin1String(kStartKey), startText(day)});
           })
           == 0;
}

// Templates 1 and 2 are written on every store. A non-demo store also gets empty templates 5 and
// 21, and every video channel gets CHN_CAP_RECORD_PLAN before setPlans runs, since setPlans
// selects on that bit. The initial change rows and the start are written last, so they cover the
// plans just written.
bool SeedRecPlans(QSqlDatabase& db, bool demoSite)
{
    bool ok = insertTemplate(db, 1, "All Day", AllDayPlan())
              && insertTemplate(db, 2, "Work Day", WorkDayPlan());
    if (demoSite) {
        ok = ok && seedDemoPlans(db);
    } else {
        ok = ok && insertTemplate(db, 5, "", CPlanBean()) && insertTemplate(db, 21, "", CPlanBean())
             && exec(db, QStringLiteral("UPDATE channel SET cap_flags = cap_flags | %1"
                                        " WHERE chn_type = %2")
                             .arg(CHN_CAP_RECORD_PLAN).arg(CHN_VIDEO))
             && setPlans(db, QStringLiteral("1 = 1"), DefaultRecPlan());
    }
    return ok && recordInitialChanges(db) && writeStart(db);
}

// Plans that already exist are left alone. Channels newly given a plan get an effective-0 change
// row, and a start that is already set stays.
bool MigrateRecPlans(QSqlDatabase& db)
{
    // Cameras that recorded before keep recording: those without a plan get "All Day".
    return insertTemplate(db, 1, "All Day", AllDayPlan())
           && insertTemplate(db, 2, "Work Day", WorkDayPlan())
           && setPlans(db, QStringLiteral("id NOT IN (SELECT chn_id FROM rec_plan)"),
                       DefaultRecPlan())
           && recordInitialChanges(db) && writeStart(db);
}

} // namespace omnilo::svc
