// Batch tasks of the site: recording downloads.
#include "service_manager.h"

#include "download_tasks.h"
#include "op_args.h"
#include "svc_core.h"

using namespace omnilo::svc;

int CServiceManager::BatchTaskStop(unsigned int taskId)
{
    SVC_ENTER("BatchTaskStop", taskId);
    std::optional<CDownloadTaskBean> task = ReadDownloadTask(m_core->store(), int(taskId));
    if (!task)
        return SVC_ERR_NOT_FOUND;
    // A task that is no longer running or waiting stays as it is.
    if (task->state != TASK_STATE_RUNNING && task->state != TASK_STATE_WAITING)
        return 0;
    task->state = TASK_STATE_STOPPED;
    if (!WriteDownloadTask(m_core->store(), *task))
        return SVC_ERR_DB_OPERATE;
    RaiseDownloadTaskEvent(m_core->dispatcher(), *task);
    return 0;
}
