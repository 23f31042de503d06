/*
 * Keeps each user's rights in two tables and decides what a user may do and what he may grant. A
 * right is stored under its normal id, the catalogue id times ten plus a level of 0 or 1; level-1
 * entries are kept per device. Menu rights go to user_menu_right as bare rows, and the others go
 * to user_resource_right with a space-separated resource list. How a list reads depends on the
 * user's level: level 0 holds every catalogue right, level 1 lists what is withheld, and levels 2
 * and up list what is held. ResolvedRights turns a stored user into sets and per-channel bits
 * once, and GrantsBeyond checks a new or changed user against it.
 */
#include "core/user_rights.h"

#include "device_records.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace omnilo::svc {

namespace {

// SessionQueryUserPermission numbers that stand for a catalogue right.
const struct
{
    // CatalogueOfNumber scans this array in order; numbers 7 and 8 both give 400, and a number not
    // listed gives 0.
    int number;
    int id;
} kNumbers[] = {{0, 100}, {1, 201},  {2, 800},  {3, 300},  {5, 500},  {6, 501},  {7, 400},
                {8, 400}, {13, 1200}, {28, 605}, {29, 1000}, {31, 801}, {32, 1100}, {33, 1101}};

// Rights no number guarded before: every user held them on every camera and device.
const int kEveryonesRights[] = {101, 102, 103, 200, 202, 700, 701};

// For example, [3, 17] becomes "3 17", and an empty list becomes an empty text, which splitIds
// reads back as an empty list.
QString joinIds(const std::list<long long>& ids)
{
    QStringList parts;
    parts.reserve(int(ids.size()));
    for (long long id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(' '));
}

// Runs of spaces are skipped; a part that is not a number is read as 0 by toLongLong.
std::list<long long> splitIds(const QString& text)
{
    std::list<long long> out;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& p : parts)
        out.push_back(p.toLongLong());
    return out;
}

bool readIds(QSqlDatabase& db, const QString& sql, std::list<long long>& out)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        return false;
    while (q.next())
        out.push_back(q.value(0).toLongLong());
    return true;
}

// Rights the user dialog does not offer to levels 2 and above.
bool notForOperatorRank(int id)
{
    return id == 300 || id == 605 || id == 900 || id == 1000 || id == 1100;
}

template<class List, class Value> bool rightsListHolds(const List& list, const Value& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The levels a right is stored at when granted whole.
std::vector<int> levelsOf(int id)
{
    // 500 is stored as 5000 and 5001; 700 gives 7001 even from level 0, since ToNormal forces it
    // to level 1.
    if (id == 500 || id == 800)
        return {0, 1};
    return {0};
}

} // namespace

namespace UserRights {

bool InCatalogue(int id)
{
    return std::find(std::begin(PERMISSION_CAPABILITY_SET), std::end(PERMISSION_CAPABILITY_SET),
                     id)
           != std::end(PERMISSION_CAPABILITY_SET);
}

// Returns -1 for an id outside the catalogue or a level other than 0 or 1. For example, (300, 0)
// gives 3000, (700, 0) gives 7001 and (300, 2) gives -1.
int ToNormal(int id, int level)
{
    if (!InCatalogue(id) || (level != 0 && level != 1))
        return -1;
    if (id == 700 || id == 701)
        return id * 10 + 1;
    return id * 10 + level;
}

// Menu rights are stored without resources; every other catalogue right carries a resource list.
bool IsMenu(int id)
{
    switch (id) {
    case 300:
    case 400:
    case 605:
    case 801:
    case 1000:
    case 1100:
    case 1101:
    case 1200: return true;
    default: return false;
    }
}

int CatalogueOfNumber(int number)
{
    for (const auto& n : kNumbers) {
        if (n.number == number)
            return n.id;
    }
    return 0;
}

// The map is keyed by right_id, so a later row with the same id replaces an earlier one. On a
// failed query it returns false with the lists possibly half filled.
bool Read(QSqlDatabase& db, long long userId, CUserBean& user)
{
    user.menuRights.clear();
    user.resourceRights.clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT right_id FROM user_menu_right WHERE user_id = ?"
                             " ORDER BY right_id"));
    q.addBindValue(userId);
    if (!q.exec())
        return false;
    while (q.next())
        user.menuRights.push_back(q.value(0).toInt());
    q.prepare(QStringLiteral("SELECT right_id, resources FROM user_resource_right"
                             " WHERE user_id = ? ORDER BY right_id"));
    q.addBindValue(userId);
    if (!q.exec())
        return false;
    while (q.next()) {
        CUserPermissionParam p;
        p.permissionId = q.value(0).toInt();
        p.resourceIds = splitIds(q.value(1).toString());
        user.resourceRights[p.permissionId] = p;
    }
    return true;
}

