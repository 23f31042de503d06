// Vehicle monitoring tasks: a watched plate with its period, cause and photo.
#include "service_manager.h"

#include "core/batch_delete.h"
#include "core/dispatcher.h"
#include "core/op_args.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "site/site_rows.h"
#include "vehicle/vehicle_live.h"
#include "vehicle/vehicle_rows.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

using namespace omnilo::svc;

namespace {

// The "Vehicle Monitoring" tab's right guards every change of a task.
constexpr int kVehicleMonitoringRight = 26;

// The order here fixes the indices readVehicleTask reads, 0 to 9, so both must change together.
const char kVehicleTaskColumns[] =
    "id, state, name, start_time, end_time, cause, remarks, reserved, photo, plate_no";

CVehicleTaskInfo readVehicleTask(const QSqlQuery& q)
{
    CVehicleTaskInfo t;
    // Times, state and cause are read as int; photo keeps the raw bytes.
    t.id = q.value(0).toInt();
    t.state = q.value(1).toInt();
    t.name = q.value(2).toString().toStdString();
    t.startTime = q.value(3).toInt();
    t.endTime = q.value(4).toInt();
    t.cause = q.value(5).toInt();
    t.remarks = q.value(6).toString().toStdString();
    t.reserved = q.value(7).toString().toStdString();
    t.photo = q.value(8).toByteArray();
    t.plateNo = q.value(9).toString().toStdString();
    return t;
}

// In characters: the name as its edit counts them, the plate by letters, so that a province
// beyond the basic plane counts once.
bool taskTextsFit(const CVehicleTaskInfo& task)
{
    // Built with an explicit length from UTF-8; the name counts UTF-16 units, so a plate of one
    // character beyond the basic plane and six letters has size 8 but toUcs4 size 7.
    const QString name = QString::fromUtf8(task.name.c_str(), int(task.name.size()));
    const QString plate = QString::fromUtf8(task.plateNo.c_str(), int(task.plateNo.size()));
    return !name.isEmpty() && name.size() <= kVehicleTaskNameMax && !plate.isEmpty()
           && plate.toUcs4().size() <= kVehicleTaskPlateMax;
}

// The checks of add and modify, before the store is asked.
int taskFieldsRefused(const CVehicleTaskInfo& task)
{
    // Start must be strictly before end, so equal times are refused. Texts and times are checked
    // before the photo, so a bad name reports an invalid parameter even with an oversized photo.
    if (!taskTextsFit(task) || task.startTime >= task.endTime)
        return SVC_ERR_INVALID_PARAM;
    if (task.photo.size() > kVehicleTaskPhotoMax)
        return SVC_ERR_IMAGE_TOO_LARGE;
    return 0;
}

void raiseTaskChanged(SvcCore& core)
{
    // Only the event type is set; it reaches the observers attached to the vehicle task group.
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_VEHICLE_TASK_CHANGED;
    core.dispatcher().post(EVT_GROUP_VEHICLE_TASK, event);
}

// A task that watches from now on puts its plate before the demo's own.
void useTaskPlate(SvcCore& core, const CVehicleTaskInfo& task)
{
    // Only state 1 counts; the plate then replaces captures of the demo's first plate in
    // VehicleLive::tick.
    if (task.state == 1)
        core.vehicleLive().setTaskPlate(QString::fromStdString(task.plateNo));
}

} // namespace

