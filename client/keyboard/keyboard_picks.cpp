/*
 * Filters device groups down to the cameras a keyboard picker may offer, and turns a check order
 * into the id order handed to the library. OfferedCameras keeps one verdict per device id in a
 * local hash, so a device with many channels costs a single lookup call. HandOverOrder only
 * converts the ids and optionally reverses them.
 */
#include "keyboard/keyboard_picks.h"

#include <QHash>

#include <algorithm>

namespace KeyboardPicks {

namespace {
bool isCloudDevice(int deviceType)
{
    // Inclusive at both ends: 36867 and 36871 are both excluded.
    return deviceType >= 36867 && deviceType <= 36871;
}
} // namespace

bool IsOnline(int status)
{
    return status == 0 || status == 2014 || status == 5095;
}

QList<OfferedGroup> OfferedCameras(const std::list<CGroupBean>& groups,
                                   const QSet<qint64>& numbered, const DeviceLookup& lookup)
{
    QHash<long long, bool> offeredDevice;
    // A failed lookup (nonzero code) is cached as not offered too, so the same device is never
    // looked up twice in one call.
    const auto deviceOffered = [&](long long deviceId) {
        auto it = offeredDevice.constFind(deviceId);
        if (it != offeredDevice.constEnd())
            return it.value();
        CDeviceBean device;
        const bool offered = lookup(deviceId, device) == 0 && IsOnline(device.status)
                             && !isCloudDevice(device.deviceType);
        offeredDevice.insert(deviceId, offered);
        return offered;
    };
    QList<OfferedGroup> offered;
    for (const CGroupBean& group : groups) {
        OfferedGroup g;
        g.id = group.id;
        g.name = group.name;
        for (const CGroupCamera& camera : group.cameras) {
            // Cameras that already have a number are skipped before the device check, so they
            // never cause a lookup of their own.
            if (numbered.contains(camera.id) || !deviceOffered(DevIdOfChannel(camera.id)))
                continue;
            g.cameras << camera;
        }
        if (!g.cameras.isEmpty())
            offered << g;
    }
    return offered;
}

QList<qint64> HandOverOrder(const QList<qlonglong>& checkOrder, bool lastFirst)
{
    QList<qint64> ids;
    for (qlonglong id : checkOrder)
        ids << qint64(id);
    // For example, checks made in the order 5, 9, 3 come out as 3, 9, 5 when lastFirst is set.
    if (lastFirst)
        std::reverse(ids.begin(), ids.end());
    return ids;
}

} // namespace KeyboardPicks
