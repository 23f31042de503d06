#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace omnilo::svc {

// Calls its tick every 40 ms on a thread of its own while it runs. Ticks that fall behind
// are skipped, not made up in a burst.
class FrameClock
{
public:
    static const int kPeriodMs = 40;

    explicit FrameClock(std::function<void()> tick);
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    // Starts or stops the thread; stopping waits for a running tick.
    void setRunning(bool running);
    bool running() const;

private:
    void run();

    std::function<void()> m_tick;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace omnilo::svc
