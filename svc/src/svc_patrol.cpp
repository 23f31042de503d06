// Sequence resources.
#include "service_manager.h"

#include "op_args.h"
#include "site_rows.h"
#include "svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

// Reads the patrol row, then its resources, into a local copy, so patrol is written only when both
// selects succeed and the id matched; a database failure is reported before a missing row.
int CServiceManager::PatrolGetElement(long long id, CPatrolBean& patrol)
{
    SVC_ENTER("PatrolGetElement", id);
    CPatrolBean found;
    bool any = false;
    Store& store = m_core->store();
    bool ok = SelectRows(store,
                         QStringLiteral("SELECT id, enable, interval, name, remarks FROM patrol"
                                        " WHERE id = ?"),
                         {id},
                         [&](const QSqlQuery& q) {
                             // any records that the id matched; when it did not, the resource
                             // select still runs but its rows are dropped along with found.
                             any = true;
                             found.id = q.value(0).toLongLong();
                             found.enable = q.value(1).toInt();
                             found.interval = q.value(2).toInt();
                             found.name = q.value(3).toString().toStdString();
                             found.remarks = q.value(4).toString().toStdString();
                         });
    // The short-circuit skips the resource select when the first one failed.
    ok = ok && SelectRows(store,
                          QStringLiteral("SELECT chn_id, stream, preset, dev_key FROM patrol_res"
                                         " WHERE patrol_id = ? ORDER BY order_no"),
                          {id},
                          [&](const QSqlQuery& q) {
                              CPatrolRes res;
                              res.channel = q.value(0).toLongLong();
                              res.stream = q.value(1).toInt();
                              res.preset = q.value(2).toInt();
                              res.devKey = q.value(3).toString().toStdString();
                              // Rows arrive ordered by order_no and each is appended, so resList
                              // keeps that order.
                              found.resList.push_back(res);
                          });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!any)
        return SVC_ERR_NOT_FOUND;
    patrol = found;
    return 0;
}
