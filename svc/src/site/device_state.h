#pragma once

#include <list>
#include <string>

namespace omnilo::svc {

class SvcCore;

// Sets the state of a device and of all its channels in one transaction, then tells the
// observers: 35 and 0 (lParam1 the device, lParam2 the state) of group 0, and 40 of group 2
// for a decoder; an offline device's streams stop. 0, or 1001 when the store fails.
int ChangeDeviceState(SvcCore& core, long long deviceId, int state);

// Devices were added, changed or deleted: 34 and 35 of group 0, and 40 of group 2 when a
// decoder is among them.
void RaiseDeviceListChanged(SvcCore& core, bool decoder);
// Devices left the site: one 34 of group 0 each (lParam1 the device, lParam2 1), then 35,
// and 40 of group 2 when a decoder is among them.
void RaiseDevicesLeftSite(SvcCore& core, const std::list<long long>& ids, bool decoder);

// The state the simulated site gives a device: offline (2005) at a last octet of 250 to 254,
// a wrong password (2009) when it has none, else online.
int SimulatedDeviceState(const std::string& address, const std::string& password);

} // namespace omnilo::svc
