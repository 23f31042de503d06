/*
 * Ends cloud shares and takes out of the site the devices that lose their last claim.
 * EndCloudShares collects the devices the condition picks and deletes the shares. For each of
 * those devices that is in the site, deviceStays decides whether it keeps a claim; those without
 * one are removed in the same transaction. Offline notices and events go out only after the
 * transaction returns 0. EndExpiredCloudShares runs this for expired shares.
 */
#include "site/cloud_share.h"

#include "site/cloud_own.h"
#include "site/device_removal.h"
#include "site/device_state.h"
#include "site/site_rows.h"
#include "core/netkb_notice.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include "common_util.h"
#include "service_manager.h"

#include <QSqlQuery>
#include <QVariant>

#include <set>

namespace omnilo::svc {

namespace {

bool deviceStays(QSqlQuery& q, long long id, const QString& account)
{
    // Numbered parameters let one id and one account fill both EXISTS tests.
    const QString sql =
        account.isEmpty()
            ? QStringLiteral("SELECT EXISTS(SELECT 1 FROM cloud_share WHERE dev_id = ?)")
            : QStringLiteral("SELECT EXISTS(SELECT 1 FROM cloud_own_device WHERE id = ?1"
                             " AND account = ?2) OR EXISTS(SELECT 1 FROM cloud_share"
                             " WHERE dev_id = ?1 AND shared_to = ?2)");
    QVariantList binds{id};
    if (!account.isEmpty())
        binds.append(account);
    return RunStatement(q, sql, binds) && q.next() && q.value(0).toBool();
}

} // namespace

int EndCloudShares(SvcCore& core, const QString& condition, const QVariantList& binds)
{
    const QString account = QString::fromUtf8(core.myCloudAccount().c_str());
    std::list<long long> left;
    bool keyboardChanged = false;
    const int rc = InTransaction(core.store(), [&](QSqlQuery& q) {
        // The device ids are read before the delete, since afterwards the condition matches
        // nothing. The set drops duplicates when several shares of one device end.
        std::set<long long> devices;
        if (!RunStatement(q, QStringLiteral("SELECT dev_id FROM cloud_share WHERE ") + condition,
                          binds))
            return int(SVC_ERR_DB_OPERATE);
        while (q.next())
            devices.insert(q.value(0).toLongLong());
        if (devices.empty())
            return int(SVC_ERR_NOT_FOUND);
        if (!RunStatement(q, QStringLiteral("DELETE FROM cloud_share WHERE ") + condition, binds))
            return int(SVC_ERR_DB_OPERATE);
        for (long long id : devices) {
            if (!RunStatement(q, QStringLiteral("SELECT 1 FROM device WHERE id = ?"), {id}))
                return int(SVC_ERR_DB_OPERATE);
            // A device with no row in the site's device table is skipped, as is one that stays.
            if (!q.next() || deviceStays(q, id, account))
                continue;
            if (!RemoveSiteDevice(q, id, keyboardChanged))
                return int(SVC_ERR_DB_OPERATE);
            left.push_back(id);
        }
        return 0;
    });
    if (rc)
        return rc;
    for (long long id : left)
        core.deviceOffline(id);
    if (!left.empty())
        RaiseDevicesLeftSite(core, left, false);
    if (keyboardChanged)
        RaiseNetKBUpdate(core.dispatcher(), NETKB_UPDATE_CAMERA);
    RaiseCloudListsChanged(core);
    return 0;
}

void EndExpiredCloudShares(SvcCore& core)
{
    const qlonglong now = CCommonUtil::GetCurTime();
    bool due = false;
    // An existence check comes first, so no transaction runs and no event is raised when nothing
    // has expired. The same now is bound both times, so the two statements agree on which shares
    // are due.
    SelectRows(core.store(),
               QStringLiteral("SELECT EXISTS(SELECT 1 FROM cloud_share WHERE expiry <= ?)"), {now},
               [&due](const QSqlQuery& q) { due = q.value(0).toBool(); });
    if (due)
        EndCloudShares(core, QStringLiteral("expiry <= ?"), {now});
}

} // namespace omnilo::svc
