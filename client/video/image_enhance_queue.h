#pragma once

#include "service_manager.h"

#include <QMap>
#include <QMutex>

// Applies picture settings off the UI thread one call at a time, keeping only the latest
// values of each channel, so an older value never lands after a newer one.
class ImageEnhanceQueue
{
public:
    static ImageEnhanceQueue& Instance();

    void Apply(CHN_ID channel, const CImageEnhanceInfo& info);
    // Waits until every value handed over is applied (tests, shutdown).
    void WaitIdle();

private:
    ImageEnhanceQueue() = default;
    void Drain();

    QMutex m_mutex;
    QMap<CHN_ID, CImageEnhanceInfo> m_pending;
    bool m_running = false;
};
