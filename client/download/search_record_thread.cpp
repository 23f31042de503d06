/*
 * Runs the file search for each request in turn on the task thread and stores each non-empty
 * result in files, keyed by channel. It sets found when any channel returned recordings; tags and
 * locks are only cleared.
 */
#include "download/search_record_thread.h"

#include "service_manager.h"

SearchRecordThread::SearchRecordThread(QList<CRecordBean> requests)
    : m_requests(std::move(requests))
{
}

int SearchRecordThread::DoTask()
{
    files.clear();
    tags.clear();
    locks.clear();
    for (const CRecordBean& request : qAsConst(m_requests)) {
        RECORD_LIST list;
        // A channel that fails or has nothing is left out.
        if (CServiceManager::GetInstance()->AvSearchRecord(request.chnId, request.recordSrc, 18,
                                                           request.beginTime, request.endTime,
                                                           list) == 0
            && !list.empty()) {
            found = 1;
            // A later request for the same channel replaces the earlier one's result.
            files.insert(request.chnId, list);
        }
    }
    return 0;
}
