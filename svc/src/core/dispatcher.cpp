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
    ++m_changes;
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
    // Seen by the dispatcher thread before its next call, or that call is already marked in
    // m_calling and waited for below.
    ++m_changes;
    if (onThreadLocked())
        return; // inside a callback: the running one may finish
    ++m_detaching;
    m_idle.wait(lock, [&] { return m_calling.load() != observer; });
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
        ++m_changes;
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
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopped || !m_queue.empty(); });
        if (m_stopped)
            break;
        // Everything posted so far in one take; posts meanwhile find the queue empty again
        // and the thread awake.
        batch.swap(m_queue);
        m_busy = true;
        lock.unlock();
        const bool running = deliver(batch);
        batch.clear(); // what a stop dropped
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
        if (!running)
            break;
    }
    m_busy = false;
    m_running = false;
    m_threadId = std::thread::id();
    m_idle.notify_all();
}

bool Dispatcher::deliver(std::deque<Entry>& batch)
{
    // The observers of each topic as they stood at m_changes == copied: taken under the lock
    // once a batch and topic, and again after any change, so that an event costs no lock.
    std::map<int, Observers> copies;
    std::uint64_t copied = 0;
    for (Entry& entry : batch) {
        if (m_changes.load() != copied) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopped)
                return false;
            copies.clear();
            copied = m_changes.load();
        }
        auto found = copies.find(entry.topic);
        if (found == copies.end()) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopped)
                return false;
            const auto subs = m_subscribers.find(entry.topic);
            found = copies.emplace(entry.topic, subs == m_subscribers.end() ? Observers()
                                                                             : subs->second)
                        .first;
        }
        for (const Subscriber& target : found->second) {
            // Marked before the check: a detach either is seen here or waits for this call.
            m_calling.store(target.observer);
            const Invoker* invoke = target.invoke.get();
            std::shared_ptr<Invoker> current; // one attached again meanwhile calls its new one
            if (m_changes.load() != copied) {
                current = stillAttached(entry.topic, target.observer);
                invoke = current.get();
                if (!invoke) {
                    callEnded();
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (m_stopped)
                        return false; // stopped from inside a callback
                    continue;
                }
            }
            (*invoke)(entry.payload);
            callEnded();
        }
        entry.payload.reset(); // the observers' copies free it, as the batch goes on
    }
    return true;
}

std::shared_ptr<Dispatcher::Invoker> Dispatcher::stillAttached(int topic, void* observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped)
        return nullptr;
    const auto found = m_subscribers.find(topic);
    if (found == m_subscribers.end())
        return nullptr;
    const auto it = std::find_if(found->second.begin(), found->second.end(),
                                 [observer](const Subscriber& s) { return s.observer == observer; });
    return it == found->second.end() ? nullptr : it->invoke;
}

void Dispatcher::callEnded()
{
    m_calling.store(nullptr);
    if (m_detaching.load() == 0)
        return;
    // Taken so that a detach between its check and its wait does not miss the wake.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idle.notify_all();
}

} // namespace omnilo::svc
