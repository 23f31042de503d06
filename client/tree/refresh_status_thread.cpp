/*
 * Runs one pass over the rows set beforehand, comparing each row's recording flag with the service
 * library's answer and fetching disk status for recorder devices; results leave only through
 * signals.
 */
#include "tree/refresh_status_thread.h"

#include "service_manager.h"

#include <QDateTime>

void RefreshStatusThread::StopAndWait()
{
    if (!isRunning())
        return;
    // The flag stays raised after the wait, so SetStop(false) is needed before another pass can
    // get past its first row.
    m_stop.store(true);
    wait();
}

int RefreshStatusThread::DoTask()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const CDevStatusBean& row : qAsConst(m_rows)) {
        if (m_stop.load())
            break;
        const std::string key = row.RecordingKey();
        int recording = 0;
        svc->AvIsRecording(key, QDateTime::currentDateTime().toSecsSinceEpoch(), recording);
        const bool now = recording != 0;
        // The key goes out as UTF-8, as the window compares it.
        if (now != (row.bRecording != 0))
            emit rec_status_changed(QString::fromUtf8(key.c_str()), now);
        if (row.IsDevice() && CDevStatusBean::IsRecorderType(row.device.deviceType)) {
            auto* disks = new CDiskListInfo;
            if (svc->DevGetDiskStatus(row.device.id, *disks) != 0)
                disks->state = -1;
            // The receiver deletes the list; a failed query still sends one, marked with state -1.
            emit disk_status_changed(long(row.device.id), reinterpret_cast<quintptr>(disks));
        }
    }
    return 0;
}
