// Commands sent to managed devices: restarting them and setting their clocks.
#include "service_manager.h"

#include "site/cloud_own.h"
#include "site/device_restarts.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

#include <vector>

using namespace omnilo::svc;

namespace {

constexpr int kDeviceConfigRight = 700;
constexpr int kDeviceTimeRight = 701;

// The stored state of a device: 0 read, 8 unknown, 1001 when the store fails.
int storedDeviceState(Store& store, long long deviceId, int& state)
{
    bool found = false;
    if (!SelectRows(store, QStringLiteral("SELECT state FROM device WHERE id = ?"), {deviceId},
                    [&](const QSqlQuery& q) {
                        state = q.value(0).toInt();
                        found = true;
                    }))
        return SVC_ERR_DB_OPERATE;
    return found ? 0 : int(SVC_ERR_NOT_FOUND);
}

// The same, also for an own device of the cloud account that the site does not manage.
int storedSiteOrCloudState(SvcCore& core, long long deviceId, int& state, bool& cloudOnly)
{
    cloudOnly = false;
    const int rc = storedDeviceState(core.store(), deviceId, state);
    if (rc != SVC_ERR_NOT_FOUND)
        return rc;
    CloudOwnRow row;
    if (FindCloudDevice(core, deviceId, row))
        return rc;
    state = row.device.status;
    cloudOnly = true;
    return 0;
}

} // namespace

int CServiceManager::DevRebootSystem(const std::list<long long>& ids)
{
    SVC_ENTER("DevRebootSystem", ids);
    if (ids.empty())
        return SVC_ERR_INVALID_PARAM;
    for (long long id : ids) {
        if (const int rc = m_core->requireDeviceRight(kDeviceConfigRight, id))
            return rc;
    }
    // All are checked before any restarts, so a refused list changes nothing.
    std::vector<std::pair<long long, int>> online;
    for (long long id : ids) {
        int state = 0;
        bool cloudOnly = false;
        if (const int rc = storedSiteOrCloudState(*m_core, id, state, cloudOnly))
            return rc;
        if (!IsOnlineState(state))
            return SVC_ERR_DEVICE_OFFLINE;
        // A device outside the site restarts in the cloud, unseen by the site.
        if (!cloudOnly)
            online.emplace_back(id, state);
    }
    for (const auto& [id, state] : online) {
        if (const int rc = DeviceRestarts::Start(*m_core, id, state))
            return rc;
    }
    return 0;
}

int CServiceManager::doDevSyncTime(long long deviceId)
{
    SVC_ENTER("DevSyncTime", deviceId);
    if (const int rc = m_core->requireDeviceRight(kDeviceTimeRight, deviceId))
        return rc;
    int state = 0;
    bool cloudOnly = false;
    if (const int rc = storedSiteOrCloudState(*m_core, deviceId, state, cloudOnly))
        return rc;
    return IsOnlineState(state) ? 0 : int(SVC_ERR_DEVICE_OFFLINE);
}