// Leaves the usr row alone; Write uses it to replace a user's rights, and doUserDelElements uses
// it to drop them.
bool Remove(QSqlDatabase& db, long long userId)
{
    QSqlQuery q(db);
    for (const char* table : {"user_menu_right", "user_resource_right"}) {
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE user_id = ?").arg(QLatin1String(table)));
        q.addBindValue(userId);
        if (!q.exec())
            return false;
    }
    return true;
}

// Replaces the user's rights wholesale: the old rows go first, then the lists are written under
// the map key rather than under param.permissionId.
bool Write(QSqlDatabase& db, long long userId, const CUserBean& user)
{
    if (!Remove(db, userId))
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO user_menu_right(user_id, right_id)"
                             " VALUES(?, ?)"));
    for (int id : user.menuRights) {
        q.addBindValue(userId);
        q.addBindValue(id);
        if (!q.exec())
            return false;
    }
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO user_resource_right(user_id, right_id,"
                             " resources) VALUES(?, ?, ?)"));
    for (const auto& [key, param] : user.resourceRights) {
        q.addBindValue(userId);
        q.addBindValue(key);
        q.addBindValue(joinIds(param.resourceIds));
        if (!q.exec())
            return false;
    }
    return true;
}

// Level 0 keeps no rows, because ResolvedRights gives it every catalogue right. Other levels get
// the rights everyone held plus those of the numbers given; a number with no catalogue right maps
// to 0 and is skipped.
bool GrantNumbers(QSqlDatabase& db, long long userId, int level, const std::vector<int>& numbers)
{
    if (level == 0)
        return Remove(db, userId); // holds every right
    std::set<int> ids(std::begin(kEveryonesRights), std::end(kEveryonesRights));
    for (int n : numbers) {
        if (const int id = CatalogueOfNumber(n))
            ids.insert(id);
    }
    // The device management number opened the groups and every kind of device.
    if (ids.count(605))
        ids.insert({600, 601, 602, 603, 604});
    // Administrators list what is withheld, so an empty list covers all.
    std::list<long long> cameras;
    std::list<long long> devices;
    // Levels 2 and above hold only what is listed, so every present camera and device id goes into
    // the lists; level 1 leaves them empty and so withholds nothing.
    if (level >= 2
        && (!readIds(db,
                     QStringLiteral("SELECT id FROM channel WHERE chn_type = %1 ORDER BY id")
                         .arg(int(CHN_VIDEO)),
                     cameras)
            || !readIds(db, QStringLiteral("SELECT id FROM device ORDER BY id"), devices)))
        return false;
    CUserBean user;
    for (int id : ids) {
        if (IsMenu(id)) {
            user.menuRights.push_back(ToNormal(id, 0));
            continue;
        }
        std::vector<int> levels = levelsOf(id);
        for (int l : levels) {
            const int n = ToNormal(id, l);
            // Level-1 entries such as 5001 or 7001 list devices; level-0 entries such as 5000 list
            // cameras.
            const bool deviceLevel = n % 10 == 1;
            CUserPermissionParam p;
            p.permissionId = n;
            if (level >= 2)
                p.resourceIds = deviceLevel ? devices : cameras;
            user.resourceRights[n] = p;
        }
    }
    return Write(db, userId, user);
}

// Returns true when after grants something the granter may not. Rights already in before at the
// same level need no check. For a granter above level 0, resource rights for a user below level 2
// are refused outright, and at levels 2 and up each newly listed resource must be one the granter
// holds at that right's level. For example, a level-2 granter holding 1000 with [3, 5] cannot give
// a level-3 user 1000 with [3, 9].
bool GrantsBeyond(const ResolvedRights& granter, const CUserBean* before, const CUserBean& after)
{
    // Another level reads the lists the other way: everything counts as granted anew.
    const CUserBean* kept = before && before->userLevel == after.userLevel ? before : nullptr;
    const bool operatorRank = after.userLevel >= 2;
    const auto refused = [&](int id) {
        return (operatorRank && notForOperatorRank(id)) || !granter.holds(id);
    };
    // Menu keys are normal ids, so n / 10 recovers the catalogue id: 3000 gives 300.
    for (int n : after.menuRights) {
        if (!(kept && rightsListHolds(kept->menuRights, n)) && refused(n / 10))
            return true;
    }
    for (const auto& [key, param] : after.resourceRights) {
        const int id = key / 10;
        const CUserPermissionParam* had = nullptr;
        if (kept) {
            const auto it = kept->resourceRights.find(key);
            if (it != kept->resourceRights.end())
                had = &it->second;
        }
        if (!had && refused(id))
            return true;
        if (granter.level() == 0)
            continue;
        // Only a level-0 granter gives lists of withheld resources (levels rank below him).
        if (!operatorRank)
            return true;
        for (long long resource : param.resourceIds) {
            if (!(had && rightsListHolds(had->resourceIds, resource)) &&
                !granter.holdsOn(id, key % 10, resource))
                return true;
        }
    }
    return false;
}

} // namespace UserRights

