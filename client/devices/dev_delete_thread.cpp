/*
 * Copies the ids and deletes them all in one service call.
 */
#include "devices/dev_delete_thread.h"

#include "base/svc.h"

DevDeleteThread::DevDeleteThread(QList<DEV_ID>& ids)
    : m_ids(ids)
{
}

int DevDeleteThread::DoTask()
{
    std::list<long long> ids(m_ids.cbegin(), m_ids.cend());
    return Svc()->DevDelElements(ids);
}
