#pragma once

#include "common/time_sync_thread.h"

// The cloud lists' time sync: the shared worker, under the names the lists use.
class CloudTimeSyncThread : public TimeSyncThread
{
    Q_OBJECT

public:
    CloudTimeSyncThread() = default;

    void SetDevList(const QList<qint64>& ids) { setDevList(ids); }
    void Stop() { stop(); }
};
