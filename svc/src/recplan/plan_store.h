#pragma once

#include "rec_plan_records.h"
#include "svc_types.h"

#include <QDate>

#include <list>

class QSqlDatabase;

namespace omnilo::svc {

class Store;

// A camera as its plan sees it.
struct PlanCamera
{
    bool found = false; // a video channel with this id
    int caps = 0;
    int state = 0;
};

int ReadPlanCamera(Store& store, long long id, PlanCamera& camera);
// 0 when the id is an online camera whose plan can be written; 2019 no camera, 4 one that
// records by no plan or whose plan is read-only, 2020 an offline one.
int CheckPlanCamera(Store& store, long long id);
// The three flags are the camera's own capability bits.
void ApplyCameraFlags(int caps, CLocalRecordPlanBean& plan);

// The stored plan, or a switched-off one with empty days.
int ReadStoredPlan(Store& store, CHN_ID camera, CLocalRecordPlanBean& plan);
// Stores the plan on each camera (without holiday entries where the camera keeps none) and
// records the moment it takes effect, by the library's clock, in one transaction.
int WritePlans(Store& store, const std::list<long long>& cameras, const CLocalRecordPlanBean& plan);

int TemplateIds(Store& store, std::list<long long>& ids);
// 8 when no template has the id.
int ReadTemplate(Store& store, long long id, CPlanTemplateBean& plan);
int WriteTemplate(Store& store, const CPlanTemplateBean& plan);

// The first local day on which the cameras record by their plans; invalid when none is set.
QDate ScheduleStart(Store& store);
bool WriteScheduleStart(Store& store, const QDate& day);

// The plans and templates of a new store, and of one migrated from before them: the day
// after now becomes the schedule start.
bool SeedRecPlans(QSqlDatabase& db, bool demoSite);
bool MigrateRecPlans(QSqlDatabase& db);

} // namespace omnilo::svc
