// Device groups: the logic groups below the logic root -1 and the cameras they hold.
#include "service_manager.h"

#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "site/tree_change.h"
#include "site/device_group_rows.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <map>

using namespace omnilo::svc;

namespace {

// Modify and delete refuse this group id with SVC_ERR_NOT_SUPPORTED, before any database check.
constexpr long long kDefaultDeviceGroup = 1;
// The catalogue right that every group edit, the camera import, the member rename and the member
// delete require.
constexpr int kGroupManagementRight = 600;
// Checked as a device right against the device that DevIdOfChannel gives for the id passed to
// DevGotoRemoteConfig.
constexpr int kRemoteConfigRight = 700;

// The device groups in tree order (the default group first), as table dg(id, name, path).
// Built by concatenation: the printf patterns must not meet QString::arg.
const QString& deviceGroupCte()
{
    // The seed is the kind-2 groups under parent -1, and recursion follows only kind-2 children.
    // The first path digit is 0 for id 1 and 1 otherwise, which puts the default group first.
    // order_no and id are padded to ten digits so that text order matches numeric order:
    // '0.0000000003.0000000001' sorts before '1.0000000001.0000000007'. Each child appends '/' and
    // its own padded pair, so it sorts right after its parent. The text is built once and kept.
    static const QString cte = QStringLiteral(
        "WITH RECURSIVE dg(id, name, path) AS ("
        " SELECT id, name, printf('%d.%010d.%010d', id <> 1, order_no, id) FROM logic_group"
        " WHERE parent_id = -1 AND kind = 2"
        " UNION ALL SELECT g.id, g.name, dg.path || '/' || printf('%010d.%010d', g.order_no, g.id)"
        " FROM logic_group g JOIN dg ON g.parent_id = dg.id WHERE g.kind = 2) ");
    return cte;
}

// "(... SELECT id FROM dg)": the ids of the device groups, for an IN condition.
QString deviceGroupIds()
{
    // The parentheses let callers append the result directly after "IN ".
    return QLatin1Char('(') + deviceGroupCte() + QLatin1String("SELECT id FROM dg)");
}

// Returns QueryFlag's count unchanged: 1 for a device group and 0 otherwise. Callers treat a
// negative value as a database failure.
int isDeviceGroup(QSqlQuery& q, long long id)
{
    return QueryFlag(q,
                     QLatin1String("SELECT COUNT(*) FROM logic_group WHERE id = ? AND id IN ")
                         + deviceGroupIds(),
                     {id});
}

// Another device group than except already carries the name.
int deviceGroupNameTaken(QSqlQuery& q, const std::string& name, long long except)
{
    // An except of 0 compares against every device group, which is what an add needs. A rename
    // passes its own id, so keeping the current name is not a clash.
    return QueryFlag(q,
                     QLatin1String("SELECT COUNT(*) FROM logic_group WHERE name = ? AND id <> ?"
                                   " AND id IN ")
                         + deviceGroupIds(),
                     {QString::fromUtf8(name.c_str()), except});
}

int isGroupMember(QSqlQuery& q, long long memberId)
{
    // Counts only the channel's links to device groups. Its links to favourites folders and other
    // kinds are ignored.
    return QueryFlag(q,
                     QLatin1String("SELECT COUNT(*) FROM logic_group_channel WHERE chn_id = ?"
                                   " AND group_id IN ")
                         + deviceGroupIds(),
                     {memberId});
}

// Reads the groups (one, or all when groupId is 0) with their cameras, in tree order.
int selectDeviceGroups(Store& store, long long groupId, std::list<CGroupBean>& groups)
{
    // Rows collect in a local list that is swapped in only on success, so groups is untouched when
    // the query fails.
    std::list<CGroupBean> found;
    // The LEFT JOINs keep a group with no cameras as a single row whose chn_id is null. The shown
    // name falls back from the member's own name to the channel's, then the device's, then ''. The
    // device is joined on the low 32 bits of the channel id.
    const QString sql =
        deviceGroupCte()
        + QLatin1String(
            "SELECT dg.id, dg.name, m.chn_id, COALESCE(m.name, c.name, d.name, '') FROM dg"
            " LEFT JOIN logic_group_channel m ON m.group_id = dg.id"
            " LEFT JOIN channel c ON c.id = m.chn_id"
            " LEFT JOIN device d ON d.id = (m.chn_id & 4294967295)")
        + (groupId != 0 ? QLatin1String(" WHERE dg.id = ?") : QLatin1String(""))
        + QLatin1String(" ORDER BY dg.path, m.order_no, m.chn_id");
    QVariantList binds;
    // Only the single-group query has a placeholder, so only that query gets a bind value.
    if (groupId != 0)
        binds << groupId;
    const bool ok = SelectRows(store, sql, binds, [&found](const QSqlQuery& q) {
        const long long id = q.value(0).toLongLong();
        // Rows arrive sorted by path, so each group's rows are adjacent, and a new entry starts
        // whenever the id changes. Rows (2,a), (2,b), (5,c) make two groups, holding two cameras
        // and one.
        if (found.empty() || found.back().id != id) {
            found.emplace_back();
            found.back().id = id;
            found.back().name = q.value(1).toString().toUtf8().toStdString();
        }
        // A null chn_id marks an empty group's LEFT JOIN row and adds no camera.
        if (!q.value(2).isNull())
            found.back().cameras.push_back(
                {q.value(2).toLongLong(), q.value(3).toString().toUtf8().toStdString()});
    });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    groups.swap(found);
    return 0;
}

// The channel a camera code names: a video channel's code (its name), or an IP camera
// device's deviceCode (the device's channel 0). 0 for an unknown code, -1 on failure.
long long channelOfCameraCode(QSqlQuery& q, const std::string& code)
{
    const QString text = QString::fromUtf8(code.c_str());
    if (!RunStatement(q,
                      QStringLiteral("SELECT id FROM channel WHERE chn_type = ? AND name = ?"
                                     " ORDER BY id LIMIT 1"),
                      {static_cast<int>(CHN_VIDEO), text}))
        return -1;
    if (q.next())
        return q.value(0).toLongLong();
    // The channel-name lookup comes first. When it misses and the code is empty, the result is 0
    // without a device query. A failed device query gives -1.
    if (text.isEmpty()
        || !RunStatement(q,
                         QStringLiteral("SELECT id FROM device WHERE device_code = ?"
                                        " AND dev_type IN (2, 36868) LIMIT 1"),
                         {text}))
        return text.isEmpty() ? 0 : -1;
    return q.next() ? q.value(0).toLongLong() : 0;
}

} // namespace

