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
    // The channel's picture settings, 128 each until set.
    int brightness = 128;
    int contrast = 128;
    int saturation = 128;
};

// 0; 2019 for an id that is no video channel; 1001 when the store fails.
int LookUpPlayChannel(Store& store, CHN_ID id, PlayChannel& found);
// The capability word of a live play of the channel (PLAY_CAP_... bits).
unsigned int LiveCapability(const PlayChannel& channel);
// The capability word of a recording of the channel; instant playback (in a pane that
// played live) keeps two-way audio.
unsigned int PlaybackCapability(const PlayChannel& channel, bool instant);
// Device kinds the statistics tell apart.
bool IsRecorderType(int deviceType);
bool IsCloudType(int deviceType);

} // namespace omnilo::svc
