#pragma once

#include "alarm/alarm_store.h"
#include "site/channel_index.h"
#include "site/channel_records.h"
#include "site/device_index.h"
#include "core/dispatcher.h"
#include "site/network_sim.h"
#include "site/ptz_sim.h"
#include "alarm/site_activity.h"
#include "stream/smart_subscriptions.h"
#include "core/store.h"
#include "config_records.h"
#include "device_records.h"
#include "core/log_keeper.h"
#include "core/op_log_queue.h"
#include "core/user_rights.h"

#include "user_records.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace omnilo::svc {

class StreamEngine;
class RecordDownloads;
class VoiceManager;
class ScreenPower;
class FaceLive;
class VehicleLive;

// The permission number of the configuration writes, exports and imports.
constexpr int kClientConfigurationRight = 32;
// The catalogue right of the recording plans and templates, on the camera.
constexpr int kRecordScheduleRight = 900;
constexpr int kLiveViewRight = 100;
constexpr int kPtzRight = 101;
constexpr int kSnapshotRight = 102;
constexpr int kLocalRecordRight = 103;
constexpr int kRemotePlaybackRight = 201;
constexpr int kRemoteDownloadRight = 202;
constexpr int kMapEditRight = 300;
constexpr int kVideoWallRight = 400;

struct CallRecord
{
    const char* op; // the operation's name, a literal: a tree logs thousands of calls a rebuild
    std::string args;
};

struct LogRecord
{
    int level = 0;
    std::string file;
    int line = 0;
    std::string text;
};

// A failure forced by the test controls.
struct FaultRule
{
    int code = 0;
    int remaining = -1; // -1 always
    std::string args;   // empty: any arguments
};

struct SessionState
{
    int status = 0; // 1 logged in
    CUserBean user; // without a password
    quint64 serial = 0; // counts the sessions set, so that rights are read again
    // The cloud account stays logged in across VMS logouts, so that a device switch can
    // log out of one device and into the next.
    std::string cloudAccount; // empty: no cloud account
    int cloudArea = 1;
    bool viaCloud = false;    // the VMS session was opened through the cloud account
};

// A stored-alarm search fixed by its count: the filter as SQL with its values, and the
// newest alarm id it saw, so that alarms arriving later do not shift its pages.
struct AlarmSearch
{
    bool valid = false;
    QString where;
    QVariantList binds;
    long long maxId = 0;
};

// An operation-log search fixed by its count: the filter as SQL with its values (the
// session's level restriction included), the newest entry id it saw, its count and the
// keep's removals then, which tell whether the count still holds.
struct LogSearch
{
    bool valid = false;
    QString where;
    QVariantList binds;
    long long maxId = 0;
    long long total = 0;
    long long span = 0; // entry ids from the oldest to the newest then
    unsigned removals = 0;
};

// A count of some rows by a key (a face library's members), current while the store's count
// of changes of their table stays; guarded by the store's lock.
struct CountedRows
{
    long long key = -1;
    long long count = 0;
    StoreReading read;
    explicit CountedRows(StoreReading::Count changes) : read(changes) {}
};

// The library's inner state behind the facade.
class SvcCore
{
public:
    SvcCore();
    ~SvcCore();

