// The cloud device page's account: its login, its own devices, their local names and their
// management by the site.
#include "service_manager.h"

#include "site/cloud_own.h"
#include "site/cloud_share.h"
#include "site/device_removal.h"
#include "site/device_state.h"
#include "site/site_rows.h"
#include "core/op_args.h"
#include "core/session_open.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <memory>

using namespace omnilo::svc;

namespace {

// Taking cloud devices into the site and out of it is device management.
constexpr int kCloudManageRight = 605;
// The org_id given to each device row that insertManagedDevice writes.
constexpr long long kCloudOrg = 9;
// The name length is counted in QString units and must stay below this value: 63 units pass and 64
// are refused.
constexpr int kCloudNameLimit = 64;

// The account's own devices and, when asked, those shared with it, read once; 2023 without an
// account. Shares whose expiry has come end first.
int readOwnRows(SvcCore& core, std::list<CloudOwnRow>& rows,
                std::list<CloudOwnRow>* shared = nullptr)
{
    const std::string account = core.myCloudAccount();
    if (account.empty())
        return SVC_ERR_USER_OFFLINE;
    // Expired shares are ended before the reads so they no longer show among the shared rows.
    EndExpiredCloudShares(core);
    std::list<CloudOwnRow> sharedRows;
    if (!ReadCloudOwnRows(core.store(), account, 0, rows)
        || !ReadCloudSharedRows(core.store(), account, 0, sharedRows))
        return SVC_ERR_DB_OPERATE;
    // A combined copy feeds RememberCloudNames so that own and shared names are both kept in
    // memory. rows itself keeps only the own devices.
    std::list<CloudOwnRow> named = rows;
    named.insert(named.end(), sharedRows.begin(), sharedRows.end());
    RememberCloudNames(core, named);
    // The shared rows are handed out only when asked for. The swap avoids a copy.
    if (shared)
        shared->swap(sharedRows);
    return 0;
}

bool insertManagedDevice(QSqlQuery& q, const CloudOwnRow& row)
{
    const CDeviceBean& d = row.device;
    // Remote config is always granted, and time sync is added only when row.timeSync is set.
    const int caps = int(CHN_RIGHT_REMOTE_CONFIG) | (row.timeSync ? int(CHN_RIGHT_TIME_SYNC) : 0);
    const QString name = QString::fromUtf8(row.localName.c_str());
    // The device row gets fixed values: port 9000, user 'admin', an empty password and version
    // 'V1.0.0'. The serial is 'SN' plus the id padded to eight digits, and the lookup key is 'CLD'
    // plus six digits: id 42 gives 'SN00000042' and 'CLD000042'.
    if (!RunStatement(q,
                      QStringLiteral("INSERT INTO device(id, parent_id, org_id, dev_class, dev_type,"
                                     " state, name, ip, port, user_name, password, model, serial,"
                                     " version, order_no, device_config, cap_flags, lookup_key)"
                                     " VALUES(?, 0, ?, 0, ?, ?, ?, ?, 9000, 'admin', '', ?, ?,"
                                     " 'V1.0.0', ?, ?, ?, printf('CLD%06d', ?))"),
                      {static_cast<qlonglong>(d.id), kCloudOrg, d.deviceType, d.status, name,
                       QString::fromUtf8(d.address.c_str()), QString::fromUtf8(d.model.c_str()),
                       QStringLiteral("SN%1").arg(d.id, 8, 10, QLatin1Char('0')),
                       static_cast<qlonglong>(d.id), QString::fromUtf8(d.deviceConfig.c_str()),
                       caps, static_cast<qlonglong>(d.id)}))
        return false;
    const int rights = CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD;
    // At least one channel is written even when channelCount is 0 or negative. Indexes start at 0
    // and names at 1: device "Door" with two channels gets "Door-Camera 1" and "Door-Camera 2".
    for (int i = 0; i < std::max(1, d.channelCount); ++i) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO channel(id, dev_id, chn_index, chn_type,"
                                         " state, name, order_no, cap_flags)"
                                         " VALUES(?, ?, ?, 0, ?, ?, ?, ?)"),
                          {MakeChannelId(d.id, i), static_cast<qlonglong>(d.id), i, d.status,
                           QStringLiteral("%1-Camera %2").arg(name).arg(i + 1), i, rights}))
            return false;
    }
    return true;
}

void raiseDevicesJoinedSite(SvcCore& core, const std::list<long long>& ids)
{
    // Posts one EVT_DEVICE_LIST_CHANGED event per device on EVT_GROUP_DEVICE, then a single tree
    // change for the whole batch.
    for (long long id : ids) {
        auto event = std::make_shared<CEventBean>();
        event->eventType = EVT_DEVICE_LIST_CHANGED;
        event->lParam1 = id;
        core.dispatcher().post(EVT_GROUP_DEVICE, event);
    }
    RaiseDeviceTreeChanged(core.dispatcher());
}

} // namespace

