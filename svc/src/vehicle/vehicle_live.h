#pragma once

#include "alarm_query_records.h"
#include "vehicle/vehicle_rows.h"
#include "vehicle_records.h"

#include <QtGlobal>

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <vector>

namespace omnilo::svc {

class Dispatcher;
class SmartSubscriptions;
class Store;

// The plate cameras (devices of class 5) and their records: the captures they make, the
// alarms of plates that enabled monitoring tasks watch, and the searches over both.
class VehicleLive
{
public:
    VehicleLive(Store& store, Dispatcher& dispatcher, SmartSubscriptions& subscriptions);

    // Whether the camera captures in that second: every 4 to 12 s while subscribed, every 1
    // to 3 minutes otherwise.
    static bool CaptureDue(long long channel, qint64 second, bool subscribed);
    // The demo's plates in the order the cameras see them; one in eight is watched.
    static QString PlateAt(long long channel, qint64 second);

    // The demo timer's second: the captures due since the last call (at most a minute back).
    void tick(qint64 now);

    // Stores one capture of the channel: an alarm with the cause of the enabled task (lowest
    // id) whose plate it is, ignoring case, within the task's period. Fills in the camera's
    // name when it is empty. A channel subscribed for vehicles gets event 85. The record's id,
    // or 0 when the channel is no plate camera's or nothing could be stored.
    std::uint32_t capture(VehicleCapture capture);

    // Counts the kind's records (1 alarms, 0 all) that match and keeps their ids, newest
    // first, for the kind's fetches; 2 for a condition it cannot take.
    int count(const CAlarmQueryCond& cond, int kind, int& total);
    // Replaces out by the slice of the kind's kept ids, plate pictures filled.
    int fetch(int start, int count, int kind, std::list<CVehicleRecordLogInfo>& out);
    // The snapshot of the record (8 unknown, 5009 none).
    int snapshot(CVehicleRecordLogInfo& record);
    // The photo of the task the alarm matched (8 no alarm, 5009 none or the task gone).
    int taskPhoto(CVehicleRecordLogInfo& record);

    // The plate of a task just added or enabled: the timer's watched captures show it from
    // now on, so that a playing camera raises its alarm within about a minute.
    void setTaskPlate(const QString& plate);

    std::list<std::string> provinces() const;
    void setProvinces(const std::list<std::string>& provinces);

    // The store was replaced: forget the result sets, the timer and the province override.
    void reset();

private:
    bool readCapture(std::uint32_t id, VehicleCapture& out);

    Store& m_store;                      // not owned
    Dispatcher& m_dispatcher;            // not owned
    SmartSubscriptions& m_subscriptions; // not owned
    mutable std::mutex m_mutex;          // guards everything below
    std::vector<std::uint32_t> m_sets[2];
    qint64 m_lastTick = 0;
    QString m_taskPlate;
    bool m_provincesSet = false;
    std::list<std::string> m_provinces;
};

} // namespace omnilo::svc
