#pragma once

// Events of the library as the client sees them: delivered at once, download tasks on demand.
#include "svc_test_control.h"

#include "batch_records.h"
#include "event_records.h"
#include "observer.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>

namespace EventHelpers {

// Delivers the library's pending events and the calls they queued on the UI thread.
inline void Deliver()
{
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
}

// The library reports the download task in this state.
inline bool SetTask(int taskId, int state)
{
    CDownloadTaskBean task;
    task.taskId = taskId;
    task.state = state;
    task.channelId = (1LL << 32) | 1;
    const bool ok = SvcTest::SetDownloadTask(task);
    Deliver();
    return ok;
}

// The sources of the alarm linkage changes (event 38) the library reports to it.
class AlarmLinkChanges : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        if (e->eventType == EVT_ALARM_LINK_CHANGED)
            sources.append(e->lParam1);
    }
    QMutex mutex;
    QList<long long> sources;
};

} // namespace EventHelpers
