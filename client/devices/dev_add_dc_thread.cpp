/*
 * Adds each listed device with group -1, one copy at a time, until the free places run out.
 * Successes are counted in m_succeeded, and the number of failed adds is returned.
 */
#include "devices/dev_add_dc_thread.h"

#include "base/svc.h"

DevAddDcThread::DevAddDcThread(QList<CDeviceBean>& devices, int remaining)
    : m_devices(devices)
    , m_remaining(remaining)
{
}

int DevAddDcThread::DoTask()
{
    int failed = 0;
    for (const CDeviceBean& device : qAsConst(m_devices)) {
        if (m_remaining <= 0)
            break;
        CDeviceBean record = device;
        if (Svc()->DevAddElement(record, -1) == 0) {
            --m_remaining;
            ++m_succeeded;
        } else {
            ++failed;
        }
    }
    return failed;
}
