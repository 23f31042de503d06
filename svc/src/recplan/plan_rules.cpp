/*
 * Builds the two preset plans and the default camera plan, and checks a plan before it is stored.
 * Each weekday's periods and each holiday entry's periods go through periodsValid. Holiday entries
 * must also have a parseable, unrepeated date, and there may be at most kMaxHolidayEntries of
 * them.
 */
#include "recplan/plan_rules.h"

#include "common_util.h"
#include "svc_errors.h"

#include <QDate>
#include <QString>

#include <set>
#include <vector>

namespace omnilo::svc {

namespace {

CTimePeriodBean period(const char* start, const char* end)
{
    CTimePeriodBean p;
    p.startTime = start;
    p.endTime = end;
    return p;
}

// Rejects the whole day on the first unparseable, empty-length or overlapping period. Overlap is
// strict, so periods that only touch are allowed: "08:00:00"-"12:00:00" and "12:00:00"-"18:00:00"
// give 43200 < 43200, which is false.
bool periodsValid(const CTimePeriods& periods)
{
    std::vector<std::pair<int, int>> used;
    for (const CTimePeriodBean& p : periods) {
        const int s = CCommonUtil::TimeStringToSecCount2(p.startTime.c_str());
        const int e = CCommonUtil::TimeStringToSecCount2(p.endTime.c_str());
        if (s < 0 || e < 0)
            return false;
        if (s == 0 && e == 0)
            continue; // not in use
        if (e <= s)
            return false;
        for (const auto& other : used) {
            if (s < other.second && other.first < e)
                return false;
        }
        // Only periods in use are recorded, so any number of "00:00:00"-"00:00:00" entries never
        // collide.
        used.emplace_back(s, e);
    }
    return true;
}

} // namespace

CPlanBean AllDayPlan()
{
    CPlanBean plan;
    // Days 1 to 7 follow QDate::dayOfWeek (Monday is 1), which is how plan_timeline.cpp indexes
    // dayPlans.
    for (int day = 1; day <= 7; ++day)
        plan.dayPlans[day].periods[0] = period("00:00:00", "24:00:00");
    return plan;
}

CPlanBean WorkDayPlan()
{
    CPlanBean plan;
    for (int day = 1; day <= 5; ++day)
        plan.dayPlans[day].periods[0] = period("08:00:00", "18:00:00");
    return plan;
}

CLocalRecordPlanBean DefaultRecPlan()
{
    CLocalRecordPlanBean plan;
    plan.planEnabled = 1;
    plan.plan = AllDayPlan();
    return plan;
}

int CheckPlan(const CPlanBean& plan)
{
    for (const CDayPlanBean& day : plan.dayPlans) {
        if (!periodsValid(day.periods))
            return SVC_ERR_INVALID_PARAM;
    }
    // The count is checked before any date is parsed.
    if (plan.holidayPlans.size() > size_t(kMaxHolidayEntries))
        return SVC_ERR_INVALID_PARAM;
    std::set<std::string> dates;
    for (const CExPlanBean& holiday : plan.holidayPlans) {
        const QString text = QString::fromUtf8(holiday.holidayDate.c_str());
        // QDate rejects impossible dates such as "2026-02-30". `dates.insert(...).second` is false
        // for a date already seen, which catches duplicates.
        if (!QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid()
            || !dates.insert(holiday.holidayDate).second || !periodsValid(holiday.periods))
            return SVC_ERR_INVALID_PARAM;
    }
    return 0;
}

} // namespace omnilo::svc
