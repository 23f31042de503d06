/*
 * Turns stored alarm linkages into wall events. For each alarm, every linkage target marked for
 * the wall raises a channel event at once, and the longest live time among those targets schedules
 * one end event. A single background thread, started by the first schedule, waits for the deadline
 * and posts the end. endNow and cancel take or drop that pending end under the same mutex, and the
 * destructor sets m_stopped, wakes the thread and joins it.
 */
#include "alarm/wall_alarm_link.h"

#include "alarm/alarm_link_store.h"
#include "core/dispatcher.h"
#include "service_manager.h"

#include <algorithm>

#include <memory>

namespace omnilo::svc {

namespace {

// Live seconds of a linkage that sets none.
constexpr int kWallAlarmDefaultSeconds = 30;

// The 64-bit channel id is split across the event's two parameters: the low 32 bits go in lParam1
// and the high 32 bits in lParam2.
void raiseWallAlarmChannel(Dispatcher& dispatcher, long long channel)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_WALL_ALARM_CHANNEL;
    event->lParam1 = channel & 0xffffffffLL;
    event->lParam2 = (channel >> 32) & 0xffffffffLL;
    dispatcher.post(EVT_GROUP_DECODER, event);
}

} // namespace

WallAlarmLink::WallAlarmLink(Store& store, Dispatcher& dispatcher)
    : m_store(store)
    , m_dispatcher(dispatcher)
{
}

WallAlarmLink::~WallAlarmLink()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void WallAlarmLink::link(const std::vector<CAlarmBean>& alarms)
{
    for (const CAlarmBean& alarm : alarms) {
        CAlarmLinkActCfg cfg;
        // An alarm input's linkage is stored under its name, the others under none.
        if (!LoadAlarmLink(m_store, alarm.sourceId, alarm.alarmType, alarm.sourceName, cfg) &&
            !LoadAlarmLink(m_store, alarm.sourceId, alarm.alarmType, std::string(), cfg))
            continue;
        int seconds = 0;
        for (const auto& target : cfg.m_mapLinkAct) {
            const CAlarmLinkActBean& act = target.second;
            if (act.m_nToWall != 1 || act.m_llDevId <= 0)
                continue;
            raiseWallAlarmChannel(m_dispatcher, act.m_llDevId);
            // The end waits for the longest target. Targets of 10 and 0 seconds give max(10, 30) =
            // 30, because 0 falls back to the default.
            seconds = std::max(seconds, act.m_nLiveSeconds > 0 ? act.m_nLiveSeconds
                                                               : kWallAlarmDefaultSeconds);
        }
        // Each alarm that has a wall target reschedules. The deadline is therefore the last such
        // alarm's, even when it is earlier than the one already pending.
        if (seconds > 0)
            schedule(Clock::now() + std::chrono::seconds(seconds));
    }
}

bool WallAlarmLink::endNow()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pending)
            return false;
        // Pending is cleared before raising, so the thread cannot post a second end for the same
        // deadline.
        m_pending = false;
    }
    raiseEnd();
    return true;
}

void WallAlarmLink::cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending = false;
}

void WallAlarmLink::schedule(Clock::time_point when)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Ignored once the destructor has run. The thread is created only when the first end is
        // scheduled.
        if (m_stopped)
            return;
        m_pending = true;
        m_deadline = when;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

void WallAlarmLink::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopped) {
        if (!m_pending) {
            m_wake.wait(lock);
            continue;
        }
        // A notify wakes the wait early. The end is raised only on a timeout with pending still
        // set and the deadline reached, so a moved deadline or a cancel just loops. The lock is
        // released around raiseEnd so that posting does not hold the mutex.
        if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_pending &&
            Clock::now() >= m_deadline) {
            m_pending = false;
            lock.unlock();
            raiseEnd();
            lock.lock();
        }
    }
}

void WallAlarmLink::raiseEnd()
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_WALL_ALARM_RESTORE;
    m_dispatcher.post(EVT_GROUP_WALL, event);
}

} // namespace omnilo::svc
