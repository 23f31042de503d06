/*
 * Holds the library's inner state: the store, the dispatcher, the alarm store, the demo timer, the
 * operation-log queue and its keeper, plus subsystems that are each built once on first access
 * through call_once, every one of them opening the store by asking for it. The constructor wires
 * log callbacks and hooks and registers the instance, so that a routine added once the store first
 * opens can settle its threads when the application object ends. enter and log keep bounded
 * in-memory records under m_mutex and apply the test controls (latencies, faults). setSession
 * bumps a serial that, with the store's count of user-table changes, decides when rights() reads
 * the rights again.
 */
#include "core/svc_core.h"

#include "core/data_paths.h"
#include "svc_errors.h"
#include "log_records.h"
#include "service_manager.h"
#include "site/cloud_share.h"
#include "site/device_state.h"
#include "record/record_downloads.h"
#include "wall/screen_power.h"
#include "stream/stream_engine.h"
#include "audio/voice_manager.h"
#include "audio/voice_sound.h"
#include "face/face_live.h"
#include "vehicle/vehicle_live.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>
#include <QTextStream>
#include <QThread>

#include <algorithm>

namespace omnilo::svc {

namespace {
// When the call record reaches 100000 entries, enter drops the oldest 50000, so it never grows
// past the capacity reserved in the constructor.
const size_t kMaxCalls = 100000;
// The same halving for log lines: at 20000 the oldest 10000 go.
const size_t kMaxLogLines = 20000;

// The instance the application's end settles; the library makes one at a time.
std::mutex g_liveMutex;
// Set by the constructor and cleared by the destructor only while it still points at that
// instance, so a later instance stays registered.
SvcCore* g_live = nullptr; // guarded by g_liveMutex

// A program that ends without CleanupService or DelInstance must not leave the library's
// threads writing into the store while the process winds down: the application object's end
// settles them. Qt's SQL module drops every connection in a routine of its own at that end,
// and such routines run last registered first: this one goes in once the store has opened.
void SettleAtApplicationEnd()
{
    // The once_flag adds the post routine once per process, however often the store is opened or
    // instances are made.
    static std::once_flag registered;
    std::call_once(registered, [] {
        qAddPostRoutine([] {
            std::lock_guard<std::mutex> lock(g_liveMutex);
            if (g_live)
                g_live->settleThreads();
        });
    });
}
} // namespace

SvcCore::SvcCore()
{
    // The log's memory is taken and written once here: a page first written during a call
    // costs more than the call, and a tree rebuild makes tens of thousands of calls.
    m_calls.resize(kMaxCalls);
    // clear keeps the vector's capacity, so pushes up to kMaxCalls never reallocate.
    m_calls.clear();
    // Each component logs through SvcCore::log under a fixed tag in place of a file name, so its
    // lines can be told apart.
    m_alarms.setLog([this](int level, int line, const QString& text) {
        log(level, "alarm_store", line, text);
    });
    m_opLog.setLog([this](int level, int line, const QString& text) {
        log(level, "op_log_queue", line, text);
    });
    // After the keeper purges operation-log entries, an event in the log group lets listeners
    // reload.
    m_logKeeper.setOnOpLogPurged([this] {
        auto event = std::make_shared<CEventBean>();
        event->eventType = EVT_LOG_PURGED;
        m_dispatcher.post(EVT_GROUP_LOG, event);
    });
    m_activity.setDeviceStateHook(
        [this](long long id, int state) { return ChangeDeviceState(*this, id, state); });
    // Each detection tick advances the face and vehicle captures and ends cloud shares whose time
    // is over; the first tick makes FaceLive and VehicleLive if nothing has asked for them yet.
    m_activity.setDetectionHook([this](qint64 now) {
        faceLive().tick(now);
        vehicleLive().tick(now);
        EndExpiredCloudShares(*this);
    });
    // Registered only after every hook is set, so the post routine never reaches a half-wired
    // instance.
    std::lock_guard<std::mutex> lock(g_liveMutex);
    g_live = this;
}

void SvcCore::settleThreads()
{
    // The demo timer, which was built with the alarm store and feeds it, stops before the alarms
    // are flushed.
    m_activity.stop();
    m_logKeeper.stop();
    m_alarms.flush();
    // Makes nothing and opens nothing when the screen power was never made.
    stopScreenPower();
    m_opLog.stop();
    // Its thread holds Qt's audio objects, which must not outlive the application object.
    if (m_voice)
        m_voice->sound().stop();
}

SvcCore::~SvcCore()
{
    {
        // Unregistered first, so the post routine cannot settle an instance that is being
        // destroyed.
        std::lock_guard<std::mutex> lock(g_liveMutex);
        if (g_live == this)
            g_live = nullptr;
    }
    // The engine's recordings and the queued alarms still raise their events through the
    // dispatcher.
    m_activity.stop();
    m_logKeeper.stop();
    m_opLog.stop();
    m_alarms.flush();
    // The queued alarms are flushed before the alarm store stops, and both happen before the
    // dispatcher stops.
    m_alarms.stop();
    // Resetting a subsystem that was never made does nothing.
    m_screenPower.reset();
    m_downloads.reset();
    m_faceLive.reset();
    m_vehicleLive.reset();
    // The voice manager's thread calls into the engine: it ends first.
    if (m_streams)
        m_streams->setVoice(nullptr);
    m_voice.reset();
    m_streams.reset();
    // The dispatcher stops only after every producer of events is gone, and the store closes last
    // because each component above writes into it.
    m_dispatcher.stop();
    m_store.close();
}

Store& SvcCore::store()
{
    // A failed open is logged by openStore, but the store is returned all the same: callers see
    // the failure only through the store itself.
    openStore();
    return m_store;
}

void SvcCore::deviceOffline(long long deviceId)
{
    // Asking for the engine here builds it, and the voice manager with it, if neither exists yet.
    streams().deviceOffline(static_cast<DEV_ID>(deviceId));
}

void SvcCore::deviceStateChanged(long long deviceId)
{
    voice().deviceChanged(deviceId);
}

StreamEngine& SvcCore::streams()
{
    // call_once builds the engine once, even when several threads ask for it first at the same
    // moment; voice() runs inside, so the engine receives the one voice manager there is.
    std::call_once(m_streamsMade, [this] {
        m_streams = std::make_unique<StreamEngine>(store(), m_dispatcher);
        m_streams->setPtz(&m_ptz);
        m_streams->setVoice(&voice());
    });
    return *m_streams;
}

FaceLive& SvcCore::faceLive()
{
    std::call_once(m_faceLiveMade, [this] {
        // Face and vehicle captures share the one set of smart subscriptions.
        m_faceLive = std::make_unique<FaceLive>(store(), m_dispatcher, m_smart);
    });
    return *m_faceLive;
}

VehicleLive& SvcCore::vehicleLive()
{
    std::call_once(m_vehicleLiveMade,
                   [this] { m_vehicleLive = std::make_unique<VehicleLive>(store(), m_dispatcher, m_smart); });
    return *m_vehicleLive;
}

VoiceManager& SvcCore::voice()
{
    std::call_once(m_voiceMade, [this] {
        m_voice = std::make_unique<VoiceManager>(store(), m_dispatcher);
        // The engine is made after the manager, so the hook never runs without it.
        VoiceManager* voice = m_voice.get();
        voice->setTalkHandleHook([this](N_HWND started, N_HWND stopped) {
            streams().talkHandles(started, stopped);
        });
    });
    return *m_voice;
}

RecordDownloads& SvcCore::downloads()
{
    std::call_once(m_downloadsMade, [this] {
        m_downloads = std::make_unique<RecordDownloads>(store(), m_dispatcher);
    });
    return *m_downloads;
}

tagGpuAbleState SvcCore::gpuAbility() const
{
    QMutexLocker lock(&m_mutex);
    // Returned as a copy, read under m_mutex like the setter's write.
    return m_gpuAbility;
}

void SvcCore::setGpuAbility(const tagGpuAbleState& ability)
{
    QMutexLocker lock(&m_mutex);
    m_gpuAbility = ability;
}

ScreenPower& SvcCore::screenPower()
{
    std::call_once(m_screenPowerMade, [this] {
        m_screenPower = std::make_unique<ScreenPower>(
            store(), [this](int level, int line, const QString& text) {
                log(level, "screen_power", line, text);
            });
        // Set inside the call_once after the object exists, so stopScreenPower and
        // screenPowerRunning can test it without making the object or opening the store.
        m_screenPowerExists = true;
    });
    return *m_screenPower;
}

void SvcCore::stopScreenPower()
{
    // Never made, so never started: nothing to open the store for.
    if (m_screenPowerExists)
        screenPower().stop();
}

bool SvcCore::screenPowerRunning()
{
    // The && short-circuits: false when the screen power was never made, without making it.
    return m_screenPowerExists && screenPower().running();
}

void SvcCore::setLatency(const std::string& op, int ms)
{
    QMutexLocker lock(&m_mutex);
    // A value of zero or less removes the rule, so once every latency is gone enter takes its fast
    // path again.
    if (ms > 0)
        m_latencies[op] = ms;
    else
        m_latencies.erase(op);
}

void SvcCore::clearLatencies()
{
    QMutexLocker lock(&m_mutex);
    m_latencies.clear();
}

int SvcCore::openStore()
{
    // Already open: 0, with nothing logged.
    if (m_store.isOpen())
        return 0;
    const int rc = m_store.open();
    if (rc == 0) {
        // The post routine goes in only after a successful open, so it is registered after the SQL
        // module's own routine and therefore runs before it.
        SettleAtApplicationEnd();
        return 0;
    }
    const QString failure = QStringLiteral("The store in %1 cannot be used (%2): %3")
                                .arg(DataDir())
                                .arg(rc)
                                .arg(m_store.error());
    {
        QMutexLocker lock(&m_mutex);
        // A failure is logged only when its text differs from the last one logged: the same code
        // and error text on every retry produce one line, while a different failure logs again.
        if (failure == m_storeFailure)
            return rc;
        m_storeFailure = failure;
    }
    // log takes m_mutex itself and the QMutex is not recursive, so the call comes after the lock's
    // scope ends.
    log(5, __FILE__, __LINE__, failure);
    return rc;
}

int SvcCore::enter(const char* op, std::string args)
{
    // m_mutex is held for the whole call except during the simulated sleep.
    QMutexLocker lock(&m_mutex);
    // Trees call thousands of times a rebuild: without rules, one lock and no look-up.
    if (!m_latencies.empty()) {
        // The transparent comparator lets the literal be looked up without building a std::string.
        const auto it = m_latencies.find(op);
        const int latency = it != m_latencies.end() ? it->second : 0;
        // A slow service is simulated before the call is recorded, as a blocking call would be.
        if (latency > 0) {
            int& most = m_maxInFlight[op];
            // The count rises before the lock is released, so threads sleeping together are
            // counted: with two callers inside the same latency the second raises the count to 2
            // and the maximum to 2.
            most = std::max(most, ++m_inFlight[op]);
            lock.unlock();
            QThread::msleep(static_cast<unsigned long>(latency));
            lock.relock();
            --m_inFlight[op];
        }
    }
    // Trimmed before the push, so the size never passes kMaxCalls.
    if (m_calls.size() >= kMaxCalls)
        m_calls.erase(m_calls.begin(), m_calls.begin() + kMaxCalls / 2);
    m_calls.push_back({op, std::move(args)});
    if (m_faults.empty())
        return 0;
    // The rules are compared with the recorded copy, because args was moved into it.
    const CallRecord& call = m_calls.back();
    auto range = m_faults.equal_range(op);
    for (auto it = range.first; it != range.second; ++it) {
        FaultRule& rule = it->second;
        if (!rule.args.empty() && rule.args != call.args)
            continue;
        const int code = rule.code;
        // A rule with remaining -1 never wears out; with remaining 2, the first match leaves 1 and
        // the second returns the code and erases the rule. The return right after the erase keeps
        // the erased iterator from being advanced.
        if (rule.remaining > 0 && --rule.remaining == 0)
            m_faults.erase(it);
        return code;
    }
    return 0;
}

void SvcCore::log(int level, const char* file, int line, const QString& text)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_log.size() >= kMaxLogLines)
            m_log.erase(m_log.begin(), m_log.begin() + kMaxLogLines / 2);
        // A null file is stored as an empty string, here and in the file line.
        m_log.push_back({level, file ? file : "", line, text.toStdString()});
    }
    const QString dir = DataDir() + QStringLiteral("log/");
    // Both directories are made again on every call, so a deleted log folder comes back with the
    // next line.
    MakeDataDir();
    QDir().mkpath(dir);
    QFile out(dir + QStringLiteral("omnilo.log"));
    // When the file cannot be opened, only the file line is lost; the in-memory record is already
    // kept.
    if (!out.open(QIODevice::Append | QIODevice::Text))
        return;
    QTextStream ts(&out);
    ts.setCodec("UTF-8");
    // Each line holds the time to the millisecond, the level in brackets, the file and line joined
    // by a colon, then the text.
    ts << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
       << " [" << level << "] " << QString::fromUtf8(file ? file : "") << ':' << line << ' '
       << text << '\n';
}

