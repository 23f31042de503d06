#pragma once

#include <QMap>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <functional>
#include <utility>

// Hands service writes to a pool thread one at a time, keeping only the latest value of
// each key: an older value never lands after a newer one, and a burst of changes costs one
// write per key. The instance must outlive the pool task (a function-local static does).
template <typename Key, typename Value>
class LatestValueQueue
{
public:
    using Writer = std::function<void(const Key&, const Value&)>;

    explicit LatestValueQueue(Writer writer)
        : m_writer(std::move(writer))
    {
    }

    void Post(const Key& key, const Value& value)
    {
        QMutexLocker lock(&m_mutex);
        m_pending.insert(key, value);
        if (m_taskStarted)
            return;
        m_taskStarted = true;
        // The one task drains what arrives meanwhile; nobody waits for it.
        QThreadPool::globalInstance()->start([this]() { drain(true); });
    }

    // Writes what is still pending on the calling thread, after any write in progress, so
    // that it is stored when this returns (before a logout, at exit, before a read).
    void Flush() { drain(false); }

private:
    void drain(bool task)
    {
        QMutexLocker lock(&m_mutex);
        for (;;) {
            while (m_writing)
                m_written.wait(&m_mutex);
            if (m_pending.isEmpty())
                break;
            const Key key = m_pending.firstKey();
            const Value value = m_pending.take(key);
            m_writing = true;
            lock.unlock();
            m_writer(key, value);
            lock.relock();
            m_writing = false;
            m_written.wakeAll();
        }
        if (task)
            m_taskStarted = false;
    }

    const Writer m_writer;
    QMutex m_mutex;
    QWaitCondition m_written;
    QMap<Key, Value> m_pending;
    bool m_taskStarted = false;
    bool m_writing = false;
};
