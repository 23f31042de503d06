#pragma once

#include "base/task_thread.h"

#include "record_records.h"

#include <QList>
#include <QMap>

#include <map>

// Searches the recordings of each requested channel in turn, on its own thread.
class SearchRecordThread : public TaskThread
{
    Q_OBJECT
public:
    explicit SearchRecordThread(QList<CRecordBean> requests);

    int DoTask() override;

    int found = 0; // 1 once a channel returned recordings
    QMap<CHN_ID, RECORD_LIST> files;
    std::map<CHN_ID, RECORDTAG_LIST> tags;   // left empty
    std::map<CHN_ID, RECORDLOCK_LIST> locks; // left empty

private:
    QList<CRecordBean> m_requests;
};