void SvcCore::addFault(const std::string& op, const FaultRule& rule)
{
    QMutexLocker lock(&m_mutex);
    // Rules with the same operation keep their insertion order in the multimap, and enter tries
    // them in that order.
    m_faults.emplace(op, rule);
}

// Unlike enter, neither counts down remaining nor erases: the rule whose arguments are the item id
// in decimal holds until it is cleared.
int SvcCore::itemFault(const char* op, long long itemId)
{
    QMutexLocker lock(&m_mutex);
    if (m_faults.empty())
        return 0;
    const std::string key = std::string(op) + "#item";
    const std::string id = std::to_string(itemId);
    auto range = m_faults.equal_range(key);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.args == id)
            return it->second.code;
    }
    return 0;
}

void SvcCore::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

std::vector<CallRecord> SvcCore::calls() const
{
    QMutexLocker lock(&m_mutex);
    // A copy, so the caller reads it without holding the lock.
    return m_calls;
}

int SvcCore::maxConcurrent(const std::string& op) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_maxInFlight.find(op);
    return it == m_maxInFlight.end() ? 0 : it->second;
}

void SvcCore::clearCalls()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    // The in-flight counts stay, because calls still asleep decrement them on waking.
    m_maxInFlight.clear();
}

std::vector<LogRecord> SvcCore::logLines() const
{
    QMutexLocker lock(&m_mutex);
    return m_log;
}

