/*
 * Computes when a camera may record, from the schedule start and the camera's plan changes. Load
 * reads these once, and the constructor orders the changes by time. allowed leaves everything
 * before the start open. After the start it walks each local day: addDay splits the day at change
 * instants, takes each piece's plan from planAt, and intersects it with that day's periods. merge
 * then joins the results. clip applies allowed to recordings whose end second is inclusive.
 */
#include "recplan/plan_timeline.h"

#include "common_util.h"
#include "core/copy_codec.h"
#include "recplan/plan_store.h"
#include "site/site_rows.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace omnilo::svc {

namespace {

// This is local midnight. Days can differ in length across DST changes, so a day's end is taken as
// the next midnight rather than start + 86400.
qint64 localStart(const QDate& day)
{
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
}

// The instant of a period time on a day; 86400 is the next day's start.
qint64 periodInstant(const QDate& day, int seconds)
{
    if (seconds >= 86400)
        return localStart(day.addDays(1));
    return QDateTime(day, QTime(0, 0).addSecs(seconds)).toSecsSinceEpoch();
}

// A holiday entry whose date matches overrides the weekday. The reference points into the plan,
// which lives in m_changes.
const CTimePeriods& periodsOn(const CPlanBean& plan, const QDate& day)
{
    const std::string date = day.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    for (const CExPlanBean& holiday : plan.holidayPlans) {
        if (holiday.holidayDate == date)
            return holiday.periods;
    }
    return plan.dayPlans[size_t(day.dayOfWeek())].periods;
}

// Sorting first lets one pass join spans that overlap or touch: [10,20) and [20,30) become
// [10,30). A span inside another, such as [5,8) inside [0,10), is absorbed by the max.
void merge(std::vector<std::pair<qint64, qint64>>& spans)
{
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<qint64, qint64>> merged;
    for (const auto& s : spans) {
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    spans.swap(merged);
}

} // namespace

PlanTimeline::PlanTimeline(const QDate& start, std::vector<Change> changes)
    : m_start(start)
    , m_changes(std::move(changes))
{
    // The sort is stable, so changes with equal times keep their load order (effective, then id).
    // planAt then takes the last one written.
    std::stable_sort(m_changes.begin(), m_changes.end(),
                     [](const Change& a, const Change& b) { return a.at < b.at; });
}

PlanTimeline PlanTimeline::Load(Store& store, CHN_ID camera)
{
    std::vector<Change> changes;
    SelectRows(store,
               QStringLiteral("SELECT effective, plan FROM rec_plan_change WHERE chn_id = ?"
                              " ORDER BY effective, id"),
               {camera}, [&changes](const QSqlQuery& q) {
                   Change c;
                   // Rows that fail to decode are dropped, leaving the previous change in force
                   // over their time.
                   c.at = q.value(0).toInt();
                   if (DecodeRecPlan(q.value(1).toString(), c.plan))
                       changes.push_back(c);
               });
    return PlanTimeline(ScheduleStart(store), std::move(changes));
}

bool PlanTimeline::follows(const QDate& day) const
{
    return m_start.isValid() && day >= m_start;
}

// Returns the last change with `at <= t`, or nullptr before the first change. With changes at 0
// and 1000, t = 999 gives the first and t = 1000 the second.
const CLocalRecordPlanBean* PlanTimeline::planAt(qint64 t) const
{
    const CLocalRecordPlanBean* found = nullptr;
    for (const Change& c : m_changes) {
        if (c.at > t)
            break;
        found = &c.plan;
    }
    return found;
}

void PlanTimeline::addDay(const QDate& day, qint64 from, qint64 to,
                          std::vector<std::pair<qint64, qint64>>& out) const
{
    const qint64 dayBegin = localStart(day);
    const qint64 dayEnd = localStart(day.addDays(1));
    // The day in pieces between plan changes; each piece follows the plan then in force.
    std::vector<qint64> cuts{std::max(from, dayBegin)};
    for (const Change& c : m_changes) {
        if (c.at > cuts.front() && c.at < std::min(to, dayEnd))
            cuts.push_back(c.at);
    }
    cuts.push_back(std::min(to, dayEnd));
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const CLocalRecordPlanBean* plan = planAt(cuts[i]);
        // A piece with no plan in force, or with the plan switched off, adds no recording time.
        if (!plan || !plan->planEnabled)
            continue;
        for (const CTimePeriodBean& p : periodsOn(plan->plan, day)) {
            const int s = CCommonUtil::TimeStringToSecCount2(p.startTime.c_str());
            const int e = CCommonUtil::TimeStringToSecCount2(p.endTime.c_str());
            // This also skips unused "00:00:00"-"00:00:00" periods.
            if (s < 0 || e <= s)
                continue;
            const qint64 a = std::max(periodInstant(day, s), cuts[i]);
            const qint64 b = std::min(periodInstant(day, e), cuts[i + 1]);
            if (a < b)
                out.emplace_back(a, b);
        }
    }
}

std::vector<std::pair<qint64, qint64>> PlanTimeline::allowed(qint64 from, qint64 to) const
{
    std::vector<std::pair<qint64, qint64>> spans;
    if (from >= to)
        return spans;
    // With no start, `start` is effectively infinite, so the whole range lands in the
    // always-recording part.
    const qint64 start = m_start.isValid() ? localStart(m_start)
                                           : std::numeric_limits<qint64>::max();
    if (from < start)
        spans.emplace_back(from, std::min(to, start));
    if (to > start) {
        const qint64 ruledFrom = std::max(from, start);
        // `to` is exclusive, so to - 1 finds the last day touched. A range ending exactly at
        // midnight adds no extra day.
        const QDate last = QDateTime::fromSecsSinceEpoch(to - 1).date();
        for (QDate day = QDateTime::fromSecsSinceEpoch(ruledFrom).date(); day <= last;
             day = day.addDays(1))
            addDay(day, ruledFrom, to, spans);
    }
    merge(spans);
    return spans;
}

RECORD_LIST PlanTimeline::clip(const RECORD_LIST& records) const
{
    if (!m_start.isValid())
        return records;
    RECORD_LIST kept;
    for (const CRecordBean& r : records) {
        // The end second is part of a recording.
        for (const auto& span : allowed(r.beginTime, qint64(r.endTime) + 1)) {
            CRecordBean part = r;
            part.beginTime = N_TIME_T(span.first);
            part.endTime = N_TIME_T(span.second - 1);
            // A resulting piece only one second long is dropped, unless the recording itself was a
            // single second long.
            if (part.endTime > part.beginTime || r.beginTime == r.endTime)
                kept.push_back(part);
        }
    }
    return kept;
}

} // namespace omnilo::svc
