#pragma once

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>

// Sets the clocks of the listed devices one after the other, keeping each result; a stop
// lets the device in progress finish and starts no further one.
class TimeSyncThread : public QThread
{
    Q_OBJECT

public:
    TimeSyncThread() = default;

    virtual void setDevList(const QList<qint64>& ids);
    virtual void stop();
    // The results of the last run, one per device tried, in order. Read after finished().
    QList<int> results() const;

signals:
    // The results of the run that just ended, so that a report never reads a later run.
    void synced(const QList<int>& results);

protected:
    void run() override;

private:
    mutable QMutex m_mutex; // guards the two lists
    QList<qint64> m_ids;
    QList<int> m_results;
    std::atomic<bool> m_stop{false};
};