void SvcCore::clearLog()
{
    QMutexLocker lock(&m_mutex);
    m_log.clear();
}

SessionState SvcCore::session() const
{
    QMutexLocker lock(&m_mutex);
    return m_session;
}

std::string SvcCore::myCloudAccount() const
{
    QMutexLocker lock(&m_mutex);
    return m_myCloudAccount;
}

void SvcCore::setMyCloudAccount(const std::string& account)
{
    QMutexLocker lock(&m_mutex);
    m_myCloudAccount = account;
    // Clearing the account also forgets every device name read under it.
    if (account.empty())
        m_myCloudNames.clear();
}

std::string SvcCore::myCloudName(long long deviceId) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_myCloudNames.find(deviceId);
    return it == m_myCloudNames.end() ? std::string() : it->second;
}

void SvcCore::setMyCloudNames(std::map<long long, std::string> names)
{
    QMutexLocker lock(&m_mutex);
    // The swap takes over the argument's contents; the old names leave with the parameter.
    m_myCloudNames.swap(names);
}

void SvcCore::setMyCloudName(long long deviceId, const std::string& name)
{
    QMutexLocker lock(&m_mutex);
    // An empty name removes the device's entry, so myCloudName then answers empty.
    if (name.empty())
        m_myCloudNames.erase(deviceId);
    else
        m_myCloudNames[deviceId] = name;
}

