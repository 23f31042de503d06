// Doors and the alarm points of alarm hosts: commands that set their states.
#include "service_manager.h"
#include "common_util.h"

#include "access/acs_log_rows.h"
#include "core/op_args.h"
#include "core/store_transaction.h"
#include "core/dispatcher.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

using namespace omnilo::svc;

namespace {

// The right numbers passed to requireRight. Which command needs which right is decided in the two
// commands below.
constexpr int kAlarmPointArmRight = 14;
constexpr int kAlarmPointBypassRight = 15;
constexpr int kDoorControlRight = 17;

// What a command needs of one listed channel.
struct AccessCommandTarget
{
    // Copied from the channel row and its device row by checkAccessTarget. Only the alarm point
    // command's accept reads alarmPointKind.
    int chnType = 0;
    int state = 0;
    int deviceState = 0;
    int alarmPointKind = 0;
};

// The item's code before its state is set: 8 no channel, 2019 another type, 2005 an offline
// device, 2020 an offline channel; 0 to go on. -1 when the store cannot be read.
int checkAccessTarget(QSqlQuery& q, long long id, int type, AccessCommandTarget& target)
{
    if (!RunStatement(q,
                      QStringLiteral("SELECT c.chn_type, c.state, d.state, c.alarm_point_kind"
                                     " FROM channel c JOIN device d ON d.id = c.dev_id"
                                     " WHERE c.id = ?"),
                      {id}))
        return -1;
    // No row means either no channel with that id or a channel whose device row is missing,
    // because of the inner join.
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    target.chnType = q.value(0).toInt();
    target.state = q.value(1).toInt();
    target.deviceState = q.value(2).toInt();
    target.alarmPointKind = q.value(3).toInt();
    // Releases the result so the same query can run the UPDATE next.
    q.finish();
    // The order of the checks decides the code. A wrong type wins over being offline, and an
    // offline device is reported before an offline channel.
    if (target.chnType != type)
        return SVC_ERR_CAMERA_NOT_EXIST;
    if (!IsOnlineState(target.deviceState))
        return SVC_ERR_DEVICE_OFFLINE;
    if (!IsOnlineState(target.state))
        return SVC_ERR_CAMERA_OFFLINE;
    return 0;
}

// The channels whose state a command set, so that every client's rows follow.
void raiseAccessPointState(SvcCore& core, int type, int state,
                           const std::list<CBatchTaskResult>& items)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_ACCESS_POINT_STATE;
    // Type and state go in lParam1 and lParam2, so receivers know what state the listed ids now
    // have.
    event->lParam1 = type;
    event->lParam2 = state;
    // Only items whose result is 0 are listed. If none succeeded, nothing is posted.
    for (const CBatchTaskResult& done : items) {
        if (done.m_nResult != 0)
            continue;
        CEventValueItem item;
        item.id = done.m_llId;
        event->items.push_back(item);
    }
    if (!event->items.empty())
        core.dispatcher().post(EVT_GROUP_ACCESS, event);
}

