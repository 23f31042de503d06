/*
 * Holds owned event copies in a mutex-guarded set: Add from any thread, Take hands ownership to
 * the receiver, and the destructor deletes what remains.
 */
#include "video/pending_events.h"

#include "event_records.h"

PendingEvents::~PendingEvents()
{
    qDeleteAll(m_copies);
}

void PendingEvents::Add(CEventBean* copy)
{
    QMutexLocker lock(&m_mutex);
    m_copies.insert(copy);
}

bool PendingEvents::Take(CEventBean* copy)
{
    QMutexLocker lock(&m_mutex);
    return m_copies.remove(copy);
}

int PendingEvents::Count() const
{
    QMutexLocker lock(&m_mutex);
    return m_copies.size();
}
