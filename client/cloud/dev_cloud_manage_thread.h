#pragma once

#include "base/svc.h"
#include "base/task_thread.h"

#include <list>

// Takes cloud devices into the client's management (true) or out of it, on a worker thread.
class DevCloudManageThread : public TaskThread
{
public:
    DevCloudManageThread(const std::list<DEV_ID>& ids, bool manage)
        : m_ids(ids)
        , m_manage(manage)
    {
    }

    int DoTask() override { return Svc()->DevUpdateManageState(m_ids, m_manage ? 1 : 0); }

private:
    std::list<long long> m_ids;
    const bool m_manage;
};
