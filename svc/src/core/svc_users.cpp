// The users of the server: listing, adding, changing and deleting them, and the rights the
// logged-in user holds.
#include "service_manager.h"

#include "common_util.h"
#include "core/op_args.h"
#include "core/password_hash.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "core/user_rights.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

using namespace omnilo::svc;

namespace {

// The right that guards the user pages (SessionQueryUserPermission's number).
const int kUserManagement = 29;
// Names are measured in bytes of their UTF-8 form as held in std::string, so 32 ASCII characters
// pass but 11 three-byte characters (33 bytes) do not.
const int kMaxNameBytes = 32;

// Pairs the bean handed to callers with the password row kept in usr; the bean's password field
// carries only the marker built from the id and that row.
struct StoredUser
{
    CUserBean user;
    StoredPassword password;
};

// Expects the columns in kUserColumns order (indices 0 to 5) and leaves the rights lists empty,
// for UserRights::Read to fill. It always returns true.
bool readStoredUser(QSqlQuery& q, StoredUser& row)
{
    row.user = CUserBean();
    row.user.userId = q.value(0).toLongLong();
    row.user.userName = q.value(1).toString().toStdString();
    row.user.userLevel = q.value(2).toInt();
    row.password.hash = q.value(3).toString();
    row.password.salt = q.value(4).toString();
    row.password.iterations = q.value(5).toInt();
    // Callers receive this marker instead of the hash; doUserModifyElement treats a password equal
    // to the stored marker as unchanged.
    row.user.password = PasswordHash::Marker(row.user.userId, row.password);
    return true;
}

// Both selects use these columns, and their order must match the q.value indices in
// readStoredUser.
const char kUserColumns[] = "id, name, level, password, pw_salt, pw_iterations";

// Reads one user with his rights; the caller holds the store's lock.
int readUser(Store& store, long long id, StoredUser& row)
{
    QSqlDatabase db = store.db();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM usr WHERE id = ?").arg(QLatin1String(kUserColumns)));
    q.addBindValue(id);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    readStoredUser(q, row);
    return UserRights::Read(db, id, row.user) ? 0 : SVC_ERR_DB_OPERATE;
}

bool validName(const std::string& name)
{
    return !name.empty() && name.size() <= size_t(kMaxNameBytes);
}

// exceptId keeps a user's own row out of the check when he is renamed; adding passes 0.
bool nameTaken(QSqlQuery& q, const std::string& name, long long exceptId)
{
    q.prepare(QStringLiteral("SELECT 1 FROM usr WHERE name = ? AND id <> ?"));
    q.addBindValue(QString::fromStdString(name));
    q.addBindValue(exceptId);
    return q.exec() && q.next();
}

// Menu rights are compared as sets, so order and repeats do not matter: {30, 10, 30} matches {10,
// 30}. Resource lists are sorted but not deduplicated, so [5, 5] and [5] differ.
bool sameRights(const CUserBean& a, const CUserBean& b)
{
    std::list<int> ma = a.menuRights;
    std::list<int> mb = b.menuRights;
    ma.sort();
    ma.unique();
    mb.sort();
    mb.unique();
    if (ma != mb || a.resourceRights.size() != b.resourceRights.size())
        return false;
    for (const auto& [key, param] : a.resourceRights) {
        const auto it = b.resourceRights.find(key);
        if (it == b.resourceRights.end())
            return false;
        std::list<long long> la = param.resourceIds;
        std::list<long long> lb = it->second.resourceIds;
        la.sort();
        lb.sort();
        if (la != lb)
            return false;
    }
    return true;
}

// The keys of the record's rights are normalised ids of the catalogue.
bool validRights(const CUserBean& user)
{
    // Menu rights must name a menu entry, and resource keys a non-menu entry, each already in
    // normal form: 4000 (id 400, level 0) passes as a menu right, while 7000 fails because
    // ToNormal(700, 0) gives 7001.
    for (int n : user.menuRights) {
        if (n < 0 || !UserRights::IsMenu(n / 10) || UserRights::ToNormal(n / 10, n % 10) != n)
            return false;
    }
    for (const auto& [key, param] : user.resourceRights) {
        if (key < 0 || UserRights::IsMenu(key / 10)
            || UserRights::ToNormal(key / 10, key % 10) != key)
            return false;
    }
    return true;
}

int writePassword(QSqlQuery& q, long long id, const StoredPassword& h)
{
    q.prepare(QStringLiteral(
        "UPDATE usr SET password = ?, pw_salt = ?, pw_iterations = ? WHERE id = ?"));
    q.addBindValue(h.hash);
    q.addBindValue(h.salt);
    q.addBindValue(h.iterations);
    q.addBindValue(id);
    return q.exec() ? 0 : SVC_ERR_DB_OPERATE;
}

} // namespace

