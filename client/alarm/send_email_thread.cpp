#include "alarm/send_email_thread.h"

#include "base/svc.h"

#include <QMutexLocker>

namespace {
const int kMailPauseStepMs = 50;
}

SendEmailThread::SendEmailThread()
    : QThread(nullptr)
{
}

SendEmailThread::~SendEmailThread()
{
    qDeleteAll(m_queue);
}

void SendEmailThread::AddLetter(const CEmailLetter& letter)
{
    QMutexLocker lock(&m_lock);
    m_queue.append(new CEmailLetter(letter));
}

void SendEmailThread::StopAndRelease(SendEmailThread* thread, int waitMs)
{
    if (!thread)
        return;
    thread->Stop();
    {
        QMutexLocker lock(&thread->m_lock);
        qDeleteAll(thread->m_queue);
        thread->m_queue.clear();
    }
    if (!thread->isRunning() || thread->wait(static_cast<unsigned long>(waitMs))) {
        delete thread;
        return;
    }
    // Still inside a send: it ends with the send's own time bound.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        thread->deleteLater();
}

bool SendEmailThread::takeLetter(CEmailLetter& letter)
{
    QMutexLocker lock(&m_lock);
    if (m_queue.isEmpty())
        return false;
    CEmailLetter* first = m_queue.takeFirst();
    letter = *first;
    delete first;
    return true;
}

// Sleeps the pause in short steps, so that a stop is seen at once.
void SendEmailThread::pause()
{
    for (int slept = 0; slept < kPauseMs && !m_stop; slept += kMailPauseStepMs)
        msleep(kMailPauseStepMs);
}

void SendEmailThread::run()
{
    while (!m_stop) {
        CEmailLetter letter;
        if (takeLetter(letter))
            Svc()->SendMail(letter); // a failed letter is gone, as it is not retried
        pause();
    }
}