namespace omnilo::svc {

// Makes the anonymous-namespace check usable outside this file under the namespace's own name.
int IsDeviceGroup(QSqlQuery& q, long long id)
{
    return isDeviceGroup(q, id);
}

} // namespace omnilo::svc

int CServiceManager::GroupQueryElement(std::list<CGroupBean>& groups, int type)
{
    SVC_ENTER("GroupQueryElement", type);
    // A groupId of 0 asks selectDeviceGroups for every device group with its cameras.
    return selectDeviceGroups(m_core->store(), 0, groups);
}

int CServiceManager::GroupGetElement(long long groupId, CGroupBean& group)
{
    SVC_ENTER("GroupGetElement", groupId);
    // 0 would mean "all groups" to selectDeviceGroups, so it is refused here to keep this a
    // one-group lookup.
    if (groupId == 0)
        return SVC_ERR_NOT_FOUND;
    std::list<CGroupBean> found;
    if (const int rc = selectDeviceGroups(m_core->store(), groupId, found))
        return rc;
    // An id that is not a device group makes the CTE return no row, which is answered with
    // SVC_ERR_NOT_FOUND.
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    group = found.front();
    return 0;
}

int CServiceManager::doGroupAddElement(CGroupBean& group)
{
    SVC_ENTER("GroupAddElement", group.name);
    // The rights check runs before the name check, so an unauthorised caller gets the rights error
    // even with an empty name.
    if (const int rc = m_core->requireCatalogueRight(kGroupManagementRight))
        return rc;
    if (group.name.empty())
        return SVC_ERR_INVALID_PARAM;
    long long newId = 0;
    const int rc = ChangeAndNotify(*m_core, EVT_DEVICE_TREE_CHANGED, [&](QSqlQuery& q) {
        // Device group names are unique across all device groups, not only among siblings as with
        // favourites folders.
        const int taken = deviceGroupNameTaken(q, group.name, 0);
        if (taken != 0)
            return taken < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NAME_IN_USE);
        // The id is the largest id of the whole table plus one. The order continues after every
        // existing group under -1, whatever its kind: max order 4 gives 5, and none gives 1.
        if (!RunStatement(q,
                          QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1, (SELECT"
                                         " COALESCE(MAX(order_no), 0) + 1 FROM logic_group"
                                         " WHERE parent_id = -1) FROM logic_group"),
                          {})
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        newId = q.value(0).toLongLong();
        const int order = q.value(1).toInt();
        // Parent -1 makes the new group a top-level device group.
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO logic_group(id, parent_id, kind, name,"
                                         " order_no) VALUES(?, -1, ?, ?, ?)"),
                          {newId, static_cast<int>(ORG_LOGIC_GROUP),
                           QString::fromUtf8(group.name.c_str()), order}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    // group.id is set only when the whole change succeeded.
    if (rc == 0)
        group.id = newId;
    return rc;
}

int CServiceManager::doGroupModifyElement(const CGroupBean& group)
{
    SVC_ENTER("GroupModifyElement", group.id, group.name);
    if (const int rc = m_core->requireCatalogueRight(kGroupManagementRight))
        return rc;
    if (group.id == kDefaultDeviceGroup)
        return SVC_ERR_NOT_SUPPORTED;
    if (group.name.empty())
        return SVC_ERR_INVALID_PARAM;
    return ChangeAndNotify(*m_core, EVT_DEVICE_TREE_CHANGED, [&](QSqlQuery& q) {
        // A count of 0 becomes SVC_ERR_NOT_FOUND and a negative count SVC_ERR_DB_OPERATE. The same
        // pattern repeats below.
        const int exists = isDeviceGroup(q, group.id);
        if (exists <= 0)
            return exists < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NOT_FOUND);
        const int taken = deviceGroupNameTaken(q, group.name, group.id);
        if (taken != 0)
            return taken < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NAME_IN_USE);
        if (!RunStatement(q, QStringLiteral("UPDATE logic_group SET name = ? WHERE id = ?"),
                          {QString::fromUtf8(group.name.c_str()), group.id}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
}

int CServiceManager::doGroupDelElement(long long groupId)
{
    SVC_ENTER("GroupDelElement", groupId);
    if (const int rc = m_core->requireCatalogueRight(kGroupManagementRight))
        return rc;
    if (groupId == kDefaultDeviceGroup)
        return SVC_ERR_NOT_SUPPORTED;
    return ChangeAndNotify(*m_core, EVT_DEVICE_TREE_CHANGED, [&](QSqlQuery& q) {
        const int exists = isDeviceGroup(q, groupId);
        if (exists <= 0)
            return exists < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NOT_FOUND);
        // Any child group, of any kind, blocks the delete.
        const int nested = QueryFlag(
            q, QStringLiteral("SELECT COUNT(*) FROM logic_group WHERE parent_id = ?"), {groupId});
        if (nested != 0)
            return nested < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_INVALID_PARAM);
        // Camera links are removed before the group row so that no link is left behind.
        if (!RunStatement(q, QStringLiteral("DELETE FROM logic_group_channel WHERE group_id = ?"),
                          {groupId})
            || !RunStatement(q, QStringLiteral("DELETE FROM logic_group WHERE id = ?"), {groupId}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
}

int CServiceManager::GroupImportCamera(long long groupId, std::list<CCameraInfo>& cameras)
{
    SVC_ENTER("GroupImportCamera", groupId, cameras.size());
    if (const int rc = m_core->requireCatalogueRight(kGroupManagementRight))
        return rc;
    if (cameras.empty())
        return SVC_ERR_INVALID_PARAM;
    return ChangeAndNotify(*m_core, EVT_DEVICE_TREE_CHANGED, [&](QSqlQuery& q) {
        const int exists = isDeviceGroup(q, groupId);
        if (exists <= 0)
            return exists < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NOT_FOUND);
        // The whole list is checked before anything is written.
        std::vector<long long> channels;
        channels.reserve(cameras.size());
        for (const CCameraInfo& camera : cameras) {
            // 0 from the lookup means an unknown code and a negative value a failed query. Either
            // one stops the import before the reads and writes below.
            const long long chn = channelOfCameraCode(q, camera.code);
            if (chn <= 0)
                return chn < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_CAMERA_NOT_EXIST);
            channels.push_back(chn);
        }
        // Read once, so that the import stays linear in its rows: the device groups, their
        // members and this group's last order number.
        QSet<long long> deviceGroups;
        if (!RunStatement(q, deviceGroupCte() + QLatin1String("SELECT id FROM dg"), {}))
            return int(SVC_ERR_DB_OPERATE);
        while (q.next())
            deviceGroups.insert(q.value(0).toLongLong());
        QHash<long long, QList<long long>> groupsOf; // channel -> device groups holding it
        if (!RunStatement(q, QStringLiteral("SELECT group_id, chn_id FROM logic_group_channel"), {}))
            return int(SVC_ERR_DB_OPERATE);
        while (q.next()) {
            const long long group = q.value(0).toLongLong();
            // Links to groups outside the device-group set are dropped here, so only device-group
            // memberships decide which links are removed.
            if (deviceGroups.contains(group))
                groupsOf[q.value(1).toLongLong()].append(group);
        }
        if (!RunStatement(q,
                          QStringLiteral("SELECT COALESCE(MAX(order_no), 0) FROM"
                                         " logic_group_channel WHERE group_id = ?"),
                          {groupId})
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        // Imported cameras continue after the group's last order number: last 4 gives 5, 6 and so
        // on in list order.
        int order = q.value(0).toInt();
        // Both statements are taken from the store once and rebound positionally for each exec.
        // finish below releases them when the loop ends.
        QSqlQuery& drop = m_core->store().prepared(QStringLiteral(
            "DELETE FROM logic_group_channel WHERE group_id = ? AND chn_id = ?"));
        QSqlQuery& add = m_core->store().prepared(QStringLiteral(
            "INSERT INTO logic_group_channel(group_id, chn_id, order_no) VALUES(?, ?, ?)"));
        for (long long chn : channels) {
            // operator[] creates an empty holder list for a channel that is in no device group, so
            // nothing is dropped for it.
            QList<long long>& holders = groupsOf[chn];
            // A camera already in this group is skipped and keeps its place in the order.
            if (holders.contains(groupId))
                continue;
            // A camera belongs to one device group: it leaves the one it was in.
            for (long long other : qAsConst(holders)) {
                drop.addBindValue(other);
                drop.addBindValue(chn);
                if (!drop.exec())
                    return int(SVC_ERR_DB_OPERATE);
            }
            add.addBindValue(groupId);
            add.addBindValue(chn);
            add.addBindValue(++order);
            if (!add.exec())
                return int(SVC_ERR_DB_OPERATE);
            // Recording the new holder makes a repeated code, or two codes naming the same
            // channel, a skip on the later pass.
            holders = {groupId};
        }
        drop.finish();
        add.finish();
        return 0;
    });
}

int CServiceManager::GroupSetCamera(long long memberId, const CDeviceBean& device)
{
    SVC_ENTER("GroupSetCamera", memberId, device.name);
    if (const int rc = m_core->requireCatalogueRight(kGroupManagementRight))
        return rc;
    if (device.name.empty())
        return SVC_ERR_INVALID_PARAM;
    return ChangeAndNotify(*m_core, EVT_DEVICE_TREE_CHANGED, [&](QSqlQuery& q) {
        const int member = isGroupMember(q, memberId);
        // The member id is a channel id. The rename needs at least one link between it and a
        // device group.
        if (member <= 0)
            return member < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NOT_FOUND);
        // Writes the name on the link rows, so the channel's own name stays. Every device group
        // holding the channel gets the new name.
        if (!RunStatement(q,
                          QLatin1String("UPDATE logic_group_channel SET name = ? WHERE chn_id = ?"
                                        " AND group_id IN ")
                              + deviceGroupIds(),
                          {QString::fromUtf8(device.name.c_str()), memberId}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
}

int CServiceManager::GroupDeleteCamera(std::list<long long>& memberIds)
{
    SVC_ENTER("GroupDeleteCamera", memberIds);
    if (const int rc = m_core->requireCatalogueRight(kGroupManagementRight))
        return rc;
    if (memberIds.empty())
        return SVC_ERR_INVALID_PARAM;
    return ChangeAndNotify(*m_core, EVT_DEVICE_TREE_CHANGED, [&](QSqlQuery& q) {
        // All ids are checked before any delete runs. A repeated id passes both checks, and its
        // second delete matches no row.
        for (long long id : memberIds) {
            const int member = isGroupMember(q, id);
            if (member <= 0)
                return member < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NOT_FOUND);
        }
        // The IN text is built once and shared by every delete of the loop.
        const QString inGroups = deviceGroupIds();
        for (long long id : memberIds) {
            if (!RunStatement(q,
                              QLatin1String("DELETE FROM logic_group_channel WHERE chn_id = ?"
                                            " AND group_id IN ")
                                  + inGroups,
                              {id}))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
}

int CServiceManager::DevGotoRemoteConfig(long long deviceId, int page)
{
    SVC_ENTER("DevGotoRemoteConfig", deviceId, page);
    // The id is passed through DevIdOfChannel for the rights check, but DevGetElement below
    // receives it unchanged.
    if (const int rc = m_core->requireDeviceRight(kRemoteConfigRight, DevIdOfChannel(deviceId)))
        return rc;
    CDeviceBean device;
    // A failing DevGetElement hands its error code back unchanged.
    if (const int rc = DevGetElement(deviceId, device))
        return rc;
    // The simulated site has no configuration pages to open: an online device answers.
    return IsOnlineState(device.status) ? 0 : int(SVC_ERR_DEVICE_OFFLINE);
}

int CServiceManager::GroupGetCamera(long long chnId, CCameraBean& camera)
{
    SVC_ENTER("GroupGetCamera", chnId);
    // Only a channel with chn_type 0 matches. The name comes from the device-group link with the
    // lowest group id that has a non-empty name: names in groups 7 and 3 give group 3's. With no
    // such link, the channel's own name is used.
    bool found = false;
    CCameraBean result;
    // A name given within a device group wins over the channel's own.
    const bool ok = SelectRows(
        m_core->store(),
        QLatin1String("SELECT COALESCE((SELECT m.name FROM logic_group_channel m WHERE"
                      " m.chn_id = c.id AND m.name IS NOT NULL AND m.name <> '' AND m.group_id IN ")
            + deviceGroupIds()
            + QLatin1String(" ORDER BY m.group_id LIMIT 1), c.name) FROM channel c"
                            " WHERE c.id = ? AND c.chn_type = 0"),
        {chnId},
        [&](const QSqlQuery& q) {
            // found is set only when a row matched, so a missing or non-video channel yields
            // SVC_ERR_CAMERA_NOT_EXIST.
            found = true;
            result.chnId = chnId;
            result.name = q.value(0).toString().toUtf8().toStdString();
        });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!found)
        return SVC_ERR_CAMERA_NOT_EXIST;
    // camera is assigned only on success, so it keeps its old contents on either error.
    camera = result;
    return 0;
}
