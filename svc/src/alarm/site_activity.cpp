/*
 * Simulates site alarms on a thread of its own. Each second it calls the detect callback. Every 10
 * to 40 seconds it raises one alarm through AlarmStore from a source that the store lists as
 * online. Some rounds pick an alarm that a linkage or an enabled plan reacts to, and fall back to
 * a random alarm when none is online. Every third alarm takes a device offline or brings the
 * previous one back. Sources are read from the store afresh for each alarm, under its mutex.
 */
#include "alarm/site_activity.h"

#include "alarm/alarm_store.h"
#include "core/sqlite_rows.h"
#include "core/store.h"

#include "device_records.h"
#include "event_records.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace omnilo::svc {

namespace {

struct ActivitySource
{
    long long id;
    int kind; // a channel type, or -1 for a device as a whole
    std::string name;
};

// Alarm types by what raises them; alarm points and doors raise 701 and 801 with a sub type.
const int kCameraAlarmTypes[] = {501, 502, 503, 504, 505, 506, 901, 903, 904, 905, 908,
                                 913, 914, 917, 920, 921, 922};
const int kDemoDeviceAlarmTypes[] = {1, 9, 16, 18, 22, 23, 24, 301, 302, 303};
const int kZoneSubTypes[] = {200104, 200105, 200106, 200107, 200108, 200109, 200110, 200111};
const int kDoorSubTypes[] = {100501, 100502, 100503, 100504, 100505, 100506,
                             100507, 100508, 100509};

// The channel and device states counted as online. The same list filters both tables.
const char kOnlineStates[] = "(0, 2014, 5095)";

// Channels of types 0, 6 and 7 whose own state and device state are both online, ordered by id.
// These are followed by online class-0 devices with kind -1, all under one lock.
std::vector<ActivitySource> onlineSources(Store& store)
{
    std::vector<ActivitySource> out;
    QMutexLocker lock(&store.mutex());
    const std::string channels =
        std::string("SELECT c.id, c.chn_type, c.name FROM channel c JOIN device d ON d.id = c.dev_id"
                    " WHERE c.chn_type IN (0, 6, 7) AND c.state IN ")
        + kOnlineStates + " AND d.state IN " + kOnlineStates + " ORDER BY c.id";
    SqliteRows rows(store, channels.c_str());
    while (rows.next())
        out.push_back({rows.integer(0), static_cast<int>(rows.integer(1)), rows.text(2)});
    const std::string devices =
        std::string("SELECT id, name FROM device WHERE dev_class = 0 AND state IN ") + kOnlineStates
        + " ORDER BY id";
    SqliteRows devs(store, devices.c_str());
    while (devs.next())
        out.push_back({devs.integer(0), -1, devs.text(1)});
    return out;
}

struct LinkedAlarm
{
    long long source;
    int alarmType;
    int subType;
};

// The linkages and the enabled alarm plans' sources that are online now, each (source, type)
// once.
std::vector<LinkedAlarm> onlineLinkedAlarms(Store& store, const std::vector<ActivitySource>& online)
{
    std::vector<LinkedAlarm> out;
    QMutexLocker lock(&store.mutex());
    // UNION drops duplicate rows. Linkage rows carry sub type -1. Each row's source is searched
    // linearly in the online list, so offline or unknown sources are left out.
    SqliteRows rows(store, "SELECT src_id, alarm_type, -1 FROM alarm_link WHERE input_name = ''"
                           " UNION SELECT r.src_id, r.alarm_type, r.sub_type FROM alarm_plan_rule r"
                           " JOIN alarm_plan p ON p.id = r.plan_id WHERE p.enable <> 0"
                           " ORDER BY 1, 2, 3");
    while (rows.next()) {
        const long long source = rows.integer(0);
        const bool isOnline = std::any_of(online.begin(), online.end(),
                                          [source](const ActivitySource& s) { return s.id == source; });
        if (isOnline)
            out.push_back({source, static_cast<int>(rows.integer(1)),
                           static_cast<int>(rows.integer(2))});
    }
    return out;
}

template<size_t N>
int pickFrom(const int (&table)[N], std::mt19937& random)
{
    // Bounds are inclusive, so every entry from 0 to N - 1 is equally likely.
    return table[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

} // namespace

SiteActivity::SiteActivity(Store& store, AlarmStore& alarms)
    : m_store(store)
    , m_alarms(alarms)
{
}

SiteActivity::~SiteActivity()
{
    stop();
}

void SiteActivity::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running)
        return;
    m_running = true;
    m_thread = std::thread([this] { run(); });
}

void SiteActivity::stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        thread.swap(m_thread);
    }
    m_wake.notify_all();
    if (thread.joinable())
        thread.join();
}

bool SiteActivity::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

