#pragma once

#include "svc_types.h"

#include <string>

// The channel a pane binding or sequence entry names: the device found under its device
// code, or, with no code or a code no longer found, its own channel id.
CHN_ID ResolveResChannel(CHN_ID channel, const std::string& devKey);
