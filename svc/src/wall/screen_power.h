#pragma once

#include "wall_records.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

class QTime;

namespace omnilo::svc {

class Store;

// The wall's screen control record, or the defaults when none is stored; false when the
// store cannot be read.
bool ReadScreenCtrl(Store& store, WALL_ID wallId, CVideoWallScreenCtrlInfo& info);

// How long the screen thread rests: until the first pending delay ends or, with the clock on,
// until just past the next minute of the day; nothing pending and no clock, until woken.
std::optional<std::chrono::milliseconds> ScreenPowerRest(
    std::optional<std::chrono::milliseconds> toFirstDelay, bool clock, int msecsOfDay);

// Switches the screens of walls over their serial lines: at once, at the end of a delay, or
// at a daily time. Keeps each wall's power state and its pending delay; one thread of its own
// ends the delays and watches the clock.
class ScreenPower
{
public:
    using LogFn = std::function<void(int level, int line, const QString& text)>;

    ScreenPower(Store& store, LogFn log);
    ~ScreenPower();

    // An empty path unbinds the port: its frames are only logged.
    void bindPort(unsigned int portId, const QString& path);
    // 0; 6 when the bound line cannot be opened or written (the state stays); 1001.
    int switchPower(WALL_ID wallId, bool on);
    // Replaces a pending delay of the wall.
    void startDelay(WALL_ID wallId, int minutes);
    // False when nothing was pending.
    bool cancelDelay(WALL_ID wallId);
    // Switches off now as the delay's end would; false when nothing was pending.
    bool endDelayNow(WALL_ID wallId);
    // Switches the walls whose enabled daily time falls in the minute of t.
    void runDaily(const QTime& t);
    // 1 on (also a wall never switched), 0 off.
    int powerState(WALL_ID wallId) const;
    // Daily switching by the real clock, from the next minute.
    void startClock();
    // Clock stopped; delays, bound lines and states forgotten.
    void reset();
    // Ends the thread; a later delay or clock starts it again.
    void stop();
    bool running() const;

private:
    using Clock = std::chrono::steady_clock;

    void run();
    void ensureRunning();
    int writeFrame(unsigned int portId, const QByteArray& frame);

    Store& m_store; // not owned
    LogFn m_log;

    mutable std::mutex m_mutex; // guards everything below but m_lineMutex
    std::condition_variable m_wake;
    std::map<WALL_ID, Clock::time_point> m_delays;
    std::map<unsigned int, QString> m_paths;
    std::map<WALL_ID, int> m_states;
    bool m_clock = false;
    QString m_lastMinute; // "hh:mm" last checked by the clock
    bool m_quit = false;
    std::mutex m_lineMutex; // one frame on the lines at a time
    mutable std::mutex m_threadMutex; // guards m_thread; taken before m_mutex
    std::thread m_thread;
};

} // namespace omnilo::svc