int CServiceManager::UserQueryElement(std::list<CUserBean>& users)
{
    // Cleared before any check, so every error return leaves the list empty; results go in only
    // through the final swap.
    users.clear();
    SVC_ENTER("UserQueryElement");
    const SessionState s = m_core->session();
    // Any session status other than 1 is answered as offline.
    if (s.status != 1)
        return SVC_ERR_USER_OFFLINE;
    std::list<CUserBean> found;
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    QSqlDatabase db = store.db();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT %1 FROM usr ORDER BY id").arg(QLatin1String(kUserColumns))))
        return SVC_ERR_DB_OPERATE;
    // A larger userLevel is a lower rank: a level-1 caller sees levels 2 and up, plus himself.
    while (q.next()) {
        StoredUser row;
        readStoredUser(q, row);
        // Users of a lower rank, and oneself.
        if (row.user.userLevel > s.user.userLevel || row.user.userId == s.user.userId)
            found.push_back(row.user);
    }
    // Rights are read in a second pass on the same connection, after the user select has been
    // stepped through.
    for (CUserBean& user : found) {
        if (!UserRights::Read(db, user.userId, user))
            return SVC_ERR_DB_OPERATE;
    }
    users.swap(found);
    return 0;
}

int CServiceManager::UserGetElement(long long id, CUserBean& user)
{
    SVC_ENTER("UserGetElement", id);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    StoredUser row;
    // readUser's code, not found or database error, passes through unchanged.
    if (const int rc = readUser(store, id, row))
        return rc;
    user = row.user;
    return 0;
}

// Checks run in this order: the management right, the fields, the rank (the new level must be a
// larger number than the caller's), then GrantsBeyond with no earlier record, so every right of
// the new user must be one the caller may give.
int CServiceManager::doUserAddElement(CUserBean& user)
{
    SVC_ENTER("UserAddElement", user.userName, user.userLevel);
    if (const int rc = m_core->requireRight(kUserManagement))
        return rc;
    const SessionState s = m_core->session();
    if (!validName(user.userName) || user.userLevel < 0 || !validRights(user)
        || !PasswordHash::IsEncryptForm(user.password))
        return SVC_ERR_INVALID_PARAM;
    // Only users below one's own rank, and only with what one holds oneself.
    if (user.userLevel <= s.user.userLevel)
        return SVC_ERR_NO_PERMISSION;
    const auto granter = m_core->rights();
    if (!granter)
        return SVC_ERR_USER_OFFLINE;
    if (UserRights::GrantsBeyond(*granter, nullptr, user))
        return SVC_ERR_NO_PERMISSION;
    // Hashed before the transaction, from the encrypted form checked above; the same hash feeds
    // both the insert and the marker returned.
    const StoredPassword h = PasswordHash::Make(user.password);
    long long newId = 0;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (nameTaken(q, user.userName, 0))
            return int(SVC_ERR_NAME_EXISTS);
        // The next id is one past the largest: ids 1, 2 and 5 give 6, and an empty table gives 1.
        // It is picked in the same transaction as the name check and the insert.
        if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM usr")) || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        newId = q.value(0).toLongLong();
        q.prepare(QStringLiteral("INSERT INTO usr(id, name, password, is_admin, level, pw_salt,"
                                 " pw_iterations) VALUES(?, ?, ?, 0, ?, ?, ?)"));
        q.addBindValue(newId);
        q.addBindValue(QString::fromStdString(user.userName));
        q.addBindValue(h.hash);
        q.addBindValue(user.userLevel);
        q.addBindValue(h.salt);
        q.addBindValue(h.iterations);
        if (!q.exec())
            return int(SVC_ERR_DB_OPERATE);
        QSqlDatabase db = m_core->store().db();
        return UserRights::Write(db, newId, user) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    // Only on success does the caller's bean take the new id and its marker; on failure it is left
    // as passed in.
    if (rc == 0) {
        user.userId = newId;
        user.password = PasswordHash::Marker(newId, h);
    }
    return rc;
}