void SvcCore::setSession(const SessionState& s)
{
    QMutexLocker lock(&m_mutex);
    // A log search carries its user's level restriction: it ends with the user.
    if (s.status != 1 || s.user.userName != m_session.user.userName)
        m_logSearch = LogSearch();
    m_session = s;
    // Any serial carried by the argument is replaced, so each call, even a relogin of the same
    // user, makes rights() read again.
    m_session.serial = ++m_sessionSerial;
    // The alarm and face searches survive as long as the status stays 1, whichever user it is.
    if (s.status != 1) {
        m_alarmSearch = AlarmSearch(); // a search belongs to its session
        m_faceSearch[0] = m_faceSearch[1] = AlarmSearch();
    }
}

LogSearch SvcCore::logSearch() const
{
    QMutexLocker lock(&m_mutex);
    return m_logSearch;
}

void SvcCore::setLogSearch(const LogSearch& search)
{
    QMutexLocker lock(&m_mutex);
    m_logSearch = search;
}

AlarmSearch SvcCore::alarmSearch() const
{
    QMutexLocker lock(&m_mutex);
    return m_alarmSearch;
}

void SvcCore::setAlarmSearch(const AlarmSearch& search)
{
    QMutexLocker lock(&m_mutex);
    m_alarmSearch = search;
}

