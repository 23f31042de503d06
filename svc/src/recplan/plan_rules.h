#pragma once

#include "rec_plan_records.h"

namespace omnilo::svc {

const int kMaxHolidayEntries = 16;

// "All Day": every weekday 00:00:00 to 24:00:00. "Work Day": Monday to Friday 08:00:00 to
// 18:00:00.
CPlanBean AllDayPlan();
CPlanBean WorkDayPlan();
// A camera's default: switched on, all day (the caller adds the camera's flags).
CLocalRecordPlanBean DefaultRecPlan();

// 0 for a plan the library can follow; 2 for a malformed period, one that does not end after
// it starts or ends past 24:00:00, two periods of a day that overlap, more than 16 holiday
// entries, a malformed or repeated holiday date.
int CheckPlan(const CPlanBean& plan);

} // namespace omnilo::svc
