// The cloud device page's account shares its own devices with other accounts.
#include "service_manager.h"

#include "site/cloud_own.h"
#include "site/cloud_share.h"
#include "site/site_rows.h"
#include "core/op_args.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include "common_util.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Shares are device management, as taking devices into the site is.
constexpr int kCloudShareRight = 605;

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

// The right, then the account; 0 with the account filled.
int shareWriter(SvcCore& core, QString& account)
{
    // Checks the catalogue right before reading the account, so a caller without the right gets
    // that refusal even with no account set. An empty account name is answered with
    // SVC_ERR_USER_OFFLINE and leaves account empty; 0 means account holds a non-empty name.
    if (const int rc = core.requireCatalogueRight(kCloudShareRight))
        return rc;
    account = fromUtf8(core.myCloudAccount());
    return account.isEmpty() ? int(SVC_ERR_USER_OFFLINE) : 0;
}

} // namespace

// Checks run in a fixed order: right and account, then ownership of the device, then the request
// fields, then a share to oneself, then whether the target account exists, and only then the
// write. So an invalid share to oneself reports SVC_ERR_INVALID_PARAM, not SVC_ERR_SHARE_SELF.
int CServiceManager::MyCloudShareDevice(long long deviceId, const CShareDevInfo& share)
{
    SVC_ENTER("MyCloudShareDevice", deviceId, share.sharedTo, share.permission,
              static_cast<long long>(share.expiry));
    QString account;
    if (const int rc = shareWriter(*m_core, account))
        return rc;
    std::list<CloudOwnRow> rows;
    // The device must be among the account's own rows. An empty result means it is not this
    // account's device. Only the first row returned is used.
    if (!ReadCloudOwnRows(m_core->store(), account.toStdString(), deviceId, rows))
        return SVC_ERR_DB_OPERATE;
    if (rows.empty())
        return SVC_ERR_NOT_FOUND;
    const CDeviceBean& device = rows.front().device;
    const QString sharedTo = fromUtf8(share.sharedTo);
    const QString permission = fromUtf8(share.permission);
    // The device's offered permissions are a ';'-separated list with empty items dropped. For
    // example, "view;;control" offers view and control, so "control" passes and "" does not.
    const QStringList offered =
        fromUtf8(device.sharePermissions).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The expiry must be strictly later than the current time. An expiry equal to now is refused.
    if (sharedTo.isEmpty() || permission.isEmpty() || !offered.contains(permission)
        || static_cast<long long>(share.expiry) <= static_cast<long long>(CCommonUtil::GetCurTime()))
        return SVC_ERR_INVALID_PARAM;
    if (sharedTo == account)
        return SVC_ERR_SHARE_SELF;
    bool known = false;
    // Any row with that name marks the target as known. Several matching rows only set the flag
    // again.
    if (!SelectRows(m_core->store(),
                    QStringLiteral("SELECT 1 FROM cloud_account WHERE name = ?"), {sharedTo},
                    [&known](const QSqlQuery&) { known = true; }))
        return SVC_ERR_DB_OPERATE;
    if (!known)
        return SVC_ERR_USER_NOT_EXIST;
    // An empty deviceName in the request falls back to the device's stored name.
    const QString name = share.deviceName.empty() ? fromUtf8(device.name) : fromUtf8(share.deviceName);
    // The delete and insert both run inside InTransaction. && stops at the first failing
    // statement, and the lambda's code is what rc receives here.
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // Sharing again with the same account replaces the share.
        const bool ok =
            RunStatement(q,
                         QStringLiteral("DELETE FROM cloud_share WHERE owner = ? AND dev_id = ?"
                                        " AND shared_to = ?"),
                         {account, deviceId, sharedTo})
            && RunStatement(q,
                            QStringLiteral("INSERT INTO cloud_share(owner, dev_id, shared_to,"
                                           " device_name, permission, expiry, description)"
                                           " VALUES(?, ?, ?, ?, ?, ?, ?)"),
                            {account, deviceId, sharedTo, name, permission,
                             static_cast<qlonglong>(share.expiry), fromUtf8(share.description)});
        return ok ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    // Listeners hear of the change only after the write succeeded.
    RaiseCloudListsChanged(*m_core);
    return 0;
}

// Unlike the writers, listing needs no catalogue right, only a non-empty account. Expired shares
// are ended first, so the listing follows whatever EndExpiredCloudShares left.
int CServiceManager::MyCloudGetShareList(std::list<CShareDevInfo>& shares)
{
    SVC_ENTER("MyCloudGetShareList");
    const std::string account = m_core->myCloudAccount();
    if (account.empty())
        return SVC_ERR_USER_OFFLINE;
    EndExpiredCloudShares(*m_core);
    const bool ok = SelectRows(
        m_core->store(),
        QStringLiteral("SELECT id, device_name, shared_to, permission, expiry, description"
                       " FROM cloud_share WHERE owner = ? ORDER BY id"),
        {fromUtf8(account)}, [&shares](const QSqlQuery& q) {
            CShareDevInfo share;
            // The share key is the row id as decimal text. MyCloudUnShareDevice parses it back
            // into a number.
            share.shareKey = q.value(0).toString().toStdString();
            share.deviceName = q.value(1).toString().toUtf8().toStdString();
            share.sharedTo = q.value(2).toString().toUtf8().toStdString();
            share.permission = q.value(3).toString().toUtf8().toStdString();
            // The stored expiry is narrowed to 32 bits, so a value outside that range wraps.
            share.expiry = static_cast<std::uint32_t>(q.value(4).toLongLong());
            share.description = q.value(5).toString().toUtf8().toStdString();
            shares.push_back(share);
        });
    return ok ? 0 : int(SVC_ERR_DB_OPERATE);
}

// The key must parse as a whole number. Any other text, including an empty key, is answered with
// SVC_ERR_NOT_FOUND rather than SVC_ERR_INVALID_PARAM. The owner condition means only a share this
// account made can be ended by its key.
int CServiceManager::MyCloudUnShareDevice(const CShareDevInfo& share)
{
    SVC_ENTER("MyCloudUnShareDevice", share.shareKey);
    QString account;
    if (const int rc = shareWriter(*m_core, account))
        return rc;
    bool numeric = false;
    const qlonglong key = fromUtf8(share.shareKey).toLongLong(&numeric);
    if (!numeric)
        return SVC_ERR_NOT_FOUND;
    EndExpiredCloudShares(*m_core);
    return EndCloudShares(*m_core, QStringLiteral("id = ? AND owner = ?"), {key, account});
}

// This overload ends the shares of the device that were made to this account (shared_to), not the
// shares this account made.
int CServiceManager::MyCloudUnShareDevice(long long deviceId)
{
    SVC_ENTER("MyCloudUnShareDevice", deviceId);
    QString account;
    if (const int rc = shareWriter(*m_core, account))
        return rc;
    EndExpiredCloudShares(*m_core);
    return EndCloudShares(*m_core, QStringLiteral("dev_id = ? AND shared_to = ?"),
                          {deviceId, account});
}
