/*
 * Queues operation-log entries and writes them to op_log from a worker thread started by the first
 * post. post appends under m_mutex and raises m_posted; run takes up to kBatch entries at a time,
 * calls store without m_mutex, then raises m_handled, which flush waits on. store serializes
 * writes with m_writeMutex, puts held entries in front of the new batch, and on failure keeps
 * them, trimmed to kMaxHeld, for the next try. stop drains the queue, joins the thread, tries the
 * held entries once more and discards what remains.
 */
#include "core/op_log_queue.h"

#include "core/store.h"
#include "core/store_transaction.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

OpLogQueue::OpLogQueue(Store& store)
    : m_store(store)
{
}

OpLogQueue::~OpLogQueue()
{
    stop();
}

void OpLogQueue::setLog(LogFn log)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log = std::move(log);
}

void OpLogQueue::post(OpLogEntry entry)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // After stop, posts are dropped without notice.
        if (m_quit)
            return;
        m_queue.push_back(std::move(entry));
        ++m_posted;
        // Started on first use: most test programs never log an operation.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void OpLogQueue::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::uint64_t target = m_posted;
    // Waits only for entries posted so far, so later posts do not extend the wait; m_quit ends the
    // wait as well.
    m_done.wait(lock, [&] { return m_handled >= target || m_quit; });
}

void OpLogQueue::clear()
{
    flush();
    // Taking m_writeMutex waits out a store call still running, so that call cannot refill m_held
    // after it is cleared.
    std::lock_guard<std::mutex> write(m_writeMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held.clear();
    m_failureLogged = false;
}

size_t OpLogQueue::held()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held.size();
}

void OpLogQueue::stop()
{
    // Entries posted before stop reach the store before the thread is told to quit.
    flush();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_done.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // A store that came back since the last try takes them now, before the program ends.
    if (held() > 0)
        store({});
    // Whatever the final attempt could not store is logged at level 4 and discarded.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_held.empty() && m_log)
        m_log(4, __LINE__, QStringLiteral("%1 operation-log entries lost: the store refused them")
                               .arg(m_held.size()));
    m_held.clear();
}

void OpLogQueue::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const auto woken = [&] { return m_quit || !m_queue.empty(); };
        // With nothing held the thread sleeps until a post or stop; with entries held it wakes at
        // least every kRetryMs to retry them.
        if (m_held.empty())
            m_wake.wait(lock, woken);
        else if (!m_wake.wait_for(lock, std::chrono::milliseconds(kRetryMs), woken)) {
            // Nothing arrived: the held entries are tried again by themselves.
            lock.unlock();
            store({});
            lock.lock();
            continue;
        }
        // Quits only once the queue is empty, so every entry posted before stop is written first.
        if (m_queue.empty() && m_quit)
            return;
        std::vector<OpLogEntry> batch;
        // Example: 12000 queued entries are written as 5000, 5000 and 2000 in three turns.
        const size_t n = std::min(m_queue.size(), kBatch);
        batch.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            batch.push_back(std::move(m_queue.front()));
            m_queue.pop_front();
        }
        lock.unlock();
        store(std::move(batch));
        lock.lock();
        // Raised only after store returns, so flush ends once the batch was written or moved into
        // m_held.
        m_handled += n;
        m_done.notify_all();
    }
}

void OpLogQueue::store(std::vector<OpLogEntry> batch)
{
    // Held for the whole call, so the retry from run and the final one from stop never interleave.
    std::lock_guard<std::mutex> write(m_writeMutex);
    std::vector<OpLogEntry> all;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        all.swap(m_held);
    }
    // Behind the entries the store refused before, so that they keep their order.
    if (all.empty())
        all = std::move(batch);
    else
        all.insert(all.end(), std::make_move_iterator(batch.begin()),
                   std::make_move_iterator(batch.end()));
    // The callback ignores its query and writes through the store's own connection; a failed
    // insert returns a nonzero code.
    const int rc = InTransaction(m_store, [&](QSqlQuery&) {
        QSqlDatabase db = m_store.db();
        return Write(db, all) ? 0 : 1001;
    });
    if (rc == 0) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The recovery message is logged only after a refusal was logged; m_log is copied so that
        // it runs without m_mutex.
        const bool wasRefused = m_failureLogged;
        m_failureLogged = false;
        const LogFn log = m_log;
        lock.unlock();
        if (log && wasRefused)
            log(2, __LINE__, QStringLiteral("%1 operation-log entries stored after the store "
                                            "refused them")
                                 .arg(all.size()));
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    size_t dropped = 0;
    // The oldest go first: 200100 entries keep the newest 200000 and drop 100.
    if (all.size() > kMaxHeld) {
        dropped = all.size() - kMaxHeld;
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    m_held = std::move(all);
    // The refusal is logged once until a write succeeds or clear resets the flag.
    const bool first = !m_failureLogged;
    m_failureLogged = true;
    const LogFn log = m_log;
    const size_t held = m_held.size();
    lock.unlock();
    if (log && first)
        log(4, __LINE__,
            QStringLiteral("The store refuses operation-log entries; %1 kept to store later")
                .arg(held));
    if (log && dropped)
        log(4, __LINE__, QStringLiteral("%1 oldest operation-log entries dropped").arg(dropped));
}

bool OpLogQueue::Write(QSqlDatabase& db, const std::vector<OpLogEntry>& entries)
{
    QSqlQuery q(db);
    // One prepared statement is rebound and run for each entry; the first failing insert ends the
    // loop with false.
    if (!q.prepare(QStringLiteral(
            "INSERT INTO op_log(fl_log_time, fl_log_type, fl_log_module, fl_log_result,"
            " fl_log_user, fl_log_devname, text_id, param1, param2)"
            " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return false;
    for (const OpLogEntry& e : entries) {
        q.bindValue(0, e.time);
        q.bindValue(1, e.type);
        q.bindValue(2, e.module);
        q.bindValue(3, e.result);
        q.bindValue(4, QString::fromStdString(e.user));
        q.bindValue(5, QString::fromStdString(e.devName));
        q.bindValue(6, e.textId);
        q.bindValue(7, QString::fromStdString(e.param1));
        q.bindValue(8, QString::fromStdString(e.param2));
        if (!q.exec())
            return false;
    }
    return true;
}

} // namespace omnilo::svc
