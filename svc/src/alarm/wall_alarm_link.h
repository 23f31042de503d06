#pragma once

#include "event_records.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace omnilo::svc {

class Dispatcher;
class Store;

// Alarms whose linkage sends a target to the wall: event 24 of group 2 with the target's
// channel at once, and event 50 of group 7 when the linkage's live seconds are over. One
// pending end at a time; a later alarm moves it.
class WallAlarmLink
{
public:
    WallAlarmLink(Store& store, Dispatcher& dispatcher);
    ~WallAlarmLink();
    WallAlarmLink(const WallAlarmLink&) = delete;
    WallAlarmLink& operator=(const WallAlarmLink&) = delete;

    // On the alarm writer's thread, after the alarms are stored.
    void link(const std::vector<CAlarmBean>& alarms);
    // Raises the pending event 50 now; false when none is pending.
    bool endNow();
    // Forgets the pending end (the store was replaced).
    void cancel();

private:
    using Clock = std::chrono::steady_clock;
    void schedule(Clock::time_point when);
    void run();
    void raiseEnd();

    Store& m_store;           // not owned
    Dispatcher& m_dispatcher; // not owned

    std::mutex m_mutex; // guards everything below
    std::condition_variable m_wake;
    bool m_pending = false;
    Clock::time_point m_deadline;
    bool m_stopped = false;
    std::thread m_thread;
};

} // namespace omnilo::svc
