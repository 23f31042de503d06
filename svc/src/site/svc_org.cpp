// Organisations, device groups and logic groups of the site.
#include "service_manager.h"

#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Id that OrgGetRootOrgList puts into the root list for the physical organisation tree, among the
// ids read from logic_group.
const long long kPhysicalRoot = 1;

// Rows go into a local list that is swapped into orgs only after SelectRows succeeds, so on a
// database failure orgs is untouched and SVC_ERR_DB_OPERATE comes back; sql must select
// kOrgColumns for ReadOrg to read.
int selectOrgs(Store& store, const QString& sql, const QVariantList& binds,
               std::list<COrgBean>& orgs)
{
    std::list<COrgBean> found;
    if (!SelectRows(store, sql, binds, [&found](const QSqlQuery& q) { found.push_back(ReadOrg(q)); }))
        return SVC_ERR_DB_OPERATE;
    orgs.swap(found);
    return 0;
}

// One row of the organisation table or of the logic groups by id.
int selectOneOrg(Store& store, const char* table, long long id, COrgBean& org)
{
    std::list<COrgBean> found;
    const int rc = selectOrgs(store,
                              QStringLiteral("SELECT %1 FROM %2 WHERE id = ?")
                                  .arg(QLatin1String(kOrgColumns), QLatin1String(table)),
                              {id}, found);
    if (rc)
        return rc;
    // id is the primary key of both org and logic_group, so at most one row is found; none gives
    // SVC_ERR_NOT_FOUND and leaves org unchanged.
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    org = found.front();
    return 0;
}

} // namespace

int CServiceManager::OrgGetOrgList(long long parentId, std::list<COrgBean>& orgs)
{
    SVC_ENTER("OrgGetOrgList", parentId);
    // Cleared first, so a failed query leaves the list empty instead of holding an earlier result.
    orgs.clear();
    return selectOrgs(m_core->store(),
                      QStringLiteral("SELECT %1 FROM org WHERE parent_id = ? ORDER BY order_no, id")
                          .arg(QLatin1String(kOrgColumns)),
                      {parentId}, orgs);
}

int CServiceManager::OrgGetDevList(long long orgId, std::list<CDeviceBean>& devices)
{
    SVC_ENTER("OrgGetDevList", orgId);
    devices.clear();
    std::list<CDeviceBean> found;
    if (const int rc = m_core->deviceIndex().devices(m_core->store(), orgId, found))
        return rc;
    devices.swap(found);
    return 0;
}

int CServiceManager::OrgGetRootOrgList(std::list<long long>& roots)
{
    SVC_ENTER("OrgGetRootOrgList");
    roots.clear();
    // The physical tree stands at order 0 among the logic roots; favourites folders are
    // not roots of a channel tree.
    std::list<std::pair<long long, int>> found; // id, order
    const bool ok = SelectRows(
        m_core->store(),
        QStringLiteral("SELECT id, order_no FROM logic_group WHERE parent_id = 0 AND kind <> ?"
                       " ORDER BY order_no, id"),
        {static_cast<int>(ORG_FAVORITES)}, [&found](const QSqlQuery& q) {
            found.emplace_back(q.value(0).toLongLong(), q.value(1).toInt());
        });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // With no logic roots the list stays empty: the physical root is added only when at least one
    // logic root exists.
    if (found.empty())
        return 0;
    bool physicalPlaced = false;
    // The physical root goes before the first group whose order is 0 or more, as if it held order
    // 0. Example: groups (5, order -2), (7, 0), (9, 3) give 5, 1, 7, 9.
    for (const auto& [id, order] : found) {
        if (!physicalPlaced && order >= 0) {
            roots.push_back(kPhysicalRoot);
            physicalPlaced = true;
        }
        roots.push_back(id);
    }
    // When every logic root has a negative order the physical root comes last.
    if (!physicalPlaced)
        roots.push_back(kPhysicalRoot);
    return 0;
}

int CServiceManager::OrgGetLogicOrgBean(long long groupId, COrgBean& group)
{
    SVC_ENTER("OrgGetLogicOrgBean", groupId);
    return selectOneOrg(m_core->store(), "logic_group", groupId, group);
}

int CServiceManager::OrgGetOrgBean(long long orgId, COrgBean& org)
{
    SVC_ENTER("OrgGetOrgBean", orgId);
    return selectOneOrg(m_core->store(), "org", orgId, org);
}

// Children of groupId in logic_group of every kind, favourites folders included, ordered by
// order_no then id like the root list.
int CServiceManager::OrgGetSubOrgList(long long groupId, std::list<COrgBean>& groups, int type)
{
    SVC_ENTER("OrgGetSubOrgList", groupId, type);
    groups.clear();
    return selectOrgs(m_core->store(),
                      QStringLiteral("SELECT %1 FROM logic_group WHERE parent_id = ?"
                                     " ORDER BY order_no, id")
                          .arg(QLatin1String(kOrgColumns)),
                      {groupId}, groups);
}
