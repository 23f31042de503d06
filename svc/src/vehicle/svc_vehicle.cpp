// The vehicle records: searches over the plate captures, their pictures and the provinces.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/svc_core.h"
#include "vehicle/vehicle_live.h"

using namespace omnilo::svc;

namespace {

// Right numbers checked through requireRight for the passing and alarm record pages.
constexpr int kPassingRecordRight = 25;
constexpr int kAlarmRecordRight = 27;

// Any kind other than VEHICLE_RECORD_ALARM maps to the passing right, so an unknown kind passes
// the right check and is refused later by count or fetch.
int vehicleKindRight(tagVehicleRecordType kind)
{
    return kind == VEHICLE_RECORD_ALARM ? kAlarmRecordRight : kPassingRecordRight;
}

} // namespace

int CServiceManager::VehicleRecordQueryElement(const CAlarmQueryCond& cond,
                                               tagVehicleRecordType kind, int& total)
{
    SVC_ENTER("VehicleRecordQueryElement", int(kind), int(cond.items.size()));
    // The right is checked before the search, so a user without it gets requireRight's code and no
    // saved result changes.
    if (const int rc = m_core->requireRight(vehicleKindRight(kind)))
        return rc;
    return m_core->vehicleLive().count(cond, int(kind), total);
}

int CServiceManager::VehicleRecordGetElement(int start, int count, tagVehicleRecordType kind,
                                             std::list<CVehicleRecordLogInfo>& out)
{
    SVC_ENTER("VehicleRecordGetElement", start, count, int(kind));
    if (const int rc = m_core->requireRight(vehicleKindRight(kind)))
        return rc;
    return m_core->vehicleLive().fetch(start, count, int(kind), out);
}

int CServiceManager::VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record)
{
    SVC_ENTER("VehicleGetRecordPicSingle", record.recordId);
    // Only rights() being false, reported as user offline, blocks this; no particular right is
    // required to draw the snapshot.
    if (!m_core->rights())
        return SVC_ERR_USER_OFFLINE;
    return m_core->vehicleLive().snapshot(record);
}

int CServiceManager::VehicleGetConPicSingle(CVehicleRecordLogInfo& record)
{
    SVC_ENTER("VehicleGetConPicSingle", record.recordId);
    // The task's photo needs the alarm right, since only alarm records carry a task.
    if (const int rc = m_core->requireRight(kAlarmRecordRight))
        return rc;
    return m_core->vehicleLive().taskPhoto(record);
}

int CServiceManager::VehicleGetPlateProvince(std::list<std::string>& provinces)
{
    SVC_ENTER("VehicleGetPlateProvince");
    if (!m_core->rights())
        return SVC_ERR_USER_OFFLINE;
    // Either the list set with setProvinces or the built-in one.
    provinces = m_core->vehicleLive().provinces();
    return 0;
}
