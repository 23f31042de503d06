// Login, logout and what the logged-in user may do.
#include "service_manager.h"

#include "op_args.h"
#include "svc_core.h"

#include <QHostAddress>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Used by the flag form of SessionLogin when the session keeps no server or no positive port.
const char kDefaultServer[] = "127.0.0.1";
const int kDefaultPort = 9000;

// The simulated server answers on the loopback interface only.
bool serverAnswers(const std::string& server)
{
    const QString s = QString::fromStdString(server).trimmed();
    if (s.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(s) && address.isLoopback();
}

struct UserRow
{
    int id = 0;
    std::string password;
    bool admin = false;
};

bool findUser(Store& store, const std::string& name, UserRow& row)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT id, password, is_admin FROM usr WHERE name = ?"));
    q.addBindValue(QString::fromStdString(name));
    // A failed query and an unknown name both return false, so the login reports an unknown user
    // for either.
    if (!q.exec() || !q.next())
        return false;
    row.id = q.value(0).toInt();
    row.password = q.value(1).toString().toStdString();
    row.admin = q.value(2).toInt() != 0;
    return true;
}

bool userHasPermission(Store& store, int userId, int permission)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT 1 FROM user_permission WHERE user_id = ? AND permission = ?"));
    q.addBindValue(userId);
    q.addBindValue(permission);
    // True when at least one row grants the permission; a failed query counts as not granted.
    return q.exec() && q.next();
}

int doLogin(SvcCore& core, const char* server, int port, const char* user, const char* password);

} // namespace

int CServiceManager::SessionLogin(const char* user, const char* password, int flag)
{
    SVC_ENTER("SessionLogin", user, flag);
    const SessionState s = m_core->session();
    // An empty server or a port of zero or below falls back to the defaults above.
    const std::string server = s.user.server.empty() ? kDefaultServer : s.user.server;
    const int port = s.user.port > 0 ? s.user.port : kDefaultPort;
    return doLogin(*m_core, server.c_str(), port, user, password);
}

int CServiceManager::SessionLogin(const char* server, int port, const char* user,
                                  const char* password)
{
    SVC_ENTER("SessionLogin", server, port, user);
    return doLogin(*m_core, server, port, user, password);
}

namespace {

int doLogin(SvcCore& core, const char* server, int port, const char* user, const char* password)
{
    // Ports must lie in 1 to 65535; a null pointer among the texts is refused before any lookup.
    if (!server || !user || !password || port <= 0 || port > 65535)
        return SVC_ERR_INVALID_PARAM;
    if (!serverAnswers(server))
        return SVC_ERR_CONNECT_SERVER;
    UserRow row;
    if (!findUser(core.store(), user, row))
        return SVC_ERR_USER_NOT_EXIST;
    // The stored password is compared as a plain string, byte for byte.
    if (row.password != password)
        return SVC_ERR_WRONG_PASSWORD;
    // A fresh state replaces the previous session whole, and the password is kept in it.
    SessionState s;
    s.status = 1;
    s.user.userId = row.id;
    s.user.server = server;
    s.user.port = port;
    s.user.userName = user;
    s.user.password = password;
    s.user.isAdmin = row.admin ? 1 : 0;
    core.setSession(s);
    return 0;
}

} // namespace

int CServiceManager::SessionLogout()
{
    SVC_ENTER("SessionLogout");
    SessionState s = m_core->session();
    s.status = 0;
    m_core->setSession(s); // the server and port stay for the next login
    return 0;
}

int CServiceManager::SessionGetLoginStatus()
{
    // Reports the raw status: 1 after a successful login, 0 after logout.
    m_core->enter("SessionGetLoginStatus");
    return m_core->session().status;
}

int CServiceManager::SessionQueryUserInfo(CUserBean& user)
{
    SVC_ENTER("SessionQueryUserInfo");
    const SessionState s = m_core->session();
    if (s.status != 1)
        return SVC_ERR_USER_OFFLINE;
    user = s.user;
    return 0;
}

int CServiceManager::SessionQueryUserPermission(int permission)
{
    m_core->enter("SessionQueryUserPermission", OpArgs(permission));
    // The override is consulted first, so it holds even when nobody is logged in.
    if (const auto forced = m_core->permissionOverride(permission))
        return *forced ? 1 : 0;
    const SessionState s = m_core->session();
    if (s.status != 1)
        return 0;
    // An admin has every permission without a lookup.
    if (s.user.isAdmin)
        return 1;
    return userHasPermission(m_core->store(), s.user.userId, permission) ? 1 : 0;
}

int CServiceManager::GetUiCapability(int capability)
{
    m_core->enter("GetUiCapability", OpArgs(capability));
    if (const auto forced = m_core->capabilityOverride(capability))
        return *forced ? 1 : 0;
    // Zero and above answer 1, negative capabilities 0.
    return capability >= 0 ? 1 : 0; // the demo server offers every module
}
