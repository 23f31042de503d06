#pragma once

#include "vehicle_records.h"

#include <QList>
#include <QSize>

// The list rules of the live vehicle tab, apart from its widgets.
namespace VehicleLiveLists {

// Captures in the strip, and alarms in each alarm list.
constexpr int kSnapCap = 20;
constexpr int kAlarmCap = 100;

// Puts a copy first and drops the oldest beyond kAlarmCap.
void PushNewest(QList<CVehicleRecordLogInfo>& list, const CVehicleRecordLogInfo& record);

// Whether the camera filter lets the record through: every record for 0 ("All"), those of a
// subscribed channel for 1 ("Current"), compared by the whole 64-bit channel id.
bool Passes(const CVehicleRecordLogInfo& record, int filter, const QList<qint64>& subscribed);
// The records that pass, in their order.
QList<CVehicleRecordLogInfo> Filtered(const QList<CVehicleRecordLogInfo>& all, int filter,
                                      const QList<qint64>& subscribed);

// The alarm preview's size for a picture: 196 high, the width in proportion (integer,
// truncated); an empty size for a picture without height.
QSize PreviewSize(const QSize& picture);

} // namespace VehicleLiveLists