int CServiceManager::MyCloudLogin(const char* user, const char* password)
{
    // The password stays out of the call log.
    SVC_ENTER("MyCloudLogin", user);
    // Both user and password must be non-null and non-empty.
    if (!user || !password || !*user || !*password)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = CloudAccountCheck(m_core->store(), user, password))
        return rc;
    // The account is stored only after CloudAccountCheck passes. The read that follows fills the
    // name memory before the lists-changed event goes out.
    m_core->setMyCloudAccount(user);
    std::list<CloudOwnRow> rows;
    readOwnRows(*m_core, rows);
    RaiseCloudListsChanged(*m_core);
    return 0;
}

int CServiceManager::MyCloudLogout()
{
    SVC_ENTER("MyCloudLogout");
    if (m_core->myCloudAccount().empty())
        return SVC_ERR_USER_OFFLINE;
    // With the account cleared, readOwnRows and MyCloudGetLoginUser answer SVC_ERR_USER_OFFLINE
    // until the next login.
    m_core->setMyCloudAccount(std::string());
    return 0;
}

int CServiceManager::MyCloudRefresh()
{
    SVC_ENTER("MyCloudRefresh");
    std::list<CloudOwnRow> rows;
    if (const int rc = readOwnRows(*m_core, rows))
        return rc;
    // The event is raised only after a successful read, so the cached names match what listeners
    // will ask for.
    RaiseCloudListsChanged(*m_core);
    return 0;
}

int CServiceManager::MyCloudGetLoginUser(std::string& user)
{
    SVC_ENTER("MyCloudGetLoginUser");
    const std::string account = m_core->myCloudAccount();
    if (account.empty())
        return SVC_ERR_USER_OFFLINE;
    user = account;
    return 0;
}

int CServiceManager::MyCloudGotoWebUrl(int page)
{
    SVC_ENTER("MyCloudGotoWebUrl", page);
    // The simulated cloud has no web pages to open.
    return page == 0 || page == 1 ? 0 : int(SVC_ERR_INVALID_PARAM);
}

int CServiceManager::DevGetCloudDeviceList(tagDevCloudType kind, std::list<CDeviceBean>& devices)
{
    SVC_ENTER("DevGetCloudDeviceList", int(kind));
    // Kinds outside the range from DEV_CLOUD_OWN to DEV_CLOUD_SHARED_MANAGED are refused before
    // any read.
    if (kind < DEV_CLOUD_OWN || kind > DEV_CLOUD_SHARED_MANAGED)
        return SVC_ERR_INVALID_PARAM;
    std::list<CloudOwnRow> own, shared;
    if (const int rc = readOwnRows(*m_core, own, &shared))
        return rc;
    // The two flags choose the source and the filter. DEV_CLOUD_SHARED_MANAGED lists the shared
    // rows whose managed flag is set, and DEV_CLOUD_OWN lists all own rows.
    const bool sharedKind = kind == DEV_CLOUD_SHARED || kind == DEV_CLOUD_SHARED_MANAGED;
    const bool managedOnly = kind == DEV_CLOUD_OWN_MANAGED || kind == DEV_CLOUD_SHARED_MANAGED;
    for (const CloudOwnRow& r : sharedKind ? shared : own) {
        if (!managedOnly || r.device.managed)
            devices.push_back(r.device);
    }
    return 0;
}

int CServiceManager::DevGetCloudDeviceList(std::list<CDeviceBean>& own,
                                           std::list<CDeviceBean>& shared,
                                           std::list<CDeviceBean>& ownManaged,
                                           std::list<CDeviceBean>& sharedManaged)
{
    SVC_ENTER("DevGetCloudDeviceList");
    std::list<CloudOwnRow> ownRows, sharedRows;
    // All four lists come from one read. Devices are appended to the lists as passed in, which are
    // not cleared first.
    if (const int rc = readOwnRows(*m_core, ownRows, &sharedRows))
        return rc;
    for (const CloudOwnRow& r : ownRows) {
        own.push_back(r.device);
        if (r.device.managed)
            ownManaged.push_back(r.device);
    }
    for (const CloudOwnRow& r : sharedRows) {
        shared.push_back(r.device);
        if (r.device.managed)
            sharedManaged.push_back(r.device);
    }
    return 0;
}

