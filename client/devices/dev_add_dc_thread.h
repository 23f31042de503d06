#pragma once

#include "devices/dev_add_thread.h"

// Adds discovered decoders to the default group until the free places are used; its result
// is the number of adds that failed.
class DevAddDcThread : public DevAddThread
{
    Q_OBJECT

public:
    DevAddDcThread(QList<CDeviceBean>& devices, int remaining)
        : DevAddThread(devices, -1, remaining)
    {
    }
};
