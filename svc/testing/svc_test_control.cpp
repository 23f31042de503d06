/*
 * Exposes test controls over the shared core returned by core(). They reset the runtime and the
 * store, inject faults, latencies, events and alarms, and read back stored alarms and download
 * tasks. They also inspect recorded calls and log lines, set session, permissions and
 * configuration, and seed the cloud device tables. Readers that query the store take its mutex,
 * and most first flush the queue that feeds the table they read. Several writers raise a
 * dispatcher notice only after the store write returned success. ResetStore runs ResetRuntime
 * before resetting the stored data.
 */
#include "svc_test_control.h"

#include "site/cloud_store.h"
#include "core/config_codec.h"
#include "core/config_store.h"
#include "core/password_hash.h"
#include "site/device_refresh.h"
#include "site/device_restarts.h"
#include "recplan/plan_clock.h"
#include "audio/voice_manager.h"
#include "vehicle/vehicle_live.h"
#include "control_core.h"
#include "core/store_transaction.h"
#include "site/site_rows.h"
#include "site/device_state.h"
#include "site/cloud_own.h"
#include "face/face_live.h"
#include "record/download_tasks.h"
#include "record/record_downloads.h"
#include "wall/screen_power.h"
#include "service_manager.h"
#include "stream/stream_engine.h"
#include "core/store_migration.h"
#include "core/svc_core.h"
#include "count/traffic_searches.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>

using namespace omnilo::svc;

