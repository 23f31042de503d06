#pragma once

namespace omnilo::svc {

class Dispatcher;

// The devices whose channels DevRefreshElements is refreshing, for the refresh state their
// records report. Thread-safe.
namespace DeviceRefresh {
constexpr int kRefreshMs = 2000;
// Marks the device refreshing and raises event 35; 2 s later it ends with event 35 again.
void Start(Dispatcher& dispatcher, long long deviceId);
int StateOf(long long deviceId);
void Clear();
} // namespace DeviceRefresh

} // namespace omnilo::svc
