#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace omnilo::svc {

class AlarmStore;
class Store;

// The demo site's own activity: every 10 to 40 seconds an alarm of an online source. One
// timer for all site activity; the application starts it, tests leave it off.
class SiteActivity
{
public:
    SiteActivity(Store& store, AlarmStore& alarms);
    ~SiteActivity();

    void start();
    void stop();
    bool isRunning() const;

    // One alarm now, of a type the chosen source can raise; false when no source is online.
    // The seed picks the source, type and level, so a test can repeat a choice.
    bool raiseAlarm(std::uint32_t seed);

private:
    void run();

    Store& m_store;       // not owned
    AlarmStore& m_alarms; // not owned

    mutable std::mutex m_mutex; // guards everything below
    std::condition_variable m_wake;
    bool m_running = false;
    std::thread m_thread;
};

} // namespace omnilo::svc
