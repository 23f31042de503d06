#pragma once

#include "svc_types.h"

namespace omnilo::svc {

class Store;
class SvcCore;

// 0 for an online PTZ camera; 8 for no video channel, 2020 offline, 4 without PTZ.
int CheckPtzCamera(Store& store, CHN_ID channel);
// Event 75 or 76 of group 16 for a channel.
void RaisePtzEvent(SvcCore& core, int type, CHN_ID channel);
// The channel's stored PTZ speed, 1 to 9.
int PtzSpeedOf(Store& store, CHN_ID channel, int& speed);

} // namespace omnilo::svc
