/*
 * Keeps one process-wide set of device ids marked as refreshing, behind one mutex, for StateOf to
 * report as 1. Start marks a device and raises the tree-changed event. A single-shot timer on the
 * application object then erases the mark after kRefreshMs and raises the event again. Clear
 * empties the set, and a timer that then finds nothing to erase raises no event.
 */
#include "site/device_refresh.h"

#include "core/dispatcher.h"
#include "event_records.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>
#include <mutex>
#include <set>

namespace omnilo::svc::DeviceRefresh {

namespace {

std::mutex& refreshMutex()
{
    static std::mutex m;
    return m;
}

std::set<long long>& refreshing()
{
    static std::set<long long> devices;
    return devices;
}

void raiseTreeChanged(Dispatcher& dispatcher, long long deviceId)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_DEVICE_TREE_CHANGED;
    event->lParam1 = deviceId;
    dispatcher.post(EVT_GROUP_DEVICE, event);
}

} // namespace

void Start(Dispatcher& dispatcher, long long deviceId)
{
    {
        std::lock_guard<std::mutex> lock(refreshMutex());
        // A second Start for a device already marked still leaves one entry. The first timer to
        // fire ends the refresh, and the later one finds nothing to erase.
        refreshing().insert(deviceId);
    }
    raiseTreeChanged(dispatcher, deviceId);
    // Ends on the application's thread; the dispatcher lives as long as the library.
    QTimer::singleShot(kRefreshMs, QCoreApplication::instance(), [&dispatcher, deviceId]() {
        {
            std::lock_guard<std::mutex> lock(refreshMutex());
            if (refreshing().erase(deviceId) == 0)
                return;
        }
        raiseTreeChanged(dispatcher, deviceId);
    });
}

int StateOf(long long deviceId)
{
    std::lock_guard<std::mutex> lock(refreshMutex());
    return refreshing().count(deviceId) ? 1 : 0;
}

void Clear()
{
    std::lock_guard<std::mutex> lock(refreshMutex());
    refreshing().clear();
}

} // namespace omnilo::svc::DeviceRefresh
