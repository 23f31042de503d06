#pragma once

#include "base/latest_value_queue.h"
#include "service_manager.h"

// Applies picture settings off the UI thread, keeping only the latest values of each channel.
class ImageEnhanceQueue
{
public:
    static ImageEnhanceQueue& Instance();

    void Apply(CHN_ID channel, const CImageEnhanceInfo& info);
    // Waits until every value handed over is applied (tests, shutdown).
    void WaitIdle();

private:
    ImageEnhanceQueue();

    LatestValueQueue<CHN_ID, CImageEnhanceInfo> m_queue;
};
