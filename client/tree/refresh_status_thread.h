#pragma once

#include "base/task_thread.h"
#include "tree/c_dev_status_bean.h"

#include <QList>
#include <QString>

#include <atomic>

// One pass over the status rows: asks for recording states and recorders' disks, and
// reports what changed through queued signals.
class RefreshStatusThread : public TaskThread
{
    Q_OBJECT

public:
    RefreshStatusThread() = default;

    // Only while no pass runs.
    void SetRows(const QList<CDevStatusBean>& rows) { m_rows = rows; }
    void SetStop(bool stop) { m_stop.store(stop); }
    // Raises the stop flag and waits for a running pass to end.
    void StopAndWait();

    int DoTask() override;

signals:
    void rec_status_changed(QString key, bool recording);
    // disks: a CDiskListInfo allocated here, owned by the receiver.
    void disk_status_changed(long deviceId, quintptr disks);

private:
    QList<CDevStatusBean> m_rows;
    std::atomic_bool m_stop{false};
};
