/*
 * Runs a thread of its own that calls the tick at a fixed period until stopped; a stop wakes its
 * wait at once and waits for any tick under way.
 */
#include "stream/frame_clock.h"

#include <chrono>

namespace omnilo::svc {

FrameClock::FrameClock(std::function<void()> tick)
    : m_tick(std::move(tick))
{
}

FrameClock::~FrameClock()
{
    setRunning(false);
}

bool FrameClock::running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable();
}

void FrameClock::setRunning(bool running)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (running == m_thread.joinable())
        return;
    if (running) {
        m_stop = false;
        m_thread = std::thread([this] { run(); });
        return;
    }
    m_stop = true;
    std::thread thread = std::move(m_thread);
    // Unlocked before joining, because the thread takes the mutex to see m_stop; holding it
    // through the join would deadlock.
    lock.unlock();
    m_wake.notify_all();
    thread.join();
}

void FrameClock::run()
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(kPeriodMs);
    auto next = Clock::now() + period;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wake.wait_until(lock, next, [this] { return m_stop; }))
                return;
        }
        m_tick();
        next += period;
        const auto now = Clock::now();
        // Late by more than a period, the schedule restarts from now: a tick ending 100 ms after
        // its deadline T moves the next to T+140, not to T+40 and T+80 at once.
        if (now > next + period)
            next = now + period;
    }
}

} // namespace omnilo::svc