namespace SvcTest {

// Returns each runtime part to its starting state without touching stored rows. Writes are allowed
// again and demo activity is stopped. The network sim gets the demo devices with no gap. GPU
// ability becomes 1/0, and the session and cloud account are emptied.
void ResetRuntime()
{
    SvcCore& c = core();
    c.store().refuseWrites(false);
    c.activity().stop();
    // Queued alarms are flushed before their ids are forgotten.
    c.alarms().flush();
    c.alarms().forgetIds();
    c.opLog().clear();
    c.forgetSubTypeLanguage();
    c.streams().reset();
    c.voice().reset();
    c.ptz().reset();
    c.downloads().stopAll();
    c.network().cancel();
    c.network().setDevices(NetworkSim::DemoDevices());
    c.network().setGapMs(0);
    c.screenPower().reset();
    c.smartSubscriptions().clear();
    c.faceLive().reset();
    c.vehicleLive().reset();
    // The dispatcher is flushed after the resets above, so anything they posted is delivered
    // before faults and overrides are cleared.
    c.dispatcher().flush();
    c.clearFaults();
    c.clearLatencies();
    c.clearOverrides();
    c.setGpuAbility(tagGpuAbleState{1, 0});
    DeviceRefresh::Clear();
    DeviceRestarts::Clear();
    TrafficSearches::Instance().reset();
    c.clearCalls();
    c.clearLog();
    c.setSession({});
    c.setMyCloudAccount({});
    PinClock(0);
}

// Site::Demo seeds the demo site, and any other Site seeds the fixture.
bool ResetStore(Site site)
{
    ResetRuntime();
    return core().store().reset(site == Site::Demo ? Store::DemoSite : Store::Fixture);
}

int LatestStoreVersion()
{
    return StoreMigration::LatestVersion();
}

int StoreCheckpoints()
{
    return core().store().checkpoints();
}

void FailAlways(const std::string& op, int code)
{
    // A count of -1 with empty args marks the fault as not limited to a number of calls or to
    // given arguments.
    core().addFault(op, {code, -1, {}});
}

void FailNext(const std::string& op, int code, int times)
{
    // times <= 0 adds no fault at all.
    if (times > 0)
        core().addFault(op, {code, times, {}});
}

void FailFor(const std::string& op, const std::string& args, int code)
{
    core().addFault(op, {code, -1, args});
}

void FailItem(const std::string& op, long long itemId, int code)
{
    // Item faults are keyed as op + "#item" with the id as args: FailItem("open", 42, 5) adds code
    // 5 under "open#item" for "42".
    core().addFault(op + "#item", {code, -1, std::to_string(itemId)});
}

void ClearFaults()
{
    core().clearFaults();
}

void SetCallLatency(const std::string& op, int ms)
{
    core().setLatency(op, ms);
}

void InjectEvent(int group, const CEventBean& event)
{
    // The event is copied once into a shared const object, which the posted message carries.
    core().dispatcher().post(group, std::make_shared<const CEventBean>(event));
}

void InjectAlarmSound(int on)
{
    core().dispatcher().post(Dispatcher::TopicAlarmSound, std::make_shared<const int>(on));
}

void InjectAlarm(const CAlarmBean& alarm)
{
    core().alarms().raise(alarm);
}

bool RaiseDemoAlarm(unsigned int seed)
{
    return core().activity().raiseAlarm(seed);
}

bool RaiseLinkedDemoAlarm(unsigned int seed)
{
    return core().activity().raiseLinkedAlarm(seed);
}

int EndDeviceRestarts()
{
    return DeviceRestarts::EndAll(core());
}

bool ToggleDemoDevice(unsigned int seed)
{
    return core().activity().toggleDevice(seed);
}

void SetDemoActivity(bool on)
{
    if (on)
        core().activity().start();
    else
        core().activity().stop();
}

bool DemoActivityRunning()
{
    return core().activity().isRunning();
}

bool StoredAlarm(long long id, CAlarmBean& alarm)
{
    // Flushing first stores raised alarms, so they can be found. alarm is left untouched when no
    // row matches.
    core().alarms().flush();
    Store& store = core().store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT type, sub_type, source_id, source_name, alarm_time, level,"
                             " state, ack_user, ack_time, remarks FROM alarm WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return false;
    alarm.alarmId = id;
    alarm.alarmType = q.value(0).toInt();
    alarm.alarmSubType = q.value(1).toInt();
    alarm.sourceId = q.value(2).toLongLong();
    alarm.sourceName = q.value(3).toString().toStdString();
    alarm.alarmTime = q.value(4).toString().toStdString();
    alarm.level = q.value(5).toInt();
    alarm.state = q.value(6).toInt();
    alarm.ackUser = q.value(7).toString().toStdString();
    alarm.ackTime = q.value(8).toString().toStdString();
    alarm.remarks = q.value(9).toString().toStdString();
    return true;
}

// Reads only what is already stored, without flushing. 0 stands for both an empty table and a
// failed query.
long long StoredAlarmMaxId()
{
    Store& store = core().store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    return q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM alarm")) && q.next()
               ? q.value(0).toLongLong()
               : 0;
}

long long PendingAlarms()
{
    return static_cast<long long>(core().alarms().pending());
}

long long UnstoredAlarms()
{
    return static_cast<long long>(core().alarms().unstored());
}

void SetStoreWritable(bool writable)
{
    core().store().refuseWrites(!writable);
}

// Flushes like StoredAlarm. -1 means the query failed, while 0 means an empty table.
long long StoredAlarmCount()
{
    core().alarms().flush();
    Store& store = core().store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM alarm")) && q.next()
               ? q.value(0).toLongLong()
               : -1;
}

bool SetDownloadTask(const CDownloadTaskBean& task)
{
    // The task event is raised only after the write succeeded.
    if (!WriteDownloadTask(core().store(), task))
        return false;
    RaiseDownloadTaskEvent(core().dispatcher(), task);
    return true;
}

bool StoredDownloadTask(int taskId, CDownloadTaskBean& task)
{
    // task is changed only when a stored task was found.
    const std::optional<CDownloadTaskBean> stored = ReadDownloadTask(core().store(), taskId);
    if (stored)
        task = *stored;
    return bool(stored);
}

void SetDownloadPacing(bool on)
{
    core().downloads().setPacing(on);
}

void FailNextDownload(int code, int afterSeconds)
{
    core().downloads().failNext(code, afterSeconds);
}

void RestartDownloads()
{
    // Running downloads are stopped before the store's leftover tasks are handled.
    core().downloads().stopAll();
    StopLeftDownloadTasks(core().store());
}

// Order matters: network work settles, then alarms and operation log entries are written. The
// dispatcher goes last, so notices posted by those steps are delivered.
void FlushEvents()
{
    core().network().waitIdle();
    core().alarms().flush();
    core().opLog().flush();
    core().dispatcher().flush();
}

int ObserverCount(int group)
{
    return core().dispatcher().observerCount(group);
}

std::vector<Call> Calls()
{
    std::vector<Call> out;
    for (const CallRecord& r : core().calls())
        out.push_back({r.op, r.args});
    return out;
}

int CountCalls(const std::string& op)
{
    // Counts records whose op equals op exactly.
    const auto all = core().calls();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&op](const CallRecord& r) { return r.op == op; }));
}