    // The store, opened on first use.
    Store& store();
    // Opens the store when it is not open: 0, or the code of the failure, whose cause is
    // logged once.
    int openStore();
    Dispatcher& dispatcher() { return m_dispatcher; }
    // The devices' channels as last read; guarded by the store's lock.
    ChannelIndex& channelIndex() { return m_channelIndex; }
    // The channel records GetChnInfo answers with; a lock of their own.
    ChannelRecords& channelRecords() { return m_channelRecords; }
    // The organisations' devices as last read; guarded by the store's lock.
    DeviceIndex& deviceIndex() { return m_deviceIndex; }
    // The stream engine, made on first use.
    StreamEngine& streams();
    // Ends the device's live streams: a device gone offline or deleted shows no more video.
    void deviceOffline(long long deviceId);
    // Tells the voice activity that a device changed state, so its members report it.
    void deviceStateChanged(long long deviceId);
    // Two-way audio and broadcast, made on first use.
    VoiceManager& voice();
    // The recording downloads, made on first use.
    RecordDownloads& downloads();
    // The walls' screen switching, made on first use.
    ScreenPower& screenPower();
    // The removal of alarms and operation-log entries past their keep.
    LogKeeper& logKeeper() { return m_logKeeper; }
    // Every operation-log entry is written through it.
    OpLogQueue& opLog() { return m_opLog; }
    // What the simulated GPU decodes, and whether GPU decoding was switched on.
    tagGpuAbleState gpuAbility() const;
    void setGpuAbility(const tagGpuAbleState& ability);
    // The screen thread ends with the library's other threads.
    void stopScreenPower();
    // Ends the threads that write into the store, for a program that ends without cleaning up.
    void settleThreads();
    bool screenPowerRunning();
    // Every alarm of the site passes here: stored, then reported.
    AlarmStore& alarms() { return m_alarms; }
    // The demo timer.
    SiteActivity& activity() { return m_activity; }
    // The client's smart subscriptions (faces, vehicles).
    SmartSubscriptions& smartSubscriptions() { return m_smart; }
    // The face cameras' captures and alarms, made on first use.
    FaceLive& faceLive();
    // The plate cameras' captures and the vehicle searches, made on first use.
    VehicleLive& vehicleLive();
    // The members of the face library imported into last, counted once for all its rows.
    CountedRows& importedMembers() { return m_importedMembers; }
    // The PTZ cameras' poses and patrols.
    PtzSim& ptz() { return m_ptz; }
    // The devices that discovery probes reach.
    NetworkSim& network() { return m_network; }
    // The language of the alarm sub-type names: read from the language code (901) on first
    // use and again by AlarmInitSubType; 0, or the code of a failed read.
    int loadSubTypeLanguage();
    bool subTypesChinese()
    {
        if (m_subTypeLanguage < 0)
            loadSubTypeLanguage();
        return m_subTypeLanguage == 1;
    }
    // The store was replaced: read the language again on next use.
    void forgetSubTypeLanguage() { m_subTypeLanguage = -1; }

    // Records the call and answers a forced failure; 0 lets the operation run. op is a
    // string literal, kept as it is.
    int enter(const char* op, std::string args = std::string());

    void log(int level, const char* file, int line, const QString& text);

    // ---- test controls ----
    void addFault(const std::string& op, const FaultRule& rule);
    void clearFaults();
    // The code forced on one item of a batch call (0 none); the rule is kept under the
    // operation's name followed by "#item" with the item's id as its arguments.
    int itemFault(const char* op, long long itemId);
    // Every call of the operation takes at least ms milliseconds; 0 clears it.
    void setLatency(const std::string& op, int ms);
    void clearLatencies();
    std::vector<CallRecord> calls() const;
    // Also forgets how many calls ran at the same time.
    void clearCalls();
    // The most calls of the operation that were inside their latency at the same time.
    int maxConcurrent(const std::string& op) const;
    std::vector<LogRecord> logLines() const;
    void clearLog();

    SessionState session() const;
    void setSession(const SessionState& s);

    // The cloud device page's account (MyCloudLogin), apart from the server session, and the
    // local names of its devices as last read, for MyCloudGetAlias.
    std::string myCloudAccount() const;
    void setMyCloudAccount(const std::string& account);
    std::string myCloudName(long long deviceId) const;
    void setMyCloudNames(std::map<long long, std::string> names);
    void setMyCloudName(long long deviceId, const std::string& name);

    // The session's last counted alarm search (AlarmQueryElement with a total).
    AlarmSearch alarmSearch() const;
    void setAlarmSearch(const AlarmSearch& search);
    // The face record searches, one a record type (0 pass-through, 1 alarms); the same rule.
    AlarmSearch faceSearch(int recordType) const;
    void setFaceSearch(int recordType, const AlarmSearch& search);
    // The session's last counted operation-log search (LogQueryElement); a logout or
    // another user forgets it.
    LogSearch logSearch() const;
    void setLogSearch(const LogSearch& search);

    // Overrides of the logged-in user's permissions and the UI capabilities.
    void setPermissionOverride(int permission, std::optional<bool> granted);
    std::optional<bool> permissionOverride(int permission) const;
    void setCapabilityOverride(int capability, std::optional<bool> on);
    std::optional<bool> capabilityOverride(int capability) const;
    void clearOverrides();

