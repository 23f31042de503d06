#include "alarm/send_email_thread.h"

#include "base/svc.h"
#include "base/sys_log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutexLocker>

namespace {
// Threads released while still inside a send, until they are deleted. At the application's
// end no event loop is left to delete them, so the last routine waits for each (a send has
// its own time bound) and deletes it.
QMutex g_releasedLock;
QList<SendEmailThread*> g_released;

void ReleasedMailThreadsEnd()
{
    QList<SendEmailThread*> left;
    {
        QMutexLocker lock(&g_releasedLock);
        left.swap(g_released);
    }
    for (SendEmailThread* thread : qAsConst(left)) {
        thread->wait();
        delete thread;
    }
}

void Forget(SendEmailThread* thread)
{
    QMutexLocker lock(&g_releasedLock);
    g_released.removeAll(thread);
}
} // namespace

SendEmailThread::SendEmailThread()
    : QThread(nullptr)
{
}

SendEmailThread::~SendEmailThread()
{
    Forget(this);
    qDeleteAll(m_queue);
}

void SendEmailThread::AddLetter(const CEmailLetter& letter)
{
    CEmailLetter* dropped = nullptr;
    {
        QMutexLocker lock(&m_lock);
        m_queue.append(new CEmailLetter(letter));
        if (m_queue.size() > kMaxQueued)
            dropped = m_queue.takeFirst();
        m_wake.wakeAll();
    }
    if (dropped) {
        OMNILO_LOG(4, QStringLiteral("Alarm mail dropped, %1 waiting: %2")
                          .arg(kMaxQueued)
                          .arg(QString::fromUtf8(dropped->subject.c_str())));
        delete dropped;
    }
}

void SendEmailThread::Stop()
{
    QMutexLocker lock(&m_lock);
    m_stop = 1;
    m_wake.wakeAll();
}

void SendEmailThread::StopAndRelease(SendEmailThread* thread, int waitMs)
{
    if (!thread)
        return;
    thread->Stop();
    int dropped = 0;
    {
        QMutexLocker lock(&thread->m_lock);
        dropped = thread->m_queue.size();
        qDeleteAll(thread->m_queue);
        thread->m_queue.clear();
    }
    if (dropped)
        OMNILO_LOG(4, QStringLiteral("%1 alarm mails dropped unsent at the end").arg(dropped));
    if (!thread->isRunning() || thread->wait(static_cast<unsigned long>(waitMs))) {
        delete thread;
        return;
    }
    // Still inside a send: it ends with the send's own time bound.
    {
        QMutexLocker lock(&g_releasedLock);
        static const bool routine = (qAddPostRoutine(ReleasedMailThreadsEnd), true);
        Q_UNUSED(routine);
        g_released.append(thread);
    }
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        thread->deleteLater();
}

std::list<CEmailLetter> SendEmailThread::takeBatch()
{
    std::list<CEmailLetter> batch;
    QMutexLocker lock(&m_lock);
    while (!m_queue.isEmpty() && int(batch.size()) < kBatch) {
        CEmailLetter* first = m_queue.takeFirst();
        batch.push_back(*first);
        delete first;
    }
    return batch;
}

bool SendEmailThread::waitForLetter()
{
    QMutexLocker lock(&m_lock);
    while (m_queue.isEmpty() && !m_stop)
        m_wake.wait(&m_lock);
    return !m_stop;
}

// The pause after a send; only a stop ends it early, letters wait for the next batch.
void SendEmailThread::pause()
{
    QDeadlineTimer deadline(kPauseMs);
    QMutexLocker lock(&m_lock);
    while (!m_stop && !deadline.hasExpired())
        m_wake.wait(&m_lock, deadline);
}

void SendEmailThread::run()
{
    while (waitForLetter()) {
        const std::list<CEmailLetter> batch = takeBatch();
        if (batch.empty())
            continue;
        int sent = 0;
        // Failed letters are gone, as they are not retried; the log says how many.
        if (const int rc = Svc()->SendMails(batch, sent))
            OMNILO_LOG(4, QStringLiteral("%1 of %2 alarm mails not sent: %3")
                              .arg(int(batch.size()) - sent)
                              .arg(batch.size())
                              .arg(rc));
        pause();
    }
}
