/*
 * Prunes the alarm and op_log tables by the keeps read from the CFG_LOG record, and runs a thread
 * that calls prune after each change of the library's day. start launches run on its own thread,
 * and stop sets m_quit under m_mutex, wakes the thread and joins it. run sleeps on m_wake with
 * m_mutex held and releases the lock around prune, so stop can set the flag while the store is
 * being written.
 */
#include "core/log_keeper.h"

#include "core/config_record.h"
#include "core/store_transaction.h"
#include "common_util.h"
#include "svc_types.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <chrono>

namespace omnilo::svc {

LogKeeper::LogKeeper(Store& store)
    : m_store(store)
{
}

LogKeeper::~LogKeeper()
{
    stop();
}

int LogKeeper::KeepDays(int code)
{
    switch (code) {
    case 0: return 10;
    case 1: return 30;
    case 2: return 60;
    // Zero makes prune leave that table untouched.
    default: return 0;
    }
}

QDate LogKeeper::Today()
{
    return QDateTime::fromSecsSinceEpoch(CCommonUtil::GetCurTime()).date();
}

bool LogKeeper::prune(const QDate& today)
{
    CLogParam param;
    // When the record cannot be read, nothing is removed and prune reports false.
    if (ReadConfigRecord(m_store, CFG_LOG, param) != 0)
        return false;
    bool ok = true;
    // Example: a 10-day keep with today the 20th puts the limit at the 11th, 00:00, so the 11th
    // through the 20th stay, ten calendar days.
    const int alarmDays = KeepDays(param.alarmLogKeep);
    if (alarmDays > 0) {
        // Alarm times are local "yyyy-MM-dd HH:mm:ss" texts, which order as they read.
        const QString limit = QDateTime(today.addDays(-(alarmDays - 1)), QTime(0, 0))
                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A failure here is kept in ok but does not stop the operation-log prune below.
        ok = WriteInTransaction(m_store, [&limit](QSqlQuery& q) {
                 q.prepare(QStringLiteral("DELETE FROM alarm WHERE alarm_time < ?"));
                 q.addBindValue(limit);
                 return q.exec();
             })
             == 0;
    }
    const int logDays = KeepDays(param.operationLogKeep);
    if (logDays <= 0)
        return ok;
    // op_log times are seconds since the epoch, so the same local midnight is compared as a
    // number.
    const qint64 limit =
        QDateTime(today.addDays(-(logDays - 1)), QTime(0, 0)).toSecsSinceEpoch();
    int removed = 0;
    const bool logOk = WriteInTransaction(m_store, [&](QSqlQuery& q) {
                           q.prepare(QStringLiteral("DELETE FROM op_log WHERE fl_log_time < ?"));
                           q.addBindValue(limit);
                           if (!q.exec())
                               return false;
                           removed = q.numRowsAffected();
                           // Only deletes that actually removed rows raise the count.
                           if (removed > 0)
                               ++m_opLogRemovals;
                           return true;
                       })
                       == 0;
    // Runs after the transaction, on the pruning thread, and only when rows were removed.
    if (logOk && removed > 0 && m_onOpLogPurged)
        m_onOpLogPurged();
    return ok && logOk;
}

void LogKeeper::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A second start while the thread lives does nothing.
    if (m_thread.joinable())
        return;
    // Reset so that a start after stop runs again.
    m_quit = false;
    m_thread = std::thread([this] { run(); });
}

void LogKeeper::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    // m_quit was set under the lock and is checked before each wait, so this wake cannot be lost.
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void LogKeeper::run()
{
    // The day run starts on counts as already pruned, so its first prune comes at the next change
    // of day.
    QDate pruned = Today();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        // At most an hour's rest: the clock may be set or change its offset meanwhile.
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 toMidnight = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
        // Example: at 23:59:59.500 the wait is 1000 ms, not 500; at noon it is capped at one hour.
        const qint64 wait = std::clamp<qint64>(toMidnight, 1000, 3600 * 1000);
        m_wake.wait_for(lock, std::chrono::milliseconds(wait));
        if (m_quit)
            break;
        const QDate today = Today();
        // Spurious and hourly wakes within the same day go back to waiting.
        if (today == pruned)
            continue;
        lock.unlock();
        // On failure pruned stays as it was, so the next wake, within an hour, tries again.
        if (prune(today))
            pruned = today;
        lock.lock();
    }
}

} // namespace omnilo::svc