AlarmSearch SvcCore::faceSearch(int recordType) const
{
    QMutexLocker lock(&m_mutex);
    // A record type other than 0 or 1 reads an empty search, and the setter ignores it.
    return recordType == 0 || recordType == 1 ? m_faceSearch[recordType] : AlarmSearch();
}

void SvcCore::setFaceSearch(int recordType, const AlarmSearch& search)
{
    QMutexLocker lock(&m_mutex);
    if (recordType == 0 || recordType == 1)
        m_faceSearch[recordType] = search;
}

void SvcCore::setPermissionOverride(int permission, std::optional<bool> granted)
{
    QMutexLocker lock(&m_mutex);
    // nullopt removes the override, and the stored rights decide again.
    if (granted)
        m_permissions[permission] = *granted;
    else
        m_permissions.erase(permission);
}

std::optional<bool> SvcCore::permissionOverride(int permission) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_permissions.find(permission);
    if (it == m_permissions.end())
        return std::nullopt;
    return it->second;
}

namespace {

// The first permission number that stands for a catalogue right, or -1.
int numberOfRight(int id)
{
    // Scans only the numbers 0 to 63 and returns the first that maps to the id.
    for (int n = 0; n < 64; ++n) {
        if (UserRights::CatalogueOfNumber(n) == id)
            return n;
    }
    return -1;
}

} // namespace

int SvcCore::requireRight(int permission) const
{
    // An override decides before the session is checked, so it also holds with nobody logged in.
    if (const auto forced = permissionOverride(permission))
        return *forced ? 0 : SVC_ERR_NO_PERMISSION;
    const auto r = rights();
    if (!r)
        return SVC_ERR_USER_OFFLINE;
    const int id = UserRights::CatalogueOfNumber(permission);
    // A catalogue id of 0 means the number stands for no right, which every logged-in user holds.
    return id == 0 || r->holds(id) ? 0 : SVC_ERR_NO_PERMISSION;
}

int SvcCore::requireRightWhenLoggedIn(int permission) const
{
    const int rc = requireRight(permission);
    // Only the offline answer becomes 0; a refusal stays a refusal.
    return rc == SVC_ERR_USER_OFFLINE ? 0 : rc;
}

int SvcCore::requireCatalogueRight(int id) const
{
    const int number = numberOfRight(id);
    // A right that has a number goes through requireRight, so an override of that number applies.
    if (number >= 0)
        return requireRight(number);
    const auto r = rights();
    if (!r)
        return SVC_ERR_USER_OFFLINE;
    return r->holds(id) ? 0 : SVC_ERR_NO_PERMISSION;
}

int SvcCore::requireChannelRight(int id, long long channelId) const
{
    const int number = numberOfRight(id);
    if (number >= 0) {
        if (const auto forced = permissionOverride(number))
            return *forced ? 0 : SVC_ERR_NO_PERMISSION;
    }
    const auto r = rights();
    if (!r)
        return SVC_ERR_USER_OFFLINE;
    // Answered by the channel form of holdsOn; requireDeviceRight uses the device form.
    return r->holdsOn(id, 0, channelId) ? 0 : SVC_ERR_NO_PERMISSION;
}

int SvcCore::requireDeviceRight(int id, long long deviceId) const
{
    const int number = numberOfRight(id);
    if (number >= 0) {
        if (const auto forced = permissionOverride(number))
            return *forced ? 0 : SVC_ERR_NO_PERMISSION;
    }
    const auto r = rights();
    if (!r)
        return SVC_ERR_USER_OFFLINE;
    return r->holdsOn(id, 1, deviceId) ? 0 : SVC_ERR_NO_PERMISSION;
}