// Sets column to value on each item that passes checkAccessTarget and accept, writing each item's
// result and telling the changed ones; the whole call fails only when the store does.
int setAccessStates(SvcCore& core,
                    const char* op,
                    int type,
                    const char* column,
                    int value,
                    const std::function<int(const AccessCommandTarget&)>& accept,
                    std::list<CBatchTaskResult>& items,
                    const std::function<bool(QSqlQuery&, long long)>& afterSet = {})
{
    // column is spliced into the SQL text. Both callers below pass literal column names.
    const QString update =
        QStringLiteral("UPDATE channel SET %1 = ? WHERE id = ?").arg(QLatin1String(column));
    // All items share one transaction. A store failure returns from the lambda at once, leaving
    // later items unprocessed with their results unset. A per-item code only skips that item.
    const int rc = InTransaction(core.store(), [&](QSqlQuery& q) {
        for (CBatchTaskResult& item : items) {
            // A nonzero fault from itemFault replaces all of the item's checks and skips its
            // update.
            if (const int forced = core.itemFault(op, item.m_llId)) {
                item.m_nResult = forced;
                continue;
            }
            AccessCommandTarget target;
            int rc = checkAccessTarget(q, item.m_llId, type, target);
            // A negative value from the check is a store failure, not an item result.
            if (rc < 0)
                return int(SVC_ERR_DB_OPERATE);
            // accept runs only on items that passed the common checks, for example to refuse a
            // partition for a zone command.
            if (rc == 0)
                rc = accept(target);
            item.m_nResult = rc;
            if (rc != 0)
                continue;
            if (!RunStatement(q, update, {value, item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            // afterSet runs inside the same transaction, right after that item's update. If it
            // fails, the whole call fails as a store error.
            if (afterSet && !afterSet(q, item.m_llId))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
    // The event is raised only when the transaction's lambda returned 0.
    if (rc == 0)
        raiseAccessPointState(core, type, value, items);
    return rc;
}

// The door's event of a command, in the user's name, at the library's clock.
bool addDoorCommandLog(QSqlQuery& q, long long doorId, unsigned int code, const std::string& user)
{
    // A missing door row makes afterSet fail, which fails the whole command as a store error.
    if (!RunStatement(q, QStringLiteral("SELECT name, chn_index FROM channel WHERE id = ?"), {doorId})
        || !q.next())
        return false;
    CAcsLog log;
    log.eventCode = code;
    log.eventTime = static_cast<int>(CCommonUtil::GetCurTime());
    log.doorName = q.value(0).toString().toUtf8().toStdString();
    // Stored counting from 1, as acsLogDoors does.
    log.doorNo = std::to_string(q.value(1).toInt() + 1);
    log.personName = user;
    // The SELECT result must be released before InsertAcsLog prepares its own statement on q.
    q.finish();
    return InsertAcsLog(q, log);
}

} // namespace

int CServiceManager::DoorSetCommand(tagDoorAction action, std::list<CBatchTaskResult>& items)
{
    SVC_ENTER("DoorSetCommand", int(action), items.size());
    // The action is checked before the right, so an invalid action reports SVC_ERR_INVALID_PARAM
    // even to a caller without the right.
    if (action != DOOR_ACTION_OPEN && action != DOOR_ACTION_CLOSE)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = m_core->requireRight(kDoorControlRight))
        return rc;
    if (items.empty())
        return SVC_ERR_INVALID_PARAM;
    const int state = action == DOOR_ACTION_OPEN ? DOOR_STATE_OPEN : DOOR_STATE_CLOSED;
    // Doors accept every target that passed the common checks. Each door that was set also gets an
    // event: code 100505 for open, 100506 for close, in the session user's name.
    return setAccessStates(
        *m_core,
        "DoorSetCommand",
        CHN_DOOR,
        "door_state",
        state,
        [](const AccessCommandTarget&) { return 0; },
        items,
        [code = action == DOOR_ACTION_OPEN ? 100505u : 100506u,
         user = m_core->session().user.userName](QSqlQuery& q, long long id) {
            return addDoorCommandLog(q, id, code, user);
        });
}

int CServiceManager::AlarmPointSetCommand(tagAlarmPointAction action,
                                          std::list<CBatchTaskResult>& items)
{
    SVC_ENTER("AlarmPointSetCommand", int(action), items.size());
    int state = 0;
    switch (action) {
    case ALARM_POINT_ARM:
        state = ALARM_POINT_ARMED;
        break;
    case ALARM_POINT_DISARM:
        state = ALARM_POINT_DISARMED;
        break;
    case ALARM_POINT_BYPASS:
        state = ALARM_POINT_BYPASSED;
        break;
    case ALARM_POINT_UNBYPASS:
        state = ALARM_POINT_UNBYPASSED;
        break;
    default:
        return SVC_ERR_INVALID_PARAM;
    }
    // Bypass and unbypass act on zones and need their own right. Arm and disarm act on partitions.
    const bool onZones = action == ALARM_POINT_BYPASS || action == ALARM_POINT_UNBYPASS;
    if (const int rc = m_core->requireRight(onZones ? kAlarmPointBypassRight : kAlarmPointArmRight))
        return rc;
    if (items.empty())
        return SVC_ERR_INVALID_PARAM;
    // Kind 0 is a zone, any other a partition.
    const auto accept = [onZones](const AccessCommandTarget& t) {
        // For example, a bypass on kind 0 passes, while an arm on kind 0 gives
        // SVC_ERR_NOT_SUPPORTED.
        return (t.alarmPointKind == 0) == onZones ? 0 : int(SVC_ERR_NOT_SUPPORTED);
    };
    // No afterSet here, so alarm point commands write no door event.
    return setAccessStates(*m_core,
                           "AlarmPointSetCommand",
                           CHN_ALARM_POINT,
                           "alarm_point_state",
                           state,
                           accept,
                           items);
}
