#pragma once

#include "svc_types.h"

#include <string>

// One item of a batch call: the caller fills the id, the library the item's result.
struct CBatchTaskResult
{
    long long m_llId = 0; // device, channel, view, window, ... id
    int m_nResult = 0;    // 0 succeeded

    bool operator==(const CBatchTaskResult& o) const
    {
        return m_llId == o.m_llId && m_nResult == o.m_nResult;
    }
};

// Task states of a batch task.
enum BatchTaskState {
    TASK_STATE_RUNNING = 0, // downloading
    TASK_STATE_FINISHED = 1,
    TASK_STATE_STOPPED = 2,
    TASK_STATE_WAITING = 3,
    TASK_STATE_NO_RECORD = 4,
};

// A long-running task of the library (a download, a batch configuration).
struct CBatchTaskInfoBean
{
    virtual ~CBatchTaskInfoBean() = default;

    int taskId = 0;
    int progress = 0; // percent done, 0 to 100
    int state = TASK_STATE_WAITING;

    bool operator==(const CBatchTaskInfoBean& o) const
    {
        return taskId == o.taskId && progress == o.progress && state == o.state;
    }
};

// One recording download: a channel's recording of a period, written into a folder.
struct CDownloadTaskBean : CBatchTaskInfoBean
{
    CHN_ID channelId = 0;
    N_TIME_T startTime = 0;
    N_TIME_T endTime = 0;
    std::string folder;   // UTF-8, ends with a separator
    std::string fileName; // UTF-8; the file lacks its ".ts" suffix while it is written
    int source = 1;       // tagRecordSrc
    int recordType = 18;  // tagRecordType
    int speed = 1;        // tagDownloadSpeed
    int result = 0;       // the code a failed task ended with; 0 otherwise

    bool operator==(const CDownloadTaskBean& o) const
    {
        return CBatchTaskInfoBean::operator==(o) && channelId == o.channelId
               && startTime == o.startTime && endTime == o.endTime && folder == o.folder
               && fileName == o.fileName && source == o.source && recordType == o.recordType
               && speed == o.speed && result == o.result;
    }
};

// One device's result of a recording schedule batch (event 69, kind 3).
struct CNewSubRecplanBean
{
    int taskId = 0;       // the batch
    long long devId = 0;
    int result = 0;       // 0 succeeded

    bool operator==(const CNewSubRecplanBean& o) const
    {
        return taskId == o.taskId && devId == o.devId && result == o.result;
    }
};
