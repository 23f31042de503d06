/*
 * Adds the thread's own copy of the devices to one group in list order, sending each with id -1.
 * It stops once the free places are used, and returns the number of failed adds.
 */
#include "devices/dev_add_thread.h"

#include "base/svc.h"

DevAddThread::DevAddThread(QList<CDeviceBean>& devices, long long groupId, int remaining)
    : m_devices(devices)
    , m_groupId(groupId)
    , m_remaining(remaining)
{
}

int DevAddThread::DoTask()
{
    int failed = 0;
    for (CDeviceBean& record : m_devices) {
        if (m_remaining <= 0)
            break;
        record.id = -1;
        if (Svc()->DevAddElement(record, m_groupId) == 0) {
            --m_remaining;
            ++m_succeeded;
        } else {
            ++failed;
        }
    }
    return failed;
}
