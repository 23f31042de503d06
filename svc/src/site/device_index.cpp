/*
 * Keeps an in-memory copy of the site's device table for lookups by organisation and by id. Each
 * query takes the store's mutex and lets m_read decide through refresh whether readSite must
 * rebuild the copy. readSite loads every row sorted by organisation and builds the id index and
 * the per-organisation ranges. deviceStateChanged patches one cached status in place, but only
 * when the copy was current before the write.
 */
#include "site/device_index.h"

#include "site/device_refresh.h"
#include "site/site_rows.h"
#include "svc_errors.h"

#include <QMutexLocker>
#include <QSqlQuery>

namespace omnilo::svc {

int DeviceIndex::devices(Store& store, long long orgId, std::list<CDeviceBean>& out)
{
    QMutexLocker lock(&store.mutex());
    // Writers hold the lock, so the count cannot move between this check and the read.
    if (const int rc = m_read.refresh(store, [&] { return readSite(store); }))
        return rc;
    // An unknown organisation is not an error: out is left as it was and 0 is returned.
    const auto found = m_orgs.find(orgId);
    if (found == m_orgs.end())
        return 0;
    // The pair is a half-open range of positions in m_devices. refreshState is set on each
    // returned copy from DeviceRefresh.
    for (quint32 i = found->second.first; i < found->second.second; ++i) {
        out.push_back(m_devices[i]);
        out.back().refreshState = DeviceRefresh::StateOf(out.back().id);
    }
    return 0;
}

int DeviceIndex::device(Store& store, long long deviceId, CDeviceBean& out)
{
    QMutexLocker lock(&store.mutex());
    if (const int rc = m_read.refresh(store, [&] { return readSite(store); }))
        return rc;
    const auto found = m_byId.find(deviceId);
    if (found == m_byId.end())
        return SVC_ERR_NOT_FOUND;
    out = m_devices[found->second];
    out.refreshState = DeviceRefresh::StateOf(deviceId);
    return 0;
}

void DeviceIndex::deviceStateChanged(Store& store, quint64 before, long long deviceId, int state)
{
    QMutexLocker lock(&store.mutex());
    if (!m_read.currentAt(before))
        return; // stale already: the next query reads the site
    const auto found = m_byId.find(deviceId);
    if (found != m_byId.end())
        m_devices[found->second].status = state;
    m_read.taken(store);
}

int DeviceIndex::readSite(Store& store)
{
    m_devices.clear();
    m_orgs.clear();
    m_byId.clear();
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT %1 FROM device d ORDER BY d.org_id, d.order_no, d.id")
            .arg(QLatin1String(kDeviceColumns)),
        {}, [this](const QSqlQuery& q) { m_devices.push_back(ReadDevice(q)); });
    if (!ok) {
        m_devices.clear();
        m_byId.clear();
        return SVC_ERR_DB_OPERATE;
    }
    m_byId.reserve(m_devices.size());
    for (quint32 i = 0; i < m_devices.size(); ++i)
        m_byId.emplace(m_devices[i].id, i);
    // This relies on ORDER BY org_id, which makes each organisation one run. Organisations 1, 1, 2
    // give 1 → (0, 2) and 2 → (2, 3).
    for (quint32 i = 0; i < m_devices.size();) {
        const long long org = m_devices[i].orgId;
        const quint32 first = i;
        while (i < m_devices.size() && m_devices[i].orgId == org)
            ++i;
        m_orgs.emplace(org, std::make_pair(first, i));
    }
    return 0;
}

} // namespace omnilo::svc
