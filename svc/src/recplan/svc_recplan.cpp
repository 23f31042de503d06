// Recording plans of the cameras and the plan templates.
#include "service_manager.h"

#include "core/op_args.h"
#include "recplan/plan_rules.h"
#include "recplan/plan_store.h"
#include "core/svc_core.h"

using namespace omnilo::svc;

namespace {

// These are the templates SeedRecPlans and MigrateRecPlans always write; doTempModifyElement
// refuses to change them.
const long long kAllDayTemplate = 1;
const long long kWorkDayTemplate = 2;

// 0 or 4 with the plan filled; 4 for a camera that records by no plan or is read-only.
int readCameraPlan(Store& store, CHN_ID camera, bool defaults, CLocalRecordPlanBean& plan)
{
    // The plan is filled even when the return is 4, so a read-only camera's plan can still be
    // shown. With `defaults` set, the store is skipped and the all-day, switched-on plan is used.
    // The capability flags are applied after either source.
    PlanCamera found;
    if (const int rc = ReadPlanCamera(store, camera, found))
        return rc;
    if (!found.found)
        return SVC_ERR_CAMERA_NOT_EXIST;
    CLocalRecordPlanBean read = DefaultRecPlan();
    if (!defaults) {
        if (const int rc = ReadStoredPlan(store, camera, read))
            return rc;
    }
    ApplyCameraFlags(found.caps, read);
    if (!read.holidaySupported)
        read.plan.holidayPlans.clear();
    plan = read;
    const bool writable =
        (found.caps & CHN_CAP_RECORD_PLAN) && !(found.caps & CHN_CAP_PLAN_READ_ONLY);
    return writable ? 0 : SVC_ERR_NOT_SUPPORTED;
}

} // namespace

int CServiceManager::CameraGetLocalRecordPlan(CHN_ID camera, CLocalRecordPlanBean& plan)
{
    SVC_ENTER("CameraGetLocalRecordPlan", camera);
    return readCameraPlan(m_core->store(), camera, false, plan);
}

int CServiceManager::CameraGetDefaultLocalRecordPlan(CHN_ID camera, CLocalRecordPlanBean& plan)
{
    SVC_ENTER("CameraGetDefaultLocalRecordPlan", camera);
    return readCameraPlan(m_core->store(), camera, true, plan);
}

// The right, the camera and the plan are all checked before WritePlans runs, so nothing is written
// unless every check passes. WritePlans then sets the camera's flags on the stored copy.
int CServiceManager::doCameraSetLocalRecordPlan(CHN_ID camera, CLocalRecordPlanBean& plan)
{
    SVC_ENTER("CameraSetLocalRecordPlan", camera, plan.planEnabled);
    if (const int rc = m_core->requireChannelRight(kRecordScheduleRight, camera))
        return rc;
    Store& store = m_core->store();
    if (const int rc = CheckPlanCamera(store, camera))
        return rc;
    if (const int rc = CheckPlan(plan.plan))
        return rc;
    return WritePlans(store, {camera}, plan);
}

int CServiceManager::TempQueryElement(std::list<long long>& ids)
{
    SVC_ENTER("TempQueryElement");
    return TemplateIds(m_core->store(), ids);
}

int CServiceManager::TempGetElement(long long id, CPlanTemplateBean& plan)
{
    SVC_ENTER("TempGetElement", id);
    return ReadTemplate(m_core->store(), id, plan);
}

// The template is read first, so an unknown id reports not-found before the refusal for the fixed
// templates. Validation comes before the write.
int CServiceManager::doTempModifyElement(CPlanTemplateBean& plan)
{
    SVC_ENTER("TempModifyElement", plan.templateId, plan.templateName);
    if (const int rc = m_core->requireCatalogueRight(kRecordScheduleRight))
        return rc;
    Store& store = m_core->store();
    CPlanTemplateBean stored;
    if (const int rc = ReadTemplate(store, plan.templateId, stored))
        return rc;
    if (plan.templateId == kAllDayTemplate || plan.templateId == kWorkDayTemplate)
        return SVC_ERR_NOT_SUPPORTED;
    if (const int rc = CheckPlan(plan.plan))
        return rc;
    return WriteTemplate(store, plan);
}
