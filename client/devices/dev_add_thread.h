#pragma once

#include "base/task_thread.h"

#include "device_records.h"

#include <QList>

// Adds devices to a group until the free places are used; a refused device uses no place.
// Its result is the number of adds that failed.
class DevAddThread : public TaskThread
{
    Q_OBJECT

public:
    DevAddThread(QList<CDeviceBean>& devices, long long groupId, int remaining);

    int DoTask() override;
    int Succeeded() const { return m_succeeded; }

private:
    QList<CDeviceBean> m_devices;
    long long m_groupId;
    int m_remaining;
    int m_succeeded = 0;
};
