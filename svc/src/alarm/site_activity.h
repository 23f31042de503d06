#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace omnilo::svc {

class AlarmStore;
class Store;

// The demo site's own activity: every 10 to 40 seconds an alarm of an online source (the
// first and third ones, then one in sixteen, an alarm that has a linkage: its linked video
// comes up early without covering the operator's page every minute), and every third time an online encoding device goes offline and back; every second the
// face cameras' captures that are due. One timer for all site activity; the application
// starts it, tests leave it off.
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
    // One alarm now whose source and type have a linkage, the source online; false when none.
    bool raiseLinkedAlarm(std::uint32_t seed);
    // Whether the timer's round (0 first) raises an alarm that has a linkage.
    static bool isLinkedRound(unsigned int round);
    // How a device's state is changed, with its events; set once by the library's core.
    void setDeviceStateHook(std::function<int(long long, int)> hook) { m_setState = std::move(hook); }
    // Runs every second of the timer with the time in seconds: the face cameras' captures.
    void setDetectionHook(std::function<void(long long)> hook) { m_detect = std::move(hook); }
    // Brings the device taken offline last back online, or takes an online encoding device,
    // chosen by the seed, offline (2005); false when there is none.
    bool toggleDevice(std::uint32_t seed);

private:
    void run();

    Store& m_store;       // not owned
    AlarmStore& m_alarms; // not owned
    std::function<int(long long, int)> m_setState;
    std::function<void(long long)> m_detect;
    std::atomic<long long> m_offlineDevice{0}; // taken offline by toggleDevice

    mutable std::mutex m_mutex; // guards everything below
    std::condition_variable m_wake;
    bool m_running = false;
    std::thread m_thread;
};

} // namespace omnilo::svc
