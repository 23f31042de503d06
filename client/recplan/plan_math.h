#pragma once

#include "rec_plan_records.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <list>

// The week plan's maths, apart from the widgets that draw it: quarter-hour slots, adding and
// erasing ranges, the rows and their entries, the checks of typed periods.
namespace PlanMath {

const int kDaySeconds = 86400;
const int kSlotSeconds = 900;
const int kSlots = 96;
const int kDayRows = 8; // Monday to Sunday, then the holiday day
const int kMaxHolidays = 16;

// Seconds of a period time, -1 when malformed.
int seconds(const std::string& time);
std::string timeText(int seconds);
bool isEmpty(const CTimePeriodBean& period);

// The slot and the second under x of a bar starting at left and width wide; truncated
// toward zero, so a point left of the bar gives a negative or zero slot.
int slotAt(int x, int left, int width);
int secondAt(int x, int left, int width);

// Called when a range needs a period and none is free; may show a message.
using LimitHandler = std::function<void()>;

// Adds [start, end) to the periods; false (and the handler) when it needs a ninth period.
bool addRange(int start, int end, CTimePeriods& periods, const LimitHandler& onLimit);
// Erases [start, end); a period that would split without a free period stays whole (and
// the handler is called).
bool eraseRange(int start, int end, CTimePeriods& periods, const LimitHandler& onLimit);
// Used periods first, by start, merged where they overlap or touch; 86400 written again.
void normalizePeriods(CTimePeriods& periods);
// Whether the second lies in no period.
bool isFree(int second, const CTimePeriods& periods);

// The periods a table row edits: rows 0 to 6 Monday to Sunday (day entries 1 to 7), row 7
// the holiday day (entry 0), row 8 + k the k-th holiday entry; null for a row without one.
CTimePeriods* rowPeriods(CPlanBean& plan, int row);
// Copies the row's periods to the targets of a copy-to index: 0 all rows, 1 to 7 a weekday,
// 8 the holiday day, 9 + k the holiday entry numbered k + 1.
void copyTo(CPlanBean& plan, int sourceRow, int index);
// Removes the holiday entry of a row; false for a row without one.
bool deleteHolidayRow(CPlanBean& plan, int row);

// The checks of the typed periods: -1 when all pass, else the first failing period; for an
// overlap, other is set to the second period of the pair.
struct PeriodCheck
{
    int failed = -1;
    int other = -1; // -1 for a start not before its end
};
// Times in milliseconds since midnight; -1 for an invalid time.
PeriodCheck checkPeriods(const int starts[8], const int ends[8]);

// The two-digit form of a typed hour or minute.
QString twoDigits(const QString& text);
// What a time editor stores for an hour and minute text: "24:00:00" for hour 24.
std::string storedTime(const QString& hour, const QString& minute);
// What it shows of a stored time: hour and minute ("23:59:59" and "24:00:00" as 24 and 00).
void shownTime(const std::string& stored, QString& hour, QString& minute);
// Milliseconds since midnight of a typed time, hour 24 counting as 23:59:59; -1 invalid.
int typedMs(const QString& hour, const QString& minute);

// The menu text of a template listed under an id; empty name gives "Template %1" (id - 2).
QString templateLabel(long long listedId, const std::string& name,
                      const QString& allDay, const QString& workDay, const QString& numbered);
// Inserts a holiday entry of that date (empty periods) in date order; false when the date
// is listed already.
bool insertHoliday(std::list<CExPlanBean>& holidays, const std::string& date);
// "yyyy-MM-dd" with two-digit month and day.
QString holidayDateText(int year, int month, int day);

} // namespace PlanMath
