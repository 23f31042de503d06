/*
 * Delivers posted payloads to the observers attached to their topic, one payload at a time and in
 * order, on a single worker thread that attach or post starts when none runs. Subscribers are kept
 * per topic under one mutex. The worker releases the mutex while a callback runs, and detach,
 * flush and stop wait on m_idle for it to finish a call, drain the queue or end.
 */
#include "dispatcher.h"

#include <algorithm>

namespace omnilo::svc {

Dispatcher::Dispatcher() = default;

Dispatcher::~Dispatcher()
{
    stop();
}

void Dispatcher::ensureStarted()
{
    // m_mutex held
    if (!m_thread.joinable()) {
        m_stop = false;
        m_thread = std::thread([this] { run(); });
    }
}

void Dispatcher::attach(int topic, void* observer, Invoker invoke)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& subs = m_subscribers[topic];
    auto it = std::find_if(subs.begin(), subs.end(),
                           [observer](const Subscriber& s) { return s.observer == observer; });
    // Attaching the same observer again replaces its callback rather than adding a second entry;
    // the shared pointer keeps a callback alive while a call to it runs, even if it is replaced.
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
    // Waiting on the worker thread itself would never end, so a callback may detach without
    // blocking.
    if (std::this_thread::get_id() == m_thread.get_id())
        return; // inside a callback: the running one may finish
    // Waits until the worker is not calling this observer; after this returns, it gets no more
    // calls on this topic.
    m_idle.wait(lock, [&] { return m_calling != observer; });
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

void Dispatcher::post(int topic, std::shared_ptr<const void> payload)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back({topic, std::move(payload)});
        ensureStarted();
    }
    m_wake.notify_one();
}

void Dispatcher::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_thread.joinable() || std::this_thread::get_id() == m_thread.get_id())
        return;
    m_idle.wait(lock, [&] { return m_queue.empty() && !m_busy; });
}

void Dispatcher::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            return;
        // The worker cannot join itself, so stopping from a callback does nothing.
        if (std::this_thread::get_id() == m_thread.get_id())
            return;
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Payloads still queued are dropped, and clearing m_thread lets a later attach or post start a
    // new worker.
    m_queue.clear();
    m_thread = std::thread();
}

bool Dispatcher::onDispatcherThread() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

void Dispatcher::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            break;
        Entry entry = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Snapshot the observers; each is checked again right before its call, so one
        // detached meanwhile is skipped.
        std::vector<void*> targets;
        // operator[] leaves an empty list behind for a topic nobody attached to.
        for (const auto& s : m_subscribers[entry.topic])
            targets.push_back(s.observer);
        for (void* target : targets) {
            // Looked up again for each target, since the list may change while the lock is
            // released.
            auto& subs = m_subscribers[entry.topic];
            auto it = std::find_if(subs.begin(), subs.end(),
                                   [target](const Subscriber& s) { return s.observer == target; });
            if (it == subs.end())
                continue;
            std::shared_ptr<Invoker> invoke = it->invoke;
            m_calling = target;
            lock.unlock();
            (*invoke)(entry.payload.get());
            lock.lock();
            m_calling = nullptr;
            // Wakes any detach waiting for this observer's call to end.
            m_idle.notify_all();
        }
        m_busy = false;
        m_idle.notify_all();
    }
    m_busy = false;
    m_idle.notify_all();
}

} // namespace omnilo::svc
