#pragma once

#include "config_records.h"

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>

// Hands the alarm mails to the library one at a time, a second apart, so that a slow mail
// server never blocks the window. Its owner stops it and waits a while; a send still running
// then ends on its own and the thread deletes itself.
class SendEmailThread : public QThread
{
    Q_OBJECT
public:
    static const int kPauseMs = 1000;

    SendEmailThread();
    ~SendEmailThread() override;

    virtual void AddLetter(const CEmailLetter& letter);
    void Stop() { m_stop = 1; }
    // Stops the thread and waits up to waitMs; a thread still running is left to finish and
    // delete itself. The letters still queued are dropped either way.
    static void StopAndRelease(SendEmailThread* thread, int waitMs);

protected:
    void run() override;

private:
    bool takeLetter(CEmailLetter& letter);
    void pause();

    QList<CEmailLetter*> m_queue; // owned, oldest first
    QMutex m_lock;                // guards m_queue
    std::atomic<int> m_stop{0};
};
