// Batch tasks of the site: recording downloads.
#include "service_manager.h"

#include "config_record.h"
#include "download_tasks.h"
#include "op_args.h"
#include "play_channel.h"
#include "record_downloads.h"
#include "svc_core.h"

using namespace omnilo::svc;

// An unknown id gives SVC_ERR_NOT_FOUND. A task in any state other than running or waiting returns
// 0 with no write and no event.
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
    // The event is raised only after the stopped state has been stored.
    RaiseDownloadTaskEvent(m_core->dispatcher(), *task);
    return 0;
}

int CServiceManager::AvRecordStartDownload(long long channel, tagRecordSrc source,
                                           tagRecordType type, int start, int end,
                                           tagDownloadSpeed speed)
{
    SVC_ENTER("AvRecordStartDownload", channel, int(source), int(type), start, end, int(speed));
    // Any session status other than 1 fails as offline before anything is looked up.
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    // The channel is checked before the time range, so an unknown channel's error wins over a bad
    // range.
    PlayChannel found;
    if (const int rc = LookUpPlayChannel(m_core->store(), channel, found))
        return rc;
    // An empty range (start equal to end) is refused as well as a reversed one.
    if (start >= end)
        return SVC_ERR_INVALID_PARAM;
    RECORD_LIST records;
    if (const int rc = AvSearchRecord(channel, source, type, start, end, records))
        return rc;
    CRecordParam param;
    if (const int rc =
            ReadConfigRecord(m_core->store(), CFG_RECORD, param, DefaultRecordParam()))
        return rc;
    RecordDownloads::Job job;
    job.task.taskId = m_core->downloads().newTaskId();
    job.task.channelId = channel;
    job.task.startTime = start;
    job.task.endTime = end;
    // An empty download path in the stored record falls back to the default record's path.
    job.task.folder = param.m_strDownloadPath.empty() ? DefaultRecordParam().m_strDownloadPath
                                                      : param.m_strDownloadPath;
    job.parts = ClipRecordParts(records, start, end);
    job.title = QString::fromStdString(found.channel.name);
    // A start that returns false is reported as a database error.
    return m_core->downloads().start(job) ? 0 : SVC_ERR_DB_OPERATE;
}