// A caller editing his own record needs no management right but may change only his password. For
// another user, both the stored and the new level must rank below the caller, and GrantsBeyond
// compares against the stored record so that rights already held need no new check.
int CServiceManager::doUserModifyElement(CUserBean& user)
{
    SVC_ENTER("UserModifyElement", user.userId, user.userName, user.userLevel);
    const SessionState s = m_core->session();
    if (s.status != 1)
        return SVC_ERR_USER_OFFLINE;
    const bool self = user.userId == s.user.userId;
    if (!self) {
        if (const int rc = m_core->requireRight(kUserManagement))
            return rc;
    }
    if (!validName(user.userName) || user.userLevel < 0 || !validRights(user))
        return SVC_ERR_INVALID_PARAM;
    const auto granter = m_core->rights();
    if (!granter)
        return SVC_ERR_USER_OFFLINE;
    // Set only when the password differs from the stored marker; it tells both the update and the
    // final marker step that a new hash exists.
    std::optional<StoredPassword> fresh;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        StoredUser stored;
        if (const int read = readUser(m_core->store(), user.userId, stored))
            return read;
        if (self) {
            // One's own record: the password only.
            if (user.userName != stored.user.userName || user.userLevel != stored.user.userLevel
                || !sameRights(user, stored.user))
                return int(SVC_ERR_NO_PERMISSION);
        } else if (stored.user.userLevel <= s.user.userLevel ||
                   user.userLevel <= s.user.userLevel ||
                   UserRights::GrantsBeyond(*granter, &stored.user, user)) {
            return int(SVC_ERR_NO_PERMISSION);
        }
        // A password equal to the marker read back keeps the stored hash; any other value must be
        // in encrypted form and is rehashed.
        if (user.password != stored.user.password) {
            if (!PasswordHash::IsEncryptForm(user.password))
                return int(SVC_ERR_INVALID_PARAM);
            fresh = PasswordHash::Make(user.password);
        }
        if (nameTaken(q, user.userName, user.userId))
            return int(SVC_ERR_NAME_EXISTS);
        q.prepare(QStringLiteral("UPDATE usr SET name = ?, level = ? WHERE id = ?"));
        q.addBindValue(QString::fromStdString(user.userName));
        q.addBindValue(user.userLevel);
        q.addBindValue(user.userId);
        if (!q.exec())
            return int(SVC_ERR_DB_OPERATE);
        if (fresh) {
            if (const int w = writePassword(q, user.userId, *fresh))
                return w;
        }
        QSqlDatabase db = m_core->store().db();
        return UserRights::Write(db, user.userId, user) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    // The marker changes only when a new hash was written and the transaction succeeded.
    if (rc == 0 && fresh)
        user.password = PasswordHash::Marker(user.userId, *fresh);
    return rc;
}

int CServiceManager::doUserDelElements(std::list<long long>& ids)
{
    SVC_ENTER("UserDelElements", int(ids.size()));
    if (const int rc = m_core->requireRight(kUserManagement))
        return rc;
    const SessionState s = m_core->session();
    // The caller's own id anywhere in the list refuses the whole batch before anything is read.
    if (std::find(ids.begin(), ids.end(), s.user.userId) != ids.end())
        return SVC_ERR_NO_PERMISSION; // nobody deletes himself
    return InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // Each id must exist and rank below the caller, and the first that fails stops the loop
        // with its code. For each id the usr row is deleted, then its rows in both rights tables.
        // An empty list deletes nothing and returns 0.
        for (long long id : ids) {
            StoredUser stored;
            if (const int read = readUser(m_core->store(), id, stored))
                return read;
            if (stored.user.userLevel <= s.user.userLevel)
                return int(SVC_ERR_NO_PERMISSION);
            q.prepare(QStringLiteral("DELETE FROM usr WHERE id = ?"));
            q.addBindValue(id);
            QSqlDatabase db = m_core->store().db();
            if (!q.exec() || !UserRights::Remove(db, id))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
}

int CServiceManager::SessionQueryUserPermission(int permission)
{
    m_core->enter("SessionQueryUserPermission", OpArgs(permission));
    // Gives 1 when the caller holds the right and 0 otherwise, dropping the error code that
    // requireRight returns.
    return m_core->requireRight(permission) == 0 ? 1 : 0;
}

int CCommonUtil::ConvertPermToNormal(int id, int level)
{
    return UserRights::ToNormal(id, level);
}

int CCommonUtil::IsMenuPermissionType(int id)
{
    return UserRights::IsMenu(id) ? 1 : 0;
}
