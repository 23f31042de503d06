// The DX walls of one ADU.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/svc_core.h"
#include "site/site_rows.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

// Checks that the device row exists before listing. An unknown device therefore gives
// SVC_ERR_NOT_FOUND instead of an empty list, while a known device with no DX walls gives 0 and an
// empty list.
int CServiceManager::VideoWallGetListOfDev(long long deviceId, std::list<CVideoWallInfo>& walls)
{
    SVC_ENTER("VideoWallGetListOfDev", deviceId);
    bool device = false;
    std::list<long long> ids;
    const bool ok =
        SelectRows(m_core->store(), QStringLiteral("SELECT 1 FROM device WHERE id = ?"),
                   {deviceId}, [&device](const QSqlQuery&) { device = true; })
        && SelectRows(m_core->store(),
                      QStringLiteral("SELECT id FROM video_wall WHERE kind = ? AND dev_id = ?"
                                     " ORDER BY id"),
                      {int(WALL_KIND_DX), deviceId},
                      [&ids](const QSqlQuery& q) { ids.push_back(q.value(0).toLongLong()); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!device)
        return SVC_ERR_NOT_FOUND;
    std::list<CVideoWallInfo> found;
    for (long long id : ids) {
        CVideoWallInfo wall;
        // A wall deleted meanwhile is simply left out.
        if (VideoWallGetWall(id, wall) == 0)
            found.push_back(wall);
    }
    // The caller's list is swapped in only on success, so every error return leaves it untouched.
    walls.swap(found);
    return 0;
}