int MaxConcurrentCalls(const std::string& op)
{
    return core().maxConcurrent(op);
}

void ClearCalls()
{
    core().clearCalls();
}

std::vector<LogLine> LogLines()
{
    std::vector<LogLine> out;
    for (const LogRecord& r : core().logLines())
        out.push_back({r.level, r.file, r.line, r.text});
    return out;
}

bool HasLogLine(int level, const std::string& text)
{
    const auto lines = core().logLines();
    return std::any_of(lines.begin(), lines.end(), [&](const LogRecord& r) {
        return r.level == level && r.text == text;
    });
}

void ClearLog()
{
    core().clearLog();
}

void SetLoginStatus(int status)
{
    SessionState s = core().session();
    s.status = status;
    if (status == 1 && s.user.userName.empty()) {
        s.user.userId = 1;
        s.user.userName = "admin";
        s.user.serverAddress = "127.0.0.1";
        s.user.port = 9000;
        s.user.userLevel = 0;
    }
    core().setSession(s);
}

void SetPermission(int permission, bool granted)
{
    core().setPermissionOverride(permission, granted);
}

void SetUiCapability(int capability, bool on)
{
    core().setCapabilityOverride(capability, on);
}

void ClearOverrides()
{
    core().clearOverrides();
}

void SetCustomizedInfo(const CCustomizedInfo& info)
{
    WriteConfig(core().store(), CFG_CUSTOMIZED, ToJson(info));
}

bool StoreConfigJson(int id, const QString& json)
{
    // Text that does not parse to a JSON object, such as an array or invalid JSON, is rejected
    // without writing.
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    return doc.isObject() && WriteConfig(core().store(), id, doc.object());
}

// Merges only the top level. Given keys replace stored ones whole: stored {"a":1,"b":{"x":1}} with
// {"b":{"y":2}} becomes {"a":1,"b":{"y":2}}. A missing stored config starts from an empty object,
// and a failed read returns false.
bool OverlayConfigJson(int id, const QString& json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    std::optional<QJsonObject> stored;
    if (!doc.isObject() || ReadConfig(core().store(), id, stored) != 0)
        return false;
    QJsonObject merged = stored.value_or(QJsonObject());
    const QJsonObject fields = doc.object();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        merged.insert(it.key(), it.value());
    return WriteConfig(core().store(), id, merged);
}

void SetGpuAbility(int h264Able, int h265Able)
{
    core().setGpuAbility(tagGpuAbleState{h264Able, h265Able});
}

bool AddAdministrator(const std::string& name, const std::string& password)
{
    Store& store = core().store();
    // The mutex is held so that computing MAX(id) + 1 and inserting happen under the store mutex.
    // The first user gets id 1.
    QMutexLocker lock(&store.mutex());
    const StoredPassword h = PasswordHash::Make(PasswordHash::Encrypt(password));
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("INSERT INTO usr(id, name, password, is_admin, level, pw_salt,"
                             " pw_iterations) SELECT COALESCE(MAX(id), 0) + 1, ?, ?, 1, 0, ?, ?"
                             " FROM usr"));
    q.addBindValue(QString::fromStdString(name));
    q.addBindValue(h.hash);
    q.addBindValue(h.salt);
    q.addBindValue(h.iterations);
    return q.exec();
}

bool SetCloudDevices(const std::string& account, const std::list<CCloudDevBean>& devices)
{
    return ReplaceCloudDevices(core().store(), account, devices);
}

