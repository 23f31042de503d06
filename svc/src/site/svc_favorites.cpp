// The favourites: folders of channels kept under one root.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "site/tree_change.h"

#include <QSqlQuery>
#include <QVariant>

#include <sstream>

using namespace omnilo::svc;

int CServiceManager::GetCollectRoot(long long& rootId)
{
    SVC_ENTER("GetCollectRoot");
    // Any session status other than 1 is answered with SVC_ERR_USER_OFFLINE before the store is
    // touched.
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    Store& store = m_core->store();
    // The store mutex is held while the query runs and is released when lock leaves scope on each
    // return.
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    // Several favourites roots can match. Sorting by order_no and then id and keeping one row
    // makes the choice stable: roots (order 2, id 5) and (order 2, id 3) yield 3.
    q.prepare(QStringLiteral("SELECT id FROM logic_group WHERE parent_id = 0 AND kind = ?"
                             " ORDER BY order_no, id LIMIT 1"));
    q.addBindValue(static_cast<int>(ORG_FAVORITES));
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    rootId = q.value(0).toLongLong();
    return 0;
}

namespace {

// True only when the count comes back as exactly 1.
bool groupExists(QSqlQuery& q, long long id)
{
    return QueryFlag(q, QStringLiteral("SELECT COUNT(*) FROM logic_group WHERE id = ?"), {id}) == 1;
}

} // namespace

