#pragma once

#include "event_records.h"
#include "alarm/wall_alarm_link.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace omnilo::svc {

class Dispatcher;
class Store;

// Every alarm of the site on its way to the observers: written into the store in batches on
// a thread of its own, then reported. A flood of alarms queues here, so neither the raiser
// nor the dispatcher waits for SQLite.
class AlarmStore
{
public:
    using LogFn = std::function<void(int level, int line, const QString& text)>;
    // Writes the acknowledgement of stored alarms: 0, or the code of the failure.
    using AckFn = std::function<int(const std::list<long long>& ids)>;

    AlarmStore(Store& store, Dispatcher& dispatcher);
    ~AlarmStore();

    // Queues the alarm; an id of 0 gets the next free one, above 2^32. A repeated id is
    // stored once and reported again.
    void raise(CAlarmBean alarm);
    // Returns once every alarm raised before the call is written and handed to the
    // dispatcher.
    void flush();
    // Alarms raised but not yet written and reported.
    std::uint64_t pending();
    // Drops what is queued and ends the thread; raise() then drops its alarms.
    void stop();
    // The store was replaced: the next id is read again.
    void forgetIds();
    // Writes alarms that carry their ids straight into the store, in one transaction
    // (history and benchmarks); false when the store refused them.
    bool writeBatch(const std::vector<CAlarmBean>& batch);
    void setLog(LogFn log);
    // Alarms reported but not yet stored, because the store refused them; retried until
    // it takes them.
    std::uint64_t unstored();
    // An alarm still waiting for its row keeps the acknowledgement and is stored with it;
    // the others are acknowledged through write().
    int acknowledge(const std::list<long long>& ids, const std::string& user,
                    const std::string& time, const std::string& remark, const AckFn& write);
    // The wall follow-up of stored alarms.
    WallAlarmLink& wallLink() { return m_wallLink; }

private:
    void run();
    long long storedMaxId();
    void storeBatch(std::vector<CAlarmBean> batch);
    void retryUnstored();

    Store& m_store;           // not owned
    Dispatcher& m_dispatcher; // not owned
    WallAlarmLink m_wallLink;

    // Held while alarms are written and while they are acknowledged, so that an
    // acknowledgement never falls between a write and the row it needs.
    std::mutex m_writeMutex;
    std::mutex m_mutex; // guards everything below
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<CAlarmBean> m_queue;
    std::uint64_t m_raised = 0;  // alarms queued so far
    std::uint64_t m_handled = 0; // of those, written and reported
    long long m_nextId = 0;      // 0: not read from the store yet
    bool m_stopped = false;
    std::deque<CAlarmBean> m_unstored; // reported, refused by the store, oldest first
    bool m_failureShown = false;       // since the store last took the alarms
    LogFn m_log;
    std::thread m_thread;
};

} // namespace omnilo::svc
