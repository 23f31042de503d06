#pragma once

#include <QDate>
#include <QDateTime>

// The quick ranges of the record pages ("Today", "Last 7 days", "Last 30 days"): whole
// calendar days ending today at 23:59:59; the start keeps the time of day it had.
namespace TimePresets {

enum class Range { Today, Last7Days, Last30Days };

// Sets start and end for the range counted back from today. Days are calendar days, so a
// range over a change of daylight saving time still starts on the right date.
void Apply(Range range, const QDate& today, QDateTime& start, QDateTime& end);

} // namespace TimePresets