// Replaces the account's own devices with n generated ones. Ids start at kFirstCloudDeviceId + 1,
// register codes run OMCGEN000001 onward, and the IP is 10.41.(i/250).(i%250+1), so i = 250 gives
// 10.41.1.1. Any failed statement returns SVC_ERR_DB_OPERATE and the function gives false.
bool SetCloudOwnDevices(const std::string& account, int n)
{
    const int rc = InTransaction(core().store(), [&](QSqlQuery& q) {
        if (!RunStatement(q, QStringLiteral("DELETE FROM cloud_own_device WHERE account = ?"),
                          {QString::fromStdString(account)}))
            return int(SVC_ERR_DB_OPERATE);
        for (int i = 0; i < n; ++i) {
            if (!RunStatement(q,
                              QStringLiteral("INSERT INTO cloud_own_device(id, account, order_no,"
                                             " name, register_code, model, device_config, ip)"
                                             " VALUES(?, ?, ?, ?, ?, 'OM-36867', '1CH/H.264', ?)"),
                              {kFirstCloudDeviceId + 1 + i, QString::fromStdString(account), i,
                               QStringLiteral("Cloud %1").arg(i + 1),
                               QStringLiteral("OMCGEN%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                               QStringLiteral("10.41.%1.%2").arg(i / 250).arg(i % 250 + 1)}))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
    return rc == 0;
}

// Removes the owner's shares and own devices, then adds n devices each shared with sharedTo. i = 0
// gives id 900001, "Shared 1", code OMCSHR000001 and 10.43.0.1. Every share gets 'Live View' and
// the same expiry.
bool SetCloudSharedDevices(const std::string& owner, const std::string& sharedTo, int n)
{
    const QString from = QString::fromStdString(owner);
    const int rc = InTransaction(core().store(), [&](QSqlQuery& q) {
        if (!RunStatement(q, QStringLiteral("DELETE FROM cloud_share WHERE owner = ?"), {from})
            || !RunStatement(q, QStringLiteral("DELETE FROM cloud_own_device WHERE account = ?"),
                             {from}))
            return int(SVC_ERR_DB_OPERATE);
        for (int i = 0; i < n; ++i) {
            const long long id = 900001 + i;
            const QString name = QStringLiteral("Shared %1").arg(i + 1);
            if (!RunStatement(q,
                              QStringLiteral("INSERT INTO cloud_own_device(id, account, order_no,"
                                             " name, register_code, model, device_config, ip)"
                                             " VALUES(?, ?, ?, ?, ?, 'OM-36867', '1CH/H.264', ?)"),
                              {id, from, i, name,
                               QStringLiteral("OMCSHR%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                               QStringLiteral("10.43.%1.%2").arg(i / 250).arg(i % 250 + 1)})
                || !RunStatement(q,
                                 QStringLiteral("INSERT INTO cloud_share(owner, dev_id, shared_to,"
                                                " device_name, permission, expiry)"
                                                " VALUES(?, ?, ?, ?, 'Live View', 2100000000)"),
                                 {from, id, QString::fromStdString(sharedTo), name}))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
    return rc == 0;
}

bool SetCloudShareExpiry(long long deviceId, const std::string& sharedTo, long long expiry)
{
    // WriteInTransaction returns 0 on success.
    return WriteInTransaction(core().store(), [&](QSqlQuery& q) {
               return RunStatement(q,
                                   QStringLiteral("UPDATE cloud_share SET expiry = ?"
                                                  " WHERE dev_id = ? AND shared_to = ?"),
                                   {expiry, deviceId, QString::fromStdString(sharedTo)});
           })
           == 0;
}

bool SetCloudDeviceStatus(long long deviceId, int status)
{
    if (WriteInTransaction(core().store(), [&](QSqlQuery& q) {
            return RunStatement(q,
                                QStringLiteral("UPDATE cloud_own_device SET state = ?, online = ?"
                                               " WHERE id = ?"),
                                {status, IsOnlineState(status) ? 1 : 0, deviceId});
        }))
        return false;
    // onSite stays 0 when the query finds no row or fails.
    int onSite = 0;
    SelectRows(core().store(), QStringLiteral("SELECT COUNT(*) FROM device WHERE id = ?"),
               {deviceId}, [&onSite](const QSqlQuery& q) { onSite = q.value(0).toInt(); });
    // A device that is also on the site goes through ChangeDeviceState. Otherwise only a status
    // event is posted on the device group.
    if (onSite)
        return ChangeDeviceState(core(), deviceId, status) == 0;
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_DEVICE_STATUS;
    event->lParam1 = deviceId;
    event->lParam2 = status;
    return core().dispatcher().post(EVT_GROUP_DEVICE, event);
}

} // namespace SvcTest