int CServiceManager::VehicleGetTaskList(std::list<CVehicleTaskInfo>& tasks)
{
    SVC_ENTER("VehicleGetTaskList");
    // Any logged-in user may read; no right is asked.
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    std::list<CVehicleTaskInfo> found;
    Store& store = m_core->store();
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT %1 FROM vehicle_task ORDER BY id")
            .arg(QLatin1String(kVehicleTaskColumns)),
        {}, [&found](const QSqlQuery& q) { found.push_back(readVehicleTask(q)); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // Swapped only after success, so tasks keeps its content on a database error.
    tasks.swap(found);
    return 0;
}

int CServiceManager::VehicleGetTaskInfo(int id, CVehicleTaskInfo& task)
{
    SVC_ENTER("VehicleGetTaskInfo", id);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    std::list<CVehicleTaskInfo> found;
    const bool ok = SelectRows(
        m_core->store(),
        QStringLiteral("SELECT %1 FROM vehicle_task WHERE id = ?")
            .arg(QLatin1String(kVehicleTaskColumns)),
        {id}, [&found](const QSqlQuery& q) { found.push_back(readVehicleTask(q)); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // An absent row gives not found while a failed query gives a database error.
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    task = found.front();
    return 0;
}

int CServiceManager::VehicleAddTaskInfo(CVehicleTaskInfo& task)
{
    SVC_ENTER("VehicleAddTaskInfo", task.id, task.name, task.plateNo);
    if (const int rc = m_core->requireRight(kVehicleMonitoringRight))
        return rc;
    // Checked after the right, so an id other than -1 is refused only for users holding it; the
    // store assigns the id.
    if (task.id != -1)
        return SVC_ERR_INVALID_PARAM;
    if (const int refused = taskFieldsRefused(task))
        return refused;
    int newId = -1;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (!InsertVehicleTask(q, task))
            return int(SVC_ERR_DB_OPERATE);
        // The id is read from the same query right after its insert.
        newId = q.lastInsertId().toInt();
        return 0;
    });
    if (rc)
        return rc;
    // Written back only when InTransaction returned 0, so a failed add leaves task.id at -1.
    task.id = newId;
    useTaskPlate(*m_core, task);
    raiseTaskChanged(*m_core);
    return 0;
}

int CServiceManager::VehicleModifyTaskInfo(CVehicleTaskInfo& task)
{
    SVC_ENTER("VehicleModifyTaskInfo", task.id, task.state, task.name, task.plateNo);
    if (const int rc = m_core->requireRight(kVehicleMonitoringRight))
        return rc;
    if (const int refused = taskFieldsRefused(task))
        return refused;
    bool enabled = false;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // The old state is read in the same transaction as the update, so enabled compares against
        // the state just before it.
        if (!RunStatement(q, QStringLiteral("SELECT state FROM vehicle_task WHERE id = ?"),
                          {task.id}))
            return int(SVC_ERR_DB_OPERATE);
        if (!q.next())
            return int(SVC_ERR_NOT_FOUND);
        // True only on a change to 1: old 0 and new 1 give true, old 1 and new 1 false, so saving
        // an active task again leaves the live plate as it is.
        enabled = q.value(0).toInt() != 1 && task.state == 1;
        q.prepare(QStringLiteral("UPDATE vehicle_task SET state = ?, name = ?, start_time = ?,"
                                 " end_time = ?, cause = ?, remarks = ?, reserved = ?,"
                                 " photo = ?, plate_no = ? WHERE id = ?"));
        BindVehicleTaskFields(q, task);
        // The id is bound after the fields, matching the WHERE placeholder that comes last.
        q.addBindValue(task.id);
        return q.exec() ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    if (enabled)
        useTaskPlate(*m_core, task);
    // The change event follows every successful modify, enabled or not.
    raiseTaskChanged(*m_core);
    return 0;
}

int CServiceManager::VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& items)
{
    // The ids are gathered first only so that SVC_ENTER can log them.
    std::list<long long> ids;
    for (const CBatchTaskResult& item : items)
        ids.push_back(item.m_llId);
    SVC_ENTER("VehicleDeleteTaskInfoList", ids);
    if (const int rc = m_core->requireRight(kVehicleMonitoringRight))
        return rc;
    std::list<long long> removed;
    const int rc = DeleteRowsById(*m_core, "VehicleDeleteTaskInfoList", items,
                                  QStringLiteral("vehicle_task"), {}, removed);
    if (rc)
        return rc;
    // No event when removed stays empty.
    if (!removed.empty())
        raiseTaskChanged(*m_core);
    return 0;
}