ResolvedRights::ResolvedRights(int level, const CUserBean& stored)
    : m_level(level)
{
    m_menu.insert(stored.menuRights.begin(), stored.menuRights.end());
    for (const auto& [key, param] : stored.resourceRights) {
        Entry& e = m_resources[key];
        e.ids.insert(param.resourceIds.begin(), param.resourceIds.end());
    }
    resolveChannelBits();
}

// Level 0 gets all four bits on every channel. Level 1 starts every channel with the bits of the
// rights it holds and clears a bit on each channel listed under that right; higher levels start
// from none and set a bit on each listed channel. For example, at level 1, holding 1000 with [4]
// and 2010 with [] gives unlisted channels live and playback, and channel 4 playback only.
void ResolvedRights::resolveChannelBits()
{
    const struct
    {
        int id;
        int bit;
    } rightBits[] = {{100, CHN_RIGHT_LIVE},
                     {201, CHN_RIGHT_PLAYBACK},
                     {202, CHN_RIGHT_DOWNLOAD},
                     {101, CHN_RIGHT_PTZ}};
    if (m_level == 0) {
        for (const auto& r : rightBits)
            m_unlistedChannelBits |= r.bit;
        return;
    }
    // Level 1 lists what is withheld from a right it holds; the others list what they hold.
    const bool listGrants = m_level != 1;
    std::vector<std::pair<const Entry*, int>> held;
    for (const auto& r : rightBits) {
        const auto it = m_resources.find(UserRights::ToNormal(r.id, 0));
        if (it == m_resources.end())
            continue;
        held.emplace_back(&it->second, r.bit);
        if (!listGrants)
            m_unlistedChannelBits |= r.bit;
    }
    // The unlisted bits are complete before this loop, so a channel first seen here starts from
    // all of them.
    for (const auto& [entry, bit] : held) {
        for (long long id : entry->ids) {
            int& bits = m_listedChannelBits.emplace(id, m_unlistedChannelBits).first->second;
            bits = listGrants ? bits | bit : bits & ~bit;
        }
    }
}

// For a resource right, an entry at either level counts, whatever its list holds.
bool ResolvedRights::holds(int id) const
{
    if (m_level == 0)
        return UserRights::InCatalogue(id);
    if (UserRights::IsMenu(id))
        return m_menu.count(UserRights::ToNormal(id, 0)) > 0;
    for (int l : {0, 1}) {
        const int n = UserRights::ToNormal(id, l);
        if (n >= 0 && m_resources.count(n))
            return true;
    }
    return false;
}

// Menu rights ignore the resource. A level-1 user holds a resource unless it is listed; higher
// levels hold it only if it is listed.
bool ResolvedRights::holdsOn(int id, int level, long long resource) const
{
    if (m_level == 0)
        return UserRights::InCatalogue(id);
    if (UserRights::IsMenu(id))
        return holds(id);
    const auto it = m_resources.find(UserRights::ToNormal(id, level));
    if (it == m_resources.end())
        return false;
    const bool listed = it->second.ids.count(resource) > 0;
    return m_level == 1 ? !listed : listed;
}

int ResolvedRights::channelBits(long long channelId) const
{
    const auto it = m_listedChannelBits.find(channelId);
    return it == m_listedChannelBits.end() ? m_unlistedChannelBits : it->second;
}

// Remote configuration and time sync are asked at level 1 with the device id, matching the level
// ToNormal forces on 700 and 701.
int ResolvedRights::deviceBits(long long deviceId) const
{
    int bits = 0;
    if (holdsOn(700, 1, deviceId))
        bits |= CHN_RIGHT_REMOTE_CONFIG;
    if (holdsOn(701, 1, deviceId))
        bits |= CHN_RIGHT_TIME_SYNC;
    return bits;
}

} // namespace omnilo::svc