int CServiceManager::DevUpdateManageState(std::list<long long>& ids, int manage)
{
    SVC_ENTER("DevUpdateManageState", ids, manage);
    if (const int rc = m_core->requireCatalogueRight(kCloudManageRight))
        return rc;
    // Shared devices count toward the limit with the own ones.
    std::list<CloudOwnRow> rows, shared;
    if (const int rc = readOwnRows(*m_core, rows, &shared))
        return rc;
    // splice moves the shared rows onto the end of rows, so one map and one count cover both
    // kinds.
    rows.splice(rows.end(), shared);
    if (ids.empty())
        return SVC_ERR_INVALID_PARAM;
    // The map holds pointers into rows, which lives until the method returns, past the transaction
    // that uses them.
    std::map<long long, const CloudOwnRow*> byId;
    int managed = 0;
    for (const CloudOwnRow& r : rows) {
        byId[r.device.id] = &r;
        managed += r.device.managed ? 1 : 0;
    }
    // All are checked before anything changes.
    std::list<long long> changing;
    for (long long id : ids) {
        const auto it = byId.find(id);
        if (it == byId.end())
            return SVC_ERR_NOT_FOUND;
        // Ids already in the asked-for state are skipped, and a repeated id is counted once. With
        // ids {5, 5, 7}, both unmanaged and manage set, changing becomes {5, 7}.
        if (bool(it->second->device.managed) != bool(manage)
            && std::find(changing.begin(), changing.end(), id) == changing.end())
            changing.push_back(id);
    }
    // The limit counts the devices already managed plus the ones joining. Only managing is
    // limited, never unmanaging.
    if (manage && managed + int(changing.size()) > kCloudManagedLimit)
        return SVC_ERR_DEVICE_LIMIT;
    // Nothing to change returns success with no transaction and no events.
    if (changing.empty())
        return 0;
    bool keyboardChanged = false;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        for (long long id : changing) {
            // A non-zero manage inserts the site rows from the cached cloud row, and zero removes
            // the device from the site.
            const bool ok = manage ? insertManagedDevice(q, *byId[id])
                                   : RemoveSiteDevice(q, id, keyboardChanged);
            if (!ok)
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
    if (rc)
        return rc;
    // Events go out only after the transaction succeeded. A failure returns before any of them.
    if (manage) {
        raiseDevicesJoinedSite(*m_core, changing);
    } else {
        // Each device is marked offline before the single left-site event for the batch.
        for (long long id : changing)
            m_core->deviceOffline(id);
        RaiseDevicesLeftSite(*m_core, changing, false);
    }
    RaiseCloudListsChanged(*m_core);
    return 0;
}

std::string CServiceManager::MyCloudGetAlias(long long deviceId)
{
    // Asked for every painted cell: answered from memory, not logged.
    return m_core->myCloudName(deviceId);
}

int CServiceManager::MyCloudRenameDevice(long long deviceId, const char* name, int sync)
{
    // A null name is logged and checked as an empty string.
    SVC_ENTER("MyCloudRenameDevice", deviceId, name ? name : "", sync);
    if (const int rc = m_core->requireCatalogueRight(kCloudManageRight))
        return rc;
    const QString text = QString::fromUtf8(name ? name : "");
    if (text.isEmpty() || text.size() >= kCloudNameLimit)
        return SVC_ERR_INVALID_PARAM;
    CloudOwnRow row;
    // An id that FindCloudDevice does not resolve ends the rename with that function's code.
    if (const int rc = FindCloudDevice(*m_core, deviceId, row))
        return rc;
    // The && chain stops at the first failing statement, and the lambda then returns
    // SVC_ERR_DB_OPERATE. The alias row is always written.
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        const bool ok =
            RunStatement(q,
                         QStringLiteral("INSERT OR REPLACE INTO cloud_alias(id, alias) VALUES(?, ?)"),
                         {deviceId, text})
            // A shared device's cloud name is its owner's.
            && (!sync || !row.device.owner.empty()
                || RunStatement(q, QStringLiteral("UPDATE cloud_own_device SET name = ? WHERE id = ?"),
                                {text, deviceId}))
            // One name everywhere: the site's record of a managed device follows.
            && (!row.device.managed
                || RunStatement(q, QStringLiteral("UPDATE device SET name = ? WHERE id = ?"),
                                {text, deviceId}));
        return ok ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    // The in-memory name is updated only after the transaction returns 0, so MyCloudGetAlias
    // answers with the new name from then on.
    m_core->setMyCloudName(deviceId, text.toUtf8().toStdString());
    // The device list event is raised only when the site's device row was renamed too.
    if (row.device.managed) {
        RaiseDeviceListChanged(*m_core, false);
    }
    RaiseCloudListsChanged(*m_core);
    return 0;
}
