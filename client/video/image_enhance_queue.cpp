#include "video/image_enhance_queue.h"

#include "base/svc.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

ImageEnhanceQueue& ImageEnhanceQueue::Instance()
{
    static ImageEnhanceQueue queue;
    return queue;
}

void ImageEnhanceQueue::Apply(CHN_ID channel, const CImageEnhanceInfo& info)
{
    QMutexLocker lock(&m_mutex);
    m_pending.insert(channel, info);
    if (m_running)
        return;
    m_running = true;
    // The one task drains what arrives meanwhile; nobody waits for it.
    QtConcurrent::run(QThreadPool::globalInstance(), [this]() { Drain(); });
}

void ImageEnhanceQueue::Drain()
{
    for (;;) {
        CHN_ID channel = 0;
        CImageEnhanceInfo info;
        {
            QMutexLocker lock(&m_mutex);
            if (m_pending.isEmpty()) {
                m_running = false;
                return;
            }
            channel = m_pending.firstKey();
            info = m_pending.take(channel);
        }
        Svc()->SetImageEnhanceInfo(channel, info);
    }
}

void ImageEnhanceQueue::WaitIdle()
{
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            if (!m_running)
                return;
        }
        QThread::msleep(1);
    }
}
