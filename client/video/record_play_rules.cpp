/*
 * Builds local-date windows from times, tests whether a recording is a play candidate for a day
 * and direction, and decides how a pane keeps in step with a shared time.
 */
#include "video/record_play_rules.h"

#include <QDateTime>

namespace RecordPlayRules {

QDate DateOf(N_TIME_T t)
{
    // The conversion uses the local time zone, so dates depend on the machine's zone.
    return QDateTime::fromSecsSinceEpoch(t).date();
}

DayWindow DayOf(N_TIME_T t)
{
    return DayOfDate(DateOf(t));
}

DayWindow DayOfDate(const QDate& date)
{
    DayWindow day;
    day.begin = N_TIME_T(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
    // The window stops at 23:59:59, so the next midnight belongs to the following day.
    day.end = N_TIME_T(QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch());
    return day;
}

bool Qualifies(N_TIME_T begin, N_TIME_T end, const DayWindow& day, N_TIME_T playTime, bool forward)
{
    if (end < day.begin || begin > day.end)
        return false;
    // Forward play needs the end strictly after the play time; backward play needs the begin
    // strictly before it.
    return forward ? end > playTime : begin < playTime;
}

bool SameDate(N_TIME_T a, N_TIME_T b)
{
    return DateOf(a) == DateOf(b);
}

SyncAction SyncStep(N_TIME_T t, N_TIME_T syncTime, N_TIME_T threshold, bool forward)
{
    // Widened so that times near the ends of the range cannot overflow.
    const long long high = (long long)syncTime + threshold;
    const long long low = (long long)syncTime - threshold;
    const bool above = t > high;
    const bool below = t < low;
    // Forward with sync time 100 and threshold 5: t 106 pauses, t 94 seeks, and 95 to 105 does
    // nothing. Backward play swaps pause and seek.
    if (forward)
        return above ? SyncAction::Pause : below ? SyncAction::Seek : SyncAction::None;
    return below ? SyncAction::Pause : above ? SyncAction::Seek : SyncAction::None;
}

} // namespace RecordPlayRules
