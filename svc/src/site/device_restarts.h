#pragma once

namespace omnilo::svc {

class SvcCore;

// Devices restarting after DevRebootSystem: offline now, back in the state they had after
// kRestartMs. Thread-safe.
namespace DeviceRestarts {
constexpr int kRestartMs = 5000;
// Takes the device offline (2005) with its events and schedules its return to state.
int Start(SvcCore& core, long long deviceId, int state);
// Brings every pending device back now; how many came back.
int EndAll(SvcCore& core);
// Forgets the pending devices without events.
void Clear();
} // namespace DeviceRestarts

} // namespace omnilo::svc