int SvcCore::requireSourceRight(int id, long long sourceId) const
{
    const int rc = requireChannelRight(id, sourceId);
    // The device is checked only when the camera was refused and the id's channel index is 0; an
    // offline or granted answer returns as it is.
    if (rc != SVC_ERR_NO_PERMISSION || ChannelIndexOf(sourceId) != 0)
        return rc;
    return requireDeviceRight(id, sourceId);
}

int SvcCore::refusedOnChannel(int id, long long channelId) const
{
    const int rc = requireChannelRight(id, channelId);
    // Offline becomes 0, so only a logged-in user's refusal blocks.
    return rc == SVC_ERR_NO_PERMISSION ? rc : 0;
}

std::shared_ptr<const ResolvedRights> SvcCore::rights() const
{
    const SessionState s = session();
    if (s.status != 1)
        return nullptr;
    // rights() is const, but reading the counter and the database needs a non-const Store.
    Store& store = const_cast<Store&>(m_store);
    // Only the users' tables decide the rights: other changes of the site keep them. A writer
    // counts its change before it commits, so the copy is checked without the store's lock,
    // which a reader on the UI thread would wait for behind every search.
    const auto current = [&] {
        return m_rights && m_rightsSession == s.serial
               && m_rightsUserChanges == store.userChanges() + 1;
    };
    {
        QMutexLocker lock(&m_rightsMutex);
        if (current())
            return m_rights;
    }
    // The store's lock is taken before m_rightsMutex, the order the header sets, and current() is
    // tested again because another thread may have filled the cache in between.
    QMutexLocker storeLock(&store.mutex());
    QMutexLocker lock(&m_rightsMutex);
    if (current())
        return m_rights;
    CUserBean stored;
    QSqlDatabase db = store.db();
    // A level-0 user and an invalid database skip the read and keep an empty record.
    if (s.user.userLevel != 0 && db.isValid())
        UserRights::Read(db, s.user.userId, stored); // a failed read grants nothing
    m_rights = std::make_shared<const ResolvedRights>(s.user.userLevel, stored);
    m_rightsSession = s.serial;
    // Example: at serial 7 with a change count of 12 the cache stores 7 and 13; a write to the
    // users' tables makes the count 13, the sum 14 no longer matches, and the next call reads
    // again.
    m_rightsUserChanges = store.userChanges() + 1;
    return m_rights;
}

int SvcCore::channelRightsMask(long long channelId) const
{
    const auto r = rights();
    if (!r || r->level() == 0)
        return ~0;
    // Only the low four bits depend on the rights: with channelBits 0x5, capFlags keeps bits 0 and
    // 2 of those four and every bit above them.
    return ~0xf | r->channelBits(channelId);
}

void SvcCore::maskChannelRights(std::list<CChannelBean>& channels) const
{
    const auto r = rights();
    if (!r || r->level() == 0)
        return;
    for (CChannelBean& c : channels)
        c.capFlags &= ~0xf | r->channelBits(c.id);
}

int SvcCore::deviceRightsMask(long long deviceId) const
{
    const auto r = rights();
    if (!r || r->level() == 0)
        return ~0;
    // Only the remote-configuration and time-sync bits depend on the device's rights.
    return ~(CHN_RIGHT_REMOTE_CONFIG | CHN_RIGHT_TIME_SYNC) | r->deviceBits(deviceId);
}

void SvcCore::setCapabilityOverride(int capability, std::optional<bool> on)
{
    QMutexLocker lock(&m_mutex);
    if (on)
        m_capabilities[capability] = *on;
    else
        m_capabilities.erase(capability);
}

std::optional<bool> SvcCore::capabilityOverride(int capability) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_capabilities.find(capability);
    if (it == m_capabilities.end())
        return std::nullopt;
    return it->second;
}

void SvcCore::clearOverrides()
{
    QMutexLocker lock(&m_mutex);
    // Clears the permission and capability overrides only; faults and latencies have their own
    // clear calls.
    m_permissions.clear();
    m_capabilities.clear();
}

} // namespace omnilo::svc
