// Login, logout and what the logged-in user may do.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/password_hash.h"
#include "core/session_open.h"
#include "core/netkb_notice.h"
#include "core/svc_core.h"

#include <QHostAddress>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Used by the flag login when the current session holds no server or no port.
const char kDefaultServer[] = "127.0.0.1";
const int kDefaultPort = 9000;

// The simulated server answers on the loopback interface only.
bool serverAnswers(const std::string& server)
{
    // localhost is matched in any case; anything else must parse as an IP address on the loopback,
    // so every other host name fails.
    const QString s = QString::fromStdString(server).trimmed();
    if (s.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(s) && address.isLoopback();
}

struct UserRow
{
    long long id = 0;
    StoredPassword password;
    int level = 2;
};

bool findUser(Store& store, const std::string& name, UserRow& row)
{
    // Any query failure reads the same as a missing user.
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral(
        "SELECT id, password, pw_salt, pw_iterations, level FROM usr WHERE name = ?"));
    q.addBindValue(QString::fromUtf8(name.c_str()));
    if (!q.exec() || !q.next())
        return false;
    row.id = q.value(0).toLongLong();
    row.password.hash = q.value(1).toString();
    row.password.salt = q.value(2).toString();
    row.password.iterations = q.value(3).toInt();
    row.level = q.value(4).toInt();
    return true;
}

bool findUserPassword(Store& store, long long id, StoredPassword& password)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT password, pw_salt, pw_iterations FROM usr WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return false;
    password.hash = q.value(0).toString();
    password.salt = q.value(1).toString();
    password.iterations = q.value(2).toInt();
    return true;
}

} // namespace

int CServiceManager::doSessionLogin(const char* user, const char* password, int flag)
{
    // The password is never recorded among the call's arguments.
    SVC_ENTER("SessionLogin", user, flag);
    const SessionState s = m_core->session();
    // The server and port come from the current session, which a logout keeps, so a relogin goes
    // to the same server.
    const std::string server =
        s.user.serverAddress.empty() ? kDefaultServer : s.user.serverAddress;
    const int port = s.user.port > 0 ? s.user.port : kDefaultPort;
    // Starts from an empty SessionState, so no cloud fields of the earlier session carry over.
    return OpenSession(*m_core, server.c_str(), port, user, password, SessionState(), false);
}

int CServiceManager::doSessionLogin(const char* server, int port, const char* user,
                                    const char* password)
{
    SVC_ENTER("SessionLogin", server, port, user);
    return OpenSession(*m_core, server, port, user, password, SessionState(), false);
}

namespace omnilo::svc {

int OpenSession(SvcCore& core, const char* server, int port, const char* user,
                const char* password, SessionState next, bool vouched)
{
    // A vouched login may pass a null password and skips the password check; the port must be 1 to
    // 65535.
    if (!server || !user || (!password && !vouched) || port <= 0 || port > 65535)
        return SVC_ERR_INVALID_PARAM;
    if (!serverAnswers(server))
        return SVC_ERR_CONNECT_SERVER;
    UserRow row;
    if (!findUser(core.store(), user, row))
        return SVC_ERR_USER_NOT_EXIST;
    if (!vouched && !PasswordHash::MatchesPlain(row.password, password))
        return SVC_ERR_WRONG_PASSWORD;
    // The caller's cloud fields in next stay, while the status and the user record are replaced;
    // setSession then bumps the serial.
    next.status = 1;
    next.user = CUserBean();
    next.user.userId = row.id;
    next.user.serverAddress = server;
    next.user.port = port;
    next.user.userName = user;
    next.user.userLevel = row.level; // the session keeps no password
    core.setSession(next);
    // Fills the rights cache now, so the first rights check after the login finds it current.
    core.rights(); // resolved with the login: the first pages built after it pay nothing
    // The keyboard numbering is read per session: pages built before the login load now.
    RaiseNetKBUpdate(core.dispatcher(), NETKB_UPDATE_CAMERA);
    RaiseNetKBUpdate(core.dispatcher(), NETKB_UPDATE_WALL);
    return 0;
}

} // namespace omnilo::svc

int CServiceManager::doSessionLogout()
{
    SVC_ENTER("SessionLogout");
    SessionState s = m_core->session();
    // The user record is kept too, so SessionQueryUserInfo can still answer after the logout.
    s.status = 0;
    m_core->setSession(s); // the server and port stay for the next login
    return 0;
}

int CServiceManager::SessionGetLoginStatus()
{
    // The code returned by enter is not checked here, so a fault rule is recorded but never
    // changes the answer.
    m_core->enter("SessionGetLoginStatus");
    return m_core->session().status;
}

int CServiceManager::SessionQueryUserInfo(CUserBean& user)
{
    SVC_ENTER("SessionQueryUserInfo");
    const SessionState s = m_core->session();
    // After a logout the last user's record stays readable: a relogin form shows it.
    if (s.status != 1 && s.user.userName.empty())
        return SVC_ERR_USER_OFFLINE;
    user = s.user;
    return 0;
}

int CServiceManager::GetUiCapability(int capability)
{
    m_core->enter("GetUiCapability", OpArgs(capability));
    // An override decides; otherwise every non-negative capability answers 1.
    if (const auto forced = m_core->capabilityOverride(capability))
        return *forced ? 1 : 0;
    return capability >= 0 ? 1 : 0; // the demo server offers every module
}

int CServiceManager::SessionUnlock(const char* password)
{
    SVC_ENTER("SessionUnlock");
    const SessionState s = m_core->session();
    if (s.status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (!password)
        return SVC_ERR_INVALID_PARAM;
    // A session opened through a cloud account is unlocked with the account's password.
    if (s.viaCloud)
        return CloudAccountCheck(m_core->store(), s.cloudAccount, password);
    StoredPassword stored;
    // The password is read again from the store by the session's user id, so a password changed
    // during the session counts.
    if (!findUserPassword(m_core->store(), s.user.userId, stored))
        return SVC_ERR_USER_NOT_EXIST;
    return PasswordHash::MatchesPlain(stored, password) ? 0 : SVC_ERR_WRONG_PASSWORD;
}

int CServiceManager::SubscribePushInfo()
{
    SVC_ENTER("SubscribePushInfo");
    return m_core->session().status == 1 ? 0 : SVC_ERR_USER_OFFLINE;
}

int CServiceManager::SessionSetCallBack()
{
    SVC_ENTER("SessionSetCallBack");
    return m_core->session().status == 1 ? 0 : SVC_ERR_USER_OFFLINE;
}

int CServiceManager::GetDevVersion(CDeviceVerInfo& info)
{
    SVC_ENTER("GetDevVersion");
    const SessionState s = m_core->session();
    if (s.status != 1)
        return SVC_ERR_USER_OFFLINE;
    info = CDeviceVerInfo();
    // overseas is 1 only for a session opened through the cloud with area 1.
    info.overseas = s.viaCloud && s.cloudArea == 1 ? 1 : 0;
    info.version = "V1.0.0";
    return 0;
}
