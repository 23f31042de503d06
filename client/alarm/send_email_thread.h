#pragma once

#include "config_records.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <list>

// Hands the alarm mails to the library in batches, each on one connection, a second apart,
// so that a slow mail server never blocks the window and a flood of alarms never waits for
// minutes. The queue is bounded: the oldest letter beyond it is dropped and logged. Its owner
// stops it and waits a while; a send still running then ends on its own and the thread
// deletes itself.
class SendEmailThread : public QThread
{
    Q_OBJECT
public:
    static const int kPauseMs = 1000;
    static const int kMaxQueued = 500;
    static const int kBatch = 50;

    SendEmailThread();
    ~SendEmailThread() override;

    virtual void AddLetter(const CEmailLetter& letter);
    void Stop();
    // Stops the thread and waits up to waitMs; a thread still running is left to finish and
    // delete itself. The letters still queued are dropped either way.
    static void StopAndRelease(SendEmailThread* thread, int waitMs);

protected:
    void run() override;

private:
    std::list<CEmailLetter> takeBatch();
    // False when stopped. An idle thread sleeps until a letter comes.
    bool waitForLetter();
    void pause();

    QList<CEmailLetter*> m_queue; // owned, oldest first
    QMutex m_lock;                // guards m_queue
    QWaitCondition m_wake;        // a letter or a stop
    std::atomic<int> m_stop{0};
};
