#pragma once

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QSqlDatabase;

namespace omnilo::svc {

class Store;

// One operation-log entry on its way to the store (table op_log).
struct OpLogEntry
{
    long long time = 0; // seconds since 1970
    int type = 0;
    int module = 0;
    int result = 0;
    std::string user;
    std::string devName;
    int textId = 0;
    std::string param1;
    std::string param2;
};

// Every operation-log entry passes here: written into the store in batches on a thread of
// its own, so that no operation waits for SQLite. Entries the store refuses are held (at
// most kMaxHeld, the oldest dropped and logged) and written again with the next batch, every
// kRetryMs while nothing else arrives, and once more at stop.
class OpLogQueue
{
public:
    using LogFn = std::function<void(int level, int line, const QString& text)>;
    static constexpr size_t kMaxHeld = 200000;
    static constexpr size_t kBatch = 5000;
    static constexpr int kRetryMs = 1000;

    explicit OpLogQueue(Store& store);
    ~OpLogQueue();

    void post(OpLogEntry entry);
    // Returns once every entry posted before the call was handed to the store (and stored,
    // unless the store refused it).
    void flush();
    // Drops what is queued or held (a store replaced by the test controls).
    void clear();
    void stop();
    size_t held();
    void setLog(LogFn log);

    // Writes entries in one transaction on the given connection; false when refused.
    static bool Write(QSqlDatabase& db, const std::vector<OpLogEntry>& entries);

private:
    void run();
    void store(std::vector<OpLogEntry> batch);

    Store& m_store; // not owned
    std::mutex m_writeMutex; // one batch at a time, so that entries keep their order
    std::mutex m_mutex;      // guards everything below
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<OpLogEntry> m_queue;
    std::vector<OpLogEntry> m_held;
    std::uint64_t m_posted = 0;
    std::uint64_t m_handled = 0;
    bool m_quit = false;
    bool m_failureLogged = false;
    LogFn m_log;
    std::thread m_thread;
};

} // namespace omnilo::svc
