#pragma once

#include "svc_types.h"

namespace omnilo::svc {

class SvcCore;

// The pictures of every handle playing the channel follow its stored picture settings: the
// client's enhancement over the device's own image settings.
void RefreshPictureSettings(SvcCore& core, CHN_ID channel);

} // namespace omnilo::svc