    // The one check at a guarded operation's entry: 2023 without a session, 5070 when the
    // logged-in user lacks the permission, else 0. A test control's override decides first.
    // Permissions are SessionQueryUserPermission's numbers; a number that stands for no
    // catalogue right is held by every logged-in user.
    int requireRight(int permission) const;
    // The same, but with nobody logged in the client's own checks stand: 0 then.
    int requireRightWhenLoggedIn(int permission) const;
    // The same for a catalogue right (the rights table's ids), on any resource, on a camera
    // (or a channel of it) or on a device. An override of the right's number counts.
    int requireCatalogueRight(int id) const;
    int requireChannelRight(int id, long long channelId) const;
    int requireDeviceRight(int id, long long deviceId) const;
    // The same on an alarm source: a camera, or (index 0) the device of that id.
    int requireSourceRight(int id, long long sourceId) const;
    // 5070 when a logged-in user lacks the right on the camera, else 0: for the paths that
    // still run without a session (plays).
    int refusedOnChannel(int id, long long channelId) const;
    // The logged-in user's rights, read once per login and change of the users' tables; null
    // logged out.
    std::shared_ptr<const ResolvedRights> rights() const;
    // The logged-in user's rights bits on a channel or device, ANDed into its capFlags
    // (every bit while logged out: the site's own limits then stand alone).
    int channelRightsMask(long long channelId) const;
    int deviceRightsMask(long long deviceId) const;
    // The same for a list, the rights resolved once.
    void maskChannelRights(std::list<CChannelBean>& channels) const;

private:
    Store m_store;
    ChannelIndex m_channelIndex;
    ChannelRecords m_channelRecords;
    DeviceIndex m_deviceIndex;
    Dispatcher m_dispatcher;
    AlarmStore m_alarms{m_store, m_dispatcher};
    SiteActivity m_activity{m_store, m_alarms};
    NetworkSim m_network{m_dispatcher};
    PtzSim m_ptz;
    std::atomic<int> m_subTypeLanguage{-1}; // -1 not read, 0 English, 1 Chinese
    std::once_flag m_streamsMade;
    std::unique_ptr<StreamEngine> m_streams;
    SmartSubscriptions m_smart;
    std::once_flag m_faceLiveMade;
    std::unique_ptr<FaceLive> m_faceLive;
    std::once_flag m_vehicleLiveMade;
    std::unique_ptr<VehicleLive> m_vehicleLive;
    std::once_flag m_voiceMade;
    std::unique_ptr<VoiceManager> m_voice;
    std::once_flag m_downloadsMade;
    std::unique_ptr<RecordDownloads> m_downloads;
    std::once_flag m_screenPowerMade;
    std::unique_ptr<ScreenPower> m_screenPower;
    CountedRows m_importedMembers{&Store::faceMemberChanges};
    OpLogQueue m_opLog{m_store};
    LogKeeper m_logKeeper{m_store};
    std::atomic<bool> m_screenPowerExists{false};

    mutable QMutex m_rightsMutex; // guards the three below; taken after the store's
    mutable std::shared_ptr<const ResolvedRights> m_rights;
    mutable quint64 m_rightsSession = 0;
    mutable quint64 m_rightsUserChanges = 0; // the store's userChanges() + 1, 0 unread

    mutable QMutex m_mutex; // guards everything below
    std::multimap<std::string, FaultRule, std::less<>> m_faults; // found by the op's literal
    std::map<std::string, int, std::less<>> m_latencies;
    std::vector<CallRecord> m_calls;
    std::map<std::string, int> m_inFlight;
    std::map<std::string, int> m_maxInFlight;
    std::vector<LogRecord> m_log;
    SessionState m_session;
    quint64 m_sessionSerial = 0;
    std::string m_myCloudAccount;
    std::map<long long, std::string> m_myCloudNames;
    AlarmSearch m_alarmSearch;
    AlarmSearch m_faceSearch[2];
    LogSearch m_logSearch;
    std::map<int, bool> m_permissions;
    std::map<int, bool> m_capabilities;
    QString m_storeFailure; // the last failure logged
    tagGpuAbleState m_gpuAbility{1, 0}; // the demo's GPU decodes H.264 only
};

} // namespace omnilo::svc
