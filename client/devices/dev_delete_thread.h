#pragma once

#include "base/task_thread.h"

#include "svc_types.h"

#include <QList>

// Deletes the devices in one call; its result is the call's.
class DevDeleteThread : public TaskThread
{
    Q_OBJECT

public:
    explicit DevDeleteThread(QList<DEV_ID>& ids);

    int DoTask() override;

private:
    QList<DEV_ID> m_ids;
};
