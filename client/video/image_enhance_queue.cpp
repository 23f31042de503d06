/*
 * Singleton that posts picture settings to a LatestValueQueue; the queue's worker passes a copy of
 * each channel's latest values to the service. Apply posts and WaitIdle flushes.
 */
#include "video/image_enhance_queue.h"

#include "base/svc.h"

ImageEnhanceQueue& ImageEnhanceQueue::Instance()
{
    static ImageEnhanceQueue queue;
    return queue;
}

ImageEnhanceQueue::ImageEnhanceQueue()
    : m_queue([](const CHN_ID& channel, const CImageEnhanceInfo& info) {
        CImageEnhanceInfo copy = info; // the library takes it by reference
        Svc()->SetImageEnhanceInfo(channel, copy);
    })
{
}

void ImageEnhanceQueue::Apply(CHN_ID channel, const CImageEnhanceInfo& info)
{
    m_queue.Post(channel, info);
}

void ImageEnhanceQueue::WaitIdle()
{
    m_queue.Flush();
}
