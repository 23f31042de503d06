#pragma once

#include "observer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace omnilo::svc {

// Delivers events to observers on one thread of its own.
// A topic is an event group, or one of the dedicated topics below. Observers are called
// without any lock held, so a callback may call back into the library. Once stopped, a
// dispatcher stays stopped: it refuses posts and never starts its thread again.
class Dispatcher
{
public:
    enum Topic : int {
        TopicAlarm = 100000,
        TopicAlarmSound,
        TopicDiscovery,
        TopicVoice,
        TopicNetKB, // the network keyboard numbering
    };
    using Invoker = std::function<void(const std::shared_ptr<const void>& payload)>;

    Dispatcher();
    ~Dispatcher();

    void attach(int topic, void* observer, Invoker invoke);
    // Returns once no callback of the observer runs or will run, unless called from
    // inside a callback on the dispatcher thread.
    void detach(int topic, void* observer);
    bool isAttached(int topic, void* observer) const;
    int observerCount(int topic) const;

    // False when the dispatcher was stopped: the event is dropped.
    bool post(int topic, std::shared_ptr<const void> payload);
    // Waits until every event posted before the call has been delivered.
    void flush();
    // Drops the events not delivered yet and returns once no callback runs; called from
    // inside a callback, it returns at once and no further callback follows the caller's.
    void stop();

    bool onDispatcherThread() const;

private:
    struct Entry
    {
        int topic;
        std::shared_ptr<const void> payload;
    };
    struct Subscriber
    {
        void* observer;
        std::shared_ptr<Invoker> invoke;
    };

    using Observers = std::vector<Subscriber>;

    // m_mutex held by the callers of these two
    void ensureStarted();
    bool onThreadLocked() const { return std::this_thread::get_id() == m_threadId; }
    void run();
    // Delivers a batch without the lock; false once the dispatcher was stopped.
    bool deliver(std::deque<Entry>& batch);
    // The invoker of an observer still attached to the topic, after a change; null when
    // detached or stopped.
    std::shared_ptr<Invoker> stillAttached(int topic, void* observer);
    void callEnded();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Entry> m_queue;
    std::map<int, Observers> m_subscribers;
    // Bumped under the lock by every attach, detach and stop: the dispatcher thread calls its
    // copy of the observers without the lock while this stays as it was when it copied them.
    std::atomic<std::uint64_t> m_changes{0};
    std::atomic<void*> m_calling{nullptr}; // observer whose callback runs now
    std::atomic<int> m_detaching{0};        // detaches waiting for a callback to end
    bool m_busy = false;
    bool m_running = false; // run() has not returned yet
    bool m_stopped = false;
    std::thread::id m_threadId; // of the running thread
    std::thread m_thread;       // joined once, by the stop that takes it
};

// Attaches an observer of records of type T: a shared observer is handed the one record
// of the event, any other its own copy.
template<class T>
void AttachObserver(Dispatcher& dispatcher, int topic, IObserver<T>* observer)
{
    if (auto* shared = dynamic_cast<ISharedObserver<T>*>(observer)) {
        dispatcher.attach(topic, observer, [shared](const std::shared_ptr<const void>& payload) {
            shared->UpdateShared(std::static_pointer_cast<const T>(payload));
        });
        return;
    }
    dispatcher.attach(topic, observer, [observer](const std::shared_ptr<const void>& payload) {
        T copy = *static_cast<const T*>(payload.get());
        observer->Update(&copy);
    });
}

} // namespace omnilo::svc
