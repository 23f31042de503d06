#pragma once

#include "traffic_records.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <list>

// The counting rules of the real-time view, apart from its widgets.
namespace PassengerRules {

// What a change of the ticks leaves: the accepted ticks and the device they belong to, or
// a refusal with the device the earlier ticks chose and the ticks reduced to its sub-devices.
struct TickChoice
{
    bool refused = false;
    qint64 device = -1;  // -1: nothing ticked
    QList<qint64> ticks; // accepted, or reduced after a refusal
};

// Ticked channels must share one parent device. parentOf gives a channel's device record's
// parent id; subDevicesOf lists a device's sub-devices' ids in their order.
TickChoice ApplyTicks(const QList<qint64>& ticked,
                      qint64 currentDevice,
                      const std::function<qint64(qint64 channel)>& parentOf,
                      const std::function<QList<qint64>(qint64 device)>& subDevicesOf);

// The calendar day holding now, local time: its 00:00 and the next date's 00:00, so a day
// with a daylight-saving change keeps its 23 or 25 hours.
void TodayWindow(qint64 now, unsigned& begin, unsigned& end);
// Once now has passed the window's end, the window moves on to the next calendar day;
// true when it moved.
bool RollDay(qint64 now, unsigned& begin, unsigned& end);

// One sample from the rows: slots 0 to 23 summed (wrapping as unsigned 32-bit), never more
// people left than entered. The time is left to the caller.
CPassengerRealData SumRows(const std::list<CTrafficStatisticsData>& rows);

// The top of the live chart's y range: the largest entered or left count times 1.2,
// truncated, at least 10; the remaining counts play no part.
unsigned ChartMaxValue(const QList<CPassengerRealData>& samples);

// The top-left corner of a pop-up of the given height whose bottom edge stands 6 pixels
// above a button whose top-left corner is at buttonTopLeft (screen coordinates).
QPoint PopupAboveButton(const QPoint& buttonTopLeft, int popupHeight);

} // namespace PassengerRules
