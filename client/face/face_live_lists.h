#pragma once

#include "face_records.h"

#include <QList>

// The list rules of the face monitoring page, apart from its widgets.
namespace FaceLiveLists {

// At most this many alarms in each list, full and shown alike, and captures in the strip.
constexpr int kAlarmCap = 100;
constexpr int kSnapCap = 10;

// The list entries of an alarm (its time as local time text).
CFaceBalckAlarmInfo BlackEntry(const CFaceAlarmLogInfo& alarm);
CFaceWhiteAlarmInfo WhiteEntry(const CFaceAlarmLogInfo& alarm);

// Puts the entry first and drops the oldest beyond kAlarmCap.
template<class Entry>
void PushNewest(QList<Entry>& list, const Entry& entry)
{
    list.prepend(entry);
    while (list.size() > kAlarmCap)
        list.removeLast();
}

// The entries a camera filter lets through: all for filter 0, those of the subscribed
// channels for 1; in their order.
template<class Entry>
QList<Entry> Filtered(const QList<Entry>& all, int filter, const QList<qint64>& subscribed)
{
    if (filter != 1)
        return all;
    QList<Entry> shown;
    for (const Entry& entry : all) {
        if (subscribed.contains(entry.nChnId))
            shown.append(entry);
    }
    return shown;
}

// The steps through a list shown newest first, wrapping at the ends: the next older and
// the next newer row of the row among n (n > 0).
inline int OlderRow(int row, int n)
{
    return n > 0 ? (row + 1 + n) % n : -1;
}
inline int NewerRow(int row, int n)
{
    return n > 0 ? ((n + row - 1) % n + n) % n : -1;
}

} // namespace FaceLiveLists
