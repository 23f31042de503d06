#pragma once

#include "svc_types.h"

#include <string>

// The channel a pane binding or sequence entry names: the device found under its device
// code, or, with no code or a code no longer found, its own channel id.
CHN_ID ResolveResChannel(CHN_ID channel, const std::string& devKey);

// The device code a binding of `channel` keeps: its device's code only when the channel is the
// device's own id (index 0). A recorder's other channels keep none, else they would replay as
// the recorder's first channel.
std::string ResDevKeyOf(CHN_ID channel, const std::string& deviceKey);
