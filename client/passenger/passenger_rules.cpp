/*
 * Widget-free helpers of the real-time counting view. ApplyTicks decides which channel ticks
 * stand. TodayWindow and RollDay keep a local calendar-day window in seconds. SumRows folds the
 * day's records into one sample, and ChartMaxValue and PopupAboveButton place the chart and a
 * pop-up.
 */
#include "passenger/passenger_rules.h"

#include <QDateTime>

#include <algorithm>

namespace PassengerRules {

TickChoice ApplyTicks(const QList<qint64>& ticked,
                      qint64 currentDevice,
                      const std::function<qint64(qint64)>& parentOf,
                      const std::function<QList<qint64>(qint64)>& subDevicesOf)
{
    TickChoice choice;
    choice.device = currentDevice;
    for (const qint64 channel : ticked) {
        const qint64 parent = parentOf(channel);
        // No device yet, or a single tick, makes the tick's parent the device without any check,
        // so one tick always switches devices.
        if (choice.device == -1 || ticked.size() == 1) {
            choice.device = parent;
            continue;
        }
        if (parent == choice.device)
            continue;
        // The device the earlier ticks chose stays current, also when nothing was counted
        // before: its cameras keep their ticks.
        choice.refused = true;
        for (const qint64 sub : subDevicesOf(choice.device)) {
            // A sub-device's first channel has the device's id.
            const qint64 id = qint64(qint32(sub & 0xFFFFFFFF));
            // Only ticked ids equal to one of the chosen device's sub-device ids survive; every
            // other tick is dropped.
            if (ticked.contains(id))
                choice.ticks.append(id);
        }
        return choice;
    }
    // Without a refusal every tick stays, and an empty list clears the device.
    if (ticked.isEmpty())
        choice.device = -1;
    choice.ticks = ticked;
    return choice;
}

namespace {

unsigned localMidnight(const QDate& date)
{
    return unsigned(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
}

} // namespace

void TodayWindow(qint64 now, unsigned& begin, unsigned& end)
{
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    begin = localMidnight(today);
    end = localMidnight(today.addDays(1));
}

bool RollDay(qint64 now, unsigned& begin, unsigned& end)
{
    // The window moves only after now passes end, and by one day per call, so a gap of several
    // days needs as many calls.
    if (qint64(end) >= now)
        return false;
    // end is the next day's midnight, so its date is the new day.
    const QDate next = QDateTime::fromSecsSinceEpoch(end).date();
    begin = localMidnight(next);
    end = localMidnight(next.addDays(1));
    return true;
}

CPassengerRealData SumRows(const std::list<CTrafficStatisticsData>& rows)
{
    quint32 entered = 0;
    quint32 left = 0;
    for (const CTrafficStatisticsData& row : rows) {
        // Only slots 0 to 23 are summed, whatever count a row carries.
        for (int slot = 0; slot < 24; ++slot) {
            entered += row.enter[slot];
            left += row.leave[slot];
        }
    }
    CPassengerRealData sample;
    sample.enter = entered;
    // Clamping leave keeps remain from wrapping: 10 entered and 12 left give leave 10 and remain
    // 0.
    sample.leave = std::min(entered, left);
    sample.remain = sample.enter - sample.leave;
    return sample;
}

unsigned ChartMaxValue(const QList<CPassengerRealData>& samples)
{
    unsigned largest = 0;
    for (const CPassengerRealData& sample : samples)
        largest = std::max({largest, sample.enter, sample.leave});
    // A largest count of 50 gives 60; an empty list gives 10.
    return unsigned(std::max(10.0, largest * 1.2));
}

QPoint PopupAboveButton(const QPoint& buttonTopLeft, int popupHeight)
{
    return QPoint(buttonTopLeft.x(), buttonTopLeft.y() - popupHeight - 5);
}

} // namespace PassengerRules
