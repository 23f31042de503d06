/*
 * Queues alarms from any thread and stores them on one worker thread, which the first raise()
 * starts. The worker takes batches off m_queue and writes each in one transaction under
 * m_writeMutex. It then reports the batch to maps, outputs, walls, the dispatcher and the
 * follow-ups, whether or not the write succeeded. A refused batch joins m_unstored. Later batches
 * queue behind it, and the worker retries it each second. m_writeMutex is always taken before
 * m_mutex.
 */
#include "alarm/alarm_store.h"

#include "alarm/alarm_follow_ups.h"
#include "alarm/alarm_link_store.h"

#include "emap/emap_rows.h"

#include "core/dispatcher.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "svc_errors.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <chrono>

namespace omnilo::svc {

namespace {

// Generated ids start here, at 2^32 + 1, even when the stored maximum is lower.
const long long kFirstAlarmId = (1LL << 32) + 1;
// 4500 queued alarms are written as 2000, 2000 and 500.
const size_t kAlarmBatch = 2000;
// Alarms kept for a store that cannot write: a day of a busy site; older ones are dropped
// and logged.
const size_t kMaxUnstoredAlarms = 200000;
const auto kUnstoredRetry = std::chrono::seconds(1);

QString alarmText(const std::string& text)
{
    // Uses the string's byte length, so the UTF-8 text is not cut at a zero byte.
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

AlarmStore::AlarmStore(Store& store, Dispatcher& dispatcher)
    : m_store(store)
    , m_dispatcher(dispatcher)
    , m_wallLink(store, dispatcher)
{
}

AlarmStore::~AlarmStore()
{
    stop();
}

long long AlarmStore::storedMaxId()
{
    QMutexLocker lock(&m_store.mutex());
    QSqlQuery q(m_store.db());
    if (q.exec(QStringLiteral("SELECT MAX(id) FROM alarm")) && q.next())
        return q.value(0).toLongLong();
    // An empty table or a failed query gives 0, and the first id is then kFirstAlarmId.
    return 0;
}

void AlarmStore::raise(CAlarmBean alarm)
{
    // Read outside this lock: the writer holds the store's lock while it reports back.
    long long stored = -1;
    if (alarm.alarmId == 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_nextId == 0)
            stored = 0;
    }
    if (stored == 0)
        stored = storedMaxId();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped)
        return;
    if (alarm.alarmId == 0) {
        if (m_nextId == 0)
            m_nextId = std::max(kFirstAlarmId, stored + 1);
        alarm.alarmId = m_nextId++;
    }
    m_queue.push_back(std::move(alarm));
    ++m_raised;
    // An alarm raised after stop() returned above without being queued.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
}

void AlarmStore::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waits only for alarms raised so far. m_handled grows only after a batch is written or held
    // and reported. stop() also ends the wait.
    const std::uint64_t target = m_raised;
    m_done.wait(lock, [&] { return m_stopped || m_handled >= target; });
}

std::uint64_t AlarmStore::pending()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_raised - m_handled;
}

void AlarmStore::stop()
{
    std::thread thread;
    size_t lost = 0;
    LogFn log;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
        lost = m_unstored.size();
        m_unstored.clear();
        log = m_log;
        // Joined outside the lock, because the worker needs m_mutex to see m_stopped and return.
        // Queued alarms are dropped without being counted as handled.
        thread.swap(m_thread);
    }
    if (lost && log)
        log(4, __LINE__, QStringLiteral("%1 alarms never stored: the store refused them").arg(lost));
    m_wake.notify_all();
    m_done.notify_all();
    if (thread.joinable())
        thread.join();
}

void AlarmStore::forgetIds()
{
    m_wallLink.cancel();
    // Under the write lock no batch is being written, so resetting the id and the held alarms
    // cannot split a write.
    std::lock_guard<std::mutex> write(m_writeMutex);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextId = 0;
    // Alarms of the store that was replaced.
    m_unstored.clear();
    m_failureShown = false;
}

void AlarmStore::setLog(LogFn log)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log = std::move(log);
}

std::uint64_t AlarmStore::unstored()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unstored.size();
}

void AlarmStore::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // Held alarms are tried again every second while nothing else arrives.
        if (m_unstored.empty())
            m_wake.wait(lock, [this] { return m_stopped || !m_queue.empty(); });
        else
            m_wake.wait_for(lock, kUnstoredRetry, [this] { return m_stopped || !m_queue.empty(); });
        if (m_stopped)
            return;
        // Held alarms are tried before the new batch, with m_mutex released so that raise() is not
        // blocked by the write.
        if (!m_unstored.empty()) {
            lock.unlock();
            retryUnstored();
            lock.lock();
        }
        if (m_queue.empty())
            continue;
        const size_t n = std::min(m_queue.size(), kAlarmBatch);
        std::vector<CAlarmBean> batch(std::make_move_iterator(m_queue.begin()),
                                      std::make_move_iterator(m_queue.begin() + n));
        m_queue.erase(m_queue.begin(), m_queue.begin() + n);
        lock.unlock();
        storeBatch(std::move(batch));
        lock.lock();
        // Counted after reporting, so flush() returns only once the alarms reached the dispatcher.
        m_handled += n;
        m_done.notify_all();
    }
}

