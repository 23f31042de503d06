#include "core/dispatcher.h"

#include <algorithm>

namespace omnilo::svc {

Dispatcher::Dispatcher() = default;

Dispatcher::~Dispatcher()
{
    stop();
}

void Dispatcher::ensureStarted()
{
    if (m_stopped || m_running)
        return;
    m_running = true;
    m_thread = std::thread([this] { run(); });
    m_threadId = m_thread.get_id();
}

void Dispatcher::attach(int topic, void* observer, Invoker invoke)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& subs = m_subscribers[topic];
    auto it = std::find_if(subs.begin(), subs.end(),
                           [observer](const Subscriber& s) { return s.observer == observer; });
    auto shared = std::make_shared<Invoker>(std::move(invoke));
    if (it != subs.end())
        it->invoke = shared;
    else
        subs.push_back({observer, shared});
    ensureStarted();
}

void Dispatcher::detach(int topic, void* observer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto found = m_subscribers.find(topic);
    if (found != m_subscribers.end()) {
        auto& subs = found->second;
        subs.erase(std::remove_if(subs.begin(), subs.end(),
                                  [observer](const Subscriber& s) { return s.observer == observer; }),
                   subs.end());
    }
    if (onThreadLocked())
        return; // inside a callback: the running one may finish
    ++m_detaching;
    m_idle.wait(lock, [&] { return m_calling != observer; });
    --m_detaching;
}

bool Dispatcher::isAttached(int topic, void* observer) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_subscribers.find(topic);
    if (found == m_subscribers.end())
        return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [observer](const Subscriber& s) { return s.observer == observer; });
}

int Dispatcher::observerCount(int topic) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_subscribers.find(topic);
    return found == m_subscribers.end() ? 0 : static_cast<int>(found->second.size());
}

bool Dispatcher::post(int topic, std::shared_ptr<const void> payload)
{
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return false;
        // The thread drains the whole queue before it waits again: only the first event
        // of a burst wakes it.
        wake = m_queue.empty();
        m_queue.push_back({topic, std::move(payload)});
        ensureStarted();
    }
    if (wake)
        m_wake.notify_one();
    return true;
}

void Dispatcher::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (onThreadLocked())
        return;
    m_idle.wait(lock, [&] { return !m_running || (m_queue.empty() && !m_busy); });
}

void Dispatcher::stop()
{
    std::thread finished;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
        m_wake.notify_all();
        if (onThreadLocked())
            return; // the caller's own callback is the last one
        // Every stopper waits for the end of the loop, so none returns while a callback
        // still runs; the first to wake joins the thread.
        m_idle.wait(lock, [&] { return !m_running; });
        finished = std::move(m_thread);
    }
    if (finished.joinable())
        finished.join();
}

bool Dispatcher::onDispatcherThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return onThreadLocked();
}

void Dispatcher::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::deque<Entry> batch;
    std::vector<void*> targets;
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopped || !m_queue.empty(); });
        if (m_stopped)
            break;
        // Everything posted so far in one take; posts meanwhile find the queue empty again
        // and the thread awake.
        batch.swap(m_queue);
        m_busy = true;
        while (!batch.empty() && !m_stopped) {
            Entry entry = std::move(batch.front());
            batch.pop_front();
            // Snapshot the observers; each is checked again right before its call, so one
            // detached meanwhile is skipped.
            const auto found = m_subscribers.find(entry.topic);
            if (found == m_subscribers.end())
                continue;
            targets.clear();
            for (const auto& s : found->second)
                targets.push_back(s.observer);
            for (void* target : targets) {
                if (m_stopped)
                    break; // stopped from inside a callback
                auto& subs = m_subscribers[entry.topic];
                auto it = std::find_if(subs.begin(), subs.end(),
                                       [target](const Subscriber& s) { return s.observer == target; });
                if (it == subs.end())
                    continue;
                std::shared_ptr<Invoker> invoke = it->invoke;
                m_calling = target;
                lock.unlock();
                (*invoke)(entry.payload);
                lock.lock();
                m_calling = nullptr;
                if (m_detaching)
                    m_idle.notify_all(); // a detach waits for the end of a callback
            }
        }
        batch.clear(); // what a stop dropped
        m_busy = false;
        m_idle.notify_all();
    }
    m_busy = false;
    m_running = false;
    m_threadId = std::thread::id();
    m_idle.notify_all();
}

} // namespace omnilo::svc
