/*
 * Reads, adds and removes an account's cloud devices in the store. The own and shared readers fill
 * the three holes of one column template and each picks its own FROM clause. readCloudRows then
 * appends the id filter and the ordering, and maps each row into a CloudOwnRow. FindCloudDevice
 * tries own devices before shared ones. JoinCloudDevice claims a register code and inserts the
 * device in one transaction, DropCloudOwnRows takes devices back out inside the caller's
 * transaction, and RaiseCloudListsChanged posts the change event.
 */
#include "site/cloud_own.h"

#include "site/site_rows.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include "common_util.h"
#include "service_manager.h"

#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <memory>

namespace omnilo::svc {

namespace {

// The columns of a cloud device row; own and shared rows differ in what follows FROM.
const char kCloudColumns[] =
    "SELECT c.id, %1, c.ip, COALESCE(d.state, c.state), c.online, d.id IS NOT NULL,"
    " c.model, c.device_config, %2, c.dev_type, c.channels,"
    " COALESCE(a.alias, c.name), c.time_sync, COALESCE(d.lookup_key, ''), d.org_id, %3,"
    " c.share_permissions FROM ";

// The LEFT JOINs keep devices that are not in the site or have no alias. For those the d columns
// are NULL, so the managed flag reads 0 and the cloud state shows.
const char kOwnFrom[] =
    "cloud_own_device c LEFT JOIN device d ON d.id = c.id"
    " LEFT JOIN cloud_alias a ON a.id = c.id WHERE c.account = ?";

// A shared device reads under its local name: the owner's cloud name stays the owner's.
const char kSharedFrom[] =
    "cloud_share s JOIN cloud_own_device c ON c.id = s.dev_id"
    " LEFT JOIN device d ON d.id = c.id LEFT JOIN cloud_alias a ON a.id = c.id"
    " WHERE s.shared_to = ? AND s.expiry > ?";

std::string cloudText(const QSqlQuery& q, int column)
{
    return q.value(column).toString().toUtf8().toStdString();
}

// The id filter must come before ORDER BY, so the ordering is appended here rather than kept in
// the FROM constants. The ordering is chosen by finding the share alias in the text: shared
// queries sort by share id, own ones by order_no then id.
bool readCloudRows(Store& store, QString sql, QVariantList binds, long long id,
                   std::list<CloudOwnRow>& rows)
{
    if (id != 0) {
        sql += QLatin1String(" AND c.id = ?");
        binds.append(id);
    }
    // Own devices in the account's order, shared ones in the order shared.
    sql += sql.contains(QLatin1String("cloud_share s")) ? QLatin1String(" ORDER BY s.id")
                                                        : QLatin1String(" ORDER BY c.order_no, c.id");
    // Positions follow kCloudColumns. Column 3 prefers the site's state, 5 is the managed flag and
    // 11 is the alias, else the cloud name. Column 8 is empty for shared rows. Columns 15 and 16
    // are '' and 0 for own rows, but the share's owner and expiry for shared ones.
    return SelectRows(store, sql, binds, [&rows](const QSqlQuery& q) {
        CloudOwnRow row;
        CDeviceBean& d = row.device;
        d.id = q.value(0).toLongLong();
        d.name = cloudText(q, 1);
        d.address = cloudText(q, 2);
        d.status = q.value(3).toInt();
        d.online = q.value(4).toInt();
        d.managed = q.value(5).toInt();
        d.model = cloudText(q, 6);
        d.deviceConfig = cloudText(q, 7);
        d.registerCode = cloudText(q, 8);
        d.deviceType = q.value(9).toInt();
        d.channelCount = q.value(10).toInt();
        row.localName = cloudText(q, 11);
        row.timeSync = q.value(12).toInt() != 0;
        d.lookupKey = cloudText(q, 13);
        d.orgId = q.value(14).toLongLong();
        d.owner = cloudText(q, 15);
        d.expiry = q.value(16).toInt();
        d.sharePermissions = cloudText(q, 17);
        rows.push_back(row);
    });
}

} // namespace

bool ReadCloudOwnRows(Store& store, const std::string& account, long long id,
                      std::list<CloudOwnRow>& rows)
{
    const QString sql = QLatin1String(kCloudColumns)
                            .arg(QLatin1String("c.name"), QLatin1String("c.register_code"),
                                 QLatin1String("'', 0"))
                        + QLatin1String(kOwnFrom);
    return readCloudRows(store, sql, {QString::fromUtf8(account.c_str())}, id, rows);
}

bool ReadCloudSharedRows(Store& store, const std::string& account, long long id,
                         std::list<CloudOwnRow>& rows)
{
    // The current time binds the expiry test, so a share whose expiry equals now is left out here,
    // matching the expiry <= now test that EndExpiredCloudShares ends.
    const QString sql = QLatin1String(kCloudColumns)
                            .arg(QLatin1String("COALESCE(a.alias, c.name)"), QLatin1String("''"),
                                 QLatin1String("s.owner, s.expiry"))
                        + QLatin1String(kSharedFrom);
    return readCloudRows(store, sql,
                         {QString::fromUtf8(account.c_str()),
                          static_cast<qlonglong>(CCommonUtil::GetCurTime())},
                         id, rows);
}

std::set<long long> CloudOwnIds(Store& store, const std::string& account)
{
    std::set<long long> ids;
    SelectRows(store, QStringLiteral("SELECT id FROM cloud_own_device WHERE account = ?"),
               {QString::fromUtf8(account.c_str())},
               [&ids](const QSqlQuery& q) { ids.insert(q.value(0).toLongLong()); });
    return ids;
}

int FindCloudDevice(SvcCore& core, long long id, CloudOwnRow& row)
{
    const std::string account = core.myCloudAccount();
    if (account.empty())
        return SVC_ERR_USER_OFFLINE;
    std::list<CloudOwnRow> rows;
    // Shared rows are read only when no own row matched, so an id that is both owned and shared
    // reads as own. Either read failing gives the store error. The first row in list order is the
    // one returned.
    if (!ReadCloudOwnRows(core.store(), account, id, rows)
        || (rows.empty() && !ReadCloudSharedRows(core.store(), account, id, rows)))
        return SVC_ERR_DB_OPERATE;
    if (rows.empty())
        return SVC_ERR_NOT_FOUND;
    row = rows.front();
    return 0;
}

void RememberCloudNames(SvcCore& core, const std::list<CloudOwnRow>& rows)
{
    // The map holds one name per id; if an id appears twice, the later row's name wins.
    std::map<long long, std::string> names;
    for (const CloudOwnRow& r : rows)
        names[r.device.id] = r.localName;
    core.setMyCloudNames(std::move(names));
}

int JoinCloudDevice(SvcCore& core, CDeviceBean& device)
{
    const std::string account = core.myCloudAccount();
    if (account.empty())
        return SVC_ERR_USER_OFFLINE;
    if (device.name.empty() || device.registerCode.empty())
        return SVC_ERR_INVALID_PARAM;
    const QString code = QString::fromUtf8(device.registerCode.c_str());
    const QString name = QString::fromUtf8(device.name.c_str());
    const QString owner = QString::fromUtf8(account.c_str());
    // Works on a copy, so the caller's record changes only when the transaction returns 0.
    CDeviceBean joined = device;
    const int rc = InTransaction(core.store(), [&](QSqlQuery& q) {
        if (!RunStatement(q,
                          QStringLiteral("SELECT model, device_config, ip, channels, owner FROM"
                                         " cloud_register_code WHERE code = ?"),
                          {code}))
            return int(SVC_ERR_DB_OPERATE);
        if (!q.next())
            return int(SVC_ERR_REGISTER_CODE_UNKNOWN);
        if (!q.value(4).toString().isEmpty())
            return int(SVC_ERR_CLOUD_REGISTERED);
        joined.model = q.value(0).toString().toUtf8().toStdString();
        joined.deviceConfig = q.value(1).toString().toUtf8().toStdString();
        joined.address = q.value(2).toString().toUtf8().toStdString();
        joined.channelCount = q.value(3).toInt();
        // One query gives the device count, how many devices already use the name as cloud name or
        // alias, and the next order number. For an account without devices SUM is NULL and reads
        // 0, and the order becomes 1.
        if (!RunStatement(q,
                          QStringLiteral("SELECT COUNT(*), SUM(c.name = ? OR a.alias = ?),"
                                         " COALESCE(MAX(c.order_no), 0) + 1 FROM cloud_own_device c"
                                         " LEFT JOIN cloud_alias a ON a.id = c.id"
                                         " WHERE c.account = ?"),
                          {name, name, owner})
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        if (q.value(1).toInt() > 0)
            return int(SVC_ERR_CLOUD_NAME_TAKEN);
        if (q.value(0).toInt() >= kCloudOwnLimit)
            return int(SVC_ERR_DEVICE_LIMIT);
        const int order = q.value(2).toInt();
        // The id is one above the highest id of any account, but at least kFirstCloudDeviceId + 1.
        // An empty table gives 800001; a highest id of 800005 gives 800006.
        if (!RunStatement(q,
                          QStringLiteral("SELECT MAX(?, COALESCE(MAX(id), 0)) + 1 FROM"
                                         " cloud_own_device"),
                          {kFirstCloudDeviceId})
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        joined.id = q.value(0).toLongLong();
        // Setting the code's owner in the same transaction makes a second join of that code end
        // with the registered error.
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO cloud_own_device(id, account, order_no, name,"
                                         " register_code, dev_type, model, device_config, ip,"
                                         " state, online, time_sync, channels)"
                                         " VALUES(?, ?, ?, ?, ?, 36867, ?, ?, ?, 0, 1, 1, ?)"),
                          {joined.id, owner, order, name, code,
                           QString::fromUtf8(joined.model.c_str()),
                           QString::fromUtf8(joined.deviceConfig.c_str()),
                           QString::fromUtf8(joined.address.c_str()), joined.channelCount})
            || !RunStatement(q,
                             QStringLiteral("UPDATE cloud_register_code SET owner = ?"
                                            " WHERE code = ?"),
                             {owner, code}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    if (rc)
        return rc;
    // Mirrors on the returned record the constants the insert stored.
    joined.deviceType = 36867;
    joined.status = 0;
    joined.online = 1;
    joined.managed = 0;
    device = joined;
    // The in-memory name and the event come only after rc is 0.
    core.setMyCloudName(joined.id, joined.name);
    RaiseCloudListsChanged(core);
    return 0;
}

// For each id the code is freed first, because its subquery finds the register code through the
// device row that the last statement deletes. An id with no own row changes nothing. The loop
// returns false at the first failing statement.
bool DropCloudOwnRows(QSqlQuery& q, const std::set<long long>& ids)
{
    for (long long id : ids) {
        if (!RunStatement(q,
                          QStringLiteral("UPDATE cloud_register_code SET owner = '' WHERE code ="
                                         " (SELECT register_code FROM cloud_own_device"
                                         " WHERE id = ?)"),
                          {id})
            || !RunStatement(q, QStringLiteral("DELETE FROM cloud_alias WHERE id = ?"), {id})
            || !RunStatement(q, QStringLiteral("DELETE FROM cloud_share WHERE dev_id = ?"), {id})
            || !RunStatement(q, QStringLiteral("DELETE FROM cloud_own_device WHERE id = ?"), {id}))
            return false;
    }
    return true;
}

void RaiseCloudListsChanged(SvcCore& core)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_CLOUD_LISTS_CHANGED;
    core.dispatcher().post(EVT_GROUP_DEVICE, event);
}

} // namespace omnilo::svc
