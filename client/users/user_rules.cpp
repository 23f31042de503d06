/*
 * Rules for the user pages, kept apart from their widgets and working on CUserBean records.
 * UserRules decides which users are visible, which levels are offered, the order of the OK checks
 * and the password to send. PermissionRules maps table rows, which are permission ids, onto
 * menuRights (a list) and resourceRights (a map keyed by ConvertPermToNormal of the id and a
 * level). For levels 0 and 1 a resource list names what is withheld; for higher levels it names
 * what is granted.
 */
#include "users/user_rules.h"

#include "common_util.h"

#include <algorithm>

namespace UserRules {

QList<CUserBean> VisibleUsers(const std::list<CUserBean>& all, const CUserBean& me)
{
    QList<CUserBean> out;
    for (const CUserBean& u : all) {
        // A larger level number is a lower rank. A level-1 user sees level-2 users and himself,
        // but not other level-1 users.
        if (u.userLevel > me.userLevel || u.userName == me.userName)
            out.append(u);
    }
    return out;
}

QList<int> OfferedLevels(int myLevel, bool editingSelf)
{
    QList<int> out;
    for (int level = 0; level <= 2; ++level) {
        // For example, a level-0 user adding someone gets {1,2}. A level-1 user editing himself
        // gets {1,2}. A level-2 user adding someone gets nothing.
        if (level > myLevel || (editingSelf && level == myLevel))
            out.append(level);
    }
    return out;
}

OkCheck CheckOk(const QString& name, const QString& password, const QString& confirm,
                bool adminLevel, bool levelOffered)
{
    // The order matters: a missing level is reported before any text check.
    if (!levelOffered)
        return OkCheck::NoLevel;
    if (name.isEmpty())
        return OkCheck::NoName;
    if (password != confirm)
        return OkCheck::PasswordsDiffer;
    if (adminLevel && password.isEmpty())
        return OkCheck::AdminPasswordMissing;
    return OkCheck::Fine;
}

std::string PasswordToSend(bool addMode, const QString& typed, const std::string& stored)
{
    const std::string text = typed.toUtf8().toStdString();
    if (!addMode && text == stored)
        return stored;
    std::string out;
    CCommonUtil::Encrypt(text, out);
    return out;
}

} // namespace UserRules

namespace PermissionRules {

namespace {

bool isMenu(int id)
{
    return CCommonUtil::IsMenuPermissionType(id) != 0;
}

void addMenu(CUserBean& user, int n)
{
    // A normal id already present is not added twice.
    if (std::find(user.menuRights.begin(), user.menuRights.end(), n) == user.menuRights.end())
        user.menuRights.push_back(n);
}

void addEntry(CUserBean& user, int n, const std::list<long long>& ids = {})
{
    // An existing entry is never overwritten, so its resource list is kept. A negative id is
    // ignored.
    if (n < 0 || user.resourceRights.count(n))
        return;
    CUserPermissionParam p;
    p.permissionId = n;
    p.resourceIds = ids;
    user.resourceRights[n] = p;
}

} // namespace

bool ListsWithheld(int level)
{
    return level < 2;
}

bool Holds(const CUserBean& user, int id)
{
    if (user.userLevel == 0)
        return true;
    // A menu permission is looked up at level 0 only. A resource permission counts when an entry
    // exists at either level, whatever its list holds.
    if (isMenu(id)) {
        const int n = CCommonUtil::ConvertPermToNormal(id, 0);
        return std::find(user.menuRights.begin(), user.menuRights.end(), n) !=
               user.menuRights.end();
    }
    for (int l : {0, 1}) {
        const int n = CCommonUtil::ConvertPermToNormal(id, l);
        if (n >= 0 && user.resourceRights.count(n))
            return true;
    }
    return false;
}

bool HoldsOn(const CUserBean& user, int id, int level, qint64 resource)
{
    return HoldsOnEach(user, id, level)(resource);
}

std::function<bool(qint64)> HoldsOnEach(const CUserBean& user, int id, int level)
{
    // The map lookup and the copy of the list into a set happen once per call, not once per
    // resource.
    if (user.userLevel == 0 || isMenu(id)) {
        const bool holds = Holds(user, id);
        return [holds](qint64) { return holds; };
    }
    const auto it = user.resourceRights.find(CCommonUtil::ConvertPermToNormal(id, level));
    if (it == user.resourceRights.end())
        return [](qint64) { return false; };
    QSet<qint64> listed;
    listed.reserve(int(it->second.resourceIds.size()));
    for (const auto resource : it->second.resourceIds)
        listed.insert(resource);
    const bool withheld = ListsWithheld(user.userLevel);
    // For example, with list {7}, a level-1 user gets false for 7 (withheld) and true for 8. A
    // level-2 user gets true for 7 and false for 8.
    return [listed, withheld](qint64 resource) { return listed.contains(resource) != withheld; };
}

QList<int> Rows(int level)
{
    static const QList<int> adminOnly{300, 605, 900, 1000, 1100};
    QList<int> out;
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int id = PERMISSION_CAPABILITY_SET[i];
        // Levels 2 and above skip the admin-only ids.
        if (!ListsWithheld(level) && adminOnly.contains(id))
            continue;
        out.append(id);
    }
    return out;
}