void AlarmStore::storeBatch(std::vector<CAlarmBean> batch)
{
    bool stored = false;
    {
        std::lock_guard<std::mutex> write(m_writeMutex);
        // Behind alarms the store refused, so that they keep their order.
        stored = unstored() == 0 && writeBatch(batch);
        if (!stored) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_unstored.insert(m_unstored.end(), batch.begin(), batch.end());
            size_t dropped = 0;
            // Keeps the newest 200000 held alarms, dropping the oldest.
            while (m_unstored.size() > kMaxUnstoredAlarms) {
                m_unstored.pop_front();
                ++dropped;
            }
            // The log and the service error event go out once per run of refusals. A successful
            // retry or forgetIds() clears m_failureShown.
            const bool first = !m_failureShown;
            m_failureShown = true;
            const LogFn log = m_log;
            const size_t held = m_unstored.size();
            lock.unlock();
            if (log && first)
                log(4, __LINE__, QStringLiteral("The store refuses alarms; %1 kept to store later")
                                     .arg(held));
            if (log && dropped)
                log(4, __LINE__, QStringLiteral("%1 oldest alarms dropped: the store refuses alarms")
                                     .arg(dropped));
            if (first) {
                auto event = std::make_shared<CEventBean>();
                event->eventType = EVT_SERVICE_ERROR;
                event->lParam2 = SVC_ERR_DB_OPERATE;
                m_dispatcher.post(EVT_GROUP_SERVICE, event);
            }
        }
    }
    // A store that cannot take them still lets the alarms reach the operator.
    const bool onMaps = LinkAlarmsToMaps(m_store, batch);
    TriggerLinkedOutputs(m_store, batch);
    m_wallLink.link(batch);
    for (const CAlarmBean& alarm : batch)
        m_dispatcher.post(Dispatcher::TopicAlarm, std::make_shared<const CAlarmBean>(alarm));
    if (onMaps)
        RaiseEmapEvent(m_dispatcher, EVT_EMAP_ALARM);
    LogFn log;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        log = m_log;
    }
    RaiseAlarmFollowUps(m_store, m_dispatcher, batch, [&log](int level, const QString& text) {
        if (log)
            log(level, __LINE__, text);
    });
}

void AlarmStore::retryUnstored()
{
    // Held from the copy to the clear, so storeBatch cannot append an alarm that is then cleared
    // without being written.
    std::lock_guard<std::mutex> write(m_writeMutex);
    std::vector<CAlarmBean> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        held.assign(m_unstored.begin(), m_unstored.end());
    }
    // On failure the alarms stay held and are tried again on the worker's next wake.
    if (held.empty() || !writeBatch(held))
        return;
    LogFn log;
    {
        // Nothing else changes the held alarms while the write lock is taken.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_unstored.clear();
        m_failureShown = false;
        log = m_log;
    }
    if (log)
        log(2, __LINE__, QStringLiteral("%1 held alarms stored").arg(held.size()));
}

int AlarmStore::acknowledge(const std::list<long long>& ids, const std::string& user,
                            const std::string& time, const std::string& remark,
                            const AckFn& write)
{
    // The write lock keeps the worker from writing a held alarm between the search and the update.
    std::lock_guard<std::mutex> writing(m_writeMutex);
    std::list<long long> stored;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (long long id : ids) {
            const auto it = std::find_if(m_unstored.begin(), m_unstored.end(),
                                         [id](const CAlarmBean& a) { return a.alarmId == id; });
            if (it == m_unstored.end()) {
                stored.push_back(id);
                continue;
            }
            it->state = 1;
            it->ackUser = user;
            it->ackTime = time;
            it->remarks = remark;
        }
    }
    // Ids still held were updated in place and are written with state 1. Only the rest go to
    // write(). With none left, 0 is returned without calling it.
    return stored.empty() ? 0 : write(stored);
}

bool AlarmStore::writeBatch(const std::vector<CAlarmBean>& batch)
{
    // One prepared statement is bound once per alarm. The first failing row makes the lambda
    // return false, and the result is true only when WriteInTransaction returns 0. INSERT OR
    // IGNORE skips an id already stored.
    return WriteInTransaction(m_store, [&batch](QSqlQuery& q) {
        if (!q.prepare(QStringLiteral(
                "INSERT OR IGNORE INTO alarm (id, type, sub_type, source_id, source_name,"
                " alarm_time, level, state, ack_user, ack_time, remarks)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            return false;
        for (const CAlarmBean& a : batch) {
            q.addBindValue(a.alarmId);
            q.addBindValue(a.alarmType);
            q.addBindValue(a.alarmSubType);
            q.addBindValue(a.sourceId);
            q.addBindValue(alarmText(a.sourceName));
            q.addBindValue(alarmText(a.alarmTime));
            q.addBindValue(a.level);
            q.addBindValue(a.state);
            q.addBindValue(alarmText(a.ackUser));
            q.addBindValue(alarmText(a.ackTime));
            q.addBindValue(alarmText(a.remarks));
            if (!q.exec())
                return false;
        }
        return true;
    }) == 0;
}

} // namespace omnilo::svc
