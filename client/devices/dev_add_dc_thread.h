#pragma once

#include "base/task_thread.h"

#include "device_records.h"

#include <QList>

// Adds discovered decoders to the default group until the free places are used; its result
// is the number of adds that failed.
class DevAddDcThread : public TaskThread
{
    Q_OBJECT

public:
    DevAddDcThread(QList<CDeviceBean>& devices, int remaining);

    int DoTask() override;
    int Succeeded() const { return m_succeeded; }

private:
    QList<CDeviceBean> m_devices;
    int m_remaining;
    int m_succeeded = 0;
};