bool SiteActivity::raiseAlarm(std::uint32_t seed)
{
    const std::vector<ActivitySource> sources = onlineSources(m_store);
    if (sources.empty())
        return false;
    // The same seed and the same online sources give the same alarm.
    std::mt19937 random(seed);
    // Each kind of source as likely as the others, so that the few zones and doors are seen.
    std::vector<int> kinds;
    for (const ActivitySource& s : sources) {
        if (std::find(kinds.begin(), kinds.end(), s.kind) == kinds.end())
            kinds.push_back(s.kind);
    }
    const int kind = kinds[std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(random)];
    std::vector<const ActivitySource*> ofKind;
    for (const ActivitySource& s : sources) {
        if (s.kind == kind)
            ofKind.push_back(&s);
    }
    const ActivitySource& source =
        *ofKind[std::uniform_int_distribution<size_t>(0, ofKind.size() - 1)(random)];
    CAlarmBean alarm;
    switch (source.kind) {
    case CHN_VIDEO: alarm.alarmType = pickFrom(kCameraAlarmTypes, random); break;
    case CHN_ALARM_POINT:
        alarm.alarmType = 701;
        alarm.alarmSubType = pickFrom(kZoneSubTypes, random);
        break;
    case CHN_DOOR:
        alarm.alarmType = 801;
        alarm.alarmSubType = pickFrom(kDoorSubTypes, random);
        break;
    // Devices, and any channel kind not named above, get a device alarm type.
    default: alarm.alarmType = pickFrom(kDemoDeviceAlarmTypes, random); break;
    }
    alarm.sourceId = source.id;
    alarm.sourceName = source.name;
    // Levels 0 to 4, equally likely. The time is local time as text. No alarm id is set here.
    alarm.level = std::uniform_int_distribution<int>(0, 4)(random);
    alarm.alarmTime = QDateTime::currentDateTime()
                          .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          .toStdString();
    m_alarms.raise(alarm);
    return true;
}

bool SiteActivity::raiseLinkedAlarm(std::uint32_t seed)
{
    const std::vector<ActivitySource> sources = onlineSources(m_store);
    const std::vector<LinkedAlarm> linked = onlineLinkedAlarms(m_store, sources);
    if (linked.empty())
        return false;
    std::mt19937 random(seed);
    const LinkedAlarm& pick = linked[std::uniform_int_distribution<size_t>(0, linked.size() - 1)(random)];
    CAlarmBean alarm;
    alarm.alarmType = pick.alarmType;
    // Only types 701 and 801 keep the sub type. The -1 of linkage rows is never copied.
    if (pick.alarmType == 701 || pick.alarmType == 801)
        alarm.alarmSubType = pick.subType;
    alarm.sourceId = pick.source;
    // No break, so when a device and a channel share the id, the device's name wins, because
    // devices are listed last.
    for (const ActivitySource& s : sources) {
        if (s.id == pick.source)
            alarm.sourceName = s.name;
    }
    alarm.level = std::uniform_int_distribution<int>(0, 4)(random);
    alarm.alarmTime = QDateTime::currentDateTime()
                          .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          .toStdString();
    m_alarms.raise(alarm);
    return true;
}

bool SiteActivity::isLinkedRound(unsigned int round)
{
    const unsigned int kLaterEvery = 16;
    // Linked rounds are 0, 2, 16, 32, 48 and so on. Rounds 1 and 3 to 15 raise random alarms.
    return round == 0 || round == 2 || (round > 2 && round % kLaterEvery == 0);
}

bool SiteActivity::toggleDevice(std::uint32_t seed)
{
    if (!m_setState)
        return false;
    // Alternates between two steps. After a device was taken offline, the next call only restores
    // it to state 0. The call after that picks another device.
    const long long back = m_offlineDevice.exchange(0);
    if (back != 0)
        return m_setState(back, 0) == 0;
    std::vector<long long> online;
    {
        QMutexLocker lock(&m_store.mutex());
        SqliteRows rows(m_store, "SELECT id FROM device WHERE dev_class = 0 AND state = 0 ORDER BY id");
        while (rows.next())
            online.push_back(rows.integer(0));
    }
    if (online.empty())
        return false;
    std::mt19937 random(seed);
    const long long id = online[std::uniform_int_distribution<size_t>(0, online.size() - 1)(random)];
    if (m_setState(id, 2005) != 0)
        return false;
    // Only a change that returned 0 is remembered for the later restore.
    m_offlineDevice = id;
    return true;
}

void SiteActivity::run()
{
    // Seeded once per start. Each raise gets its own seed drawn from this generator.
    std::mt19937 random(std::random_device{}());
    std::unique_lock<std::mutex> lock(m_mutex);
    unsigned int round = 0;
    auto nextAlarm = std::chrono::steady_clock::now()
                     + std::chrono::seconds(std::uniform_int_distribution<int>(10, 40)(random));
    while (m_running) {
        if (m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return !m_running; }))
            return;
        // Released for the callbacks and the store work, so that stop() can take m_mutex during a
        // pass.
        lock.unlock();
        if (m_detect)
            m_detect(QDateTime::currentSecsSinceEpoch());
        if (std::chrono::steady_clock::now() >= nextAlarm) {
            if (!isLinkedRound(round) || !raiseLinkedAlarm(random()))
                raiseAlarm(random());
            // Rounds count alarms, not passes. The 3rd alarm takes a device offline, and the 6th
            // brings it back.
            if (++round % 3 == 0)
                toggleDevice(random());
            nextAlarm = std::chrono::steady_clock::now()
                        + std::chrono::seconds(std::uniform_int_distribution<int>(10, 40)(random));
        }
        lock.lock();
    }
}

} // namespace omnilo::svc
