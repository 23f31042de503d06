#pragma once

#include "svc_types.h"

class QDate;

// The rules by which a pane's worker picks a recording to play and keeps a pane in step
// with the others; kept apart from the worker so that they can be checked directly.
namespace RecordPlayRules {

// A calendar day in local time: 00:00:00 to 23:59:59 of the date of t.
struct DayWindow
{
    N_TIME_T begin = 0;
    N_TIME_T end = 0;
};
DayWindow DayOf(N_TIME_T t);
DayWindow DayOfDate(const QDate& date);
// The local date of a time.
QDate DateOf(N_TIME_T t);

// Whether a recording overlaps the day and lies ahead of the play time in the play
// direction; a recording that ends exactly at the play time is behind it.
bool Qualifies(N_TIME_T begin, N_TIME_T end, const DayWindow& day, N_TIME_T playTime, bool forward);

// Whether two times fall on the same local date.
bool SameDate(N_TIME_T a, N_TIME_T b);

enum class SyncAction {
    None,  // within the threshold
    Pause, // ahead of the others
    Seek,  // behind them: move to the common time and apply the speed again
};

// What a pane at play time t does to keep within threshold of the common time.
SyncAction SyncStep(N_TIME_T t, N_TIME_T syncTime, N_TIME_T threshold, bool forward);

} // namespace RecordPlayRules