int CServiceManager::AddOrgInfo(COrgBean& org)
{
    SVC_ENTER("AddOrgInfo", org.parentId, org.kind, org.name);
    if (org.name.empty())
        return SVC_ERR_INVALID_PARAM;
    long long newId = 0;
    const int rc = ChangeAndNotify(*m_core, EVT_DEVICE_TREE_CHANGED, [&](QSqlQuery& q) {
        // A parentId of 0 makes a top-level folder and skips the parent check.
        if (org.parentId != 0 && !groupExists(q, org.parentId))
            return int(SVC_ERR_NOT_FOUND);
        // Names are unique among siblings only, so the same name may sit under another parent.
        if (QueryFlag(q, QStringLiteral("SELECT COUNT(*) FROM logic_group WHERE parent_id = ?"
                                        " AND name = ?"),
                      {org.parentId, QString::fromStdString(org.name)}) != 0)
            return int(SVC_ERR_NAME_EXISTS);
        // One statement gives both values. The new id is the largest id in the whole table plus
        // one, and the order is the largest among the new folder's siblings plus one. Max id 7
        // with sibling orders 1 and 2 gives id 8 and order 3; an empty table gives id 1 and order
        // 1.
        if (!RunStatement(q, QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1,"
                                   " (SELECT COALESCE(MAX(order_no), 0) + 1 FROM logic_group"
                                   " WHERE parent_id = ?) FROM logic_group"),
                 {org.parentId})
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        newId = q.value(0).toLongLong();
        const int order = q.value(1).toInt();
        if (!RunStatement(q, QStringLiteral("INSERT INTO logic_group(id, parent_id, kind, name, order_no)"
                                   " VALUES(?, ?, ?, ?, ?)"),
                 {newId, org.parentId, org.kind, QString::fromStdString(org.name), order}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    // org.id is written back only on a zero result, so a failure leaves it as the caller set it.
    if (rc == 0)
        org.id = newId;
    return rc;
}

int CServiceManager::ModifyOrgInfo(const COrgBean& org)
{
    SVC_ENTER("ModifyOrgInfo", org.id, org.name);
    if (org.name.empty())
        return SVC_ERR_INVALID_PARAM;
    return ChangeAndNotify(*m_core, EVT_DEVICE_TREE_CHANGED, [&](QSqlQuery& q) {
        if (!groupExists(q, org.id))
            return int(SVC_ERR_NOT_FOUND);
        if (!RunStatement(q, QStringLiteral("UPDATE logic_group SET name = ? WHERE id = ?"),
                 {QString::fromStdString(org.name), org.id}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
}

int CServiceManager::BatchDeleteOrgInfo(const std::list<long long>& orgIds)
{
    // Joins the ids with spaces for the call log. tellp is 0 only before the first id, so {4, 9}
    // gives "4 9".
    std::ostringstream ids;
    for (long long id : orgIds)
        ids << (ids.tellp() > 0 ? " " : "") << id;
    SVC_ENTER("BatchDeleteOrgInfo", ids.str());
    if (orgIds.empty())
        return SVC_ERR_INVALID_PARAM;
    return ChangeAndNotify(*m_core, EVT_DEVICE_TREE_CHANGED, [&](QSqlQuery& q) {
        // Folders are checked and deleted one at a time. An id repeated in the list fails on its
        // second pass with SVC_ERR_NOT_FOUND, because the first pass already removed it.
        for (long long id : orgIds) {
            if (!groupExists(q, id))
                return int(SVC_ERR_NOT_FOUND);
            // A folder that still has child folders is refused. A parent can only go in the same
            // call when its children come before it in the list.
            if (QueryFlag(q, QStringLiteral("SELECT COUNT(*) FROM logic_group WHERE parent_id = ?"),
                          {id}) != 0)
                return int(SVC_ERR_INVALID_PARAM);
            // The channel links go first so that no logic_group_channel row keeps pointing at the
            // removed folder.
            if (!RunStatement(q, QStringLiteral("DELETE FROM logic_group_channel WHERE group_id = ?"), {id})
                || !RunStatement(q, QStringLiteral("DELETE FROM logic_group WHERE id = ?"), {id}))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
}

int CServiceManager::AvAddChnsByOrg(long long orgId, const std::list<long long>& channelIds)
{
    SVC_ENTER("AvAddChnsByOrg", orgId, channelIds.size());
    if (channelIds.empty())
        return SVC_ERR_INVALID_PARAM;
    // Raises EVT_FAVORITES_CHANGED, not the tree event that the folder edits raise.
    return ChangeAndNotify(*m_core, EVT_FAVORITES_CHANGED, [&](QSqlQuery& q) {
        if (!groupExists(q, orgId))
            return int(SVC_ERR_NOT_FOUND);
        for (long long chn : channelIds) {
            // A channel id missing from the channel table ends the loop with
            // SVC_ERR_CAMERA_NOT_EXIST, after the earlier channels of the list were already
            // inserted in this call.
            if (QueryFlag(q, QStringLiteral("SELECT COUNT(*) FROM channel WHERE id = ?"), {chn}) != 1)
                return int(SVC_ERR_CAMERA_NOT_EXIST);
            // INSERT OR IGNORE turns a row the table's constraints reject into a no-op. A new row
            // goes after the folder's last one: orders 1 to 4 give 5, and an empty folder gives 1.
            if (!RunStatement(q, QStringLiteral("INSERT OR IGNORE INTO logic_group_channel(group_id, chn_id,"
                                       " order_no) SELECT ?, ?, COALESCE(MAX(order_no), 0) + 1"
                                       " FROM logic_group_channel WHERE group_id = ?"),
                     {orgId, chn, orgId}))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
}

int CServiceManager::AvDelChnsByOrg(long long orgId, const std::list<long long>& channelIds)
{
    SVC_ENTER("AvDelChnsByOrg", orgId, channelIds.size());
    return ChangeAndNotify(*m_core, EVT_FAVORITES_CHANGED, [&](QSqlQuery& q) {
        if (!groupExists(q, orgId))
            return int(SVC_ERR_NOT_FOUND);
        for (long long chn : channelIds) {
            // Deleting a channel that is not in the folder changes nothing and is not an error. An
            // empty list only checks that the folder exists.
            if (!RunStatement(q, QStringLiteral("DELETE FROM logic_group_channel WHERE group_id = ?"
                                       " AND chn_id = ?"),
                     {orgId, chn}))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
}

int CServiceManager::AvDelOneChn(long long channelId)
{
    SVC_ENTER("AvDelOneChn", channelId);
    return ChangeAndNotify(*m_core, EVT_FAVORITES_CHANGED, [&](QSqlQuery& q) {
        // Removes the channel from every favourites folder at once. Its links to groups of other
        // kinds stay.
        if (!RunStatement(q, QStringLiteral("DELETE FROM logic_group_channel WHERE chn_id = ? AND group_id"
                                   " IN (SELECT id FROM logic_group WHERE kind = ?)"),
                 {channelId, static_cast<int>(ORG_FAVORITES)}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
}
