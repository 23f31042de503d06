#pragma once

#include "device_records.h"

#include <QList>
#include <QSet>

#include <functional>
#include <list>

// What the keyboard's pickers offer and in which order they hand the picks over.
namespace KeyboardPicks {

// A device group with the cameras a picker offers of it.
struct OfferedGroup
{
    long long id = 0;
    std::string name; // UTF-8
    QList<CGroupCamera> cameras;
};

using DeviceLookup = std::function<int(long long deviceId, CDeviceBean& device)>;

// 0, 2014 and 5095 are online.
bool IsOnline(int status);

// The groups, in order, with their cameras that have no number yet and whose device is read,
// online and no cloud device (36867 to 36871); a group left without cameras is dropped. Each
// device is looked up once.
QList<OfferedGroup> OfferedCameras(const std::list<CGroupBean>& groups,
                                   const QSet<qint64>& numbered, const DeviceLookup& lookup);

// The ids as the library is handed them: the camera picker sends the last checked first.
QList<qint64> HandOverOrder(const QList<qlonglong>& checkOrder, bool lastFirst);

} // namespace KeyboardPicks
