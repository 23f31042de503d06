#pragma once

#include "device_records.h"

namespace omnilo::svc {

class Store;

// What a play needs to know of a video channel and its device.
struct PlayChannel
{
    CChannelBean channel;
    int deviceState = 0;
    int deviceType = 0;
    bool alarmOutputs = false; // the device has alarm outputs
};

// 0; 2019 for an id that is no video channel; 1001 when the store fails.
int LookUpPlayChannel(Store& store, CHN_ID id, PlayChannel& found);
// The capability word of a live play of the channel (PLAY_CAP_... bits).
unsigned int LiveCapability(const PlayChannel& channel);

} // namespace omnilo::svc
