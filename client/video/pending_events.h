#pragma once

#include <QMutex>
#include <QSet>

struct CEventBean;

// The event copies a pane has sent itself through its queue and not yet handled. Copies
// still queued when the pane is deleted are never delivered; this set frees them.
class PendingEvents
{
public:
    PendingEvents() = default;
    ~PendingEvents();
    PendingEvents(const PendingEvents&) = delete;
    PendingEvents& operator=(const PendingEvents&) = delete;

    // Any thread.
    void Add(CEventBean* copy);
    // The receiver takes the copy over; false when it was not pending.
    bool Take(CEventBean* copy);
    int Count() const;

private:
    mutable QMutex m_mutex;
    QSet<CEventBean*> m_copies; // owned
};
