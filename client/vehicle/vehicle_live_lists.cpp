/*
 * Keeps the live tab's record lists: PushNewest adds at the front and trims to kAlarmCap, Passes
 * and Filtered apply the camera filter, and PreviewSize scales a picture to the preview height.
 */
#include "vehicle/vehicle_live_lists.h"

namespace {
constexpr int kPreviewHeight = 196;
} // namespace

namespace VehicleLiveLists {

void PushNewest(QList<CVehicleRecordLogInfo>& list, const CVehicleRecordLogInfo& record)
{
    list.prepend(record);
    // A loop rather than one removal, so a list already over the cap also comes down to it.
    while (list.size() > kAlarmCap)
        list.removeLast();
}

bool Passes(const CVehicleRecordLogInfo& record, int filter, const QList<qint64>& subscribed)
{
    return filter == 0 || subscribed.contains(qint64(record.channelId));
}

QList<CVehicleRecordLogInfo> Filtered(const QList<CVehicleRecordLogInfo>& all, int filter,
                                      const QList<qint64>& subscribed)
{
    if (filter == 0)
        return all;
    QList<CVehicleRecordLogInfo> shown;
    for (const CVehicleRecordLogInfo& record : all) {
        if (Passes(record, filter, subscribed))
            shown.append(record);
    }
    return shown;
}

QSize PreviewSize(const QSize& picture)
{
    if (picture.height() <= 0)
        return QSize();
    // Widened to 64 bits so width times 196 cannot overflow; a 640x480 picture gives 640*196/480 =
    // 261, so 261x196.
    return QSize(int(qint64(picture.width()) * kPreviewHeight / picture.height()), kPreviewHeight);
}

} // namespace VehicleLiveLists
