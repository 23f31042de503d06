// Batch tasks of the site: recording downloads.
#include "service_manager.h"

#include "core/config_record.h"
#include "record/download_tasks.h"
#include "core/op_args.h"
#include "stream/play_channel.h"
#include "record/record_downloads.h"
#include "core/svc_core.h"

using namespace omnilo::svc;

int CServiceManager::doBatchTaskStop(unsigned int taskId)
{
    SVC_ENTER("BatchTaskStop", taskId);
    // A writer the downloads still run is asked to stop first; only a task they do not hold is
    // handled through its stored row below.
    RecordDownloads& downloads = m_core->downloads();
    if (downloads.stop(int(taskId)))
        return 0;
    std::optional<CDownloadTaskBean> task = ReadDownloadTask(m_core->store(), int(taskId));
    if (!task)
        return SVC_ERR_NOT_FOUND;
    // A task that is no longer running or waiting stays as it is.
    if (task->state != TASK_STATE_RUNNING && task->state != TASK_STATE_WAITING)
        return 0;
    // A row the store lists as running or waiting while no writer holds it is closed as stopped,
    // written back and announced, so listeners see the state the store keeps.
    task->state = TASK_STATE_STOPPED;
    if (!WriteDownloadTask(m_core->store(), *task))
        return SVC_ERR_DB_OPERATE;
    RaiseDownloadTaskEvent(m_core->dispatcher(), *task);
    return 0;
}

int CServiceManager::queueDownload(CDownloadTaskBean task)
{
    // Only a session whose status is 1 may queue; the channel must exist and begin must come
    // before end, so an empty span is refused.
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    PlayChannel found;
    if (const int rc = LookUpPlayChannel(m_core->store(), task.channelId, found))
        return rc;
    if (task.startTime >= task.endTime)
        return SVC_ERR_INVALID_PARAM;
    RECORD_LIST records;
    // The search applies its own checks on storage, record type and, for a device's disk, whether
    // device and camera are online; its code is passed on unchanged.
    if (const int rc = AvSearchRecord(task.channelId, task.source, task.recordType,
                                      task.startTime, task.endTime, records))
        return rc;
    RecordDownloads::Job job;
    job.task = task;
    // Only the found parts clipped to the span and joined are kept; an empty list still starts a
    // writer, which then reports the task as having no record.
    job.parts = ClipRecordParts(records, task.startTime, task.endTime);
    job.title = QString::fromStdString(found.channel.name);
    return m_core->downloads().start(job) ? 0 : SVC_ERR_DB_OPERATE;
}

int CServiceManager::doAvRecordStartDownload(long long channel, tagRecordSrc source,
                                           tagRecordType type, int start, int end,
                                           tagDownloadSpeed speed)
{
    SVC_ENTER("AvRecordStartDownload", channel, int(source), int(type), start, end, int(speed));
    if (const int rc = m_core->requireChannelRight(kRemoteDownloadRight, channel))
        return rc;
    CRecordParam param;
    if (const int rc =
            ReadConfigRecord(m_core->store(), CFG_RECORD, param, DefaultRecordParam()))
        return rc;
    CDownloadTaskBean task;
    task.channelId = channel;
    task.startTime = start;
    task.endTime = end;
    task.source = source;
    task.recordType = type;
    task.speed = speed;
    task.folder = param.downloadPath.empty() ? DefaultRecordParam().downloadPath
                                                  : param.downloadPath;
    task.taskId = m_core->downloads().newTaskId();
    return queueDownload(task);
}

int CServiceManager::doAvRecordReDownload(CDownloadTaskBean& task)
{
    SVC_ENTER("AvRecordReDownload", task.taskId, task.fileName);
    std::optional<CDownloadTaskBean> stored = ReadDownloadTask(m_core->store(), task.taskId);
    if (!stored)
        return SVC_ERR_NOT_FOUND;
    if (const int rc = m_core->requireChannelRight(kRemoteDownloadRight, stored->channelId))
        return rc;
    // A task already running or waiting is left to its writer and reported as success, so a second
    // writer never starts for the same id.
    if (stored->state == TASK_STATE_RUNNING || stored->state == TASK_STATE_WAITING)
        return 0;
    // Only the caller's file name is taken; channel, span, storage and folder come from the stored
    // row, and the writer replaces the name with the one it reserves.
    stored->fileName = task.fileName;
    return queueDownload(*stored);
}

int CServiceManager::AvRecordDownloadTaskClear(unsigned int taskId)
{
    SVC_ENTER("AvRecordDownloadTaskClear", taskId);
    m_core->downloads().forget(int(taskId));
    return DeleteDownloadTask(m_core->store(), int(taskId)) ? 0 : SVC_ERR_NOT_FOUND;
}
