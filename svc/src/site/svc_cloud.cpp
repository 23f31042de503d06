// Cloud accounts: their login, their VMS devices, the login to a device and the NAT check.
#include "service_manager.h"

#include "site/cloud_store.h"
#include "core/op_args.h"
#include "core/password_hash.h"
#include "core/session_open.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>

using namespace omnilo::svc;

namespace {

// Every cloud device session opens on this port, whatever the listing holds.
const int kDevicePort = 9000;
// How long the simulated probe of the network takes.
const unsigned long kNatProbeMs = 100;

// GetNatType gives each of these two areas its own answer.
bool validArea(int area)
{
    return area == 0 || area == 1;
}

} // namespace

namespace omnilo::svc {

// Returns 0 on a match. A failed query and an unknown account both give SVC_ERR_USER_NOT_EXIST.
int CloudAccountCheck(Store& store, const std::string& account, const std::string& password)
{
    StoredPassword stored;
    {
        QMutexLocker lock(&store.mutex());
        QSqlQuery q(store.db());
        q.prepare(QStringLiteral(
            "SELECT password, pw_salt, pw_iterations FROM cloud_account WHERE name = ?"));
        q.addBindValue(QString::fromStdString(account));
        if (!q.exec() || !q.next())
            return SVC_ERR_USER_NOT_EXIST;
        stored.hash = q.value(0).toString();
        stored.salt = q.value(1).toString();
        stored.iterations = q.value(2).toInt();
    }
    // Runs after the lock scope ends, so the hash comparison does not hold the store.
    return PasswordHash::MatchesPlain(stored, password) ? 0 : SVC_ERR_WRONG_PASSWORD;
}

// An empty list means either no devices or a failed query. The order is the list order
// ReplaceCloudDevices stored.
std::list<CCloudDevBean> CloudDevices(Store& store, const std::string& account)
{
    std::list<CCloudDevBean> out;
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT cloud_id, dev_key, name, address, version, add_time,"
                             " last_seen, state, user_name FROM cloud_device WHERE account = ?"
                             " ORDER BY order_no"));
    q.addBindValue(QString::fromStdString(account));
    if (!q.exec())
        return out;
    while (q.next()) {
        CCloudDevBean d;
        d.cloudId = q.value(0).toString().toStdString();
        d.devKey = q.value(1).toString().toStdString();
        d.devName = q.value(2).toString().toStdString();
        d.address = q.value(3).toString().toStdString();
        d.version = q.value(4).toString().toStdString();
        d.addTime = q.value(5).toLongLong();
        d.lastSeen = q.value(6).toLongLong();
        d.onlineState = q.value(7).toInt();
        d.userName = q.value(8).toString().toStdString();
        out.push_back(d);
    }
    return out;
}

// Deletes and re-inserts the account's devices in one transaction, numbering order_no 0, 1, 2 in
// list order. A failed statement rolls back, leaving the previous rows.
bool ReplaceCloudDevices(Store& store, const std::string& account,
                         const std::list<CCloudDevBean>& devices)
{
    QMutexLocker lock(&store.mutex());
    QSqlDatabase db = store.db();
    if (!db.transaction())
        return false;
    QSqlQuery del(db);
    del.prepare(QStringLiteral("DELETE FROM cloud_device WHERE account = ?"));
    del.addBindValue(QString::fromStdString(account));
    bool ok = del.exec();
    int order = 0;
    for (const CCloudDevBean& d : devices) {
        // The first failed statement stops the loop, and the rollback follows.
        if (!ok)
            break;
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO cloud_device(account, order_no, cloud_id, dev_key, name, address, version,"
            " add_time, last_seen, state, user_name) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(QString::fromStdString(account));
        q.addBindValue(order++);
        q.addBindValue(QString::fromStdString(d.cloudId));
        q.addBindValue(QString::fromStdString(d.devKey));
        q.addBindValue(QString::fromStdString(d.devName));
        q.addBindValue(QString::fromStdString(d.address));
        q.addBindValue(QString::fromStdString(d.version));
        q.addBindValue(d.addTime);
        q.addBindValue(d.lastSeen);
        q.addBindValue(d.onlineState);
        q.addBindValue(QString::fromStdString(d.userName));
        ok = q.exec();
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    // A failed commit also reports false.
    return db.commit();
}

} // namespace omnilo::svc

// The session changes only after both checks pass: a copy is changed, then stored back whole.
int CServiceManager::SessionLoginCloud(int area, const char* user, const char* password)
{
    SVC_ENTER("SessionLoginCloud", area, user);
    if (!user || !password || !validArea(area))
        return SVC_ERR_INVALID_PARAM;
    // The check's nonzero code is returned as is.
    if (const int rc = CloudAccountCheck(m_core->store(), user, password))
        return rc;
    SessionState s = m_core->session();
    s.cloudAccount = user;
    s.cloudArea = area;
    m_core->setSession(s);
    return 0;
}

// Appends to the caller's list rather than replacing it. splice moves the nodes without copying
// them.
int CServiceManager::SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& devices)
{
    SVC_ENTER("SessiongGetCloudDeviceInfo");
    const SessionState s = m_core->session();
    if (s.cloudAccount.empty())
        return SVC_ERR_USER_OFFLINE;
    devices.splice(devices.end(), CloudDevices(m_core->store(), s.cloudAccount));
    return 0;
}

// The stored onlineState decides: 0 is offline, 1 opens a session, and any other value times out.
// The session uses the listed address, the fixed port and the listed user name, passes no
// password, and carries viaCloud.
int CServiceManager::SessionLoginCloudDev(CCloudDevBean& device)
{
    SVC_ENTER("SessionLoginCloudDev", device.devKey);
    SessionState s = m_core->session();
    if (s.cloudAccount.empty())
        return SVC_ERR_USER_OFFLINE;
    // The cloud's own record counts, not the caller's copy of it.
    const std::list<CCloudDevBean> listed = CloudDevices(m_core->store(), s.cloudAccount);
    const auto it = std::find_if(listed.begin(), listed.end(), [&device](const CCloudDevBean& d) {
        return d.devKey == device.devKey;
    });
    // An empty key gives not found even if a listed device has an empty key.
    if (device.devKey.empty() || it == listed.end())
        return SVC_ERR_NOT_FOUND;
    if (it->onlineState == 0)
        return SVC_ERR_DEVICE_OFFLINE;
    if (it->onlineState != 1)
        return SVC_ERR_REQUEST_TIMEOUT; // registered, but the cloud cannot reach it yet
    s.viaCloud = true;
    return OpenSession(*m_core, it->address.c_str(), kDevicePort, it->userName.c_str(), nullptr,
                       s, true);
}

int CServiceManager::GetNatType(int area, int& natType)
{
    SVC_ENTER("GetNatType", area);
    if (!validArea(area))
        return SVC_ERR_INVALID_PARAM;
    // Blocks the calling thread for the probe's duration. Area 0 then gives 6 and area 1 gives 4.
    QThread::msleep(kNatProbeMs);
    // The demo network sits behind a port restricted cone towards the China service area
    // and a full cone towards the international one.
    natType = area == 0 ? 6 : 4;
    return 0;
}
