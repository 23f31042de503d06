#include "alarm/alarm_store.h"

#include "alarm/alarm_follow_ups.h"
#include "alarm/alarm_link_store.h"

#include "emap/emap_rows.h"

#include "core/dispatcher.h"
#include "core/store.h"
#include "core/store_transaction.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace omnilo::svc {

namespace {

const long long kFirstAlarmId = (1LL << 32) + 1;
const size_t kAlarmBatch = 2000;

QString alarmText(const std::string& text)
{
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
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
}

void AlarmStore::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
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
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
        thread.swap(m_thread);
    }
    m_wake.notify_all();
    m_done.notify_all();
    if (thread.joinable())
        thread.join();
}

void AlarmStore::forgetIds()
{
    m_wallLink.cancel();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextId = 0;
}

void AlarmStore::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopped || !m_queue.empty(); });
        if (m_stopped)
            return;
        const size_t n = std::min(m_queue.size(), kAlarmBatch);
        std::vector<CAlarmBean> batch(std::make_move_iterator(m_queue.begin()),
                                      std::make_move_iterator(m_queue.begin() + n));
        m_queue.erase(m_queue.begin(), m_queue.begin() + n);
        lock.unlock();
        writeBatch(batch);
        const bool onMaps = LinkAlarmsToMaps(m_store, batch);
        TriggerLinkedOutputs(m_store, batch);
        m_wallLink.link(batch);
        for (const CAlarmBean& alarm : batch)
            m_dispatcher.post(Dispatcher::TopicAlarm, std::make_shared<const CAlarmBean>(alarm));
        if (onMaps)
            RaiseEmapEvent(m_dispatcher, EVT_EMAP_ALARM);
        RaiseAlarmFollowUps(m_store, m_dispatcher, batch);
        lock.lock();
        m_handled += n;
        m_done.notify_all();
    }
}

void AlarmStore::writeBatch(const std::vector<CAlarmBean>& batch)
{
    // A store that cannot take them still lets the alarms reach the operator.
    WriteInTransaction(m_store, [&batch](QSqlQuery& q) {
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
    });
}

} // namespace omnilo::svc
