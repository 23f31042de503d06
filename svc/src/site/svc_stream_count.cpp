// How many streams a device's video channels offer.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/svc_core.h"
#include "site/site_rows.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

int CServiceManager::DevGetMaxStreamNum(long long deviceId, int* count)
{
    SVC_ENTER("DevGetMaxStreamNum", deviceId);
    if (!count)
        return SVC_ERR_INVALID_PARAM;
    bool found = false;
    int streams = 0;
    // The channels' own rule (site_rows.cpp): two on recorders and 36869, one on thermal
    // cameras, else three; a device without video channels has none.
    const bool ok = SelectRows(
        m_core->store(),
        QStringLiteral("SELECT CASE WHEN (SELECT COUNT(*) FROM channel WHERE dev_id = d.id"
                       " AND chn_type = 0) = 0 THEN 0 WHEN d.dev_type IN (1, 36869) THEN 2"
                       " WHEN d.dev_type = 1024 THEN 1 ELSE 3 END FROM device d WHERE d.id = ?"),
        {deviceId},
        [&](const QSqlQuery& q) {
            found = true;
            streams = q.value(0).toInt();
        });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!found)
        return SVC_ERR_NOT_FOUND;
    *count = streams;
    return 0;
}
