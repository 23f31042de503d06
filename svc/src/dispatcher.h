#pragma once

#include "observer.h"

#include <condition_variable>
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
// without any lock held, so a callback may call back into the library.
class Dispatcher
{
public:
    enum Topic : int {
        TopicAlarm = 100000,
        TopicAlarmSound,
        TopicDiscovery,
        TopicVoice,
    };
    using Invoker = std::function<void(const void* payload)>;

    Dispatcher();
    ~Dispatcher();

    void attach(int topic, void* observer, Invoker invoke);
    // Returns once no callback of the observer runs or will run, unless called from
    // inside a callback on the dispatcher thread.
    void detach(int topic, void* observer);
    bool isAttached(int topic, void* observer) const;

    void post(int topic, std::shared_ptr<const void> payload);
    // Waits until every event posted before the call has been delivered.
    void flush();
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

    void ensureStarted();
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Entry> m_queue;
    std::map<int, std::vector<Subscriber>> m_subscribers;
    void* m_calling = nullptr; // observer whose callback runs now
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

// Attaches an observer of records of type T: each callback gets its own copy.
template<class T>
void AttachObserver(Dispatcher& dispatcher, int topic, IObserver<T>* observer)
{
    dispatcher.attach(topic, observer, [observer](const void* payload) {
        T copy = *static_cast<const T*>(payload);
        observer->Update(&copy);
    });
}

} // namespace omnilo::svc
