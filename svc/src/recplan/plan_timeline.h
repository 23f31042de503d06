#pragma once

#include "rec_plan_records.h"
#include "record_records.h"

#include <QDate>

#include <utility>
#include <vector>

namespace omnilo::svc {

class Store;

// When a camera records: before the schedule start always; from it on only inside the
// periods of the plan in force at each moment (the weekday's, or on a holiday entry's date
// that entry's), nothing while no plan is in force or the plan is switched off.
class PlanTimeline
{
public:
    struct Change
    {
        N_TIME_T at = 0;
        CLocalRecordPlanBean plan;
    };

    PlanTimeline() = default; // records always
    PlanTimeline(const QDate& start, std::vector<Change> changes);
    // The schedule start and the camera's plan changes, read once.
    static PlanTimeline Load(Store& store, CHN_ID camera);

    // Whether the day is ruled by the plans.
    bool follows(const QDate& day) const;
    // The parts of the recordings that lie in recording time, in order.
    RECORD_LIST clip(const RECORD_LIST& records) const;
    // Recording time within [from, to), merged where it touches.
    std::vector<std::pair<qint64, qint64>> allowed(qint64 from, qint64 to) const;

private:
    const CLocalRecordPlanBean* planAt(qint64 t) const;
    void addDay(const QDate& day, qint64 from, qint64 to,
                std::vector<std::pair<qint64, qint64>>& out) const;

    QDate m_start; // invalid: the plans rule no day
    std::vector<Change> m_changes; // by time
};

} // namespace omnilo::svc
