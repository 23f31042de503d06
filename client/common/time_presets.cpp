/*
 * Gives a quick range whole calendar days ending today. For example, with today the 10th,
 * Last7Days starts on the 4th.
 */
#include "common/time_presets.h"

namespace TimePresets {

void Apply(Range range, const QDate& today, QDateTime& start, QDateTime& end)
{
    // Today counts as the first day, so seven days reach back six.
    int back = 0;
    if (range == Range::Last7Days)
        back = 6;
    else if (range == Range::Last30Days)
        back = 29;
    // A start that is not yet valid begins at midnight.
    const QTime startTime = start.isValid() ? start.time() : QTime(0, 0);
    start = QDateTime(today.addDays(-back), startTime);
    end = QDateTime(today, QTime(23, 59, 59));
}

} // namespace TimePresets
