#pragma once

#include <QDate>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace omnilo::svc {

class Store;

// Removes alarms and operation-log entries older than the keeps of record 102: at start, on
// each local midnight and whenever the record changes. A keep counts calendar days back from
// today's start.
class LogKeeper
{
public:
    explicit LogKeeper(Store& store);
    ~LogKeeper();

    // Days kept for a keep code; 0 for "permanent" and for codes no entry carries, so that
    // nothing is removed on a value the operator never chose.
    static int KeepDays(int code);
    // The day by the library's clock, which the test controls can pin.
    static QDate Today();
    // Removes what is past the keep as of `today`; false when the store fails.
    bool prune(const QDate& today);
    // Called after a prune that removed operation-log entries.
    void setOnOpLogPurged(std::function<void()> fn) { m_onOpLogPurged = std::move(fn); }
    // Counts the prunes that removed operation-log entries; read under the store's mutex,
    // it tells a search whether its rows are still all there.
    unsigned opLogRemovals() const { return m_opLogRemovals.load(); }
    // Prunes now and then after each midnight, on a thread of its own.
    void start();
    void stop();

private:
    void run();

    Store& m_store; // not owned
    std::function<void()> m_onOpLogPurged;
    std::atomic<unsigned> m_opLogRemovals{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace omnilo::svc
