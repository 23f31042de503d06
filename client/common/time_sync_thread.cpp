/*
 * Runs the devices' clock sync on a worker thread, storing each result under the mutex so that
 * results() can be read while the run goes on.
 */
#include "common/time_sync_thread.h"

#include "base/svc.h"

void TimeSyncThread::setDevList(const QList<qint64>& ids)
{
    QMutexLocker lock(&m_mutex);
    m_ids = ids;
}

void TimeSyncThread::stop()
{
    m_stop = true;
}

QList<int> TimeSyncThread::results() const
{
    QMutexLocker lock(&m_mutex);
    return m_results;
}

void TimeSyncThread::run()
{
    // The list is copied under the lock, so a setDevList during the run only affects the next run.
    QList<qint64> ids;
    {
        QMutexLocker lock(&m_mutex);
        ids = m_ids;
        m_results.clear();
    }
    QList<int> results;
    for (const qint64 id : qAsConst(ids)) {
        // The stop flag is checked only between devices, so the device in progress still finishes.
        if (m_stop)
            break;
        const int rc = Svc()->DevSyncTime(id);
        results.append(rc);
        QMutexLocker lock(&m_mutex);
        m_results.append(rc);
    }
    // The local copy is sent, so a receiver gets exactly this run's results.
    emit synced(results);
}
