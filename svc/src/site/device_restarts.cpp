#include "site/device_restarts.h"

#include "site/device_state.h"
#include "core/svc_core.h"
#include "svc_errors.h"

#include <QCoreApplication>
#include <QTimer>

#include <map>
#include <mutex>

namespace omnilo::svc::DeviceRestarts {

namespace {

std::mutex& restartMutex()
{
    static std::mutex m;
    return m;
}

// Device id to the state it comes back in.
std::map<long long, int>& restarting()
{
    static std::map<long long, int> devices;
    return devices;
}

// Removes the device from the pending ones; false when it was not pending (ended already).
bool takePending(long long deviceId, int& state)
{
    std::lock_guard<std::mutex> lock(restartMutex());
    const auto it = restarting().find(deviceId);
    if (it == restarting().end())
        return false;
    state = it->second;
    restarting().erase(it);
    return true;
}

} // namespace

int Start(SvcCore& core, long long deviceId, int state)
{
    {
        std::lock_guard<std::mutex> lock(restartMutex());
        restarting()[deviceId] = state;
    }
    if (const int rc = ChangeDeviceState(core, deviceId, SVC_ERR_DEVICE_OFFLINE)) {
        int ignored = 0;
        takePending(deviceId, ignored);
        return rc;
    }
    // Ends on the application's thread; the core lives as long as the library.
    QTimer::singleShot(kRestartMs, QCoreApplication::instance(), [&core, deviceId]() {
        int back = 0;
        if (takePending(deviceId, back))
            ChangeDeviceState(core, deviceId, back);
    });
    return 0;
}

int EndAll(SvcCore& core)
{
    std::map<long long, int> pending;
    {
        std::lock_guard<std::mutex> lock(restartMutex());
        pending.swap(restarting());
    }
    for (const auto& [id, state] : pending)
        ChangeDeviceState(core, id, state);
    return static_cast<int>(pending.size());
}

void Clear()
{
    std::lock_guard<std::mutex> lock(restartMutex());
    restarting().clear();
}

} // namespace omnilo::svc::DeviceRestarts
