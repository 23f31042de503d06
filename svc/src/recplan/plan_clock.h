#pragma once

#include "svc_types.h"

namespace omnilo::svc {

// Pins the library's clock (CCommonUtil::GetCurTime) at an instant; 0 lets it run again.
void PinClock(N_TIME_T at);

} // namespace omnilo::svc