QList<int> LevelsOf(int id, bool reset)
{
    // Two-way audio and alarm configuration are stored at both levels. Broadcast is stored at both
    // only during a reset.
    if (id == 500 || id == 800 || (reset && id == 501))
        return {0, 1};
    return {0};
}

Tabs TabsOf(int id)
{
    if (isMenu(id))
        return Tabs::None;
    if (id == 500 || id == 800)
        return Tabs::Both;
    // Any resource permission that is not 500, 800, 700 or 701 uses the camera tree.
    if (id == 700 || id == 701)
        return Tabs::Device;
    return Tabs::Camera;
}

void Reset(CUserBean& user, int level)
{
    user.menuRights.clear();
    user.resourceRights.clear();
    if (!ListsWithheld(level))
        return;
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int id = PERMISSION_CAPABILITY_SET[i];
        // Admin-level defaults get entries with empty lists, which means nothing is withheld.
        for (int l : LevelsOf(id, true)) {
            const int n = CCommonUtil::ConvertPermToNormal(id, l);
            if (n < 0)
                continue;
            if (isMenu(id))
                addMenu(user, n);
            else
                addEntry(user, n);
        }
    }
}

QList<int> Ticked(const CUserBean& user, const QList<int>& rows)
{
    QList<int> out;
    for (int id : rows) {
        bool granted = false;
        if (isMenu(id)) {
            const int n = CCommonUtil::ConvertPermToNormal(id, 0);
            granted = std::find(user.menuRights.begin(), user.menuRights.end(), n)
                      != user.menuRights.end();
        } else {
            // Without reset, 501 is checked only at level 0.
            for (int l : LevelsOf(id))
                granted = granted || user.resourceRights.count(CCommonUtil::ConvertPermToNormal(id, l));
        }
        if (granted)
            out.append(id);
    }
    return out;
}

void SetGranted(CUserBean& user, int id, bool granted)
{
    if (isMenu(id)) {
        const int n = CCommonUtil::ConvertPermToNormal(id, 0);
        if (granted)
            addMenu(user, n);
        else
            user.menuRights.remove(n);
        return;
    }
    // Granting keeps an existing entry and its list. A negative conversion ends the loop, so later
    // levels are left as they were.
    for (int l : LevelsOf(id)) {
        const int n = CCommonUtil::ConvertPermToNormal(id, l);
        if (n < 0)
            return;
        if (granted)
            addEntry(user, n);
        else
            user.resourceRights.erase(n);
    }
}

void GrantRows(CUserBean& user, const QList<int>& rows)
{
    for (int id : rows)
        SetGranted(user, id, true);
}

void ClearAll(CUserBean& user)
{
    user.menuRights.clear();
    user.resourceRights.clear();
}

QList<qint64> TreeTicks(const CUserBean& user, int id, int level, bool adminLevel,
                        const QList<qint64>& all, bool* entry)
{
    const auto it = user.resourceRights.find(CCommonUtil::ConvertPermToNormal(id, level));
    if (entry)
        *entry = it != user.resourceRights.end();
    if (it == user.resourceRights.end())
        return {};
    const QList<qint64> listed(it->second.resourceIds.begin(), it->second.resourceIds.end());
    // Granted lists are returned as stored, including ids the tree does not show.
    if (!adminLevel)
        return listed;
    QList<qint64> out;
    for (qint64 i : all) {
        if (!listed.contains(i))
            out.append(i);
    }
    return out;
}

bool StoreTreeTicks(CUserBean& user, int id, int level, bool adminLevel,
                    const QList<qint64>& ticked, const QList<qint64>& all)
{
    const int n = CCommonUtil::ConvertPermToNormal(id, level);
    if (n < 0)
        return false;
    // Admin levels store the inverse of the ticks. For example, ticks {4,5} on a tree of {4,5,6}
    // store {6}. Listed ids the tree does not show are then kept, so an old list {5,9} becomes
    // {6,9}.
    QList<qint64> list = ticked;
    if (adminLevel) {
        list.clear();
        for (qint64 i : all) {
            if (!ticked.contains(i))
                list.append(i); // withheld
        }
    }
    const auto it = user.resourceRights.find(n);
    if (it != user.resourceRights.end()) {
        for (long long i : it->second.resourceIds) {
            if (!all.contains(i) && !list.contains(i))
                list.append(i);
        }
        it->second.resourceIds = std::list<long long>(list.begin(), list.end());
        // Rewriting an existing entry is not a new grant.
        return false;
    }
    const std::list<long long> ids(list.begin(), list.end());
    addEntry(user, n, ids);
    return true;
}

void FillOtherLevel(CUserBean& user, int id, int otherLevel, bool otherTreeTicked,
                    const QList<qint64>& otherAll)
{
    if (id != 500 && id != 800)
        return;
    const int m = CCommonUtil::ConvertPermToNormal(id, otherLevel);
    // A ticked other tree, or an existing entry at the other level, is left as it is.
    if (otherTreeTicked || user.resourceRights.count(m))
        return;
    addEntry(user, m, std::list<long long>(otherAll.begin(), otherAll.end()));
}

} // namespace PermissionRules
